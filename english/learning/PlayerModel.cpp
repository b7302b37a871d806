/*
 * Turns mini-game results into avatar levels and recognition counts into rest mode. Both halves
 * keep their state in stored settings created on first access, and changes are stored before the
 * events go out, so listeners read the new values. AddResult drives the level side;
 * CountRecognition, CheckPeriod and ResetRecognitions drive the other, meeting in
 * HandleRecognitionCounterChanged through the counter event. Initialize connects the recognizer,
 * the one-second check and the debug buttons to these same methods.
 */
#include "english/learning/PlayerModel.h"

#include <limits>

#include "base/Format.h"
#include "english/avatar/AvatarDescription.h"
#include "english/content/GeneralDescription.h"
#include "english/learning/MiniGameResult.h"
#include "english/learning/MiniGamesPlayHistoryModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/learning/detail/LearningStorage.h"
#include "english/services/LexvaleAnalyticTracker.h"
#include "english/speech/IRecognitionManager.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/StoredSetting.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App::Wordvale {

using Quarn::LogUtil;
using Quarn::Engine::Settings::StoredSetting;

namespace {

// Read at each use, so a description that arrives later takes effect at once. With the fallback,
// no 32-bit counter can exceed the limit and IsResting stays false.
RecognitionPeriodSettings PeriodSettings() {
  const auto& description = WordvaleGameState::GeneralDescription();
  if (!description) {
    // No description: nothing limits the recognitions.
    return {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()};
  }
  return description->RecognitionSettings().RecognitionPeriodSettings;
}

// Without an avatar description the table keeps MaxLevel 1, so a level 1 player counts as being at
// the maximum and AddResult adds nothing.
PlayerLevelTable DescriptionLevels() {
  PlayerLevelTable table;
  const auto& general = WordvaleGameState::GeneralDescription();
  const auto avatar = general ? general->AvatarDescription : Platform::Ref<AvatarDescription>();
  if (!avatar) return table;
  for (const App::Wordvale::AvatarLevel& level : avatar->AvatarLevels)
    table.Thresholds.push_back(level.Experience);
  table.MaxLevel = avatar->MaxLevel();
  return table;
}

}  // namespace

PlayerModel::PlayerModel(Base::Func<PlayerLevelTable> levels, Base::Action<> reportSleepMode,
                         Storage storage)
    : levels_(std::move(levels)),
      reportSleepMode_(std::move(reportSleepMode)),
      storage_(std::move(storage)) {
  // Subscribed in the constructor, so the sleep flag follows the counter even before Initialize.
  // Capturing this is fine because the event is a member and ends with the model.
  recognitionCounterChanged_.Subscribe([this] { HandleRecognitionCounterChanged(); });
}

// Defined here because the unique_ptr members need the complete StoredSetting type to destroy
// their settings.
PlayerModel::~PlayerModel() = default;

// ---- stored values ----------------------------------------------------------------------------

PlayerModel::Storage PlayerModel::TheStorage() {
  // Looked up at the first read or write rather than in the constructor, so a model can be built
  // before the storage service is available.
  if (!storage_) storage_ = detail::WordvaleStorage();
  return storage_;
}

StoredSetting<PlayerModelData>& PlayerModel::Player() {
  if (!player_) {
    // KeepUnreadable works on the raw storage and runs before a setting exists for the property;
    // the other getters keep the same order.
    detail::KeepUnreadable<PlayerModelData>(*TheStorage(), PlayerPropertyName);
    player_ = std::make_unique<StoredSetting<PlayerModelData>>(PlayerPropertyName,
                                                               PlayerModelData{}, TheStorage());
  }
  return *player_;
}

StoredSetting<RecognitionCounter>& PlayerModel::Counter() {
  if (!counter_) {
    detail::KeepUnreadable<RecognitionCounter>(*TheStorage(), RecognitionCounterPropertyName);
    counter_ = std::make_unique<StoredSetting<RecognitionCounter>>(
        RecognitionCounterPropertyName, RecognitionCounter{}, TheStorage());
  }
  return *counter_;
}

StoredSetting<bool>& PlayerModel::StartPlayed() {
  if (!startPlayed_) {
    detail::KeepUnreadable<bool>(*TheStorage(), StartConversationPlayedPropertyName);
    startPlayed_ = std::make_unique<StoredSetting<bool>>(StartConversationPlayedPropertyName, false,
                                                         TheStorage());
  }
  return *startPlayed_;
}

