#pragma once
// The classroom's analytics vocabulary: one operation per event. Most events go out twice: to
// every logger under a CamelCase name with CamelCase keys (AnalyticService::TrackEvent), and to
// the own backend under the snake-case name (NewBrisolaAnalyticTracker::TrackAndConvertEvent,
// which converts the keys too). Durations come from the app's timed entries: "classroom" for a
// level, the activity's analytics id for an activity, "<block>_downloadClicked" for a section
// download and "<block>_loading" for a section's loading; an entry never started, under 5 s or
// over 24 h reads as zero. Parameters are added in the order the events list them.
//
// The classroom service makes one instance and exposes it; the sections list, the service and
// the level runner call it. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TimeSpan.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "shell/analytics/AnalyticProperties.h"

namespace Brisola::Analytics {
class AnalyticService;
}

namespace Velmoor::App::Classroom {

// Where the events go; the app's sink writes to the analytics layer, tests record.
class IClassroomAnalyticSink {
 public:
  virtual ~IClassroomAnalyticSink() = default;
  // Every logger (CamelCase).
  virtual void TrackEvent(const std::string& eventName,
                          const Brisola::Analytics::PropertiesRef& properties) = 0;
  // The own backend; name and keys are converted to snake case there.
  virtual void TrackAndConvertEvent(const std::string& eventName,
                                    const Brisola::Analytics::PropertiesRef& properties) = 0;
  virtual void LogTimedEventStarted(const std::string& name) = 0;
  virtual Base::TimeSpan GetDuration(const std::string& name) = 0;
  virtual void TrackPlaytime(const std::string& where, std::int32_t seconds,
                             const Brisola::Analytics::PropertiesRef& options) = 0;
  virtual void TrackEndPlay(const std::string& where,
                            const Brisola::Analytics::PropertiesRef& options) = 0;
};

class ClassroomAnalytic {
 public:
  static constexpr const char* LevelTimedEntry = "classroom";

  // The analytics layer's hub from the service container (none: the events go nowhere but
  // the own backend's tracker, which drops them until the hub starts).
  ClassroomAnalytic();
  explicit ClassroomAnalytic(std::shared_ptr<IClassroomAnalyticSink> sink);

  // ---- sections ----
  void TrackIslandDownloadClicked(const std::string& sectionType, const std::string& blockId,
                                  float progress);
  void TrackIslandDownloadFinished(const std::string& sectionType, const std::string& blockId);
  void TrackIslandClicked(const std::string& sectionType, const std::string& blockId);
  void TrackIslandLoadingCompleted(const std::string& sectionType, const std::string& blockId);

  // ---- levels ----
  void TrackLevelStarted(const std::string& levelId);
  void TrackLevelPlaytime(const std::string& levelId, ClassroomLevelIcon icon, bool ended);
  // `result`: the stars percentage times 100.
  void TrackLevelCompleted(const std::string& levelId, ClassroomLevelIcon icon,
                           std::int32_t result);
  void TrackPreassesmentLevelCompleted(const std::string& levelId,
                                       const std::string& assignedLevel);
  // "CRLevelEndScreenNextClicked" or "CRLevelEndScreenTryAgainClicked".
  void TrackLevelResultBtnClicked(const std::string& levelId, const std::string& eventName);
  void TrackContinueScreenContinueClicked(const std::string& levelId);
  void TrackContinueScreenRestartClicked(const std::string& levelId);

  // ---- activities ----
  void TrackActivityStarted(const std::string& activityId);
  void TrackActivityButtonClicked(const std::string& activityId, bool completed, bool placement);
  void TrackActivityCompleted(const std::string& activityId, bool completed, bool placement);
  void TrackActivityRestartClicked(const std::string& activityId);
  // "ActivityId" is always "<level>_activity_<index>", whatever analytics id the level uses.
  void TrackActivityTaskClicked(const std::string& levelId, std::int32_t activityIndex,
                                const std::string& activityType);

  // "excercise" for a task level, "video" for any other icon.
  static std::string LevelType(ClassroomLevelIcon icon);
  // The snake-case events' "duration_in_seconds": to single precision, rounded, halves to even.
  static std::int32_t RoundedSeconds(const Base::TimeSpan& duration);

 private:
  void TrackActivity(const std::string& eventName, const std::string& backendName,
                     const std::string& activityId, bool completed, bool placement);

  std::shared_ptr<IClassroomAnalyticSink> _sink;
};

}  // namespace Velmoor::App::Classroom
