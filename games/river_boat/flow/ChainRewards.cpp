/*
 * Builds the concrete rewards controller behind the IRewardsController interface and passes the
 * chain's later calls on to it. Create returns a controller that has already been initialised, and
 * CreateRestored and Reload work on whichever instance the caller hands them.
 */
#include "games/river_boat/flow/ChainRewards.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "games/river_boat/flow/BambooConfig.h"
#include "games/river_boat/rewards/RewardControllerStartArgs.h"
#include "games/river_boat/rewards/RewardsController.h"
#include "games/river_boat/rewards/RewardsInformer.h"

namespace Velmoor::App::Bamboo::ChainRewards {

std::shared_ptr<IRewardsController> Create(const Platform::Ref<Platform::Transform>& effects,
                                           const BambooConfig& config,
                                           const std::shared_ptr<IPlayerController>& player) {
  auto informer = std::make_shared<RewardsInformer>(effects, config.RewardSettings);
  auto rewards = std::make_shared<RewardsController>(std::move(informer));
  RewardControllerStartArgs args;
  args.PlayerController = player;
  args.DissapearanceInitArgs = config.DissaperanceInitArgs;
  // A raw pointer, so the arguments take no share in owning the controller they are passed to.
  args.RewardsController = rewards.get();
  // All three arguments are filled in before this call, because Init receives them together.
  rewards->Init(args);
  return rewards;
}

void CreateRestored(IRewardsController& rewards, const Platform::Ref<Platform::GameObject>& reward) {
  // A template without its reward view is a content fault: the object stays, lifeless.
  try {
    rewards.CreateReward(reward, true);
  } catch (const Base::Exception& error) {
    // Other exception types are not caught here and reach the caller.
    Quarn::LogUtil::LogError("[BambooStateManager] " + error.Message());
  }
}

void Reload(IRewardsController& rewards) { rewards.Reload(); }

}  // namespace Velmoor::App::Bamboo::ChainRewards
