/*
 * Turns play and lesson events into at most one counted quest a day, and the points from those
 * quests into unlocked dress-up items. Initialization reads the A/B option once and, if the
 * feature is on, restores today's state and subscribes to the events; each handler then checks
 * that the quest is open and of a fitting type before completing it. Progress lives in the saved
 * data, while the completed flag and quest type are cached beside it. Those cached values hold for
 * one day, so the day change has to be applied before they are read.
 */
#include "shell/dailyquests/DailyQuestsService.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/backend/account/AbTestResetHelper.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::App::DailyQuests {

namespace {

using Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Quarn::LogUtil;
using Quarn::Service::IService;

bool IsToday(const Base::DateTime& date) { return date.Date() == Base::DateTime::Today(); }

}  // namespace

DailyQuestsService::DailyQuestsService() = default;

DailyQuestsService::~DailyQuestsService() { Unsubscribe(); }

std::optional<std::string> DailyQuestsService::LogName() const {
  static const std::string name = LogUtil::CreateLogPrefix("DailyQuestsService");
  return name;
}

Platform::Ref<DailyQuestsConfig> DailyQuestsService::Config() {
  // An empty result is not kept as final: the next call asks again until a configuration is there.
  if (!config_) config_ = DailyQuestsConfig::Instance();
  return config_;
}

std::int32_t DailyQuestsService::StuffCount() {
  const auto config = Config();
  return config ? static_cast<std::int32_t>(config->_stuff.size()) : 0;
}

bool DailyQuestsService::AllStuffAvailable() {
  const auto data = Data();
  // Without a configuration the item count is 0, so this returns true as soon as there is data.
  return data && data->AvailableStuffCount >= StuffCount();
}

std::string DailyQuestsService::QuestName(DailyQuestType type) { return Base::Format("{0}", type); }

void DailyQuestsService::InitializeWithAbTestOption() {
  _classroomService = IService::GetOrNull<Classroom::IClassroomService>();
  if (_inited) return;
  _inited = true;

  const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>();
  if (account) {
    const bool changed = account->CheckAbTestOption(AbTestSetName);
    _testValue = account->GetAbTestSelectedOptionBySetName(AbTestSetName);
    if (changed)
      Brisola::Analytics::StandardAnalyticTracker::SetAbTestValue(AbTestSetName,
                                                                  _testValue.value_or(""));
  }
  // Having no option at all counts as disabled, just like an option whose text contains the
  // disabling part.
  if (!_testValue || _testValue->find(DisableOption) != std::string::npos) {
    Enabled_ = false;
    Unsubscribe();
    LogUtil::Log(*this, "Disabled by the option of " + std::string(AbTestSetName));
    return;
  }
  Enabled_ = true;
  if (_subscribed) return;
  _subscribed = true;

  // The completed flag itself is not saved, so it is rebuilt from the completion date. This
  // happens before the subscriptions, so the first event already meets the right state.
  if (const auto data = Data()) {
    _isDailyQuestCompleted = IsToday(data->LastQuestCompletedDate);
    CurrentDailyQuestType_ = static_cast<DailyQuestType>(data->LastQuestType);
  }
  UpdateDailyQuest();

  playtime_ = FunvaleAnalyticTracker::OnTrackPlaytime().Subscribe(
      [this](const std::string& trackName, double seconds) {
        TrackPlaygroundPlaytimeHandler(trackName, seconds);
      });
  if (_classroomService)
    classroom_ = _classroomService->ActivityCompleted().Subscribe(
        [this](const std::string& levelId, std::int32_t index, bool completed) {
          TrackClassroomActivityCompletedHandler(levelId, index, completed);
        });
  InitLanguage();
  if (account)
    language_ = account->GameLanguage().OnChanged().Subscribe(
        [this](auto&, const auto&) { InitLanguage(); });
  AddDebugButtons();
}

void DailyQuestsService::InitLanguage() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const std::string name = language ? language->Name() : std::string();
  const auto config = Config();
  if (!config || config->_localizationLanguages.empty()) {
    LanguageName_ = Base::Text::ToLowerInvariant(name);
    return;
  }
  const auto& languages = config->_localizationLanguages;
  // The name is compared as the configuration spells it and lowered afterwards. A language without
  // recorded voices falls back to the first one listed.
  const bool voiced = std::find(languages.begin(), languages.end(), name) != languages.end();
  LanguageName_ = voiced ? Base::Text::ToLowerInvariant(name) : languages.front();
}

void DailyQuestsService::UpdateDailyQuest() {
  const auto data = Data();
  if (!data) return;
  // The day change is found on demand, not by a timer. A quest started on the 5th is reset by the
  // first call on the 6th, and further calls that day stop here. If the clock is set back to the
  // 4th, the stored day is later than today and nothing is reset.
  if (data->LastQuestStartedDate.Date() >= Base::DateTime::Today()) return;
  _isDailyQuestCompleted = false;
  data->LastQuestStartedDate = Base::DateTime::Today();
  CurrentDailyQuestType_ = DailyQuestType::Any;
  data->LastQuestType = static_cast<std::int32_t>(DailyQuestType::Any);
  Save();
}

bool DailyQuestsService::IsDailyQuestCompleted() {
  UpdateDailyQuest();
  return _isDailyQuestCompleted;
}

bool DailyQuestsService::QuestOpen() {
  UpdateDailyQuest();
  return Data() && !_isDailyQuestCompleted;
}

