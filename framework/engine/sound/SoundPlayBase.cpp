/*
 * Routes click and press events into TryPlay, which checks the control if asked to and then plays
 * the clip.
 */
#include "framework/engine/sound/SoundPlayBase.h"

#include "framework/engine/sound/SoundUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/controls/Selectable.h"

namespace Quarn::Sound {

void SoundPlayBase::TryPlay() {
  if (_onlyOnInteractable) {
    // The lookup repeats on each call until a control is found; without one nothing plays.
    if (!_selectable) _selectable = GetComponent<Platform::Selectable>();
    if (!_selectable || !_selectable->IsInteractable()) return;
  }
  SoundUtil::PlayInstance(_audioClip);
}

void OnClickSoundPlay::OnPointerClick(Platform::PointerEventData& /*eventData*/) { TryPlay(); }

void OnPointerDownSoundPlay::OnPointerDown(Platform::PointerEventData& /*eventData*/) { TryPlay(); }

}  // namespace Quarn::Sound
