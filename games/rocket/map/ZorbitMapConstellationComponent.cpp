/*
 * Two animator flags and a story clip carry the constellation through its cycle. Play starts the
 * clip, the clip's end starts the take-back animation, and EndPlay, called when that animation is
 * over, reports to the handler given to Play. The _isPlayed flag spans the whole chain, so a click
 * during the clip or the take-back is ignored.
 */
#include "games/rocket/map/ZorbitMapConstellationComponent.h"

#include "games/rocket/flow/ZorbitFactPlayer.h"
#include "platform/animation/Animator.h"

namespace Velmoor::App::Zorbit {

void ZorbitMapConstellationComponent::Init() {
  SetAnimatorBools(false, false);
  _factPlayer = std::make_shared<ZorbitFactPlayer>();
}

void ZorbitMapConstellationComponent::Show() {
  _isShown = true;
  FadeOut();
}

void ZorbitMapConstellationComponent::Hide() {
  _isShown = false;
  if (_factPlayer) _factPlayer->Stop(false);
  FadeIn();
}

void ZorbitMapConstellationComponent::FadeOut() { SetAnimatorBools(false, true); }

void ZorbitMapConstellationComponent::FadeIn() { SetAnimatorBools(true, false); }

void ZorbitMapConstellationComponent::Play(CompleteAction onComplete) {
  if (_isPlayed || !_isShown) return;
  _isPlayed = true;
  _onCompletePlay = std::move(onComplete);
  if (!_factPlayer) _factPlayer = std::make_shared<ZorbitFactPlayer>();
  // The callback tests this Ref before using it, since the clip may end after the component is
  // gone.
  const Platform::Ref<ZorbitMapConstellationComponent> self(this);
  _factPlayer->Play(
      _audio,
      [self] {
        if (self) self->EndPlayAudio();
      },
      true);
}

void ZorbitMapConstellationComponent::EndPlayAudio() { FadeIn(); }

void ZorbitMapConstellationComponent::EndPlay() {
  // Cleared before the handler runs, so that a Play made from inside it is not refused as already
  // playing.
  _isPlayed = false;
  // A copy: the handler may start another story on this constellation, which replaces it.
  const CompleteAction onComplete = _onCompletePlay;
  if (onComplete) onComplete(Platform::Ref<ZorbitMapConstellationComponent>(this));
}

void ZorbitMapConstellationComponent::Destroy() {
  if (_factPlayer) _factPlayer->ClearOnComplete();
}

void ZorbitMapConstellationComponent::SetAnimatorBools(bool fadeIn, bool fadeOut) {
  if (!_animator) return;
  _animator->SetBool(FadeInParameter, fadeIn);
  _animator->SetBool(FadeOutParameter, fadeOut);
}

}  // namespace Velmoor::App::Zorbit
