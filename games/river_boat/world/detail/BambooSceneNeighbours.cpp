#include "games/river_boat/world/detail/BambooSceneNeighbours.h"

#include "framework/engine/scene/SpawnSystem.h"

// Interim: the level, state, screen and rewards classes of the other parts are not merged yet.
namespace Velmoor::App::Bamboo::Neighbours {

namespace {
constexpr float kDefaultHelpButtonDelay = 20.0f;
const Lib::Spawning::SpawnInfo& EmptySpawnInfo() {
  static const Lib::Spawning::SpawnInfo empty;
  return empty;
}
}  // namespace

const Lib::Spawning::SpawnInfo& SceneSpawnInfo(const Platform::Ref<BambooLevel>&) { return EmptySpawnInfo(); }
const Lib::Spawning::SpawnInfo& PlayerSpawnInfo(const Platform::Ref<BambooLevel>&) { return EmptySpawnInfo(); }
const Lib::Spawning::SpawnInfo& RewardSpawnInfo(const Platform::Ref<BambooLevel>&) { return EmptySpawnInfo(); }
int LevelId(const Platform::Ref<BambooLevel>&) { return -1; }
float HelpButtonDelay() { return kDefaultHelpButtonDelay; }
bool HideGiftSetting() { return false; }
void ShowDragHelp() {}
void SetHelpButtonVisible(BambooViewController&, bool) {}
void ShowReward(IRewardsController&, const Platform::Vector3&,
                const Platform::Ref<Lib::Spawning::SpawnSystem>&, const Lib::Spawning::SpawnInfo&,
                const Platform::Ref<Platform::AudioSource>&) {}
Base::Subscription SubscribeTransitionComplete(IRewardsController&, Base::Action<>) { return {}; }

}  // namespace Velmoor::App::Bamboo::Neighbours
