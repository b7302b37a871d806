#pragma once
// The river boat game's gifts (see RewardsController.h): shows a newly won gift (light, spawn,
// flight to the bank), turns spawned reward objects into live rewards, resets them all at every
// new level, and finds the earlier version of a replaceable reward.

#include <memory>
#include <string>

#include "base/Event.h"
#include "framework/engine/scene/SpawnSystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "shell/app/ui/Informers.h"

namespace Platform {
class AudioSource;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Bamboo {

class IReplaceableRewardInformer;
class IRewardController;
struct RewardControllerStartArgs;

class IRewardsController : public virtual IController {
 public:
  // A new gift's flight and its end delay are over.
  virtual Base::Event<>& TransitionComplete() = 0;
  // A reward was tapped: its object's name without "(Clone)".
  virtual Base::Event<const std::string&>& RewardClick() = 0;
  // The light at `rewardStartPosition`, then the info's templates spawn into the system's
  // container there and fly to their place on the bank while `awardFlySound` loops.
  virtual void ShowReward(const Platform::Vector3& rewardStartPosition,
                          const Platform::Ref<Lib::Spawning::SpawnSystem>& rewardSpawnSystem,
                          const Lib::Spawning::SpawnInfo& rewardInfo,
                          const Platform::Ref<Platform::AudioSource>& awardFlySound) = 0;
  // The object's reward. Auto-added (a reward restored at start) it is started and shown at once
  // and kept; otherwise (a new gift) the caller starts it after its flight.
  // Base::InvalidOperationException "<object> doesn't have IRewardInformer on it" when the
  // object carries no reward view.
  virtual std::shared_ptr<IRewardController> CreateReward(const Platform::Ref<Platform::GameObject>& go,
                                                          bool autoAddController) = 0;
  // Every reward back to its idle state (a new level starts).
  virtual void Reload() = 0;
  // Before any other use.
  virtual void Init(const RewardControllerStartArgs& args) = 0;
  // The first reward, in creation order, whose view is a replaceable one with that tag and level.
  virtual Platform::Ref<IReplaceableRewardInformer> FindReplaceableRewardInformer(
      const std::string& informerTag, int level) = 0;
};

}  // namespace Velmoor::App::Bamboo
