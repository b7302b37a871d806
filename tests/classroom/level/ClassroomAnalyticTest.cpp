// The classroom's analytics vocabulary: names on both paths, keys in order, value types and the
// duration and progress roundings.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "classroom/level/ClassroomAnalytic.h"
#include "tests/classroom/level/LevelRunnerFakes.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Brisola::Analytics::AnalyticValue;
using Brisola::Analytics::ToText;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Gives each test a new recording sink and an analytic writing to it. A test plants elapsed times
// in `sink->durations` under the entry's key, makes the calls, then reads back what was sent. An
// entry with no planted time reports 0.
class ClassroomAnalyticTest : public ::testing::Test {
 protected:
  // (path, name) of every event, in order.
  std::vector<std::pair<std::string, std::string>> Names() const {
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& event : sink->events) names.emplace_back(event.path, event.name);
    return names;
  }
  // Keeps the properties in their stored order, so comparing with a Pairs list checks key order as
  // well as content. Value types are lost in the text; tests that care about them read the
  // property with std::get.
  static Pairs Texts(const SinkEvent& event) {
    Pairs pairs;
    for (const auto& [key, value] : *event.properties) pairs.emplace_back(key, ToText(value));
    return pairs;
  }

  // Must stay declared before `analytic`, whose initializer uses it; members are initialized in
  // declaration order.
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  ClassroomAnalytic analytic{sink};
};

TEST_F(ClassroomAnalyticTest, SectionEventsGoToBothPathsWithTheirEntries) {
  // Progress is sent as a whole percentage with the fraction cut off: 0.427 becomes 42, where
  // rounding would give 43.
  analytic.TrackIslandDownloadClicked("Math", "B1", 0.427f);
  // The key must match the one the click starts, the block id plus a suffix, or the finished event
  // would report 0.
  sink->durations["B1_downloadClicked"] = Base::TimeSpan::FromSeconds(7.5);
  analytic.TrackIslandDownloadFinished("Math", "B1");
  analytic.TrackIslandClicked("Math", "B1");
  analytic.TrackIslandLoadingCompleted("Math", "B1");

  EXPECT_EQ(Names(), (std::vector<std::pair<std::string, std::string>>{
                         {"all", "CRSectionDownloadClicked"},
                         {"backend", "cr_section_download_clicked"},
                         {"all", "CRSectionDownloadFinished"},
                         {"backend", "cr_section_download_finished"},
                         {"all", "CRSectionClicked"},
                         {"backend", "cr_section_clicked"},
                         {"all", "CRSectionLoadingFinished"},
                         {"backend", "cr_section_loading_finished"}}));
  // Four calls, but two timed entries: one for the download and one for the loading.
  EXPECT_EQ(sink->started, (std::vector<std::string>{"B1_downloadClicked", "B1_loading"}));
  // Each call sends two events, the general one first, so even indexes are the "all" events: 0 for
  // the download click, 2 for its finish, 6 for the completed loading.
  EXPECT_EQ(Texts(sink->events[0]),
            (Pairs{{"islandType", "Math"}, {"block", "B1"}, {"progress", "42"}}));
  EXPECT_EQ(Texts(sink->events[2]),
            (Pairs{{"islandType", "Math"}, {"duration", "7.5"}, {"block", "B1"}}));
  // No time was planted for the loading entry, so its duration reads 0.
  EXPECT_EQ(Texts(sink->events[6]),
            (Pairs{{"islandType", "Math"}, {"duration", "0"}, {"block", "B1"}}));
}

TEST_F(ClassroomAnalyticTest, ActivityDurationsAreDoublesAndRoundedSecondsHalvesToEven) {
  struct Case {
    double seconds;
    std::int32_t rounded;
  };
  // The two halves tell the rounding rules apart: 12.5 must give 12 and 13.5 must give 14.
  // Rounding halves up would turn the first into 13, and cutting the fraction would turn the
  // second into 13.
  for (const Case& c : {Case{12.5, 12}, Case{13.5, 14}, Case{12.4, 12}, Case{0.0, 0}}) {
    // Emptied on each pass so that indexes 0 and 1 belong to the current case.
    sink->events.clear();
    sink->durations["L_activity_1"] = Base::TimeSpan::FromSeconds(c.seconds);
    analytic.TrackActivityButtonClicked("L_activity_1", true, false);
    ASSERT_EQ(sink->events.size(), 2u);
    EXPECT_EQ(sink->events[0].name, "CRActivityCompleteButtonClicked");
    // std::get throws if the value holds another type, so this line and the backend one below pin
    // the types too: an unrounded double for one path, a 32-bit integer for the other.
    EXPECT_EQ(std::get<double>(*sink->events[0].properties->Find("DurationSec")), c.seconds);
    EXPECT_EQ(sink->events[1].name, "cr_activity_complete_button_clicked");
    EXPECT_EQ(std::get<std::int32_t>(*sink->events[1].properties->Find("duration_in_seconds")),
              c.rounded)
        << c.seconds;
  }
  // The sink still holds the last case, 0 seconds. The arguments `true` and `false` come out as
  // "Success" and "False".
  EXPECT_EQ(Texts(sink->events[0]), (Pairs{{"ActivityId", "L_activity_1"},
                                           {"DurationSec", "0"},
                                           {"Result", "Success"},
                                           {"Prevaluation", "False"}}));
  EXPECT_EQ(Texts(sink->events[1]), (Pairs{{"activity_id", "L_activity_1"},
                                           {"duration_in_seconds", "0"},
                                           {"result", "Success"},
                                           {"prevaluation", "False"}}));
}

