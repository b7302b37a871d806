// Play time net of the time the app spent without focus.
#include "shell/analytics/PlaytimeTracker.h"

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "platform/testing/EngineTest.h"

namespace Brisola::Analytics {
namespace {

// Measures keys against a clock that moves by Wait alone, so the expected seconds are exact. A
// start stores the time for a key, focus changes open and close pauses, and an end returns the
// span less the pauses closed since that start. The tests vary the order of these calls, because
// the order decides which pause is charged to which key.
class PlaytimeTrackerTest : public Platform::Testing::EngineTest {
 protected:
  void Wait(double seconds) { clock.Advance(Base::TimeSpan::FromSeconds(seconds)); }
  double Seconds(const Base::TimeSpan& span) const { return span.TotalSeconds(); }

  Base::ClockOverride clock{Base::DateTime(2026, 3, 14, 9, 0, 0, Base::DateTimeKind::Utc)};
  PlaytimeTracker tracker;
};

TEST_F(PlaytimeTrackerTest, APauseBetweenStartAndEndIsSubtracted) {
  tracker.StartTrackTime("A");
  Wait(10);
  tracker.HandleApplicationFocused(false);
  Wait(30);
  tracker.HandleApplicationFocused(true);
  Wait(5);
  tracker.StartTrackTime("B");  // started after the pause: none of it
  Wait(15);
  // A ran 10 + 30 + 5 + 15 = 60 seconds, less the pause of 30.
  EXPECT_DOUBLE_EQ(Seconds(tracker.EndTrackTime("A")), 30.0);
  EXPECT_DOUBLE_EQ(Seconds(tracker.EndTrackTime("B")), 15.0);
  EXPECT_TRUE(ExpectLog("PlaytimeTracker: Full - 60 Pause - 30 Fixed - 30 "));
}

TEST_F(PlaytimeTrackerTest, ARunningPauseIsNotSubtractedWhenTheKeyEnds) {
  tracker.StartTrackTime("A");
  Wait(10);
  tracker.HandleApplicationFocused(false);
  Wait(20);
  // The pause hasn't been closed by a focus gain, so its 20 seconds count as play.
  EXPECT_DOUBLE_EQ(Seconds(tracker.EndTrackTime("A")), 30.0);
}

TEST_F(PlaytimeTrackerTest, AKeyStartedDuringAPauseGetsTheWholePause) {
  tracker.HandleApplicationFocused(false);
  Wait(10);
  tracker.StartTrackTime("A");
  Wait(20);
  tracker.HandleApplicationFocused(true);
  Wait(40);
  // A ran 20 + 40 = 60 seconds. The whole pause of 10 + 20 is taken off, though its first 10
  // seconds came before the start.
  EXPECT_DOUBLE_EQ(Seconds(tracker.EndTrackTime("A")), 30.0);
}

TEST_F(PlaytimeTrackerTest, FocusWithoutALossAndUnknownKeysChangeNothing) {
  tracker.StartTrackTime("A");
  Wait(10);
  tracker.HandleApplicationFocused(true);
  EXPECT_DOUBLE_EQ(Seconds(tracker.GetDuration("A")), 10.0);
  EXPECT_DOUBLE_EQ(Seconds(tracker.EndTrackTime("never")), 0.0);
  // Ended keys measure zero; a restart of a key forgets its pauses.
  EXPECT_DOUBLE_EQ(Seconds(tracker.EndTrackTime("A")), 10.0);
  EXPECT_DOUBLE_EQ(Seconds(tracker.GetDuration("A")), 0.0);
  tracker.StartTrackTime("A");
  tracker.HandleApplicationFocused(false);
  Wait(5);
  tracker.HandleApplicationFocused(true);
  tracker.StartTrackTime("A");
  Wait(3);
  // Had the 5 seconds of pause been kept, the result would be 3 - 5 = -2.
  EXPECT_DOUBLE_EQ(Seconds(tracker.EndTrackTime("A")), 3.0);
}

}  // namespace
}  // namespace Brisola::Analytics