StoredSetting<bool>& PlayerModel::Sleep() {
  if (!sleep_) {
    detail::KeepUnreadable<bool>(*TheStorage(), SleepByRecognitionCounterPropertyName);
    sleep_ = std::make_unique<StoredSetting<bool>>(SleepByRecognitionCounterPropertyName, false,
                                                   TheStorage());
  }
  return *sleep_;
}

Platform::Ref<AvatarDescription> PlayerModel::AvatarDescription() const {
  const auto& general = WordvaleGameState::GeneralDescription();
  return general ? general->AvatarDescription : Platform::Ref<App::Wordvale::AvatarDescription>();
}

PlayerLevelTable PlayerModel::Levels() const { return levels_ ? levels_() : DescriptionLevels(); }

// ---- progress ---------------------------------------------------------------------------------

std::int32_t PlayerModel::AvatarLevel() { return Player().Value().Level; }
std::int64_t PlayerModel::Experience() { return Player().Value().Experience; }
std::int32_t PlayerModel::MaxLevel() const { return Levels().MaxLevel; }
bool PlayerModel::MaxLevelReached() { return AvatarLevel() >= MaxLevel(); }

bool PlayerModel::StartConversationPlayed() { return StartPlayed().Value(); }
void PlayerModel::SetStartConversationPlayed(bool played) { StartPlayed().SetValue(played); }

// The level number is the index itself, not level - 1: with thresholds 0, 100 and 250, level 1
// needs 100 and level 2 needs 250. On false, the caller must not use threshold, which may hold the
// rejected value.
bool PlayerModel::TryGetThreshold(const PlayerLevelTable& table, std::int32_t level,
                                  std::int64_t& threshold) {
  if (level < 0 || static_cast<std::size_t>(level) >= table.Thresholds.size()) {
    LogUtil::LogError(*this, Base::Format("No experience threshold for level {0}", level));
    return false;
  }
  threshold = table.Thresholds[static_cast<std::size_t>(level)];
  if (threshold <= 0) {
    LogUtil::LogError(*this,
                      Base::Format("Experience threshold {0} of level {1}", threshold, level));
    return false;
  }
  return true;
}

// One result can raise several levels. With thresholds 0, 100, 250 and a maximum of 3, a level 1
// player with 80 who earns 50 has 130, pays 100 and is at level 2 with 30. Earning 400 instead
// gives 480, which pays 100 and then 250, reaches level 3 and has the remaining 130 cleared.
void PlayerModel::AddResult(const MiniGameResult& miniGameResult) {
  LogUtil::Log(*this, Base::Format("Try add experience {0}", miniGameResult.Experience));
  if (!MaxLevelReached()) {
    PlayerModelData data = Player().Value();
    data.Experience += miniGameResult.Experience;
    Player().SetValue(data);
    LogUtil::Log(*this, Base::Format("Experience added {0}", miniGameResult.Experience));
    const PlayerLevelTable table = Levels();
    std::int64_t threshold = 0;
    while (!MaxLevelReached() && TryGetThreshold(table, AvatarLevel(), threshold) &&
           Experience() >= threshold) {
      // The remainder is stored before IncreaseLevel, which starts from the stored data. Writing
      // this copy afterwards would put the old level back.
      data = Player().Value();
      data.Experience -= threshold;
      Player().SetValue(data);
      IncreaseLevel();
    }
    if (MaxLevelReached()) {
      data = Player().Value();
      data.Experience = 0;
      Player().SetValue(data);
    }
  }
  // Raised at the maximum level too, so listeners hear of every result.
  modelChanged_.Raise();
}

// Leaves the experience alone; AddResult subtracts the threshold itself and the debug button
// clears the rest. At the maximum level no event is raised.
void PlayerModel::IncreaseLevel() {
  PlayerModelData data = Player().Value();
  if (data.Level >= MaxLevel()) {
    LogUtil::Log(*this, Base::Format("Max Level {0} reached", data.Level));
    return;
  }
  ++data.Level;
  Player().SetValue(data);
  LogUtil::Log(*this, Base::Format("Level increased to {0}", data.Level));
  modelChanged_.Raise();
  actionLevelIncreased_.Raise(data.Level);
}

