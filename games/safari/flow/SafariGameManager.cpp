/*
 * Runs the game from one level to the next and turns earned candies into presents. After StartUp,
 * a LevelComplete event leads to CompleteLevel, which grades the level, announces the result
 * window and fires one CandyRewarded event for each candy. OnCandyRewarded counts each candy on
 * the child and fires ShowReward when the current reward is full. The child's record is the shared
 * state: handlers fetch it afresh through currentChild and write straight into it, so without a
 * child they do nothing. Resets build new records from deep copies of the configured defaults
 * instead of clearing the old ones field by field.
 */
#include "games/safari/flow/SafariGameManager.h"

#include <algorithm>

#include "games/safari/AccountManager.h"
#include "games/safari/TrekwoodGameState.h"
#include "games/safari/flow/SafariAnalytics.h"
#include "games/safari/flow/SafariConfig.h"
#include "games/safari/flow/SafariLevelEvents.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/SafariLocationController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Safari {

namespace {

EventsManagerHandler Handler(SafariGameManager* self,
                             void (SafariGameManager::*method)(const EventsManagerSender&,
                                                               const EventsManagerArgsPtr&)) {
  return EventsManagerHandler::Bind(self, method);
}

// Looks the set up anew on each call, so a changed currentSetID takes effect at the next lookup.
// Without a configuration, or when no set has the id, the result is an empty reference that
// callers must test.
Platform::Ref<SafariLevelsSet> CurrentSet(const SafariUserAccount& child) {
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  return config ? config->FindSet(child.currentSetID.value_or("")) : Platform::Ref<SafariLevelsSet>{};
}

}  // namespace

std::shared_ptr<SafariUserAccount> SafariGameManager::currentChild() {
  if (!AccountManager::IsInstantiated()) return nullptr;
  const std::shared_ptr<UserAccount>& account = AccountManager::Current()->userAccount();
  if (!account) return nullptr;
  // The account's lookup can throw. Turning that into a log line and null lets callers treat it
  // like an account that isn't loaded.
  try {
    return account->currentChild();
  } catch (const std::exception& error) {
    Platform::Debug::LogError(std::string("No current child in the safari account: ") +
                              error.what());
    return nullptr;
  }
}

// An empty result stands both for no child and for a child without a current level.
std::string SafariGameManager::CurrentLevelID() {
  const std::shared_ptr<SafariUserAccount> child = currentChild();
  return child ? child->currentLevelID.value_or("") : std::string();
}

void SafariGameManager::StartUp() {
  if (_started) Platform::Debug::LogError("BaseGameManager is already running!");
  // Registry and location are set up only by the scene's one manager; another instance skips this
  // block but still subscribes below.
  if (Current().Get() == this) {
    if (const auto registry = Platform::Object::FindObjectOfType<GUIDStorage>())
      registry->Init();
    else
      Platform::Debug::LogError("The safari scene has no GUIDStorage");
    // The old location's handler is bound to its pointer, so it has to be removed before
    // _currentLocation is overwritten. Otherwise a later RestartRequest would still go to the
    // previous location.
    if (_currentLocation)
      EventsManager::Unsubscribe(GlobalEvents::RestartRequest,
                                 EventsManagerHandler::Bind(_currentLocation.Get(),
                                                            &SafariLocationController::OnLocationRestart));
    _currentLocation = Platform::Object::FindObjectOfType<SafariLocationController>();
    // The game goes on without a location; LocationErrors then answers 0, so levels completed by
    // event get grade 0.
    if (!_currentLocation) {
      Platform::Debug::LogWarning("Can't find LocationController script! Shutting down...");
    } else {
      EventsManager::Subscribe(GlobalEvents::RestartRequest,
                               EventsManagerHandler::Bind(_currentLocation.Get(),
                                                          &SafariLocationController::OnLocationRestart));
    }
  }
  EventsManager::Subscribe(GlobalEvents::LevelComplete, Handler(this, &SafariGameManager::OnLevelComplete));
  EventsManager::Subscribe(GlobalEvents::CandyRewarded, Handler(this, &SafariGameManager::OnCandyRewarded));
  EventsManager::Subscribe(GlobalEvents::ChangeLevelSet, Handler(this, &SafariGameManager::OnChangeLevelSet));
  _started = true;
}

