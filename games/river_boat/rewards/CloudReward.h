#pragma once
// A cloud: it plays its own animation; at every new level its animator gets "Reset" and its
// collider comes back on. The animator is the first among its children when not set (none is a
// logged error), the collider its own object's when not set.

#include "games/river_boat/rewards/RewardControllerBase.h"

namespace Platform {
class Collider2D;
}

namespace Velmoor::App::Bamboo {

class CloudRewardInformer : public ClickableRewardInformer {
 public:
  CloudRewardInformer() = default;
  Platform::Ref<Platform::Animator> CloudAnimator() const noexcept { return _cloudAnimator; }
  Platform::Ref<Platform::Collider2D> Collider() const noexcept { return _collider2D; }

 protected:
  void OnCreated() override;

 private:
  friend void detail::RegisterBambooRewardTypes(Base::Reflection::ModuleBuilder& module);
  Platform::Ref<Platform::Animator> _cloudAnimator;
  Platform::Ref<Platform::Collider2D> _collider2D;
};

class CloudRewardController : public RewardControllerBase<CloudRewardInformer> {
 public:
  using RewardControllerBase::RewardControllerBase;
  void Start(const RewardControllerStartArgs& args) override;

 protected:
  void OnReset() override;
};

}  // namespace Velmoor::App::Bamboo
