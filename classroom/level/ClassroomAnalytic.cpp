/*
 * Turns classroom happenings into analytics events: an operation builds its property list and
 * hands it to the sink, which in the app forwards to the analytics hub and to the trackers' static
 * functions. Durations depend on pairs of calls that share an entry name: a click or a start opens
 * the timed entry, and a later operation reads it under the same name. The sink is the only member
 * of the vocabulary, so the times are kept behind it and not here.
 */
#include "classroom/level/ClassroomAnalytic.h"

#include <cmath>
#include <utility>

#include "base/Format.h"
#include "framework/core/services/IService.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"

namespace Velmoor::App::Classroom {

namespace analytic_detail {

using Brisola::Analytics::MakeProperties;
using Brisola::Analytics::PropertiesRef;

// The analytics layer: the hub found when the vocabulary was made, the trackers' statics.
class AppAnalyticSink final : public IClassroomAnalyticSink {
 public:
  explicit AppAnalyticSink(std::shared_ptr<Brisola::Analytics::AnalyticService> hub)
      : _hub(std::move(hub)) {}

  void TrackEvent(const std::string& eventName, const PropertiesRef& properties) override {
    // Only this call depends on the hub; the other operations use static tracker functions and are
    // made even when no hub was found.
    if (_hub) _hub->TrackEvent(eventName, properties);
  }
  void TrackAndConvertEvent(const std::string& eventName,
                            const PropertiesRef& properties) override {
    Brisola::Analytics::NewBrisolaAnalyticTracker::TrackAndConvertEvent(eventName, properties);
  }
  void LogTimedEventStarted(const std::string& name) override {
    Brisola::Core::Analytic::FunvaleAnalyticTracker::LogTimedEventStarted(name);
  }
  Base::TimeSpan GetDuration(const std::string& name) override {
    return Brisola::Core::Analytic::FunvaleAnalyticTracker::GetDuration(name);
  }
  void TrackPlaytime(const std::string& where, std::int32_t seconds,
                     const PropertiesRef& options) override {
    Brisola::Analytics::StandardAnalyticTracker::TrackPlaytime(where, seconds, options);
  }
  void TrackEndPlay(const std::string& where, const PropertiesRef& options) override {
    Brisola::Analytics::NewBrisolaAnalyticTracker::TrackEndPlay(where, options);
  }

