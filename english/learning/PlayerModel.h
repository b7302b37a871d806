#pragma once
// PlayerModel: the child's progress in the English game and the speech rest mode.
//
// Progress: the avatar's level (from 1) and the experience towards the next one, earned with the
// results of the location mini-games ("WQk.Player"). The threshold of the current level is the
// experience of the avatar level whose list index equals the level number; at the last level
// (the Level of the last list entry) nothing is earned any more and the experience stays 0.
// A level beyond the list, or a threshold of 0 or less, earns nothing more and is logged: the
// authored table is broken, and looping or dividing by it would not end well.
//
// Rest mode: every clip sent for recognition counts ("WQK.RecognitionCounter", with the time of
// the last count); above MaxRecognitionsPerPeriod the game runs without spoken questions
// (IsResting) until PeriodDurationSeconds pass without any recognition, checked every second and
// on ForceModelUpdate. The sleep flag ("WQk.SleepByRecognitionCounter") follows IsResting and
// its rise is reported to analytics once.
//
// A service of the English game's layer: Initialize takes the recognizer, the word statistics,
// the event proxy and the play history from that layer and adds the debug group "Player".
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"

namespace Quarn::Engine::Settings {
template <class T>
class StoredSetting;
}
namespace Quarn::Storage {
class IStorageService;
}
namespace Velmoor::App {
class DebugMenuController;
class DebugButtonController;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

class AvatarDescription;
class IRecognitionManager;
class MiniGamesPlayHistoryModel;
class WordStatisticProvider;
struct MiniGameResult;

struct PlayerModelData {
  std::int32_t Level = 1;
  std::int64_t Experience = 0;
  bool operator==(const PlayerModelData&) const = default;
};

struct RecognitionCounter {
  std::int32_t Counter = 0;
  Base::DateTime LastUpdateTime = Base::DateTime::MinValue();
  bool operator==(const RecognitionCounter&) const = default;
};

// What the model reads of the avatar's levels: each list entry's experience threshold, in list
// order, and MaxLevel (the Level of the last entry).
struct PlayerLevelTable {
  std::vector<std::int64_t> Thresholds;
  std::int32_t MaxLevel = 1;
};

class PlayerModel final : public Quarn::Service::ServiceBase,
                          public std::enable_shared_from_this<PlayerModel> {
 public:
  static constexpr const char* PlayerModelDebugGroup = "Player";
  static constexpr const char* PlayerPropertyName = "WQk.Player";
  static constexpr const char* StartConversationPlayedPropertyName = "WQk.StartConversationPlayed";
  static constexpr const char* RecognitionCounterPropertyName = "WQK.RecognitionCounter";
  static constexpr const char* SleepByRecognitionCounterPropertyName =
      "WQk.SleepByRecognitionCounter";

  // `levels` none: the avatar levels of the game's general description, read at each use.
  // `reportSleepMode` none: the English game's analytics (TrackSleepModeActivated).
  // `storage` none: the English game's storage service, taken at the first use.
  explicit PlayerModel(Base::Func<PlayerLevelTable> levels = {},
                       Base::Action<> reportSleepMode = {},
                       std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);
  ~PlayerModel() override;

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "PlayerModel"; }

  // The general description's; none while the game has none.
  Platform::Ref<App::Wordvale::AvatarDescription> AvatarDescription() const;
  std::int32_t AvatarLevel();
  std::int64_t Experience();
  std::int32_t MaxLevel() const;
  bool MaxLevelReached();
  bool IsResting();
  std::int32_t RecognitionCount();
  bool StartConversationPlayed();
  void SetStartConversationPlayed(bool played);

  void AddResult(const MiniGameResult& miniGameResult);
  // Progress to the next level as a fraction; 0 at the maximum level.
  float GetExperience();
  // The period check, now.
  void ForceModelUpdate();
  // Level 1, no experience, no start conversation, no play history, no word statistics; the
  // recognition counter stays.
  void Reset();

  Base::Event<>& ModelChanged() { return modelChanged_; }
  Base::Event<>& RecognitionCounterChanged() { return recognitionCounterChanged_; }
  Base::Event<std::int32_t>& ActionLevelIncreased() { return actionLevelIncreased_; }

  // One recognition counted (the recognizer's RecognitionStarted).
  void CountRecognition();

 protected:
  void OnDispose() override;

 private:
  using Storage = std::shared_ptr<Quarn::Storage::IStorageService>;
  Storage TheStorage();
  Quarn::Engine::Settings::StoredSetting<PlayerModelData>& Player();
  Quarn::Engine::Settings::StoredSetting<RecognitionCounter>& Counter();
  Quarn::Engine::Settings::StoredSetting<bool>& StartPlayed();
  Quarn::Engine::Settings::StoredSetting<bool>& Sleep();
  PlayerLevelTable Levels() const;
  // False when the table gives no usable threshold for the level (logged).
  bool TryGetThreshold(const PlayerLevelTable& table, std::int32_t level, std::int64_t& threshold);
  void IncreaseLevel();
  void DecreaseLevel();
  void CheckPeriod();
  void ResetRecognitions();
  void HandleRecognitionCounterChanged();
  void SaveCounter(const RecognitionCounter& counter);
  void RetitleRecognitionsButton();

  Base::Func<PlayerLevelTable> levels_;
  Base::Action<> reportSleepMode_;
  Storage storage_;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<PlayerModelData>> player_;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<RecognitionCounter>> counter_;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<bool>> startPlayed_;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<bool>> sleep_;
  std::shared_ptr<IRecognitionManager> recognizer_;
  std::shared_ptr<WordStatisticProvider> wordStatistics_;
  std::shared_ptr<MiniGamesPlayHistoryModel> playHistory_;
  std::shared_ptr<DebugMenuController> debugMenu_;
  std::shared_ptr<DebugButtonController> recognitionsButton_;
  Base::Event<> modelChanged_;
  Base::Event<> recognitionCounterChanged_;
  Base::Event<std::int32_t> actionLevelIncreased_;
};

}  // namespace Velmoor::App::Wordvale
