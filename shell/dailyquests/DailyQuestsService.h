#pragma once
// The daily quests: one small task per calendar day (any game visit of more than 30 s, or a
// finished classroom or partner-edition activity). Each day's first completed task earns a point;
// points unlock the configured dress-up items in list order (several at once when the next ones
// are cheap), and a built-in tutorial runs across the first days (TutorialStep 0 to 6).
//
// Idle until the first menu window's daily-quests button calls InitializeWithAbTestOption; that
// first call decides, once per run, from the "DailyQuestsABTests" option: none, or one that
// contains "DailyQuestsDisable", disables the feature; any other (even an empty one) enables it
// and subscribes the play-time and classroom events. The partner edition calls its handler
// directly; it initialises first and does nothing while the feature is disabled.
//
// Every change is saved at once through SaveToServerIfNeeded: the file, and the server save
// "DailyQuests" when its hash changed. Without an account (no data) the handlers do nothing.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "shell/backend/data/AccountServerSaveServiceBase.h"
#include "shell/dailyquests/DailyQuestsConfig.h"
#include "shell/dailyquests/DailyQuestsData.h"

namespace Velmoor::App {
class ContextDebugMenuGroup;
}  // namespace Velmoor::App
namespace Velmoor::App::Classroom {
class IClassroomService;
}  // namespace Velmoor::App::Classroom

namespace Velmoor::App::DailyQuests {

class DailyQuestsService : public Rarerar::Data::AccountServerSaveServiceBase<DailyQuestsData> {
 public:
  static constexpr const char* AbTestSetName = "DailyQuestsABTests";
  static constexpr const char* DisableOption = "DailyQuestsDisable";
  static constexpr double PlaytimeSeconds = 30.0;

  DailyQuestsService();
  ~DailyQuestsService() override;

  std::optional<std::string> LogName() const override;
  std::string ServerSaveName() const override { return "DailyQuests"; }

  // The configuration in the resources unless one was set.
  Platform::Ref<DailyQuestsConfig> Config();
  void SetConfig(Platform::Ref<DailyQuestsConfig> config) { config_ = std::move(config); }
  std::int32_t StuffCount();
  // Every configured item is unlocked.
  bool AllStuffAvailable();

  void InitializeWithAbTestOption();
  bool Enabled() const noexcept { return Enabled_; }
  DailyQuestType CurrentDailyQuestType() const noexcept { return CurrentDailyQuestType_; }
  const std::string& LanguageName() const noexcept { return LanguageName_; }

  void UpdateDailyQuest();
  bool IsDailyQuestCompleted();
  void DailyQuestCompleted();
  // Both quest days back to the minimum: the next check starts a new quest.
  void NewDailyQuest();
  void StuffChangedHandler(StuffPosition slot, std::int32_t index);
  // (slot, index) after the child picked an item.
  Base::Event<StuffPosition, std::int32_t>& OnStuffChanged() { return onStuffChanged_; }
  // Saves every change made on Data().
  void Save() { SaveToServerIfNeeded(); }

  void TrackPlaygroundPlaytimeHandler(const std::string& trackName, double seconds);
  void TrackClassroomActivityCompletedHandler(const std::string& levelId,
                                              std::int32_t activityIndex, bool completed);
  void TrackMarwenActivityCompletedHandler(const std::string& sectionName,
                                           const std::string& levelId,
                                           const std::string& activityId, bool completed);

  static std::string QuestName(DailyQuestType type);

 protected:
  void OnDispose() override;

 private:
  void InitLanguage();
  void AddDebugButtons();
  void Unsubscribe();
  // Runs UpdateDailyQuest; true when today's quest is still open.
  bool QuestOpen();
  void ResetData();

  bool Enabled_ = false;
  DailyQuestType CurrentDailyQuestType_ = DailyQuestType::Any;
  std::string LanguageName_;
  bool _isDailyQuestCompleted = false;
  std::optional<std::string> _testValue;
  bool _inited = false;
  bool _subscribed = false;
  Platform::Ref<DailyQuestsConfig> config_;
  std::shared_ptr<Classroom::IClassroomService> _classroomService;
  std::shared_ptr<ContextDebugMenuGroup> _debugGroup;
  Base::Subscription playtime_;
  Base::Subscription classroom_;
  Base::Subscription language_;
  Base::Event<StuffPosition, std::int32_t> onStuffChanged_;
};

}  // namespace Velmoor::App::DailyQuests
