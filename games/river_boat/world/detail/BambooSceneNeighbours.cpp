#include "games/river_boat/world/detail/BambooSceneNeighbours.h"

#include "framework/engine/scene/SpawnSystem.h"
#include "games/river_boat/BambooGameState.h"
#include "games/river_boat/flow/BambooConfig.h"
#include "games/river_boat/flow/BambooLevel.h"
#include "games/river_boat/ui/BambooViewController.h"

namespace Velmoor::App::Bamboo::Neighbours {

namespace {

constexpr float kDefaultHelpButtonDelay = 20.0f;

const Lib::Spawning::SpawnInfo& EmptySpawnInfo() {
  static const Lib::Spawning::SpawnInfo empty;
  return empty;
}

Platform::Ref<BambooLevelResources> ResourcesOf(const Platform::Ref<BambooLevel>& level) {
  return level ? level->Resources() : Platform::Ref<BambooLevelResources>{};
}

}  // namespace

const Lib::Spawning::SpawnInfo& SceneSpawnInfo(const Platform::Ref<BambooLevel>& level) {
  const auto resources = ResourcesOf(level);
  return resources ? resources->SceneSpawnInfo : EmptySpawnInfo();
}

const Lib::Spawning::SpawnInfo& PlayerSpawnInfo(const Platform::Ref<BambooLevel>& level) {
  const auto resources = ResourcesOf(level);
  return resources ? resources->PlayerSpawnInfo : EmptySpawnInfo();
}

const Lib::Spawning::SpawnInfo& RewardSpawnInfo(const Platform::Ref<BambooLevel>& level) {
  const auto resources = ResourcesOf(level);
  return resources ? resources->RewardSpawnInfo : EmptySpawnInfo();
}

int LevelId(const Platform::Ref<BambooLevel>& level) { return level ? level->ID() : -1; }

float HelpButtonDelay() {
  const BambooGameState* state = BambooGameState::Running();
  if (state == nullptr || !state->GameConfig()) return kDefaultHelpButtonDelay;
  return state->GameConfig()->HelpSettings.HelpButtonDelay;
}

bool HideGiftSetting() { return false; }

void ShowDragHelp() {
  if (BambooGameState* state = BambooGameState::Running()) state->ShowDragHelp();
}

void SetHelpButtonVisible(BambooViewController& view, bool visible) {
  view.SetHelpButtonVisible(visible);
}

void ShowReward(IRewardsController&, const Platform::Vector3&,
                const Platform::Ref<Lib::Spawning::SpawnSystem>&, const Lib::Spawning::SpawnInfo&,
                const Platform::Ref<Platform::AudioSource>&) {}

Base::Subscription SubscribeTransitionComplete(IRewardsController&, Base::Action<>) { return {}; }

}  // namespace Velmoor::App::Bamboo::Neighbours
