#pragma once
// EngineTimeHelper: the scene-wide timer service for delayed and repeating callbacks, a scene
// singleton kept across scene loads. Timers cannot be cancelled.
//
// Each frame the records are walked in order (a record added by a callback during the walk is
// reached in the same walk): its time grows by the frame's game time (or real time when
// unscaled); while it has reached its period the callback runs, a one-shot record is removed
// and a repeating one takes its period off, so a repeating timer fires several times in one long
// frame. A callback that throws is logged and ends its own timer only; the other timers go on.
// Main thread only.

#include <deque>

#include "base/Delegate.h"
#include "framework/core/runtime/MonoSingleton.h"

namespace Velmoor::Lib::Util {

class EngineTimeHelper final : public Quarn::MonoSingleton<EngineTimeHelper> {
 public:
  struct TimerCallback {
    // Period in seconds.
    float Amount = 0.0f;
    // Seconds since the last firing.
    float TimePassed = 0.0f;
    bool Unscaled = false;
    Base::Action<> Callback;
    // Removed after its first firing.
    bool Once = true;
  };

  EngineTimeHelper() = default;

  // A null callback is Base::ArgumentNullException "callback"; seconds below 0, or 0 for a
  // repeating timer (it would fire without end), are Base::ArgumentException "Time should be
  // greater than 0!" for "seconds".
  void Wait(float seconds, Base::Action<> callback, bool unscaled, bool once);
  // Unscaled, once.
  void Wait(float seconds, Base::Action<> callback) {
    Wait(seconds, std::move(callback), true, true);
  }
  // Once.
  void Wait(float seconds, Base::Action<> callback, bool unscaled) {
    Wait(seconds, std::move(callback), unscaled, true);
  }

  std::size_t TimerCount() const noexcept { return _callbacks.size(); }

 protected:
  void Update() override;

 private:
  // A deque keeps each record in place while callbacks add more.
  std::deque<TimerCallback> _callbacks;
};

}  // namespace Velmoor::Lib::Util