// Level 1 is the floor. The experience is kept, and actionLevelIncreased_ is not raised, so the
// play history does not react.
void PlayerModel::DecreaseLevel() {
  PlayerModelData data = Player().Value();
  if (data.Level < 2) return;
  --data.Level;
  Player().SetValue(data);
  modelChanged_.Raise();
  LogUtil::Log(*this, Base::Format("Level decrease to {0}", data.Level));
}

// For example, 30 experience against a threshold of 250 gives 0.12. An unusable threshold gives 0,
// which also avoids a division by zero.
float PlayerModel::GetExperience() {
  if (MaxLevelReached()) return 0;
  std::int64_t threshold = 0;
  if (!TryGetThreshold(Levels(), AvatarLevel(), threshold)) return 0;
  return static_cast<float>(static_cast<double>(Experience()) / static_cast<double>(threshold));
}

void PlayerModel::Reset() {
  Player().AssignAndSave(PlayerModelData{1, 0});
  SetStartConversationPlayed(false);
  // The play history is emptied before the level event below, because its OnLevelReached may add
  // games in response and a later reset would drop them. Both services are null until Initialize
  // has found them.
  if (playHistory_) playHistory_->Reset();
  if (wordStatistics_) wordStatistics_->Reset();
  LogUtil::Log(*this, Base::Format("Player reset {0}", AvatarLevel()));
  modelChanged_.Raise();
  actionLevelIncreased_.Raise(0);
}

// ---- rest mode --------------------------------------------------------------------------------

std::int32_t PlayerModel::RecognitionCount() { return Counter().Value().Counter; }

// The limit itself is still allowed: with a maximum of 50, the 50th recognition does not start the
// rest and the 51st does.
bool PlayerModel::IsResting() {
  return RecognitionCount() > PeriodSettings().MaxRecognitionsPerPeriod;
}

void PlayerModel::SaveCounter(const RecognitionCounter& counter) {
  // AssignAndSave: a counter equal to the stored one is still written, as every count is.
  Counter().AssignAndSave(counter);
}

// Each count also renews the time, so the period runs from the latest recognition rather than the
// first. The debug button comes through here as well and can therefore start a real rest.
void PlayerModel::CountRecognition() {
  RecognitionCounter counter = Counter().Value();
  ++counter.Counter;
  counter.LastUpdateTime = Base::DateTime::UtcNow();
  SaveCounter(counter);
  recognitionCounterChanged_.Raise();
  RetitleRecognitionsButton();
}

void PlayerModel::ForceModelUpdate() { CheckPeriod(); }

// Runs every second from the updater. With a period of 3600 seconds, a gap of exactly 3600 keeps
// the count and anything longer clears it. Saving the current time with the 0 starts a new period,
// so the next check does not clear again.
void PlayerModel::CheckPeriod() {
  const RecognitionPeriodSettings settings = PeriodSettings();
  const Base::DateTime now = Base::DateTime::UtcNow();
  const RecognitionCounter& counter = Counter().Value();
  // As a difference: a stored time near the calendar's end cannot overflow an addition.
  if ((now - counter.LastUpdateTime).TotalSeconds() >
      static_cast<double>(settings.PeriodDurationSeconds)) {
    SaveCounter(RecognitionCounter{0, now});
    recognitionCounterChanged_.Raise();
    recognitionCounterChanged_.Raise();
  } else if (counter.Counter > settings.MaxRecognitionsPerPeriod) {
    // Nothing was counted here; the event lets the sleep flag catch up if, for instance, the limit
    // has dropped below the stored count.
    recognitionCounterChanged_.Raise();
  }
}

// Keeps LastUpdateTime, so the running period is not extended. The event then ends a rest through
// the handler.
void PlayerModel::ResetRecognitions() {
  RecognitionCounter counter = Counter().Value();
  counter.Counter = 0;
  SaveCounter(counter);
  recognitionCounterChanged_.Raise();
  RetitleRecognitionsButton();
}

void PlayerModel::HandleRecognitionCounterChanged() {
  const bool resting = IsResting();
  // Comparing with the stored flag makes this act on changes only: further counts during a rest
  // report nothing. The flag is set before the report, so a counter event raised meanwhile does
  // not report the same rise again.
  if (Sleep().Value() == resting) return;
  Sleep().SetValue(resting);
  if (!resting) return;
  if (reportSleepMode_)
    reportSleepMode_();
  else
    LexvaleAnalyticTracker::TrackSleepModeActivated();
}

