#pragma once
// The voice asking the child to fetch a parent while a parental gate waits for an adult: after a
// wait (the override, or the server settings' wait: SettingsWaitDuration for the settings gate,
// 0.1 s for any other) the main menu's voice plays, and again every clip length plus the repeat
// override, or every RepeatDuration, until the gate stops it. Without a repeat the finished wait
// is kept, so further starts do nothing until the stop. Without server settings nothing starts.
// The wait and the voice belong to the process. Waits run in real time.

#include "framework/engine/sound/AudioInfo.h"
#include "platform/tween/Tween.h"
#include "shell/backend/gate/CallParentsService.h"

namespace Velmoor::App {

class FunvaleCallParentsService final : public Rarerar::CallParents::CallParentsService {
 public:
  FunvaleCallParentsService() = default;

  void CallParentStart(Rarerar::CallParents::CallParentsReference reference) override;
  void CallParentStop() override;
  // The process's wait and voice end with the service.
  void Dispose() override { CallParentStop(); }
  std::optional<std::string> LogName() const override { return "FunvaleCallParentsService"; }

  static const Quarn::Sound::AudioInfo& Voice() { return _audioInfo; }
  static bool Waiting() { return static_cast<bool>(_voicingWaitTween); }

 private:
  void PlayCallParents();

  static inline Platform::Tween _voicingWaitTween;
  static inline Quarn::Sound::AudioInfo _audioInfo;
};

}  // namespace Velmoor::App
