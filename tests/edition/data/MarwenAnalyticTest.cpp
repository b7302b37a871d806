// The edition's analytics over the event hub: the events and their parameters, each to every
// logger and to the own backend, the play-time key of the curriculum, the level's play time with
// its ended flag, and the daily quests told of each activity.

#include "edition/core/data/MarwenAnalytic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edition/core/MarwenSignals.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core {
namespace {

using Brisola::Analytics::AnalyticValue;
using Brisola::Analytics::PropertiesRef;

// Stands in for the loggers, the own backend, the quests and the clock, and writes every call into
// one list, so order across them can be checked. The tests send signals through a real hub to the
// analytics service, which answers by calling this sink. Time stands still unless a test moves it,
// which makes play times exact.
class RecordingSink final : public IMarwenAnalyticSink {
 public:
  struct Call {
    // The first text is the channel ("all", "own", "start", "playtime", "end" or "quest"); what
    // the second one holds depends on it: an event name, a place or a quest path.
    std::string what, name;
    PropertiesRef properties;
    // Filled only by play-time calls; the other kinds leave it at 0.
    std::int32_t seconds = 0;
  };
  void TrackEvent(const std::string& name, const PropertiesRef& properties) override {
    calls.push_back({"all", name, properties});
  }
  void TrackAndConvertEvent(const std::string& name, const PropertiesRef& properties) override {
    calls.push_back({"own", name, properties});
  }
  void TrackStartPlay(const std::string& where) override { calls.push_back({"start", where, {}}); }
  void TrackPlaytime(const std::string& where, std::int32_t seconds,
                     const PropertiesRef& options) override {
    calls.push_back({"playtime", where, options, seconds});
  }
  void TrackEndPlay(const std::string& where, const PropertiesRef& options) override {
    calls.push_back({"end", where, options});
  }
  void TrackMarwenActivityCompleted(const std::string& sectionName, const std::string& levelId,
                                    const std::string& activityId, bool completed) override {
    // The quest arguments are joined into one text so that they fit the same name column as
    // events, for example "Numbers/numbers_1/numbers_1_video_1/failed".
    calls.push_back(
        {"quest",
         sectionName + "/" + levelId + "/" + activityId + (completed ? "/done" : "/failed"),
         {}});
  }
  double Now() override { return now; }

  std::vector<Call> calls;
  double now = 100.0;
};

// Missing properties and a missing key both give a default value, so a parameter that was never
// sent fails its comparison instead of crashing the test.
AnalyticValue Value(const PropertiesRef& properties, const char* key) {
  const AnalyticValue* value = properties ? properties->Find(key) : nullptr;
  return value ? *value : AnalyticValue();
}

class MarwenAnalyticTest : public Velmoor::App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    section = Platform::ScriptableObject::CreateInstance<MarwenSectionDescription>();
    // Id and Name differ on purpose: the events must carry "math_numbers" as SectionId, while the
    // quests are told "Numbers". Equal texts would hide a mix-up.
    section->Id = "math_numbers";
    section->Name = "Numbers";
    level = Platform::ScriptableObject::CreateInstance<MarwenLevelDescription>();
    level->Id = "numbers_1";
    activity = Platform::ScriptableObject::CreateInstance<MarwenActivityDescription>();
    activity->Id = "numbers_1_video_1";
  }
  // Binds the service to whatever hub the fixture holds at that moment, so a test that wants a
  // fresh hub must replace it before calling this.
  std::shared_ptr<MarwenAnalytic> Start(MarwenSection curriculum) {
    auto analytic = std::make_shared<MarwenAnalytic>(sink);
    analytic->Initialize(signals, curriculum);
    return analytic;
  }

  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  std::shared_ptr<MarwenSignals> signals = std::make_shared<MarwenSignals>();
  SectionRef section;
  LevelRef level;
  ActivityRef activity;
};

