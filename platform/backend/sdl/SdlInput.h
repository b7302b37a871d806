#pragma once
// The backend's pointer and key source: what the window reported (mouse, touch, keys, typed
// text), followed in each poll by a script's events when one is attached (timed taps and drags
// from an input script, in a window or off-screen).

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/events/PointerInput.h"

namespace Platform::Sdl {

class SdlInput final : public PointerInput {
 public:
  SdlInput(bool mousePresent, bool touchSupported)
      : mousePresent_(mousePresent), touchSupported_(touchSupported) {}

  // Called at the start of every poll, so that the window's newest events are in it.
  void SetPump(std::function<void()> pump) { pump_ = std::move(pump); }
  void Push(InputEvent event) { events_.push_back(std::move(event)); }
  // Polled after the device's events; none detaches it.
  void SetScript(std::shared_ptr<PointerInput> script) { script_ = std::move(script); }
  const std::shared_ptr<PointerInput>& Script() const noexcept { return script_; }

  void Poll(std::vector<InputEvent>& events) override;
  bool MousePresent() const override { return mousePresent_; }
  bool TouchSupported() const override { return touchSupported_; }

 private:
  bool mousePresent_;
  bool touchSupported_;
  std::function<void()> pump_;
  std::vector<InputEvent> events_;
  std::shared_ptr<PointerInput> script_;
};

}  // namespace Platform::Sdl
