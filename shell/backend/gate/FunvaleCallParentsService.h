#pragma once
// The app's call-parents service: the real parental gate, and while a gate opened from a place
// (any reference but None) is open, a voice that asks the child to fetch a parent. The voice
// starts after a wait (the overridden time to start when above 0, else the server's
// "settingsWaitDuration") and repeats every time to repeat (overridden when above 0, else the
// server's "repeatDuration"; no repeat when not above 0). Closing the gate cancels the schedule
// and fades a playing voice out over 0.3 s. The timers run on real time.

#include "base/Delegate.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/tween/Tween.h"
#include "shell/backend/gate/CallParentsService.h"

namespace Velmoor::Rarerar::CallParents {

class FunvaleCallParentsService final : public CallParentsService {
 public:
  static constexpr float StopFade = 0.3f;

  FunvaleCallParentsService() = default;

  // The layer's end stops the schedule (the tweens may not outlive the engine).
  void Dispose() override { CallParentStop(); }

  // Plays the call-your-parents voice once and returns its handle; set by the app (none: each
  // turn is only logged).
  static inline Base::Func<Quarn::Sound::AudioInfo> Voice;

  bool IsScheduled() const;

 protected:
  void CallParentStart(CallParentsReference reference) override;
  void CallParentStop() override;

 private:
  void Schedule(float delay);
  void Play();
  float TimeToStart() const;
  float TimeToRepeat() const;

  Platform::Tween timer_;
  Quarn::Sound::AudioInfo playing_;
};

}  // namespace Velmoor::Rarerar::CallParents