TEST_F(MarwenAnalyticTest, EachEventGoesToEveryLoggerAndToTheOwnBackendWithItsParameters) {
  const auto analytic = Start(MarwenSection::Math);
  signals->SendSectionSelected(section);
  signals->SendActivityCompleted(section, level, activity, {false, 3});
  // No level was selected beforehand, yet the completion is still followed by the play-time and
  // end calls, as the last two rows of the table show.
  signals->SendLevelCompleted(section, level, {2.0f / 3.0f, 2});
  const std::vector<std::pair<std::string, std::string>> order = {
      {"all", "MarwenSectionSelected"},
      {"own", "MarwenSectionSelected"},
      {"all", "MarwenActivityCompleted"},
      {"own", "MarwenActivityCompleted"},
      {"quest", "Numbers/numbers_1/numbers_1_video_1/failed"},
      {"all", "MarwenLevelCompleted"},
      {"own", "MarwenLevelCompleted"},
      {"playtime", "marwen_math"},
      {"end", "marwen_math"}};
  // Must stop the test on a mismatch, because the loop and the checks below index the calls by
  // position.
  ASSERT_EQ(sink->calls.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(sink->calls[i].what, order[i].first) << i;
    EXPECT_EQ(sink->calls[i].name, order[i].second) << i;
  }
  EXPECT_EQ(Value(sink->calls[0].properties, "SectionId"),
            AnalyticValue(std::string("math_numbers")));
  // Positions follow the table: 2 is the activity event sent to every logger, and 5 is the level
  // event, after the own backend's copy and the quest call.
  const PropertiesRef completed = sink->calls[2].properties;
  EXPECT_EQ(Value(completed, "LevelId"), AnalyticValue(std::string("numbers_1")));
  EXPECT_EQ(Value(completed, "ActivityId"), AnalyticValue(std::string("numbers_1_video_1")));
  EXPECT_EQ(Value(completed, "MistakeCount"), AnalyticValue(std::int32_t{3}))
      << "the mistakes, whether or not the activity succeeded";
  EXPECT_EQ(Value(sink->calls[5].properties, "Result"), AnalyticValue(2.0f / 3.0f));
  EXPECT_EQ(Value(sink->calls[5].properties, "SectionId"),
            AnalyticValue(std::string("math_numbers")));
}

TEST_F(MarwenAnalyticTest, TheLevelsPlayTimeIsReportedOnceEndedOrNot) {
  struct Case {
    MarwenSection curriculum;
    bool completed;
    const char* where;
  };
  for (const Case& c : {Case{MarwenSection::Math, true, "marwen_math"},
                        Case{MarwenSection::English, false, "marwen_english"}}) {
    SCOPED_TRACE(c.where);
    sink->calls.clear();
    // A new hub for each case keeps the previous case's service from hearing these signals; the
    // sink is shared, so its list is cleared instead.
    signals = std::make_shared<MarwenSignals>();
    const auto analytic = Start(c.curriculum);
    EXPECT_EQ(analytic->PlaytimeWhere(), c.where);
    signals->SendLevelSelected(section, level);
    ASSERT_EQ(sink->calls.size(), 1u) << "no event for a selected level";
    EXPECT_EQ(sink->calls[0].what, "start");
    EXPECT_EQ(sink->calls[0].name, c.where);
    // The clock is advanced, not reset, so the second case starts at 142.9. Only the difference
    // counts: 42.9 s must be reported as 42, where rounding would give 43.
    sink->now += 42.9;
    if (c.completed)
      signals->SendLevelCompleted(section, level, {1.0f, 1});
    else
      signals->SendLevelExited(section, level);
    const RecordingSink::Call* playtime = nullptr;
    const RecordingSink::Call* end = nullptr;
    // The calls are searched by kind, not by position, because completing a level also records its
    // events ahead of the play time. The pointers stay valid as long as nothing more is recorded.
    for (const auto& call : sink->calls) {
      if (call.what == "playtime") playtime = &call;
      if (call.what == "end") end = &call;
    }
    ASSERT_TRUE(playtime && end);
    EXPECT_EQ(playtime->name, c.where);
    EXPECT_EQ(playtime->seconds, 42) << "whole seconds, the fraction cut off";
    // The flag is what separates the two endings: true after a completed level, false after one
    // that was left.
    EXPECT_EQ(Value(playtime->properties, "LevelEnded"), AnalyticValue(c.completed));
    EXPECT_EQ(Value(playtime->properties, "LevelId"), AnalyticValue(std::string("numbers_1")));
    EXPECT_EQ(end->properties, playtime->properties);
  }
}

TEST_F(MarwenAnalyticTest, ADisposedHubOrServiceSendsNothing) {
  auto analytic = Start(MarwenSection::Math);
  // First half: the service is still alive and only the hub is disposed.
  signals->Dispose();
  signals->SendSectionSelected(section);
  EXPECT_TRUE(sink->calls.empty());
  // The disposed hub stays silent for good, so the second half needs a new one; otherwise the
  // empty list would prove nothing about the service's own Dispose.
  signals = std::make_shared<MarwenSignals>();
  analytic = Start(MarwenSection::Math);
  analytic->Dispose();
  // The hub is live this time, so an empty list means the service let go of its subscriptions.
  signals->SendSectionSelected(section);
  EXPECT_TRUE(sink->calls.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
