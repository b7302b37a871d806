/*
 * Keeps the configuration in use and looks up level sets and rewards in it by id. The game state
 * sets it at start and clears it at stop; accounts resolve their set and reward through it.
 */
#include "games/safari/flow/SafariConfig.h"

#include <set>

#include "base/Format.h"
#include "games/safari/TrekwoodGameState.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::Safari {

namespace {

// Built on first use, so it does not depend on the order in which globals are initialised.
Platform::Ref<SafariConfig>& Held() {
  static Platform::Ref<SafariConfig> held;
  return held;
}

}  // namespace

Platform::Ref<SafariConfig> SafariConfig::current() {
  Platform::Ref<SafariConfig>& held = Held();
  // An empty answer is not final: the next call asks the running state again.
  if (!held)
    if (TrekwoodGameState* state = TrekwoodGameState::Running()) held = state->Config();
  return held;
}

void SafariConfig::SetCurrent(Platform::Ref<SafariConfig> config) { Held() = std::move(config); }

Platform::Ref<SafariLevelsSet> SafariConfig::FindSet(const std::string& setId) const {
  for (const Platform::Ref<SafariLevelsSet>& set : levelsSets)
    if (set && set->id == setId) return set;
  return {};
}

// The pointer leads into the rewards list and holds only while that list is unchanged.
const CandyReward* SafariConfig::FindReward(std::int32_t rewardId) const {
  for (const CandyReward& reward : rewards)
    if (reward.ID == rewardId) return &reward;
  return nullptr;
}

void SafariConfig::ValidateRewards() const {
  // Reports once for each entry involved: IDs 1, 2, 1 give two messages for ID 1.
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    for (std::size_t j = 0; j < rewards.size(); ++j)
      if (i != j && rewards[i].ID == rewards[j].ID) {
        Platform::Debug::LogError(Base::Format("Reward with ID {0} has duplicates", rewards[i].ID));
        break;
      }
    if (rewards[i].candiesRequired == 0)
      Platform::Debug::LogError(
          Base::Format("Reward with ID {0} has 0 in candiesRequired", rewards[i].ID));
  }
}

SafariLevelsSet* SafariUserAccount::currentSet() const {
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  if (!config) return nullptr;
  SafariLevelsSet* found = nullptr;
  for (const Platform::Ref<SafariLevelsSet>& set : config->levelsSets) {
    if (!set || set->id != currentSetID.value_or("")) continue;
    // Unlike FindSet, which returns the first match, an ambiguous id gives no set here.
    if (found != nullptr) {
      Platform::Debug::LogError("More than one level set with the id " + currentSetID.value_or(""));
      return nullptr;
    }
    found = set.Get();
  }
  if (found == nullptr) Platform::Debug::LogError("No level set with the id " + currentSetID.value_or(""));
  return found;
}

const CandyReward* SafariUserAccount::candyReward() const {
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  // The reward level is used as an ID, not a position: level 2 finds the reward whose ID is 2.
  return config ? config->FindReward(candyRewardLevel) : nullptr;
}

}  // namespace Velmoor::App::Safari