TEST_F(ClassroomAnalyticTest, LevelCompletedAndPlaytimeCarryTheLevelType) {
  struct Case {
    ClassroomLevelIcon icon;
    std::string type;
  };
  // The level type has two texts: Task has its own, and the other three icons share "video".
  for (const Case& c :
       {Case{ClassroomLevelIcon::Task, "excercise"}, Case{ClassroomLevelIcon::Song, "video"},
        Case{ClassroomLevelIcon::Entertainment, "video"},
        Case{ClassroomLevelIcon::Video, "video"}}) {
    sink->events.clear();
    analytic.TrackLevelCompleted("L", c.icon, 66);
    // The at(0) throws when no such event was sent, so a missing event fails the test instead of
    // reading past the end.
    EXPECT_EQ(Texts(sink->Of("backend", "cr_level_completed").at(0)),
              (Pairs{{"LevelId", "L"}, {"LevelType", c.type}, {"Result", "66"}}));
    EXPECT_EQ(sink->Of("all", "CRLevelCompleted").size(), 1u);
  }
  // 61.9 seconds must be reported as 61. Playtime is cut to whole seconds, unlike the activity
  // durations, where rounding would give 62.
  sink->durations["classroom"] = Base::TimeSpan::FromSeconds(61.9);
  analytic.TrackLevelPlaytime("L", ClassroomLevelIcon::Task, true);
  EXPECT_EQ(sink->playtimeSeconds, std::vector<std::int32_t>{61});
  EXPECT_EQ(Texts(sink->Of("endplay", "classroom").at(0)),
            (Pairs{{"LevelId", "L"}, {"LevelType", "excercise"}, {"LevelEnded", "True"}}));
}

TEST_F(ClassroomAnalyticTest, PlacementCompletedHasItsOwnBackendKeys) {
  // The time comes from the "classroom" entry, the same one that TrackLevelStarted starts. The
  // general event keeps 30.5 as it is while the backend one gets the whole number 30.
  sink->durations["classroom"] = Base::TimeSpan::FromSeconds(30.5);
  analytic.TrackPreassesmentLevelCompleted("P", "L7");
  EXPECT_EQ(Texts(sink->Of("all", "CRPrevaluationCompleted").at(0)),
            (Pairs{{"LevelAssigned", "L7"}, {"DurationSec", "30.5"}}));
  EXPECT_EQ(Texts(sink->Of("backend", "cr_prevaluation_completed").at(0)),
            (Pairs{{"level_assigned", "L7"}, {"duration_in_seconds", "30"}}));
}

TEST_F(ClassroomAnalyticTest, ButtonEventsGoToEveryLoggerOnly) {
  // The first call passes its event name through from the caller; the other three have fixed
  // names.
  analytic.TrackLevelResultBtnClicked("L", "CRLevelEndScreenNextClicked");
  analytic.TrackContinueScreenContinueClicked("L");
  analytic.TrackContinueScreenRestartClicked("L");
  analytic.TrackActivityRestartClicked("L_activity_0");
  // The whole list is compared, so a backend event added to one of these calls would fail here.
  EXPECT_EQ(Names(), (std::vector<std::pair<std::string, std::string>>{
                         {"all", "CRLevelEndScreenNextClicked"},
                         {"all", "CRLevelContinueScreenContinueClicked"},
                         {"all", "CRLevelContinueScreenRestartClicked"},
                         {"all", "CRActivityReset"}}));
  EXPECT_EQ(Texts(sink->events[0]), (Pairs{{"LevelID", "L"}}));
  EXPECT_EQ(Texts(sink->events[3]), (Pairs{{"ActivityId", "L_activity_0"}}));
}

TEST_F(ClassroomAnalyticTest, TaskClickedUsesTheClassroomActivityId) {
  analytic.TrackActivityTaskClicked("L", 3, "Count");
  // Both paths get the same name here, whereas the section and completion events use a separate
  // lower-case form for the backend.
  EXPECT_EQ(Names(), (std::vector<std::pair<std::string, std::string>>{
                         {"all", "CRActivityTaskClicked"}, {"backend", "CRActivityTaskClicked"}}));
  // The activity id is put together from the level id and the index: "L" and 3 give
  // "L_activity_3".
  EXPECT_EQ(Texts(sink->events[0]),
            (Pairs{{"LevelId", "L"}, {"ActivityId", "L_activity_3"}, {"ActivityType", "Count"}}));
}

TEST_F(ClassroomAnalyticTest, StartsOnlyStartTimedEntries) {
  analytic.TrackLevelStarted("L");
  analytic.TrackActivityStarted("L_activity_0");
  EXPECT_TRUE(sink->events.empty());
  // These keys matter to the other calls: playtime and placement read "classroom", and the
  // complete button reads the activity id, so a changed key here would leave their durations at 0.
  EXPECT_EQ(sink->started, (std::vector<std::string>{"classroom", "L_activity_0"}));
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
