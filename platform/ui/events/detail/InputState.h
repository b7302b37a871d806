#pragma once
// The input state of one engine: the source, the frame's mouse, touches and keys, and the events
// held back for the next frame. The engine's "Input" extension (EventExtensions.h), polling its
// source in the input phase, so each engine starts with no input. UI event code only.

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineExtension.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/KeyCode.h"
#include "platform/ui/events/PointerInput.h"
#include "platform/ui/events/Touch.h"

namespace Platform::detail {

struct ButtonState {
  bool held = false;
  bool down = false;
  bool up = false;
};

class InputState final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Input";

  // The current engine's; InvalidOperationException without an engine or without the extension.
  static InputState& Current();
  // Null without an engine or without the extension.
  static InputState* Existing();

  InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  void SetSource(std::shared_ptr<PointerInput> source) { source_ = std::move(source); }
  const std::shared_ptr<PointerInput>& Source() const noexcept { return source_; }

  // Turns the source's new events (and the held-back ones) into this frame's state.
  void BeginFrame();

  // The real mouse, without touches simulating it (what the input module reads).
  bool MousePresent() const { return source_ && source_->MousePresent(); }
  bool TouchSupported() const { return source_ && source_->TouchSupported(); }
  Vector2 MousePosition() const noexcept { return mousePosition_; }
  Vector2 ScrollDelta() const noexcept { return scrollDelta_; }
  const ButtonState& MouseButton(int button) const { return mouse_[button]; }

  const std::vector<Touch>& Touches() const noexcept { return touches_; }

  bool KeyHeld(KeyCode key) const { return keysHeld_.count(key) != 0; }
  bool KeyDown(KeyCode key) const { return keysDown_.count(key) != 0; }
  bool KeyUp(KeyCode key) const { return keysUp_.count(key) != 0; }
  bool AnyKeyHeld() const { return !keysHeld_.empty(); }
  bool AnyKeyDown() const { return !keysDown_.empty(); }
  const std::string& Text() const noexcept { return text_; }

  bool simulateMouseWithTouches = true;

 private:
  struct Finger {
    Touch touch;
    float lastChange = 0;  // unscaled time of the last change
    bool changed = false;  // changed in this frame
  };

  // Applies one event; false when it must wait for the next frame.
  bool Apply(const InputEvent& event, float now);

  std::shared_ptr<PointerInput> source_;
  std::deque<InputEvent> pending_;
  std::vector<InputEvent> polled_;

  Vector2 mousePosition_;
  Vector2 scrollDelta_;
  std::array<ButtonState, 3> mouse_{};
  std::array<bool, 3> mouseChanged_{};
  bool mousePressedThisFrame_ = false;

  std::vector<Finger> fingers_;   // in the order they went down
  std::set<int> ignoredFingers_;  // down while multi-touch is off and another finger is down
  std::vector<Touch> touches_;

  std::set<KeyCode> keysHeld_, keysDown_, keysUp_, keysChanged_;
  std::string text_;
};

}  // namespace Platform::detail