void SafariGameManager::StartLevel(const std::string& levelId) {
  if (TrekwoodGameState* state = TrekwoodGameState::Running()) state->TrackTimedEventStart(levelId);
  const std::shared_ptr<SafariUserAccount> child = currentChild();
  if (!child) return;
  // Set before the events go out, so a listener that asks CurrentLevelID gets the new level.
  // CompleteLevel later reads the finished level from here too.
  child->currentLevelID = levelId;
  Platform::Debug::Log("[SafariGameManager] Level " + levelId + " starts");
  auto args = std::make_shared<NewLevelEventArgs>();
  args->newLevel = levelId;
  args->completedLevels = child->completedLevels;
  args->SafariLevelsSet = CurrentSet(*child);
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), args);
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                           EventsManagerArgs::Make(GlobalEvents::PostLevelStart));
  Platform::Resources::UnloadUnusedAssets();
}

std::int32_t SafariGameManager::CalculateCompletionLevel(std::int32_t errors) {
  // Tested before the threshold, so a faultless level gets grade 0 whatever errosToNextLevel
  // holds. With a threshold of 3, 1 or 2 errors give 1, and 3 or more give 2.
  if (errors == 0) return 0;
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  const std::int32_t threshold = config ? config->errosToNextLevel : 3;
  return errors < threshold ? 1 : 2;
}

LevelOption SafariGameManager::GetNextLevel(const std::string& levelId, std::int32_t errors) const {
  const std::shared_ptr<SafariUserAccount> child = currentChild();
  const Platform::Ref<SafariLevelsSet> set = child ? CurrentSet(*child) : Platform::Ref<SafariLevelsSet>{};
  const Level* level = set ? set->FindLevel(levelId) : nullptr;
  // No child, no configuration, an unknown set and an unknown level all end here, and the caller
  // gets an empty option.
  if (level == nullptr) {
    Platform::Debug::LogError("No level " + levelId + " in the current level set");
    return {};
  }
  const std::size_t grade = static_cast<std::size_t>(CalculateCompletionLevel(errors));
  // Has to precede the index below: size() - 1 on an empty list would wrap to a huge unsigned
  // number. With two options, grade 2 is cut to index 1.
  if (level->nextLevelOptions.empty()) {
    Platform::Debug::LogError("The level " + levelId + " has no next level");
    return {};
  }
  // A set authored with fewer options than grades goes on with the last one.
  return level->nextLevelOptions[std::min(grade, level->nextLevelOptions.size() - 1)];
}

std::int32_t SafariGameManager::LocationErrors() const {
  return _currentLocation ? _currentLocation->errorsCount() : 0;
}

void SafariGameManager::OnLevelComplete(const EventsManagerSender&, const EventsManagerArgsPtr&) {
  CompleteLevel(LocationErrors());
}

void SafariGameManager::CompleteLevel(std::int32_t errors) {
  const std::shared_ptr<SafariUserAccount> child = currentChild();
  if (!child) return;
  const std::string levelId = child->currentLevelID.value_or("");
  // Recorded before the next level is checked, so a level that leads back to itself already counts
  // as completed. A replayed level is entered again.
  child->completedLevels.push_back(levelId);
  LevelOption next = GetNextLevel(levelId, errors).GetShallowCopy();
  // A next level that was completed before is offered without its present, and the window falls
  // back to its placeholder. Only the local copy is cleared, so the level set keeps its prefab.
  if (std::find(child->completedLevels.begin(), child->completedLevels.end(), next.levelID) !=
      child->completedLevels.end())
    next.rewardPrefab = {};
  const std::int32_t grade = CalculateCompletionLevel(errors);
  const std::int32_t candies = CandiesForCompletion(grade);
  auto window = std::make_shared<LevelCompleteEventArgs>();
  window->candiesCount = candies;
  window->completionLevel = grade;
  window->levelID = levelId;
  window->nextLevel = next;
  const Platform::Ref<Platform::Object> self(this);
  // The window is announced before its candies. Their levelReward flag makes the game screen hold
  // the animations until that window is hidden.
  EventsManager::FireEvent(self, window);
  // One event per candy, so OnCandyRewarded counts them singly and a reward can fill up partway
  // through the batch.
  for (std::int32_t i = 0; i < candies; ++i) {
    auto candy = std::make_shared<CandyRewardedEventArgs>();
    candy->levelReward = true;
    EventsManager::FireEvent(self, candy);
  }
}

