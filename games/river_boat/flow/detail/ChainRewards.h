#pragma once
// The two calls the level chain makes on the rewards: a restored reward made live at once, and
// the reset of every reward at a new level.

#include "platform/engine/GameObject.h"

namespace Velmoor::App::Bamboo {

class IRewardsController;

namespace ChainRewards {

void CreateRestored(IRewardsController& rewards, const Platform::Ref<Platform::GameObject>& reward);
void Reload(IRewardsController& rewards);

}  // namespace ChainRewards
}  // namespace Velmoor::App::Bamboo
