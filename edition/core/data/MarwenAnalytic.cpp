/*
 * Turns the edition's signals into analytics calls on one sink. Initialize finds the signal hub
 * and the curriculum, fixes the play-time key and subscribes the handlers, which build the
 * properties and pass them on. Named events go out through TrackBoth. Level timing takes its own
 * path: selecting a level stores a start time, and completing or leaving it turns that into a
 * play-time report and clears it. Nothing is reported before Initialize has subscribed, and the
 * handlers do nothing once the service is disposed.
 */
#include "edition/core/data/MarwenAnalytic.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "base/Text.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Time.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/dailyquests/DailyQuestsService.h"

namespace Velmoor::Marwen::Core {

namespace {

using Brisola::Analytics::MakeProperties;
using Brisola::Analytics::PropertiesRef;

// The analytics layer as the app has it.
class AppMarwenAnalyticSink final : public IMarwenAnalyticSink {
 public:
  void TrackEvent(const std::string& eventName, const PropertiesRef& properties) override {
    // The hub the trackers share: the analytics layer's service is a scene singleton, not a
    // service of the container.
    Brisola::Analytics::AnalyticTracker::TrackEvent(eventName, properties);
  }
  void TrackAndConvertEvent(const std::string& eventName,
                            const PropertiesRef& properties) override {
    Brisola::Analytics::NewBrisolaAnalyticTracker::TrackAndConvertEvent(eventName, properties);
  }
  void TrackStartPlay(const std::string& where) override {
    Brisola::Analytics::NewBrisolaAnalyticTracker::TrackStartPlay(where);
  }
  void TrackPlaytime(const std::string& where, std::int32_t seconds,
                     const PropertiesRef& options) override {
    // Play time goes through a different tracker than the start and end of play, so one level's
    // three calls do not share a route.
    Brisola::Analytics::StandardAnalyticTracker::TrackPlaytime(where, seconds, options);
  }
  void TrackEndPlay(const std::string& where, const PropertiesRef& options) override {
    Brisola::Analytics::NewBrisolaAnalyticTracker::TrackEndPlay(where, options);
  }
  void TrackMarwenActivityCompleted(const std::string& sectionName, const std::string& levelId,
                                    const std::string& activityId, bool completed) override {
    // The quests service is looked up anew on each call and may be absent; the quests then miss
    // the activity, while its analytics events are unaffected.
    if (const auto quests =
            Quarn::Service::IService::GetOrNull<Velmoor::App::DailyQuests::DailyQuestsService>())
      quests->TrackMarwenActivityCompletedHandler(sectionName, levelId, activityId, completed);
  }
  double Now() override { return Platform::Time::RealtimeSinceStartup(); }
};

template <class Description>
std::string IdOf(const Platform::Ref<Description>& description) {
  // A null description gives an empty id, so the event is still sent with its key present.
  return description ? description->Id : std::string();
}

}  // namespace

MarwenAnalytic::MarwenAnalytic() : MarwenAnalytic(std::make_shared<AppMarwenAnalyticSink>()) {}

// The key starts as "marwen_math" so that PlaytimeWhere() has a usable value before Initialize
// sets the real one.
MarwenAnalytic::MarwenAnalytic(std::shared_ptr<IMarwenAnalyticSink> sink)
    : _sink(std::move(sink)), _playtimeWhere(PlaytimeWhere(MarwenSection::Math)) {}

MarwenAnalytic::~MarwenAnalytic() {
  // The subscribed lambdas hold a bare this, so they are released here, while the sink and the
  // stopwatch still exist; the check avoids a second Dispose after an explicit one.
  if (!IsDisposed()) Dispose();
}

std::string MarwenAnalytic::PlaytimeWhere(MarwenSection section) {
  // Any value other than English falls to the math key.
  return section == MarwenSection::English ? "marwen_english" : "marwen_math";
}

void MarwenAnalytic::Initialize() {
  std::shared_ptr<MarwenContextProvider> provider;
  try {
    provider = Quarn::Service::ServiceContainer::GetService<MarwenContextProvider>(MarwenLayerId);
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError(*this, std::string("No edition context: ") + error.what());
    // Without a provider the service stays alive but unsubscribed, so it reports nothing.
    return;
  }
  const Platform::Ref<MarwenConfig>& config = provider->Config();
  // A missing configuration counts as math, which is also the default of MarwenConfig::Section.
  Initialize(provider->SignalsPtr(), config ? config->Section : MarwenSection::Math);
}

void MarwenAnalytic::Initialize(const std::shared_ptr<MarwenSignals>& signals,
                                MarwenSection section) {
  // Set before the null check, so the key follows the curriculum even when there are no signals.
  // Each call adds another set of subscriptions, so calling this twice on one hub would report its
  // events twice.
  _playtimeWhere = PlaytimeWhere(section);
  if (!signals) return;
  // The hub clears its events when it is disposed; this service lets go of them at its own
  // disposal too, so a hub that outlives it never calls into a service that is gone.
  AddDisposable(signals->SectionSelected.Subscribe(
      [this](const SectionRef& section) { HandleSectionSelected(section); }));
  AddDisposable(
      signals->LevelSelected.Subscribe([this](const SectionRef& section, const LevelRef& level) {
        HandleLevelSelected(section, level);
      }));
  AddDisposable(signals->ActivityCompleted.Subscribe(
      [this](const SectionRef& section, const LevelRef& level, const ActivityRef& activity,
             const MarwenActivityCompleteResult& result) {
        HandleActivityCompleted(section, level, activity, result);
      }));
  AddDisposable(
      signals->LevelExited.Subscribe([this](const SectionRef& section, const LevelRef& level) {
        HandleLevelExited(section, level);
      }));
  AddDisposable(
      signals->LevelCompleted.Subscribe([this](const SectionRef& section, const LevelRef& level,
                                               const MarwenLevelCompleteResult& result) {
        HandleLevelCompleted(section, level, result);
      }));
}

void MarwenAnalytic::TrackBoth(const std::string& eventName, const PropertiesRef& properties) {
  _sink->TrackEvent(eventName, properties);
  _sink->TrackAndConvertEvent(eventName, properties);
}

void MarwenAnalytic::HandleSectionSelected(const SectionRef& section) {
  if (IsDisposed()) return;
  TrackBoth("MarwenSectionSelected", MakeProperties({{"SectionId", IdOf(section)}}));
}

void MarwenAnalytic::HandleLevelSelected(const SectionRef& /*section*/, const LevelRef& /*level*/) {
  if (IsDisposed()) return;
  // Overwrites an earlier start, so a level selected again is timed from the latest selection.
  _stopwatch = _sink->Now();
  _sink->TrackStartPlay(_playtimeWhere);
}

void MarwenAnalytic::HandleActivityCompleted(const SectionRef& section, const LevelRef& level,
                                             const ActivityRef& activity,
                                             const MarwenActivityCompleteResult& result) {
  if (IsDisposed()) return;
  TrackBoth("MarwenActivityCompleted", MakeProperties({{"SectionId", IdOf(section)},
                                                       {"LevelId", IdOf(level)},
                                                       {"ActivityId", IdOf(activity)},
                                                       {"MistakeCount", result.Mistakes}}));
  // The quests get the section's Name, where the events above carry its Id, and the success flag
  // instead of the mistake count.
  _sink->TrackMarwenActivityCompleted(section ? section->Name : std::string(), IdOf(level),
                                      IdOf(activity), result.Successful);
}

void MarwenAnalytic::HandleLevelCompleted(const SectionRef& section, const LevelRef& level,
                                          const MarwenLevelCompleteResult& result) {
  if (IsDisposed()) return;
  TrackBoth("MarwenLevelCompleted", MakeProperties({{"SectionId", IdOf(section)},
                                                    {"LevelId", IdOf(level)},
                                                    {"Result", result.Percentage}}));
  // Completion also ends the timing, so an exit signalled afterwards finds no stopwatch and
  // reports zero seconds with LevelEnded false.
  TrackPlaytime(section, level, true);
}

void MarwenAnalytic::HandleLevelExited(const SectionRef& section, const LevelRef& level) {
  if (IsDisposed()) return;
  TrackPlaytime(section, level, false);
}

void MarwenAnalytic::TrackPlaytime(const SectionRef& section, const LevelRef& level, bool ended) {
  // A level never timed (an exit without a start) has played no time.
  const double started = _stopwatch.value_or(_sink->Now());
  _stopwatch.reset();
  // Clamped at zero, then cut to whole seconds below: a start at 100.0 and an end at 163.7 give
  // 63.7, reported as 63. With no start, the two clock readings are taken moments apart and the
  // report says 0.
  const double seconds = std::max(0.0, _sink->Now() - started);
  const PropertiesRef options = MakeProperties(
      {{"SectionId", IdOf(section)}, {"LevelId", IdOf(level)}, {"LevelEnded", ended}});
  _sink->TrackPlaytime(_playtimeWhere, static_cast<std::int32_t>(std::floor(seconds)), options);
  _sink->TrackEndPlay(_playtimeWhere, options);
}

}  // namespace Velmoor::Marwen::Core
