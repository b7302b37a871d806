/*
 * Runs the spoken call for a parent as a chain of delayed calls. CallParentStart sets the first
 * one, and PlayCallParents plays the voice and sets the next. CallParentStop cuts both the chain
 * and the voice. The shared wait handle doubles as the "already running" mark.
 */
#include "shell/app/services/FunvaleCallParentsService.h"

#include "platform/audio/AudioClip.h"
#include "platform/tween/Tweens.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App {

namespace {

std::shared_ptr<CallParentsSettings> StoredCallParentsSettings() {
  const auto account = Quarn::Service::IService::GetOrNull<FunvaleAccount>();
  const auto settings = account ? account->StoredServerSettings() : nullptr;
  if (!settings || !settings->PlatformSettings) return nullptr;
  return settings->PlatformSettings->CallParentsSettings;
}

}  // namespace

void FunvaleCallParentsService::CallParentStart(
    Rarerar::CallParents::CallParentsReference reference) {
  if (_voicingWaitTween) return;
  float wait = _overridenTimeToStart;
  // A positive override skips the settings altogether: with 5, the voice comes after 5 s even when
  // no settings are stored.
  if (wait <= 0.0f) {
    const auto settings = StoredCallParentsSettings();
    if (!settings) return;
    wait = reference == Rarerar::CallParents::CallParentsReference::Settings
               ? settings->SettingsWaitDuration
               : 0.1f;
  }
  _voicingWaitTween = Platform::Tweens::DelayedCall(
      wait, [this] { PlayCallParents(); }, true);
}

void FunvaleCallParentsService::PlayCallParents() {
  _audioInfo = MainMenu::MenuState::PlayCallYourParentsVoice();
  float next = 0.0f;
  if (_overridenTimeToRepeat > 0.0f) {
    const Platform::Ref<Platform::AudioClip>& clip = _audioInfo.Clip();
    // Counted from the start of the voice, so the clip's length is added: a 3 s clip and an
    // override of 4 repeat after 7 s.
    next = (clip ? clip->Length() : 0.0f) + _overridenTimeToRepeat;
  } else {
    const auto settings = StoredCallParentsSettings();
    if (!settings || settings->RepeatDuration <= 0.0f) return;
    next = settings->RepeatDuration;
  }
  _voicingWaitTween = Platform::Tweens::DelayedCall(
      next, [this] { PlayCallParents(); }, true);
}

void FunvaleCallParentsService::CallParentStop() {
  _voicingWaitTween.Kill(false);
  // CallParentStart tests this handle, so it must be emptied before another start can work.
  _voicingWaitTween = {};
  if (_audioInfo.IsPlaying()) _audioInfo.Stop(0.3f);
}

}  // namespace Velmoor::App
