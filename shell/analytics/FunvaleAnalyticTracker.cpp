/*
 * Turns game events into calls on the other trackers and loggers, along three routes: all loggers
 * plus an own-backend copy (TrackBoth), the Amplitude logger alone (AmplitudeEvent), and the own
 * backend alone for the per-game level events. Timed content needs a start before its end:
 * LogTimedEventStarted notes the time under the track name, and the end functions turn it into a
 * playtime report. The start times are shared by the whole class and cleared in Initialize.
 * Loggers are looked up through the hub at each use, and calls that need a missing one do nothing.
 */
#include "shell/analytics/FunvaleAnalyticTracker.h"

#include "base/reflection/Enum.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/TimeUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/BrisolaUserPropertiesLogger.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/vendors/AmplitudeAnalyticLogger.h"

namespace Brisola::Core::Analytic {

namespace {

using namespace Brisola::Analytics;
using NewTracker = NewBrisolaAnalyticTracker;

// Start times by track name. A function-local static is built at first use, so it does not depend
// on the order in which other statics are set up.
std::map<std::string, Base::DateTime>& TimedTrackStartTime() {
  static std::map<std::string, Base::DateTime> starts;
  return starts;
}

void Log(std::string_view text) {
  static const std::string prefix = Quarn::LogUtil::CreateLogPrefix("Analytics");
  Quarn::LogUtil::LogPrefix(prefix, text);
}

// Gives an empty reference while there is no hub, so callers need a single null test for both a
// missing hub and a missing logger. Nothing is cached, so a replaced hub is picked up at the next
// call.
template <class T>
Platform::Ref<T> Logger(AnalyticLogger::LoggerType type) {
  const auto hub = AnalyticTracker::Service();
  return hub ? hub->GetLogger<T>(type) : Platform::Ref<T>();
}

Platform::Ref<AmplitudeAnalyticLogger> Amplitude() {
  return Logger<AmplitudeAnalyticLogger>(AnalyticLogger::LoggerType::Amplitude);
}

Platform::Ref<BrisolaUserPropertiesLogger> UserProperties() {
  return Logger<BrisolaUserPropertiesLogger>(AnalyticLogger::LoggerType::BrisolaUserProperties);
}

// Two separate sends of the same properties object: the general event for the hub's loggers, then
// the own backend's converted copy.
void TrackBoth(const std::string& eventName, const PropertiesRef& properties) {
  AnalyticTracker::TrackEvent(eventName, properties);
  NewTracker::TrackAndConvertEvent(eventName, properties);
}

void AmplitudeEvent(const std::string& eventName, const PropertiesRef& properties) {
  if (const auto amplitude = Amplitude()) amplitude->LogEvent(eventName, properties);
}

// For games whose levels have integer ids. Rockband and safari use text ids and build their
// "level_id" property themselves.
PropertiesRef LevelId(std::int32_t levelId) { return MakeProperties({{"level_id", levelId}}); }

}  // namespace

void FunvaleAnalyticTracker::Initialize(const Platform::Ref<AnalyticService>& service) {
  // Starts left from an earlier run are forgotten, so an end that arrives without a new start
  // reports nothing.
  TimedTrackStartTime().clear();
  AnalyticTracker::Initialize(service);
}

// ---- timed content events
// -------------------------------------------------------------------------

void FunvaleAnalyticTracker::LogTimedEventStarted(const std::string& trackName) {
  // Starting a name that is already running restarts its clock, since the assignment overwrites
  // the old time. Different names can run side by side.
  TimedTrackStartTime()[trackName] = Base::DateTime::UtcNow();
  NewTracker::TrackStartPlay(trackName);
}

void FunvaleAnalyticTracker::LogContentEnded(const IGameStateWithPlaytimeLogging& gameState,
                                             ContentEndProperties properties) {
  LogContentEnded(gameState, gameState.TrackName(), std::move(properties));
}

// The list is taken by value, so the two entries appended here do not reach the caller's copy.
// Callers that go straight to LogTimedEventEnded send neither sound state nor launch mode.
void FunvaleAnalyticTracker::LogContentEnded(const IGameStateWithPlaytimeLogging& gameState,
                                             const std::string& trackName,
                                             ContentEndProperties properties) {
  properties.emplace_back("Sound",
                          Quarn::Sound::SoundUtil::IsDeviceSoundEnabled() ? "Enabled" : "Disabled");
  properties.emplace_back("reference", Base::ToString(gameState.LaunchMode()));
  LogTimedEventEnded(trackName, properties);
}

void FunvaleAnalyticTracker::LogTimedEventEnded(const std::string& trackName,
                                                const ContentEndProperties& properties) {
  const Base::TimeSpan duration = GetDuration(trackName);
  // Zero stands for nothing to report. The start is kept on this path: an end after 3 seconds
  // reports nothing, and a second end at 8 seconds without a new start reports 8.
  if (duration == Base::TimeSpan()) return;
  // Erased before anything is reported, so a second end is not counted twice, and a listener of
  // OnTrackPlaytime may start the same track again without losing the new start.
  TimedTrackStartTime().erase(trackName);
  PropertiesRef options = MakeProperties();
  for (const auto& [key, value] : properties) options->Add(key, value);
  // The cast drops the fraction: 12.9 seconds are reported as 12. Listeners of OnTrackPlaytime
  // below get the full 12.9.
  StandardAnalyticTracker::TrackPlaytime(
      trackName, static_cast<std::int32_t>(duration.TotalSeconds()), options);
  NewTracker::TrackEndPlay(trackName, options);
  OnTrackPlaytime().Raise(trackName, duration.TotalSeconds());
}

// Counts only durations from 5 seconds to 24 hours, both ends included: 90 seconds are returned as
// they are, while 3 seconds or 25 hours give zero, as does an unknown name. The smallest real
// result is therefore 5 seconds and cannot be confused with the zero.
Base::TimeSpan FunvaleAnalyticTracker::GetDuration(const std::string& id) {
  const auto& starts = TimedTrackStartTime();
  const auto start = starts.find(id);
  if (start == starts.end()) return Base::TimeSpan();
  // Measured on the system clock. If that was set back since the start, the difference turns
  // negative and the lower limit rejects it.
  const Base::TimeSpan elapsed = Base::DateTime::UtcNow() - start->second;
  const double seconds = elapsed.TotalSeconds();
  if (seconds < 5.0 || Quarn::TimeUtil::SecondsToHours(seconds) > 24.0) return Base::TimeSpan();
  return elapsed;
}

// One event for the whole class, raised after both trackers have been told. Its arguments are the
// track name and the unrounded seconds.
Base::SyncEvent<const std::string&, double>& FunvaleAnalyticTracker::OnTrackPlaytime() {
  static Base::SyncEvent<const std::string&, double> event;
  return event;
}

// ---- user properties
// -------------------------------------------------------------------------------

void FunvaleAnalyticTracker::TrackInstallDetailsAndIsp() {
  // The account may be missing; then install details and provider are skipped, but the session
  // count, language and difficulty are still sent, the last as 0.
  const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>();
  if (account) {
    for (const auto& [key, value] : account->InstallDetails()) SetUserProperty(key, value);
    // An empty provider name is not sent, so it does not replace one reported earlier.
    if (const std::string isp = account->Isp(); !isp.empty()) SetUserProperty("ISP", isp);
  }
  // Goes through the logger's allow-list: "Sessions" reaches the backend only if that name is
  // listed.
  if (const auto userProperties = UserProperties(); userProperties && Service())
    userProperties->SetUserProperty("Sessions", Service()->SessionCounter().Value());
  TrackInterfaceLanguageUpdate();
  TrackDifficultyUpdate(account ? account->DifficultySetStartingAge() : 0);
}

// Sent under two names: "Language" as a general property and "LanguageUI" to the backend's
// property store, where the allow-list applies again. With no current language both carry an empty
// name.
void FunvaleAnalyticTracker::TrackInterfaceLanguageUpdate() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  const std::string name = language ? language->Name() : std::string();
  SetUserProperty("Language", name);
  if (const auto userProperties = UserProperties())
    userProperties->SetUserProperty("LanguageUI", name);
}

