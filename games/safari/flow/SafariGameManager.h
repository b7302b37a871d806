#pragma once
// SafariGameManager: the level flow of the safari game, a scene singleton. It starts levels,
// grades a completed level by its errors (0 none, 1 fewer than errosToNextLevel, 2 otherwise),
// picks the next level from the grade, gives the level's candies (3 for grades 0 and 1, 1 for
// grade 2) and turns candies into presents by the configured rewards. It works only through the
// event bus (LevelComplete, CandyRewarded, ChangeLevelSet in; LevelStart, PostLevelStart,
// ShowWindow, CandyRewarded, ShowReward, FullReset out) and the child's record of the account
// store; the progress reaches disk through the location save, or the account file for a reset.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/runtime/MonoSingleton.h"
#include "games/safari/flow/SafariLevels.h"
#include "games/safari/flow/SafariUserAccount.h"
#include "games/safari/kit/EventsManager.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

class SafariConfig;
class SafariLocationController;

class SafariGameManager final : public Quarn::MonoSingleton<SafariGameManager> {
 public:
  SafariGameManager() = default;

  // The scene's game manager, made on first use.
  static Platform::Ref<SafariGameManager> Current() {
    EnsureInstance(Platform::Ref<SafariGameManager>{});
    return Platform::Object::FindObjectOfType<SafariGameManager>();
  }

  // Initialises the registry, finds the location and subscribes; a second call logs
  // "BaseGameManager is already running!" and subscribes again.
  void StartUp();
  void StartLevel(const std::string& levelId);
  // Entry CalculateCompletionLevel(errors) of the level's next options in the current set.
  LevelOption GetNextLevel(const std::string& levelId, std::int32_t errors) const;
  static std::int32_t CalculateCompletionLevel(std::int32_t errors);
  // The account's children become one fresh child in that set, written at once.
  void FullResetUserDataToSet(const std::string& setId);
  // A copy of the configuration's default child: id 0, "child1", in that set.
  static std::shared_ptr<SafariUserAccount> FreshChild(const SafariConfig& config,
                                                       const std::string& setId);
  // A copy of the default user account whose only child is FreshChild.
  static std::shared_ptr<UserAccount> FreshAccount(const SafariConfig& config,
                                                   const std::string& setId);
  // The level's grade and its candies, as a LevelComplete with that many errors gives them.
  void CompleteLevel(std::int32_t errors);
  static std::int32_t CandiesForCompletion(std::int32_t completionLevel) {
    return completionLevel <= 1 ? 3 : 1;
  }
  // The game again in the set after the current one (the last set again at the end).
  void FullResetAfterGameEnd();

  bool started() const noexcept { return _started; }
  const Platform::Ref<SafariLocationController>& currentLocation() const noexcept {
    return _currentLocation;
  }
  // The account store's current child; none before the account was loaded.
  static std::shared_ptr<SafariUserAccount> currentChild();
  static std::string CurrentLevelID();

  // The handlers (also called directly by tests).
  void OnLevelComplete(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void OnCandyRewarded(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);
  void OnChangeLevelSet(const EventsManagerSender& sender, const EventsManagerArgsPtr& args);

  static void Register(Base::Reflection::ModuleBuilder& module);

 private:
  // The location's errors of the level (0 without a location).
  std::int32_t LocationErrors() const;

  bool _started = false;
  Platform::Ref<SafariLocationController> _currentLocation;
};

}  // namespace Velmoor::App::Safari
