#pragma once
// One reward's controller, as the rewards controller drives it: spawned (flight sorting, start
// scale, animator off), paused (colliders off) while it flies, shown (own sorting and scale back,
// animator on), started on the bank, reset at every new level.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::App::Bamboo {

class IRewardInformer;
struct RewardControllerStartArgs;

class IRewardController : public virtual IController {
 public:
  virtual void Start(const RewardControllerStartArgs& args) = 0;
  virtual void Spawned(const std::string& transitionLayer, int transitionOrder) = 0;
  // Grows back to the scale it had before Spawned over `time` seconds, then EndShow.
  virtual void StartShowTween(float time) = 0;
  virtual void EndShow() = 0;
  virtual void Reset() = 0;
  virtual void Pause() = 0;
  // The reward's view (none once its object is gone).
  virtual Platform::Ref<IRewardInformer> RewardInformer() const = 0;
};

template <class T>
class IRewardControllerOf : public virtual IRewardController {
 public:
  virtual const Platform::Ref<T>& Informer() const noexcept = 0;
};

// Who holds the rewards a group reward belongs with: the rewards controller (all its rewards)
// and a fish pool (its fish).
class IGroupRewardProvider {
 public:
  virtual ~IGroupRewardProvider() = default;
  virtual std::vector<std::shared_ptr<IRewardController>> Rewards() const = 0;

  // The provider's rewards that are controllers of kind T, in its order.
  template <class T>
  std::vector<std::shared_ptr<T>> Get() const {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& reward : Rewards())
      if (auto typed = std::dynamic_pointer_cast<T>(reward)) result.push_back(std::move(typed));
    return result;
  }
};

}  // namespace Velmoor::App::Bamboo
