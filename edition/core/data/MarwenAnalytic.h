#pragma once
// The edition's analytics, a service of layer "MarwenLayer" registered right after the context
// provider, so its handlers run before the game controller's. Initialize takes the provider of
// the layer and follows its signals until it is disposed (disposed signals are cleared as well):
//   SectionSelected    "MarwenSectionSelected" {SectionId}
//   LevelSelected      no event; the level's stopwatch starts, and the own backend's play time
//                      under the key "marwen_<math|english>" (the configuration's Section)
//   ActivityCompleted  "MarwenActivityCompleted" {SectionId, LevelId, ActivityId, MistakeCount};
//                      then the daily quests hear of it
//   LevelCompleted     "MarwenLevelCompleted" {SectionId, LevelId, Result = share 0..1}; then
//                      the play-time report, ended
//   LevelExited        the play-time report, not ended
// Each event goes to every logger and, name and keys in snake case, to the own backend. The
// play-time report: "Playtime" to every logger with the whole seconds of the stopwatch and
// {SectionId, LevelId, LevelEnded}, then the own backend's end of play with those options.
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "edition/core/MarwenSignals.h"
#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/AnalyticProperties.h"

namespace Velmoor::Marwen::Core {

enum class MarwenSection : std::int32_t;

// Where the edition's analytics go; the app's sink is the analytics layer, tests record.
class IMarwenAnalyticSink {
 public:
  using PropertiesRef = Brisola::Analytics::PropertiesRef;

  virtual ~IMarwenAnalyticSink() = default;
  // Every logger.
  virtual void TrackEvent(const std::string& eventName, const PropertiesRef& properties) = 0;
  // The own backend; name and keys become snake case there.
  virtual void TrackAndConvertEvent(const std::string& eventName,
                                    const PropertiesRef& properties) = 0;
  virtual void TrackStartPlay(const std::string& where) = 0;
  virtual void TrackPlaytime(const std::string& where, std::int32_t seconds,
                             const PropertiesRef& options) = 0;
  virtual void TrackEndPlay(const std::string& where, const PropertiesRef& options) = 0;
  // The daily quests' handler of a completed activity.
  virtual void TrackMarwenActivityCompleted(const std::string& sectionName,
                                            const std::string& levelId,
                                            const std::string& activityId, bool completed) = 0;
  // Seconds of real time, for the level's stopwatch.
  virtual double Now() = 0;
};

class MarwenAnalytic final : public Quarn::Service::ServiceBase {
 public:
  // Over the app's analytics layer.
  MarwenAnalytic();
  explicit MarwenAnalytic(std::shared_ptr<IMarwenAnalyticSink> sink);
  ~MarwenAnalytic() override;

  // Takes the provider of layer "MarwenLayer" and subscribes its signals.
  void Initialize() override;
  // The same over the given hub, for the given curriculum.
  void Initialize(const std::shared_ptr<MarwenSignals>& signals, MarwenSection section);
  std::optional<std::string> LogName() const override { return "MarwenAnalytic"; }

  // "marwen_" and the lower-case name of the configuration's Section.
  const std::string& PlaytimeWhere() const noexcept { return _playtimeWhere; }
  static std::string PlaytimeWhere(MarwenSection section);

 private:
  void HandleSectionSelected(const SectionRef& section);
  void HandleLevelSelected(const SectionRef& section, const LevelRef& level);
  void HandleActivityCompleted(const SectionRef& section, const LevelRef& level,
                               const ActivityRef& activity,
                               const MarwenActivityCompleteResult& result);
  void HandleLevelCompleted(const SectionRef& section, const LevelRef& level,
                            const MarwenLevelCompleteResult& result);
  void HandleLevelExited(const SectionRef& section, const LevelRef& level);
  void TrackBoth(const std::string& eventName, const Brisola::Analytics::PropertiesRef& properties);
  void TrackPlaytime(const SectionRef& section, const LevelRef& level, bool ended);

  std::shared_ptr<IMarwenAnalyticSink> _sink;
  std::string _playtimeWhere;
  // The start of the timed level; none when no level is timed.
  std::optional<double> _stopwatch;
};

}  // namespace Velmoor::Marwen::Core
