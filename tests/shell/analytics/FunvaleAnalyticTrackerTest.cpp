// Timed content events: the duration window, the two play-time events (wall clock for every
// logger, net of pauses for the own back end) and the first play reported once per install.
#include "shell/analytics/FunvaleAnalyticTracker.h"

#include <gtest/gtest.h>

#include "framework/core/services/IService.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/shell/analytics/AnalyticsFixture.h"

namespace Brisola::Analytics::Testing {
namespace {

using Core::Analytic::FunvaleAnalyticTracker;
using Core::Analytic::IGameStateWithPlaytimeLogging;

// Plays timed content against a clock the tests move by hand and compares three outputs: the
// "Playtime" event on the hub, the "playtime" record in the own queue and the raised play-time
// notification. A start stores the time under a name, and an end with that name measures from it,
// so the start has to come first for a timed event to be sent. The outputs round differently and
// treat lost focus differently, which is why the tests use fractions of seconds and pauses. This
// small game state supplies the name and launch mode for the content-end test.
class GameState final : public IGameStateWithPlaytimeLogging {
 public:
  std::string TrackName() const override { return "Dino"; }
  Velmoor::App::LaunchMode LaunchMode() const override {
    return Velmoor::App::LaunchMode::LearningPlan;
  }
};

class FunvaleAnalyticTrackerTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    all = MakeRecordedHub();
    // The event is reached through a static call and the handler captures this fixture, so the
    // subscription must end before the fixture does; TearDown disposes of it first.
    raised_ = FunvaleAnalyticTracker::OnTrackPlaytime().Subscribe(
        [this](const std::string& name, double seconds) { raised.emplace_back(name, seconds); });
  }
  void TearDown() override {
    raised_.Dispose();
    AnalyticsTest::TearDown();
  }
  // The "Playtime" events' properties as (key, text) pairs.
  std::vector<std::vector<std::pair<std::string, std::string>>> Playtimes() const {
    std::vector<std::vector<std::pair<std::string, std::string>>> found;
    for (const auto& event : all->Events()) {
      if (event.name != "Playtime") continue;
      found.emplace_back();
      for (const auto& [key, value] : *event.properties)
        found.back().emplace_back(key, ToText(value));
    }
    return found;
  }
  // Counts in the own queue, where Playtimes reads what the hub passed to the recording logger.
  std::size_t CountQueued(const std::string& name) const {
    std::size_t count = 0;
    for (const auto& queued : QueuedNames()) count += queued == name;
    return count;
  }
  // Raises the focus change on the engine's event proxy, as the trackers listen there. The
  // services from SetUp must be running.
  void Focus(bool hasFocus) {
    Quarn::Service::IService::GetOrNull<Velmoor::App::EngineEventProxy>()
        ->ApplicationFocused()
        .Raise(hasFocus);
  }

  Platform::Ref<RecordingLogger> all;
  std::vector<std::pair<std::string, double>> raised;

 private:
  Base::Subscription raised_;
};

TEST_F(FunvaleAnalyticTrackerTest, AVisitUnderFiveSecondsSendsNothingAndTheStartStays) {
  FunvaleAnalyticTracker::LogTimedEventStarted("Dino");
  // 4.9 seconds lie just under the limit. The refused end keeps the start, so one more second
  // makes 5.9 and the next end counts.
  Advance(4.9);
  FunvaleAnalyticTracker::LogTimedEventEnded("Dino", {});
  EXPECT_TRUE(Playtimes().empty());
  EXPECT_EQ(CountQueued("playtime"), 0u);
  EXPECT_TRUE(raised.empty());
  Advance(1.0);
  FunvaleAnalyticTracker::LogTimedEventEnded("Dino", {{"Level", "3"}});
  ASSERT_EQ(Playtimes().size(), 1u);
  // The hub's event cuts 5.9 down to 5, and the caller's extra pair follows the two fixed ones
  // with its key unchanged.
  EXPECT_EQ(Playtimes()[0], (std::vector<std::pair<std::string, std::string>>{
                                {"PlaytimeInSeconds", "5"}, {"Where", "Dino"}, {"Level", "3"}}));
  const auto own = Queued("playtime");
  ASSERT_TRUE(own.has_value());
  // The own copy rounds to the nearest second.
  EXPECT_EQ((*own)->Properties, (std::optional<std::vector<std::pair<std::string, std::string>>>{
                                    {{"game", "Dino"},
                                     {"duration_in_seconds", "6"},
                                     {"level", "3"},
                                     {"is_testing", "False"}}}));
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].first, "Dino");
  // Listeners get the unrounded 4.9 + 1.0 seconds; the tolerance allows for floating-point error.
  EXPECT_NEAR(raised[0].second, 5.9, 1e-6);
  // Ended: a second end sends nothing.
  FunvaleAnalyticTracker::LogTimedEventEnded("Dino", {});
  EXPECT_EQ(Playtimes().size(), 1u);
}

TEST_F(FunvaleAnalyticTrackerTest, TheWindowHoldsFromFiveSecondsToADay) {
  struct Case {
    double seconds;
    bool counts;
  };
  // Both limits belong to the window, and one second over a day falls out. No round ends its
  // event, so each new start has to replace the one before.
  for (const Case c : {Case{5.0, true}, Case{86400.0, true}, Case{86401.0, false}}) {
    FunvaleAnalyticTracker::LogTimedEventStarted("Cafe");
    clock->Advance(Base::TimeSpan::FromSeconds(c.seconds));
    EXPECT_EQ(FunvaleAnalyticTracker::GetDuration("Cafe") != Base::TimeSpan(), c.counts)
        << c.seconds;
  }
  // An unknown name gives the same zero span as a duration outside the window.
  EXPECT_EQ(FunvaleAnalyticTracker::GetDuration("never"), Base::TimeSpan());
}

