// A paced off-screen run never lets the game's time pass faster than the wall clock's.
#include "app/Pacing.h"

#include <gtest/gtest.h>

#include <chrono>

namespace App {
namespace {

using Clock = Pacing::Clock;
using std::chrono::milliseconds;

TEST(Pacing, AFrameWaitsForItsTimeAndALagIsNotMadeUpInABurst) {
  const Clock::time_point start{};
  Pacing pacing(start);
  struct Step {
    double simulated;  // the frame's game time, seconds
    milliseconds now;  // the wall clock when it asks, since the start
    milliseconds due;  // when it may run
  };
  const Step steps[] = {
      {0.0, milliseconds(0), milliseconds(0)},
      {0.5, milliseconds(100), milliseconds(500)},    // early: it waits
      {1.0, milliseconds(3000), milliseconds(3000)},  // a slow frame: 2 s behind, runs at once
      {1.5, milliseconds(3010), milliseconds(3500)},  // and the next waits its whole step again
      {2.0, milliseconds(3600), milliseconds(4000)},
  };
  for (const Step& step : steps)
    EXPECT_EQ(pacing.Due(step.simulated, start + step.now), start + step.due)
        << "game time " << step.simulated;
}

}  // namespace
}  // namespace App