void SafariGameManager::OnCandyRewarded(const EventsManagerSender&, const EventsManagerArgsPtr& args) {
  const auto candy = std::dynamic_pointer_cast<CandyRewardedEventArgs>(args);
  const std::shared_ptr<SafariUserAccount> child = currentChild();
  if (!candy || !child) return;
  child->receivedCandies.push_back(candy->guid);
  child->candiesCount += 1;
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  // The candy is already counted at this point; without a configuration only the check for a
  // present is left out.
  if (!config) return;
  const CandyReward* reward = config->FindReward(child->candyRewardLevel);
  if (reward == nullptr) {
    Platform::Debug::LogError("No candy reward with the ID " + std::to_string(child->candyRewardLevel));
    return;
  }
  // Counted after the increment: with 10 required, the candy that raises the count from 9 to 10
  // triggers the reward and leaves 0.
  if (child->candiesCount < reward->candiesRequired) return;
  const CandyReward* next = config->FindReward(child->candyRewardLevel + 1);
  child->candyRewardLevel += 1;
  // Subtracting, rather than setting zero, carries over any candies above the requirement.
  child->candiesCount -= reward->candiesRequired;
  auto show = std::make_shared<ShowRewardEventArgs>();
  show->rewardID = reward->ID;
  // Tells the screen how many slots to lay out once the present is closed; without a further
  // reward the row keeps its present length.
  show->nextLevelAmount = next != nullptr ? next->candiesRequired : reward->candiesRequired;
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), show);
}

void SafariGameManager::OnChangeLevelSet(const EventsManagerSender& sender,
                                         const EventsManagerArgsPtr& args) {
  const auto change = std::dynamic_pointer_cast<ChangeLevelSetEventArgs>(args);
  const std::shared_ptr<SafariUserAccount> child = currentChild();
  if (!change || !child) return;
  // Stored before the event below, so its listeners already find the new set on the child.
  child->currentSetID = change->id;
  if (!change->fullReset) {
    SafariAnalytics::LogLevelSetChanged(change->id, true);
    return;
  }
  SafariAnalytics::LogLevelSetChanged(change->id, false);
  // Passes on the original sender, not this manager.
  EventsManager::FireEvent(sender, std::make_shared<KeepLevelSetReset>());
}

void SafariGameManager::FullResetUserDataToSet(const std::string& setId) {
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  if (!config || !AccountManager::IsInstantiated()) return;
  const Platform::Ref<AccountManager> store = AccountManager::Current();
  const std::shared_ptr<UserAccount>& account = store->userAccount();
  if (!account) return;
  // Replaces the whole list, so all earlier progress of the children goes; the account's other
  // fields stay.
  account->children = {FreshChild(*config, setId)};
  store->SaveUserAccount(false);
}

std::shared_ptr<SafariUserAccount> SafariGameManager::FreshChild(const SafariConfig& config,
                                                                 const std::string& setId) {
  // The configuration's default is shared, so it must be deep-copied: otherwise a child's progress
  // would be written into the default and turn up in the next reset.
  std::shared_ptr<SafariUserAccount> child = config.defaultChildAccount
                                                 ? DeepCopy(config.defaultChildAccount)
                                                 : std::make_shared<SafariUserAccount>();
  child->id = 0;
  child->name = "child1";
  child->currentSetID = setId;
  return child;
}

std::shared_ptr<UserAccount> SafariGameManager::FreshAccount(const SafariConfig& config,
                                                             const std::string& setId) {
  std::shared_ptr<UserAccount> account =
      config.defaultUserAccount ? DeepCopy(config.defaultUserAccount) : std::make_shared<UserAccount>();
  // Any children in the default account are dropped in favour of the fresh one.
  account->children = {FreshChild(config, setId)};
  return account;
}

void SafariGameManager::FullResetAfterGameEnd() {
  const Platform::Ref<SafariConfig> config = SafariConfig::current();
  const std::shared_ptr<SafariUserAccount> child = currentChild();
  TrekwoodGameState* state = TrekwoodGameState::Running();
  if (!config || !child || state == nullptr || config->levelsSets.empty()) return;
  // Stays the answer when the current set isn't in the list or the following entry is empty, so
  // the same set is played again.
  std::string nextSet = child->currentSetID.value_or("");
  for (std::size_t i = 0; i < config->levelsSets.size(); ++i) {
    if (!config->levelsSets[i] || config->levelsSets[i]->id != nextSet) continue;
    // With three sets, index 0 leads to 1, and index 2 stays at 2.
    const std::size_t next = std::min(i + 1, config->levelsSets.size() - 1);
    if (config->levelsSets[next]) nextSet = config->levelsSets[next]->id;
    // Needed because nextSet has just changed: going on would match the following set as well and
    // run through to the last one.
    break;
  }
  state->RestartGame(nextSet);
}

}  // namespace Velmoor::App::Safari
