#pragma once
// The calls the game state and the level chain make on the rewards: the controller made for the
// world (its effects under the boat's parent, the configuration's settings, started with the
// boat and the wipe's arguments), a restored reward made live at once, and the reset of every
// reward at a new level.

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Bamboo {

class BambooConfig;
class IPlayerController;
class IRewardsController;

namespace ChainRewards {

std::shared_ptr<IRewardsController> Create(const Platform::Ref<Platform::Transform>& effects,
                                           const BambooConfig& config,
                                           const std::shared_ptr<IPlayerController>& player);
void CreateRestored(IRewardsController& rewards, const Platform::Ref<Platform::GameObject>& reward);
void Reload(IRewardsController& rewards);

}  // namespace ChainRewards
}  // namespace Velmoor::App::Bamboo
