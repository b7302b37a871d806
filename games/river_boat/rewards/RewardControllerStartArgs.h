#pragma once
// What every reward gets when it starts: the boat, the wipe's settings (carried, not read) and
// the rewards controller.

#include <memory>

#include "games/river_boat/wipe/DissaperanceInitArgs.h"

namespace Velmoor::App::Bamboo {

class IPlayerController;
class IRewardsController;

struct RewardControllerStartArgs {
  std::shared_ptr<IPlayerController> PlayerController;
  DissaperanceInitArgs DissapearanceInitArgs;
  // Not owning: the rewards controller owns the rewards it starts.
  IRewardsController* RewardsController = nullptr;
};

}  // namespace Velmoor::App::Bamboo
