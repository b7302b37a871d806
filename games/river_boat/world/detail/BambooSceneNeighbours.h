#pragma once
// What a river chunk asks of the rest of the game: its level's spawn records, the running
// state's help settings and drag tutorial, the screen's help button and the rewards' flight.
// Without a running game state the help delay is its default and there is no drag tutorial.

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class AudioSource;
}

namespace Velmoor::Lib::Spawning {
class SpawnSystem;
struct SpawnInfo;
}  // namespace Velmoor::Lib::Spawning

namespace Velmoor::App::Bamboo {

class BambooLevel;
class BambooViewController;
class IRewardsController;

namespace Neighbours {

// An empty record (no layout, no templates) for a level without resources.
const Lib::Spawning::SpawnInfo& SceneSpawnInfo(const Platform::Ref<BambooLevel>& level);
const Lib::Spawning::SpawnInfo& PlayerSpawnInfo(const Platform::Ref<BambooLevel>& level);
const Lib::Spawning::SpawnInfo& RewardSpawnInfo(const Platform::Ref<BambooLevel>& level);
// -1 without a level.
int LevelId(const Platform::Ref<BambooLevel>& level);

float HelpButtonDelay();
bool HideGiftSetting();
void ShowDragHelp();

void SetHelpButtonVisible(BambooViewController& view, bool visible);

void ShowReward(IRewardsController& rewards, const Platform::Vector3& start,
                const Platform::Ref<Lib::Spawning::SpawnSystem>& spawnSystem,
                const Lib::Spawning::SpawnInfo& info,
                const Platform::Ref<Platform::AudioSource>& flySound);
Base::Subscription SubscribeTransitionComplete(IRewardsController& rewards, Base::Action<> handler);

}  // namespace Neighbours
}  // namespace Velmoor::App::Bamboo
