#pragma once
// A tappable space object of the star map: a tap plays one of its facts (all heard once before
// any repeats) and animates it while it speaks.

#include <memory>
#include <vector>

#include "games/rocket/detail/ZorbitTypeParts.h"
#include "platform/engine/MonoBehaviour.h"

namespace Quarn::Sound {
class LocalizedAudioClipSound;
}

namespace Velmoor::App::Zorbit {

class ZorbitFactPlayer;
class ZorbitMapObjectAnimationComponent;

class ZorbitMapObjectComponent final : public Platform::MonoBehaviour {
 public:
  ZorbitMapObjectComponent() = default;

  void PlayFact();
  void OnEndPlayingFact();
  // Forgets the fact's completion; the clip plays on.
  void Destroy();

  const Platform::Ref<ZorbitMapObjectAnimationComponent>& Animation() const noexcept {
    return _animation;
  }
  const std::vector<Platform::Ref<Quarn::Sound::LocalizedAudioClipSound>>& Facts() const noexcept {
    return _facts;
  }

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<ZorbitMapObjectAnimationComponent> _animation;
  std::vector<Platform::Ref<Quarn::Sound::LocalizedAudioClipSound>> _facts;
  std::shared_ptr<ZorbitFactPlayer> _player;
};

}  // namespace Velmoor::App::Zorbit