// Reaches Amplitude only; without that logger the value is dropped.
void FunvaleAnalyticTracker::TrackDifficultyUpdate(std::int32_t difficultySetMinAge) {
  if (const auto amplitude = Amplitude())
    amplitude->SetUserProperty("DifficultySet_Oct18", difficultySetMinAge);
}

// Only "Numbers" has a second language, so only there does the flag count: "Numbers" with the flag
// set logs "Language_Numbers_2" and sets "LanguageNumbers2". Other content, say "Colors", sets
// "LanguageColors" whatever the flag says.
void FunvaleAnalyticTracker::TrackLanguageSelected(const std::string& contentName,
                                                   bool secondLanguage,
                                                   const std::string& language) {
  const bool numbers = contentName == "Numbers";
  std::string logKey = "Language_" + contentName;
  std::string property = "Language" + contentName;
  if (numbers) {
    logKey += secondLanguage ? "_2" : "_1";
    property += secondLanguage ? "2" : "1";
  }
  Log(logKey + "->" + language);
  // The word "Empty" stands for no language and clears the property to an empty string; the log
  // line above still shows the word.
  if (const auto amplitude = Amplitude())
    amplitude->SetUserProperty(property, language == "Empty" ? std::string() : language);
}

// ---- the Amplitude logger's own events
// -----------------------------------------------------------

