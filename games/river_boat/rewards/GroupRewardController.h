#pragma once
// A reward that acts with every reward of its kind: its group is its provider's rewards of the
// controller's kind (the caller included), in the provider's order.

#include <memory>
#include <vector>

#include "games/river_boat/rewards/RewardControllerBase.h"

namespace Velmoor::App::Bamboo {

class IGroupRewardController : public virtual IRewardController {
 public:
  virtual void Init(const IGroupRewardProvider* provider) = 0;
};

template <class TInformer, class TController>
class GroupRewardController : public RewardControllerBase<TInformer>,
                              public virtual IGroupRewardController {
 public:
  using RewardControllerBase<TInformer>::RewardControllerBase;

  // Not owning: the provider owns its rewards.
  void Init(const IGroupRewardProvider* provider) override { _groupProvider = provider; }
  std::vector<std::shared_ptr<TController>> Group() const {
    if (_groupProvider == nullptr) return {};
    return _groupProvider->template Get<TController>();
  }

 protected:
  const IGroupRewardProvider* _groupProvider = nullptr;
};

}  // namespace Velmoor::App::Bamboo
