#pragma once
// An off-screen run steps the game's clock by a fixed amount a frame. A paced run waits for each
// frame so that the game's time never passes faster than the wall clock's, over any stretch: after
// a slow frame it goes on from there instead of making the lag up in a burst of quick frames, in
// which a visit the game counts as six seconds would last one on the wall clock that analytics
// durations and network timeouts read.

#include <chrono>

namespace App {

class Pacing {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Pacing(Clock::time_point start) : origin_(start) {}

  // When the frame that starts at game time `simulated` (seconds) is due: at `now` or later.
  Clock::time_point Due(double simulated, Clock::time_point now) {
    const Clock::time_point due = origin_ + Span(simulated);
    if (due >= now) return due;
    origin_ = now - Span(simulated);
    return now;
  }

 private:
  static Clock::duration Span(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }

  Clock::time_point origin_;
};

}  // namespace App