void FunvaleAnalyticTracker::LogAlphabetLetterGameStarted(const std::string& language,
                                                          std::int32_t index,
                                                          const std::string& letter) {
  // The remainder keeps the last two digits of the index, so 205 is sent as "5", and as text
  // rather than as a number.
  AmplitudeEvent("AlphabetLetterGameStarted",
                 MakeProperties({{"AlphabetLanguage", language},
                                 {"LetterIndex", std::to_string(index % 100)},
                                 {"Letter", letter}}));
}

// Reduces the index as in LogAlphabetLetterGameStarted, so the two events can be matched by
// language, index and letter.
void FunvaleAnalyticTracker::LogAlphabetLetterGuessedCorrectly(const std::string& language,
                                                               std::int32_t index,
                                                               const std::string& letter) {
  AmplitudeEvent("LetterGuessedCorrectly",
                 MakeProperties({{"AlphabetLanguage", language},
                                 {"LetterIndex", std::to_string(index % 100)},
                                 {"Letter", letter}}));
}

void FunvaleAnalyticTracker::TrackBambooEnd(const std::string& bntName) {
  AmplitudeEvent("BambooGameEndButtonClicked", MakeProperties({{"Button", bntName}}));
}

// Property names come from the caller, so the two should differ; both values are sent as text.
void FunvaleAnalyticTracker::TrackAmplitude(const std::string& analyticsKey,
                                            const std::string& propertyName1,
                                            const std::string& propertyValue1,
                                            const std::string& propertyName2,
                                            const std::string& propertyValue2) {
  AmplitudeEvent(analyticsKey, MakeProperties({{propertyName1, propertyValue1},
                                               {propertyName2, propertyValue2}}));
}

// ---- all loggers, with an own copy
// -----------------------------------------------------------------

void FunvaleAnalyticTracker::TrackEnterMode(const std::string& mode) {
  TrackBoth("StartMode", MakeProperties({{"mode", mode}}));
}

void FunvaleAnalyticTracker::TrackReturnToHomePageClicked(const std::string& from) {
  // Does not use TrackBoth because the own backend has a dedicated call for the home button in
  // place of a converted copy.
  TrackEvent("ReturnToHomePageClicked", MakeProperties({{"from", from}}));
  NewTracker::TrackHomeButtonClicked(from);
}

void FunvaleAnalyticTracker::TrackDailyQuestsEntered(const std::string& entryType,
                                                     const std::string& currentQuestName,
                                                     const std::string& from,
                                                     bool isQuestCompleted) {
  PropertiesRef properties = MakeProperties();
  properties->Set("EntryType", entryType);
  properties->Set("CurrentQuestName", currentQuestName);
  properties->Set("From ", from);
  // Stored as a bool, not as text; the properties object takes values of several types.
  properties->Set("IsQuestCompleted", isQuestCompleted);
  TrackBoth("DailyQuestsEntered", properties);
}

