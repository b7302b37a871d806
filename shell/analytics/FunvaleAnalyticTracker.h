#pragma once
// FunvaleAnalyticTracker: the app's event vocabulary for the game modules, the menus and the
// learning plan. A visit to a game is a timed event: started when the game state starts, ended
// when it stops, when it sends "Playtime" (wall-clock seconds, truncated) to every logger and the
// own "playtime" (net of the time without focus), and raises OnTrackPlaytime. A visit shorter
// than 5 s or longer than 24 h, or an end without a start, sends nothing (and its start stays).
// Besides: the user properties that describe the child and the install, the per-game level
// events of the own backend, and the daily-quest and navigation events. Main thread only, but
// OnTrackPlaytime, which any thread may subscribe to.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/SyncEvent.h"
#include "base/TimeSpan.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/app/states/AppStateBase.h"

namespace Brisola::Core::Analytic {

using Brisola::Analytics::PropertiesRef;

// What every game state tells the timed events: the name of its timed event and how it was
// started.
class IGameStateWithPlaytimeLogging {
 public:
  virtual ~IGameStateWithPlaytimeLogging() = default;
  virtual std::string TrackName() const = 0;
  virtual Velmoor::App::LaunchMode LaunchMode() const = 0;
};

// The properties of a content's end, in order.
using ContentEndProperties = std::vector<std::pair<std::string, std::string>>;

class FunvaleAnalyticTracker final : public Brisola::Analytics::AnalyticTracker {
 public:
  FunvaleAnalyticTracker() = default;

  // The hub's start: no timed event of an earlier run is pending.
  void Initialize(const Platform::Ref<Brisola::Analytics::AnalyticService>& service) override;

  // ---- timed content events ----
  static void LogTimedEventStarted(const std::string& trackName);
  // Adds ("Sound", "Enabled"/"Disabled" by the device's volume) and ("reference", the launch
  // mode's name), then LogTimedEventEnded.
  static void LogContentEnded(const IGameStateWithPlaytimeLogging& gameState,
                              ContentEndProperties properties = {});
  static void LogContentEnded(const IGameStateWithPlaytimeLogging& gameState,
                              const std::string& trackName, ContentEndProperties properties);
  static void LogTimedEventEnded(const std::string& trackName,
                                 const ContentEndProperties& properties);
  // Zero when not started, under 5 s or over 24 h (exactly 5 s and 24 h count).
  static Base::TimeSpan GetDuration(const std::string& id);
  // (track name, seconds) after each timed event sent.
  static Base::SyncEvent<const std::string&, double>& OnTrackPlaytime();

  // ---- user properties ----
  static void TrackInstallDetailsAndIsp();
  static void TrackInterfaceLanguageUpdate();
  static void TrackDifficultyUpdate(std::int32_t difficultySetMinAge);
  // `contentName`: the content id's name ("Numbers").
  static void TrackLanguageSelected(const std::string& contentName, bool secondLanguage,
                                    const std::string& language);

  // ---- the Amplitude logger's own events ----
  static void LogAlphabetLetterGameStarted(const std::string& language, std::int32_t index,
                                           const std::string& letter);
  static void LogAlphabetLetterGuessedCorrectly(const std::string& language, std::int32_t index,
                                                const std::string& letter);
  static void TrackBambooEnd(const std::string& bntName);
  static void TrackAmplitude(const std::string& analyticsKey, const std::string& propertyName1,
                             const std::string& propertyValue1, const std::string& propertyName2,
                             const std::string& propertyValue2);

  // ---- all loggers, with an own copy ----
  static void TrackEnterMode(const std::string& mode);
  static void TrackReturnToHomePageClicked(const std::string& from);
  static void TrackDailyQuestsEntered(const std::string& entryType,
                                      const std::string& currentQuestName, const std::string& from,
                                      bool isQuestCompleted);
  static void TrackDailyQuestCompleted(const std::string& currentQuestName);
  static void TrackDailyQuestsCustomizationClicked(const std::string& stuffPosition, bool available,
                                                   std::int32_t index);
  static void TrackDailyQuestsSoundClicked(const std::string& sound);

  // ---- per-game level events (own backend): where + "_level_started" and so on ----
  static void TrackLevelStarted(const std::string& where, const PropertiesRef& parameters);
  static void TrackLevelQuit(const std::string& where, const PropertiesRef& parameters);
  static void TrackLevelCompleted(const std::string& where, const PropertiesRef& parameters);
  static void TrackLevelEnter(const std::string& where, const PropertiesRef& parameters);
  static void TrackArtgameLevelStarted(std::int32_t levelId);
  static void TrackArtgameLevelQuit(std::int32_t levelId);
  static void TrackZorbitLevelCompleted(std::int32_t levelId);
  static void TrackAlphabetLevelCompleted(const std::string& language, std::int32_t index,
                                          const std::string& letter);
  static void TrackBambooLevelCompleted(std::int32_t levelId);
  static void TrackCafeLevelCompleted(const std::string& mealId);
  static void TrackChemistryLevelCompleted(std::int32_t levelId);
  static void TrackCitylifeLevelCompleted(const std::string& minigameName,
                                          std::int32_t placementId);
  static void TrackDinoLevelCompleted(std::int32_t levelId);
  static void TrackNumbersLevelQuit(std::int32_t levelId);
  static void TrackNumbersLevelCompleted(std::int32_t levelId);
  static void TrackNumbersLevelEnter(std::int32_t levelId);
  static void TrackPuzzleLevelStarted(std::int32_t levelId);
  static void TrackPuzzleLevelQuit(std::int32_t levelId);
  static void TrackPuzzleLevelCompleted(std::int32_t levelId);
  static void TrackRockbandLevelStarted(const std::string& levelId);
  static void TrackRockbandLevelQuit(const std::string& levelId);
  static void TrackRockbandLevelCompleted(const std::string& levelId);
  static void TrackSafariLevelCompleted(const std::string& levelId, const std::string& setId);
  static void TrackArtgameStoryClicked(std::int32_t levelId);
  static void TrackArtgameStoryQuit(std::int32_t levelId);
  static void TrackArtgameArtEnter(std::int32_t levelId, const std::string& pictureId);
  static void TrackArtgameArtQuit(std::int32_t levelId, const std::string& pictureId);
  static void TrackArtgameArtCompleted(std::int32_t levelId, const std::string& pictureId);
};

}  // namespace Brisola::Core::Analytic
