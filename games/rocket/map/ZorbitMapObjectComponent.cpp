#include "games/rocket/map/ZorbitMapObjectComponent.h"

#include "games/rocket/flow/ZorbitFactPlayer.h"
#include "games/rocket/map/ZorbitMapObjectAnimationComponent.h"

namespace Velmoor::App::Zorbit {

void ZorbitMapObjectComponent::PlayFact() {
  if (!_player) _player = std::make_shared<ZorbitFactPlayer>(_facts);
  // The animation starts first: a fact that cannot play ends inside Play, and its end must find
  // the animation running to stop it.
  if (_animation) _animation->StartAnimation();
  const Platform::Ref<ZorbitMapObjectComponent> self(this);
  _player->Play(
      [self] {
        if (self) self->OnEndPlayingFact();
      },
      true);
}

void ZorbitMapObjectComponent::OnEndPlayingFact() {
  if (_animation) _animation->StopAnimation();
}

void ZorbitMapObjectComponent::Destroy() {
  if (_player) _player->ClearOnComplete();
}

}  // namespace Velmoor::App::Zorbit
