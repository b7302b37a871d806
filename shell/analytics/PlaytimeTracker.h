#pragma once
// How long something was really played: wall-clock time from start to end minus the time the app
// spent without focus meanwhile, per key (a game's track name). The focus changes come from the
// engine event proxy. A pause still running when a key ends is not subtracted; a key started
// during a pause gets the whole pause added when focus returns. Times are UTC (Base::Clock).
// Main thread only.

#include <map>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/TimeSpan.h"

namespace Brisola::Analytics {

class PlaytimeTracker {
 public:
  // Follows the proxy's focus changes when one is registered.
  PlaytimeTracker();
  ~PlaytimeTracker();
  PlaytimeTracker(const PlaytimeTracker&) = delete;
  PlaytimeTracker& operator=(const PlaytimeTracker&) = delete;

  // Starts the key afresh.
  void StartTrackTime(const std::string& key);
  // Zero for a key not running.
  Base::TimeSpan GetDuration(const std::string& key) const;
  // GetDuration, then the key stops.
  Base::TimeSpan EndTrackTime(const std::string& key);
  void HandleApplicationFocused(bool hasFocus);

 private:
  void AddPausesDurations();

  std::map<std::string, Base::DateTime> _trackStartTime;
  std::map<std::string, Base::TimeSpan> _trackPauseTime;
  std::optional<Base::DateTime> _pauseStartTime;
  Base::Subscription focus_;
};

}  // namespace Brisola::Analytics