// ---- life -------------------------------------------------------------------------------------

void PlayerModel::Initialize() {
  // These services are optional; without the recognizer nothing counts automatically, and without
  // the event proxy the period is checked only through ForceModelUpdate.
  recognizer_ = detail::TryGetWordvaleService<IRecognitionManager>();
  wordStatistics_ = detail::TryGetWordvaleService<WordStatisticProvider>();
  playHistory_ = detail::TryGetWordvaleService<MiniGamesPlayHistoryModel>();
  // The callbacks are held by other objects that may outlive the model, so they capture it weakly
  // and do nothing once it is gone.
  const std::weak_ptr<PlayerModel> weak = weak_from_this();
  if (recognizer_) {
    AddDisposable(recognizer_->RecognitionStarted().Subscribe([weak](float, const std::string&) {
      if (const auto self = weak.lock()) self->CountRecognition();
    }));
  }
  if (const auto proxy = detail::TryGetWordvaleService<EngineEventProxy>()) {
    AddDisposable(proxy->CreatePeriodicalUpdater(1.0f, [weak] {
      if (const auto self = weak.lock()) self->CheckPeriod();
    }));
  }

  debugMenu_ = Quarn::Service::IService::GetOrNull<DebugMenuController>();
  // Only debug controls may follow this return; anything the game itself needs has to be set up
  // above it.
  if (!debugMenu_) return;
  debugMenu_->AddGroup(PlayerModelDebugGroup);
  debugMenu_->AddButton(PlayerModelDebugGroup, "Level+", [weak](DebugButtonController&) {
    const auto self = weak.lock();
    if (!self) return;
    // IncreaseLevel stores the new level first, and the data is read again afterwards so that
    // clearing the experience does not undo it. At the maximum level only the clearing remains.
    self->IncreaseLevel();
    PlayerModelData data = self->Player().Value();
    data.Experience = 0;
    self->Player().AssignAndSave(data);
  });
  debugMenu_->AddButton(PlayerModelDebugGroup, "Level-", [weak](DebugButtonController&) {
    if (const auto self = weak.lock()) self->DecreaseLevel();
  });
  debugMenu_->AddButton(PlayerModelDebugGroup, "Player Reset", [weak](DebugButtonController&) {
    if (const auto self = weak.lock()) self->Reset();
  });
  // Kept as a member, unlike the other buttons, because its title is replaced later. The title is
  // a function, so it reads the current count whenever it is evaluated.
  recognitionsButton_ = debugMenu_->AddButton(
      PlayerModelDebugGroup, DebugMenuController::TitleFunction([weak](DebugControlBase&) {
        const auto self = weak.lock();
        return self ? Base::Format("Recognitions+[{0}]", self->RecognitionCount())
                    : std::string("Recognitions+");
      }),
      [weak](DebugButtonController&) {
        if (const auto self = weak.lock()) self->CountRecognition();
      });
  debugMenu_->AddButton(PlayerModelDebugGroup, "Recognitions Reset",
                        [weak](DebugButtonController&) {
                          if (const auto self = weak.lock()) self->ResetRecognitions();
                        });
}

// Called after a count or a manual reset, and from then on the button carries the
// "TodayRecognitions+" text. Without a debug menu there is no button and nothing happens.
void PlayerModel::RetitleRecognitionsButton() {
  if (!recognitionsButton_) return;
  const std::weak_ptr<PlayerModel> weak = weak_from_this();
  recognitionsButton_->SetTitle(DebugControlBase::TitleFunction([weak](DebugControlBase&) {
    const auto self = weak.lock();
    return self ? Base::Format("TodayRecognitions+[{0}]", self->RecognitionCount())
                : std::string("TodayRecognitions+");
  }));
}

void PlayerModel::OnDispose() {
  if (debugMenu_) {
    try {
      // Removing the group stands for all its buttons, which are not removed one by one. An
      // exception here is logged rather than passed on, so disposal can continue.
      debugMenu_->RemoveGroup(PlayerModelDebugGroup);
    } catch (const std::exception& e) {
      LogUtil::LogError(*this, e.what());
    }
  }
  recognitionsButton_.reset();
}

}  // namespace Velmoor::App::Wordvale