void DailyQuestsService::DailyQuestCompleted() {
  const auto data = Data();
  if (!data) return;
  // During the first two tutorial steps a finished activity earns no point and does not close the
  // day's quest. Step 0 moves to 1 here; step 1 is left where it is.
  if (data->TutorialStep == 0) {
    data->TutorialStep = 1;
    Save();
    return;
  }
  if (data->TutorialStep == 1) {
    Save();
    return;
  }
  const auto config = Config();
  const std::int32_t count = StuffCount();
  // Also covers a missing configuration: its count is 0, so the method returns before config is
  // used below.
  if (data->AvailableStuffCount >= count) return;
  FunvaleAnalyticTracker::TrackDailyQuestCompleted(QuestName(CurrentDailyQuestType_));
  data->ScorePoints += 1;
  // Spends points on items in list order. With 4 points saved and a next cost of 5, the new point
  // makes 5, the item is unlocked and 0 remain; a following item costing 7 then ends the loop. An
  // empty entry or one costing 0 unlocks without points, so several items can open in one pass.
  while (data->AvailableStuffCount < count) {
    const auto& item = config->_stuff[static_cast<std::size_t>(data->AvailableStuffCount)];
    const std::int32_t cost = item ? item->Cost() : 0;
    if (data->ScorePoints < cost) break;
    data->ScorePoints -= cost;
    data->HasGift = true;
    data->AvailableStuffCount += 1;
    if (data->TutorialStep == 3) data->TutorialStep = 4;
  }
  data->LastQuestCompletedDate = Base::DateTime::Today();
  _isDailyQuestCompleted = true;
  // Both flags belong to the quest just finished, so clearing them lets the window play its
  // animation and voice for it.
  data->ComeBackTomorrowVoiced = false;
  data->QuestCompletedAnimated = false;
  Save();
}

void DailyQuestsService::NewDailyQuest() {
  const auto data = Data();
  if (!data) return;
  // With the earliest possible start date, the next UpdateDailyQuest sees a new day and resets the
  // cached flag and type itself.
  data->LastQuestStartedDate = Base::DateTime::MinValue();
  data->LastQuestCompletedDate = Base::DateTime::MinValue();
  Save();
}

void DailyQuestsService::StuffChangedHandler(StuffPosition slot, std::int32_t index) {
  if (const auto data = Data()) {
    data->Customization[slot] = index;
    Save();
  }
  // Raised after the save, so a listener that reads the data finds the new choice.
  onStuffChanged_.Raise(slot, index);
}

void DailyQuestsService::TrackPlaygroundPlaytimeHandler(const std::string&, double seconds) {
  if (!QuestOpen()) return;
  // The limit itself is not enough; the time must exceed it. A quest of type Any accepts every
  // kind of activity.
  if (seconds > PlaytimeSeconds && (CurrentDailyQuestType_ == DailyQuestType::Any ||
                                    CurrentDailyQuestType_ == DailyQuestType::Playground30Sec))
    DailyQuestCompleted();
}

void DailyQuestsService::TrackClassroomActivityCompletedHandler(const std::string&, std::int32_t,
                                                                bool) {
  if (!QuestOpen()) return;
  if (CurrentDailyQuestType_ == DailyQuestType::Any ||
      CurrentDailyQuestType_ == DailyQuestType::ClassroomActivityCompleted)
    DailyQuestCompleted();
}

void DailyQuestsService::TrackMarwenActivityCompletedHandler(const std::string&, const std::string&,
                                                             const std::string&, bool) {
  // The partner edition calls this before any menu window decided whether the feature runs.
  if (!_inited) InitializeWithAbTestOption();
  // The other two handlers are subscribed just when the feature is on, but this one is called
  // directly and has to check for itself.
  if (!Enabled_) return;
  if (!QuestOpen()) return;
  if (CurrentDailyQuestType_ == DailyQuestType::MarwenActivityCompleted ||
      CurrentDailyQuestType_ == DailyQuestType::Any)
    DailyQuestCompleted();
}

void DailyQuestsService::ResetData() {
  Reset();
  // The cached values are kept outside the data, so they are cleared by hand to match it.
  _isDailyQuestCompleted = false;
  CurrentDailyQuestType_ = DailyQuestType::Any;
  SaveToServerIfNeeded();
}

void DailyQuestsService::AddDebugButtons() {
  if (!IService::GetOrNull<DebugMenuController>()) return;
  if (!_debugGroup) _debugGroup = std::make_shared<ContextDebugMenuGroup>("DailyQuests");
  _debugGroup->AddButton(
      "Reset", [this] { ResetData(); }, false, 0);
  _debugGroup->AddButton(
      "Reset A/B test", [] { Rarerar::Account::AbTestResetHelper::Reset({AbTestSetName}); }, false,
      0);
  // Calls the completion directly, without the QuestOpen check, so it can add points repeatedly on
  // one day.
  _debugGroup->AddButton(
      "CompleteQuest", [this] { DailyQuestCompleted(); }, false, 0);
  _debugGroup->AddButton(
      "AddScorePoint", [this] { DailyQuestCompleted(); }, false, 0);
  _debugGroup->AddButton(
      "NewQuest", [this] { NewDailyQuest(); }, false, 0);
}

void DailyQuestsService::Unsubscribe() {
  playtime_.Dispose();
  classroom_.Dispose();
  language_.Dispose();
}

void DailyQuestsService::OnDispose() {
  // Every change was saved when it happened.
  Unsubscribe();
  // The buttons capture this service, so the group has to go before the service does.
  if (_debugGroup) _debugGroup->Dispose();
  _debugGroup.reset();
}

}  // namespace Velmoor::App::DailyQuests