TEST_F(FunvaleAnalyticTrackerTest, AStartedAgainEventMeasuresFromTheLaterStart) {
  FunvaleAnalyticTracker::LogTimedEventStarted("Dino");
  Advance(10);
  FunvaleAnalyticTracker::LogTimedEventStarted("Dino");
  Advance(10);
  FunvaleAnalyticTracker::LogTimedEventEnded("Dino", {});
  ASSERT_EQ(Playtimes().size(), 1u);
  // Measured from the first start it would be 20.
  EXPECT_EQ(Playtimes()[0][0].second, "10");
}

TEST_F(FunvaleAnalyticTrackerTest, AContentEndAddsSoundAndLaunchMode) {
  FunvaleAnalyticTracker::LogTimedEventStarted("Dino");
  Advance(7);
  FunvaleAnalyticTracker::LogContentEnded(GameState());
  ASSERT_EQ(Playtimes().size(), 1u);
  const auto properties = Playtimes()[0];
  ASSERT_EQ(properties.size(), 4u);
  EXPECT_EQ(properties[0], (std::pair<std::string, std::string>{"PlaytimeInSeconds", "7"}));
  EXPECT_EQ(properties[1], (std::pair<std::string, std::string>{"Where", "Dino"}));
  // Just the key is checked here, as the value depends on the sound state.
  EXPECT_EQ(properties[2].first, "Sound");
  EXPECT_EQ(properties[3], (std::pair<std::string, std::string>{"reference", "LearningPlan"}));
}

TEST_F(FunvaleAnalyticTrackerTest, TheOwnPlaytimeLeavesOutTheTimeWithoutFocus) {
  FunvaleAnalyticTracker::LogTimedEventStarted("Dino");
  Advance(10);
  Focus(false);
  Advance(30);
  Focus(true);
  Advance(20);
  FunvaleAnalyticTracker::LogTimedEventEnded("Dino", {});
  // The wall clock counts 10 + 30 + 20 seconds, the pause included.
  EXPECT_EQ(Playtimes()[0][0].second, "60");
  const auto own = Queued("playtime");
  ASSERT_TRUE(own.has_value());
  // Without the 30 seconds out of focus, 10 + 20 remain.
  EXPECT_EQ((*own)->Properties->at(1),
            (std::pair<std::string, std::string>{"duration_in_seconds", "30"}));
}

TEST_F(FunvaleAnalyticTrackerTest, MenuTimesRoundToTheEvenSecondAndNeedOne) {
  NewBrisolaAnalyticTracker::TrackStartPlay("main_menu");
  // 0.4 rounds to 0 seconds, and a menu time of 0 isn't sent.
  Advance(0.4);
  NewBrisolaAnalyticTracker::TrackMainMenuSpentTime();
  EXPECT_EQ(CountQueued("main_menu_spent_time"), 0u);
  // The new start matters: together with the 0.4 from before, 2.9 seconds would round to 3.
  NewBrisolaAnalyticTracker::TrackStartPlay("main_menu");
  Advance(2.5);
  NewBrisolaAnalyticTracker::TrackMainMenuSpentTime();
  const auto spent = Queued("main_menu_spent_time");
  ASSERT_TRUE(spent.has_value());
  // A half goes to the even neighbour: 2.5 becomes 2 here, and 3.5 becomes 4 for the islands menu
  // below.
  EXPECT_EQ((*spent)->Properties->at(0),
            (std::pair<std::string, std::string>{"duration_in_seconds", "2"}));
  NewBrisolaAnalyticTracker::TrackStartPlay("islands");
  Advance(3.5);
  NewBrisolaAnalyticTracker::TrackIntermediaryMenuTime("islands");
  const auto menu = Queued("intermediary_menu_time");
  ASSERT_TRUE(menu.has_value());
  EXPECT_EQ((*menu)->Properties->at(0),
            (std::pair<std::string, std::string>{"menu_name", "islands"}));
  EXPECT_EQ((*menu)->Properties->at(1),
            (std::pair<std::string, std::string>{"duration_in_seconds", "4"}));
}

TEST_F(FunvaleAnalyticTrackerTest, TheFirstPlayOfAGameIsReportedOncePerInstall) {
  for (int play = 0; play < 2; ++play) {
    NewBrisolaAnalyticTracker::TrackStartPlay("Dino");
    NewBrisolaAnalyticTracker::TrackEndPlay("Dino", MakeProperties());
  }
  // The mark for the first play has to outlast the restart, or the third Dino play would report it
  // again.
  Restart();
  NewBrisolaAnalyticTracker::TrackStartPlay("Dino");
  NewBrisolaAnalyticTracker::TrackEndPlay("Dino", MakeProperties());
  // Cafe was never started, yet its end still queues a "playtime" record and counts as its first
  // play.
  NewBrisolaAnalyticTracker::TrackEndPlay("Cafe", MakeProperties());
  // Two Dino plays before the restart, one after it and the Cafe end. The records from before are
  // still in the queue.
  EXPECT_EQ(CountQueued("playtime"), 4u);
  EXPECT_EQ(CountQueued("client_user_played_dino_telvane"), 1u);
  EXPECT_EQ(CountQueued("client_user_played_cafe_telvane"), 1u);
}

}  // namespace
}  // namespace Brisola::Analytics::Testing
