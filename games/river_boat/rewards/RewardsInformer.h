#pragma once
// The rewards controller's view: not a scene component but a plain object the game state makes,
// with the transform under which the light and the particle trail wait (the boat view's parent)
// and the reward settings.

#include "games/river_boat/rewards/RewardSettings.h"
#include "platform/engine/Object.h"
#include "shell/app/ui/Informers.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Bamboo {

class IRewardsInformer : public virtual IInformer {
 public:
  virtual Platform::Ref<Platform::Transform> EffectsContainer() const = 0;
  virtual const RewardSettings& Settings() const = 0;
};

class RewardsInformer final : public IRewardsInformer {
 public:
  RewardsInformer(Platform::Ref<Platform::Transform> effectsContainer, RewardSettings settings)
      : _effectsContainer(std::move(effectsContainer)), _settings(std::move(settings)) {}

  Platform::Ref<Platform::Transform> EffectsContainer() const override { return _effectsContainer; }
  const RewardSettings& Settings() const override { return _settings; }

 private:
  Platform::Ref<Platform::Transform> _effectsContainer;
  RewardSettings _settings;
};

}  // namespace Velmoor::App::Bamboo