void FunvaleAnalyticTracker::TrackDailyQuestCompleted(const std::string& currentQuestName) {
  PropertiesRef properties = MakeProperties();
  properties->Set("CurrentQuestName", currentQuestName);
  TrackBoth("DailyQuestCompleted", properties);
}

void FunvaleAnalyticTracker::TrackDailyQuestsCustomizationClicked(const std::string& stuffPosition,
                                                                  bool available,
                                                                  std::int32_t index) {
  PropertiesRef properties = MakeProperties();
  properties->Set("Position", stuffPosition);
  properties->Set("Available", available);
  properties->Set("index ", index);
  TrackBoth("DailyQuestsCustomizationClicked", properties);
}

void FunvaleAnalyticTracker::TrackDailyQuestsSoundClicked(const std::string& sound) {
  PropertiesRef properties = MakeProperties();
  properties->Set("Sound", sound);
  TrackBoth("DailyQuestsSoundClicked", properties);
}

// ---- per-game level events
// ---------------------------------------------------------------------------

void FunvaleAnalyticTracker::TrackLevelStarted(const std::string& where,
                                               const PropertiesRef& parameters) {
  // The event name is built from the game's prefix, so "puzzle" gives "puzzle_level_started". It
  // goes to the own backend only; the hub's other loggers do not see the level events.
  NewTracker::TrackAndConvertEvent(where + "_level_started", parameters);
}

void FunvaleAnalyticTracker::TrackLevelQuit(const std::string& where,
                                            const PropertiesRef& parameters) {
  NewTracker::TrackAndConvertEvent(where + "_level_quit", parameters);
}

void FunvaleAnalyticTracker::TrackLevelCompleted(const std::string& where,
                                                 const PropertiesRef& parameters) {
  NewTracker::TrackAndConvertEvent(where + "_level_completed", parameters);
}

void FunvaleAnalyticTracker::TrackLevelEnter(const std::string& where,
                                             const PropertiesRef& parameters) {
  NewTracker::TrackAndConvertEvent(where + "_level_enter", parameters);
}

