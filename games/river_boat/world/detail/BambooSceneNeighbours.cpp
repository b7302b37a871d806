/*
 * Answers a river chunk's questions by going to the level's resources, the running game state, the
 * view or the rewards controller. The level and state lookups accept a missing object at each step
 * and fall back to an empty record, -1, a default delay, false or no action, so callers need no
 * checks of their own. The view and rewards calls take references and simply forward.
 */
#include "games/river_boat/world/detail/BambooSceneNeighbours.h"

#include "framework/engine/scene/SpawnSystem.h"
#include "games/river_boat/BambooGameState.h"
#include "games/river_boat/flow/BambooConfig.h"
#include "games/river_boat/flow/BambooLevel.h"
#include "games/river_boat/rewards/IRewardsController.h"
#include "games/river_boat/ui/BambooViewController.h"

namespace Velmoor::App::Bamboo::Neighbours {

namespace {

constexpr float kDefaultHelpButtonDelay = 20.0f;

// One shared static record, because the lookups below return references and a local empty record
// would be gone by the time the caller read it.
const Lib::Spawning::SpawnInfo& EmptySpawnInfo() {
  static const Lib::Spawning::SpawnInfo empty;
  return empty;
}

Platform::Ref<BambooLevelResources> ResourcesOf(const Platform::Ref<BambooLevel>& level) {
  return level ? level->Resources() : Platform::Ref<BambooLevelResources>{};
}

}  // namespace

// The reference points into the resources object, not to a copy, so it must not be kept longer
// than that object lives.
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

// A running state whose configuration is not set yet also gives the default of 20, so the value
// can differ between an early call and a later one.
float HelpButtonDelay() {
  const BambooGameState* state = BambooGameState::Running();
  if (state == nullptr || !state->GameConfig()) return kDefaultHelpButtonDelay;
  return state->GameConfig()->HelpSettings.HelpButtonDelay;
}

// False unless the state, its configuration and the setting itself all say otherwise.
bool HideGiftSetting() {
  const BambooGameState* state = BambooGameState::Running();
  return state != nullptr && state->GameConfig() && state->GameConfig()->RewardSettings.HideGift();
}

void ShowDragHelp() {
  if (BambooGameState* state = BambooGameState::Running()) state->ShowDragHelp();
}

void SetHelpButtonVisible(BambooViewController& view, bool visible) {
  view.SetHelpButtonVisible(visible);
}

void ShowReward(IRewardsController& rewards, const Platform::Vector3& start,
                const Platform::Ref<Lib::Spawning::SpawnSystem>& spawnSystem,
                const Lib::Spawning::SpawnInfo& info,
                const Platform::Ref<Platform::AudioSource>& flySound) {
  rewards.ShowReward(start, spawnSystem, info, flySound);
}

Base::Subscription SubscribeTransitionComplete(IRewardsController& rewards,
                                               Base::Action<> handler) {
  return rewards.TransitionComplete().Subscribe(std::move(handler));
}

}  // namespace Velmoor::App::Bamboo::Neighbours
