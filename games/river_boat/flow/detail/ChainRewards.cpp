/*
 * Rewards calls without effect: Create returns a null pointer, so callers must test it before
 * dereferencing it for CreateRestored or Reload, and those two ignore their arguments.
 */
#include "games/river_boat/flow/detail/ChainRewards.h"

// Interim: the rewards controller is not merged yet.
namespace Velmoor::App::Bamboo::ChainRewards {

std::shared_ptr<IRewardsController> Create(const Platform::Ref<Platform::Transform>&,
                                           const BambooConfig&,
                                           const std::shared_ptr<IPlayerController>&) {
  return nullptr;
}
void CreateRestored(IRewardsController&, const Platform::Ref<Platform::GameObject>&) {}
void Reload(IRewardsController&) {}

}  // namespace Velmoor::App::Bamboo::ChainRewards
