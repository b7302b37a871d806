#pragma once
// A pointer and key source driven by code: tests and demos queue presses, moves, releases, wheel
// turns, keys and text. Each event is delivered at the first frame whose unscaled time is at or
// after its `at` (0: the next frame); the input queries then spread events over frames as a real
// device would (a press and its release in different frames).

#include <deque>
#include <map>
#include <string>

#include "platform/ui/events/PointerInput.h"

namespace Platform {

class ScriptedPointerInput final : public PointerInput {
 public:
  explicit ScriptedPointerInput(bool mousePresent = true, bool touchSupported = true)
      : mousePresent_(mousePresent), touchSupported_(touchSupported) {}

  // Pointer ids as in PointerInput: -1/-2/-3 mouse buttons, 0.. touches.
  void Press(const Vector2& position, int pointerId = -1, float at = 0);
  void MoveTo(const Vector2& position, int pointerId = -1, float at = 0);
  void Release(const Vector2& position, int pointerId = -1, float at = 0);
  // Where the pointer was last put.
  void Release(int pointerId = -1, float at = 0);
  void Cancel(int pointerId, float at = 0);
  // A press and a release at the same place.
  void Tap(const Vector2& position, int pointerId = -1, float at = 0);
  void Scroll(const Vector2& delta, float at = 0);
  void KeyDown(KeyCode key, float at = 0);
  void KeyUp(KeyCode key, float at = 0);
  // Down and up.
  void PressKey(KeyCode key, float at = 0);
  void Type(std::string text, float at = 0);
  void Queue(InputEvent event, float at = 0);

  // Nothing is waiting in this source (the input state may still hold events back).
  bool Idle() const noexcept { return queue_.empty(); }

  void Poll(std::vector<InputEvent>& events) override;
  bool MousePresent() const override { return mousePresent_; }
  bool TouchSupported() const override { return touchSupported_; }

 private:
  struct Timed {
    InputEvent event;
    float at = 0;
  };
  Vector2& LastPosition(int pointerId) { return last_[pointerId < 0 ? -1 : pointerId]; }
  void Pointer(InputEvent::Kind kind, const Vector2& position, int pointerId, float at);

  bool mousePresent_;
  bool touchSupported_;
  std::deque<Timed> queue_;
  std::map<int, Vector2> last_;
};

}  // namespace Platform
