#include "games/river_boat/flow/detail/ChainRewards.h"

// Interim: the rewards controller is not merged yet.
namespace Velmoor::App::Bamboo::ChainRewards {

void CreateRestored(IRewardsController&, const Platform::Ref<Platform::GameObject>&) {}
void Reload(IRewardsController&) {}

}  // namespace Velmoor::App::Bamboo::ChainRewards