 private:
  std::shared_ptr<Brisola::Analytics::AnalyticService> _hub;
};

// The suffixes keep a block's two timings apart: block "B1" uses "B1_downloadClicked" and
// "B1_loading", so opening one does not touch the other. Start and finish both build the name
// here, which keeps them matched.
std::string DownloadEntry(const std::string& blockId) { return blockId + "_downloadClicked"; }
std::string LoadingEntry(const std::string& blockId) { return blockId + "_loading"; }

}  // namespace analytic_detail

using namespace analytic_detail;

// The hub is looked up once, so an analytics service registered later is not picked up by this
// instance.
ClassroomAnalytic::ClassroomAnalytic()
    : _sink(std::make_shared<AppAnalyticSink>(
          Quarn::Service::IService::GetOrNull<Brisola::Analytics::AnalyticService>())) {}

// The sink must not be null: the tracking operations call through it without a test.
ClassroomAnalytic::ClassroomAnalytic(std::shared_ptr<IClassroomAnalyticSink> sink)
    : _sink(std::move(sink)) {}

std::string ClassroomAnalytic::LevelType(ClassroomLevelIcon icon) {
  return icon == ClassroomLevelIcon::Task ? "excercise" : "video";
}

// In the default rounding mode 7.5 s gives 8, 8.5 s gives 8 as well, and 8.6 s gives 9. The step
// through float can move a value onto a half: 8.50000001 s becomes 8.5 and so gives 8, not 9.
std::int32_t ClassroomAnalytic::RoundedSeconds(const Base::TimeSpan& duration) {
  // lrint rounds in the current mode: to nearest, halves to even.
  return static_cast<std::int32_t>(std::lrint(static_cast<float>(duration.TotalSeconds())));
}

void ClassroomAnalytic::TrackIslandDownloadClicked(const std::string& sectionType,
                                                   const std::string& blockId, float progress) {
  _sink->LogTimedEventStarted(DownloadEntry(blockId));
  const auto properties = MakeProperties({{"islandType", sectionType},
                                          {"block", blockId},
                                          {"progress", static_cast<std::int32_t>(progress * 100)}});
  _sink->TrackEvent("CRSectionDownloadClicked", properties);
  _sink->TrackAndConvertEvent("cr_section_download_clicked", properties);
}

// Both events share one property list, so the backend also gets the seconds unrounded here, unlike
// in the activity events.
void ClassroomAnalytic::TrackIslandDownloadFinished(const std::string& sectionType,
                                                    const std::string& blockId) {
  const auto properties =
      MakeProperties({{"islandType", sectionType},
                      {"duration", _sink->GetDuration(DownloadEntry(blockId)).TotalSeconds()},
                      {"block", blockId}});
  _sink->TrackEvent("CRSectionDownloadFinished", properties);
  _sink->TrackAndConvertEvent("cr_section_download_finished", properties);
}

// Besides reporting the click, this starts the block's loading time, which
// TrackIslandLoadingCompleted reads.
void ClassroomAnalytic::TrackIslandClicked(const std::string& sectionType,
                                           const std::string& blockId) {
  _sink->LogTimedEventStarted(LoadingEntry(blockId));
  const auto properties = MakeProperties({{"islandType", sectionType}, {"block", blockId}});
  _sink->TrackEvent("CRSectionClicked", properties);
  _sink->TrackAndConvertEvent("cr_section_clicked", properties);
}

// Needs a TrackIslandClicked for the same block before it; the event is sent whatever duration
// comes back, zero included.
void ClassroomAnalytic::TrackIslandLoadingCompleted(const std::string& sectionType,
                                                    const std::string& blockId) {
  const auto properties =
      MakeProperties({{"islandType", sectionType},
                      {"duration", _sink->GetDuration(LoadingEntry(blockId)).TotalSeconds()},
                      {"block", blockId}});
  _sink->TrackEvent("CRSectionLoadingFinished", properties);
  _sink->TrackAndConvertEvent("cr_section_loading_finished", properties);
}

// The id plays no part because levels share one entry name; the entry therefore times one level at
// a time.
void ClassroomAnalytic::TrackLevelStarted(const std::string& /*levelId*/) {
  _sink->LogTimedEventStarted(LevelTimedEntry);
}

void ClassroomAnalytic::TrackLevelPlaytime(const std::string& levelId, ClassroomLevelIcon icon,
                                           bool ended) {
  const auto options =
      MakeProperties({{"LevelId", levelId}, {"LevelType", LevelType(icon)}, {"LevelEnded", ended}});
  // The cast drops the fraction: 90.9 s is sent as 90, where RoundedSeconds would give 91.
  const auto seconds =
      static_cast<std::int32_t>(_sink->GetDuration(LevelTimedEntry).TotalSeconds());
  _sink->TrackPlaytime(LevelTimedEntry, seconds, options);
  // The end of play carries the same options but no time; the seconds go out only with the
  // playtime call.
  _sink->TrackEndPlay(LevelTimedEntry, options);
}

// Carries no duration; a level's time is reported by TrackLevelPlaytime.
void ClassroomAnalytic::TrackLevelCompleted(const std::string& levelId, ClassroomLevelIcon icon,
                                            std::int32_t result) {
  const auto properties =
      MakeProperties({{"LevelId", levelId}, {"LevelType", LevelType(icon)}, {"Result", result}});
  _sink->TrackEvent("CRLevelCompleted", properties);
  _sink->TrackAndConvertEvent("cr_level_completed", properties);
}

void ClassroomAnalytic::TrackPreassesmentLevelCompleted(const std::string& /*levelId*/,
                                                        const std::string& assignedLevel) {
  // Read once so that both events describe the same span, counted from TrackLevelStarted. A span
  // of 95.4 s goes out as 95.4 to the loggers and as 95 to the backend.
  const Base::TimeSpan duration = _sink->GetDuration(LevelTimedEntry);
  _sink->TrackEvent(
      "CRPrevaluationCompleted",
      MakeProperties({{"LevelAssigned", assignedLevel}, {"DurationSec", duration.TotalSeconds()}}));
  _sink->TrackAndConvertEvent("cr_prevaluation_completed",
                              MakeProperties({{"level_assigned", assignedLevel},
                                              {"duration_in_seconds", RoundedSeconds(duration)}}));
}

// The caller chooses the event name. This event and the two continue-screen events below go
// through TrackEvent alone, with no backend counterpart.
void ClassroomAnalytic::TrackLevelResultBtnClicked(const std::string& levelId,
                                                   const std::string& eventName) {
  _sink->TrackEvent(eventName, MakeProperties({{"LevelID", levelId}}));
}

void ClassroomAnalytic::TrackContinueScreenContinueClicked(const std::string& levelId) {
  _sink->TrackEvent("CRLevelContinueScreenContinueClicked", MakeProperties({{"LevelId", levelId}}));
}

void ClassroomAnalytic::TrackContinueScreenRestartClicked(const std::string& levelId) {
  _sink->TrackEvent("CRLevelContinueScreenRestartClicked", MakeProperties({{"LevelId", levelId}}));
}

// The id itself names the timed entry, so TrackActivityButtonClicked and TrackActivityCompleted
// must be given exactly the same id to find the time.
void ClassroomAnalytic::TrackActivityStarted(const std::string& activityId) {
  _sink->LogTimedEventStarted(activityId);
}

void ClassroomAnalytic::TrackActivityButtonClicked(const std::string& activityId, bool completed,
                                                   bool placement) {
  TrackActivity("CRActivityCompleteButtonClicked", "cr_activity_complete_button_clicked",
                activityId, completed, placement);
}

void ClassroomAnalytic::TrackActivityCompleted(const std::string& activityId, bool completed,
                                               bool placement) {
  TrackActivity("CRActivityCompleted", "cr_activity_completed", activityId, completed, placement);
}

void ClassroomAnalytic::TrackActivity(const std::string& eventName, const std::string& backendName,
                                      const std::string& activityId, bool completed,
                                      bool placement) {
  const Base::TimeSpan duration = _sink->GetDuration(activityId);
  // A failed activity is reported too; the flag only changes this text.
  const std::string result = completed ? "Success" : "Fail";
  _sink->TrackEvent(eventName, MakeProperties({{"ActivityId", activityId},
                                               {"DurationSec", duration.TotalSeconds()},
                                               {"Result", result},
                                               {"Prevaluation", placement}}));
  _sink->TrackAndConvertEvent(backendName,
                              MakeProperties({{"activity_id", activityId},
                                              {"duration_in_seconds", RoundedSeconds(duration)},
                                              {"result", result},
                                              {"prevaluation", placement}}));
}

// Leaves the activity's timed entry alone; only TrackActivityStarted opens it.
void ClassroomAnalytic::TrackActivityRestartClicked(const std::string& activityId) {
  _sink->TrackEvent("CRActivityReset", MakeProperties({{"ActivityId", activityId}}));
}

// The index is used as given, with no offset: level "L3" and index 2 make "L3_activity_2". No
// timed entry is read or opened.
void ClassroomAnalytic::TrackActivityTaskClicked(const std::string& levelId,
                                                 std::int32_t activityIndex,
                                                 const std::string& activityType) {
  const auto properties =
      MakeProperties({{"LevelId", levelId},
                      {"ActivityId", Base::Format("{0}_activity_{1}", levelId, activityIndex)},
                      {"ActivityType", activityType}});
  _sink->TrackEvent("CRActivityTaskClicked", properties);
  // Passes the CamelCase name and keys here too, so the snake-case form relies on the conversion
  // behind this call.
  _sink->TrackAndConvertEvent("CRActivityTaskClicked", properties);
}

}  // namespace Velmoor::App::Classroom
