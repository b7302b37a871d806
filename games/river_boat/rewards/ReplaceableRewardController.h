#pragma once
// Replaceable rewards hide the previous level's version of themselves (same tag, level − 1): a
// newly won one when its replace events end, one restored at start (DissapiranceAnimationDisabled)
// at once. Their start leaves the colliders as they are.
//
// The boat's version first moves onto the boat's BoatRoot (keeping its world position, then at
// the root's origin without rotation), taking the previous version's local position when there
// is one.

#include "games/river_boat/rewards/ReplaceableRewardInformer.h"
#include "games/river_boat/rewards/RewardControllerBase.h"

namespace Velmoor::App::Bamboo {

class IReplaceableRewardControllerBase : public virtual IRewardController {
 public:
  virtual bool DissapiranceAnimationDisabled() const = 0;
  virtual void SetDissapiranceAnimationDisabled(bool disabled) = 0;
};

template <class T>
class ReplaceableRewardControllerBase : public RewardControllerBase<T>,
                                        public virtual IReplaceableRewardControllerBase {
 public:
  using RewardControllerBase<T>::RewardControllerBase;

  bool DissapiranceAnimationDisabled() const override { return _dissapiranceAnimationDisabled; }
  void SetDissapiranceAnimationDisabled(bool disabled) override {
    _dissapiranceAnimationDisabled = disabled;
  }
  void Start(const RewardControllerStartArgs& args) override;

 private:
  bool _dissapiranceAnimationDisabled = false;
};

class ReplaceableRewardController : public ReplaceableRewardControllerBase<ReplaceableRewardInformer> {
 public:
  // Logs the warning "Created".
  explicit ReplaceableRewardController(Platform::Ref<ReplaceableRewardInformer> view);
};

class ReplaceableBoatController : public ReplaceableRewardControllerBase<ReplaceableBoatInformer> {
 public:
  using ReplaceableRewardControllerBase::ReplaceableRewardControllerBase;
  void Start(const RewardControllerStartArgs& args) override;
};

extern template class ReplaceableRewardControllerBase<ReplaceableRewardInformer>;
extern template class ReplaceableRewardControllerBase<ReplaceableBoatInformer>;

}  // namespace Velmoor::App::Bamboo