// The wrappers from here on fix a game's prefix and property names in one place, so that callers
// pass only ids and cannot misspell an event.
void FunvaleAnalyticTracker::TrackArtgameLevelStarted(std::int32_t levelId) {
  TrackLevelStarted("artgame", LevelId(levelId));
}
void FunvaleAnalyticTracker::TrackArtgameLevelQuit(std::int32_t levelId) {
  TrackLevelQuit("artgame", LevelId(levelId));
}
void FunvaleAnalyticTracker::TrackZorbitLevelCompleted(std::int32_t levelId) {
  TrackLevelCompleted("zorbit", LevelId(levelId));
}
// The index is sent whole and as a number here: 205 stays 205, unlike in the Amplitude letter
// events, where it becomes "5".
void FunvaleAnalyticTracker::TrackAlphabetLevelCompleted(const std::string& language,
                                                         std::int32_t index,
                                                         const std::string& letter) {
  TrackLevelCompleted(
      "alphabet", MakeProperties({{"language", language}, {"index", index}, {"letter", letter}}));
}
void FunvaleAnalyticTracker::TrackBambooLevelCompleted(std::int32_t levelId) {
  TrackLevelCompleted("bamboo", LevelId(levelId));
}
// Meals take the place of levels, so the id is text under "meal_id" and there is no "level_id".
void FunvaleAnalyticTracker::TrackCafeLevelCompleted(const std::string& mealId) {
  TrackLevelCompleted("cafe", MakeProperties({{"meal_id", mealId}}));
}
void FunvaleAnalyticTracker::TrackChemistryLevelCompleted(std::int32_t levelId) {
  TrackLevelCompleted("chemistry", LevelId(levelId));
}
// Identified by minigame and placement together, with no "level_id" among the properties.
void FunvaleAnalyticTracker::TrackCitylifeLevelCompleted(const std::string& minigameName,
                                                         std::int32_t placementId) {
  TrackLevelCompleted(
      "citylife", MakeProperties({{"minigame_name", minigameName}, {"placement_id", placementId}}));
}
void FunvaleAnalyticTracker::TrackDinoLevelCompleted(std::int32_t levelId) {
  TrackLevelCompleted("dino", LevelId(levelId));
}
void FunvaleAnalyticTracker::TrackNumbersLevelQuit(std::int32_t levelId) {
  TrackLevelQuit("numbers", LevelId(levelId));
}
void FunvaleAnalyticTracker::TrackNumbersLevelCompleted(std::int32_t levelId) {
  TrackLevelCompleted("numbers", LevelId(levelId));
}
void FunvaleAnalyticTracker::TrackNumbersLevelEnter(std::int32_t levelId) {
  TrackLevelEnter("numbers", LevelId(levelId));
}
void FunvaleAnalyticTracker::TrackPuzzleLevelStarted(std::int32_t levelId) {
  TrackLevelStarted("puzzle", LevelId(levelId));
}
void FunvaleAnalyticTracker::TrackPuzzleLevelQuit(std::int32_t levelId) {
  TrackLevelQuit("puzzle", LevelId(levelId));
}
void FunvaleAnalyticTracker::TrackPuzzleLevelCompleted(std::int32_t levelId) {
  TrackLevelCompleted("puzzle", LevelId(levelId));
}
// The id is text, which LevelId does not accept, so the property is built here under the same
// "level_id" name.
void FunvaleAnalyticTracker::TrackRockbandLevelStarted(const std::string& levelId) {
  TrackLevelStarted("rockband", MakeProperties({{"level_id", levelId}}));
}
void FunvaleAnalyticTracker::TrackRockbandLevelQuit(const std::string& levelId) {
  TrackLevelQuit("rockband", MakeProperties({{"level_id", levelId}}));
}
void FunvaleAnalyticTracker::TrackRockbandLevelCompleted(const std::string& levelId) {
  TrackLevelCompleted("rockband", MakeProperties({{"level_id", levelId}}));
}
// Adds the set to the level id, so one completion carries both values.
void FunvaleAnalyticTracker::TrackSafariLevelCompleted(const std::string& levelId,
                                                       const std::string& setId) {
  TrackLevelCompleted("safari", MakeProperties({{"level_id", levelId}, {"set_id", setId}}));
}
// Story and art events do not follow the "_level_" naming pattern, so they bypass the TrackLevel
// functions and give the full event name directly.
void FunvaleAnalyticTracker::TrackArtgameStoryClicked(std::int32_t levelId) {
  NewTracker::TrackAndConvertEvent("artgame_story_clicked", LevelId(levelId));
}
void FunvaleAnalyticTracker::TrackArtgameStoryQuit(std::int32_t levelId) {
  NewTracker::TrackAndConvertEvent("artgame_story_quit", LevelId(levelId));
}
// The picture travels as "art_id", beside the id of the level it belongs to; the quit and
// completed events below use the same pair, so the three can be joined.
void FunvaleAnalyticTracker::TrackArtgameArtEnter(std::int32_t levelId,
                                                  const std::string& pictureId) {
  NewTracker::TrackAndConvertEvent("artgame_art_enter",
                                   MakeProperties({{"level_id", levelId}, {"art_id", pictureId}}));
}
void FunvaleAnalyticTracker::TrackArtgameArtQuit(std::int32_t levelId,
                                                 const std::string& pictureId) {
  NewTracker::TrackAndConvertEvent("artgame_art_quit",
                                   MakeProperties({{"level_id", levelId}, {"art_id", pictureId}}));
}
void FunvaleAnalyticTracker::TrackArtgameArtCompleted(std::int32_t levelId,
                                                      const std::string& pictureId) {
  NewTracker::TrackAndConvertEvent("artgame_art_completed",
                                   MakeProperties({{"level_id", levelId}, {"art_id", pictureId}}));
}

}  // namespace Brisola::Core::Analytic
