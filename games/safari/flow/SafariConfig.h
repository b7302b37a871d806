#pragma once
// The safari game's configuration asset (SafariConfig, in the content bundle): the level sets in
// their order of play, the candy rewards, the default accounts a new account file is made of,
// the names of the game's own analytics events, the hint templates, and where the account file
// lies. SafariConfig::current() is the running game's configuration. Read-only at run time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/safari/flow/SafariLevels.h"
#include "games/safari/kit/BaseConfig.h"
#include "games/safari/flow/SafariUserAccount.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Safari {

struct CandyReward {
  // The reward level it belongs to (the child's candyRewardLevel).
  std::int32_t ID = 0;
  std::int32_t candiesRequired = 0;
};

struct AnalyticsConfig {
  bool enableAnalyticsLogs = false;
  std::string eventName_DragObject = "drag_object";
  std::string eventName_LevelCompleted = "level_completed";
  std::string eventName_TaskCompleted = "task_completed";
  std::string eventName_Restart = "restart";
  std::string eventName_CorrectCargo = "container_input_success";
  std::string eventName_IncorrectCargo = "container_input_fail";
  std::string eventName_ButtonPress = "ui_button_press";
  std::string eventName_ObjectClick = "tap_object";
  std::string eventName_LangChanged = "settings_lags";
  std::string eventName_MusicChanged = "settings_music";
  std::string eventName_SoundChanged = "settigs_sounds";
  std::string eventName_FullReset = "full_reset";
  std::string eventName_ChangeSet = "Change_Set";
  std::string eventName_StartChangeSet = "Start_Change_Set";
};

class SafariConfig : public BaseConfig<SafariConfig> {
 public:
  // The running game's configuration: the one held, or else the running game state's (then
  // held); none outside the game.
  static Platform::Ref<SafariConfig> current();
  // Replaces the held one (tests; none lets the next current() look again).
  static void SetCurrent(Platform::Ref<SafariConfig> config);

  const Platform::Ref<Platform::GameObject>& MoveDragHint() const noexcept {
    return _moveDragHint;
  }
  const Platform::Ref<Platform::GameObject>& ScreenDragHint() const noexcept {
    return _screenDragHint;
  }

  // The first set with that id; none when absent.
  Platform::Ref<SafariLevelsSet> FindSet(const std::string& id) const;
  // The first reward with that ID; none when absent.
  const CandyReward* FindReward(std::int32_t id) const;
  // What the editor's validation does for the rewards: logs duplicate IDs and rewards that need
  // no candies.
  void ValidateRewards() const;

  // The document's fields.
  std::int32_t errosToNextLevel = 3;
  std::vector<Platform::Ref<SafariLevelsSet>> levelsSets;
  std::shared_ptr<UserAccount> defaultUserAccount;
  std::shared_ptr<SafariUserAccount> defaultChildAccount;
  std::vector<CandyReward> rewards;
  AnalyticsConfig analyticsConfig;
  Platform::Ref<Platform::GameObject> _moveDragHint;
  Platform::Ref<Platform::GameObject> _screenDragHint;
};

}  // namespace Velmoor::App::Safari
