#pragma once
// Timed taps, drags and keys for a run without hands (the app's --script). One event a line:
//
//   <t> tap <x> <y>                       press and release at (x, y)
//   <t> down <x> <y>                      press
//   <t> move <x> <y>                      move the pressed pointer
//   <t> up <x> <y>                        release
//   <t> drag <x0> <y0> <x1> <y1> <d>      press at (x0, y0), move there in a straight line over
//                                         d seconds (a move every 1/60 s), release at (x1, y1)
//   <t> key escape                        the back key, pressed and released
//   <t> screenshot <file>                 the frame at t saved as a PNG (the run does it; the
//                                         file is relative to the working folder)
//   <t> wait <text>                       from t on, wait until a log message holding <text>
//                                         (the rest of the line) has been logged after the text
//                                         of the wait before it; the lines after it count their
//                                         times from the frame that ends the wait
//   <t> seen <text>                       a wait that a message logged at any time of the run
//                                         ends, also one logged before the waits above it (a
//                                         download that may end before the menu shows)
//   <t> quit                              the run ends at t, as when its time is up
//
// <t> is seconds of unscaled time from the start, or from the end of the last wait above the
// line; coordinates are screen pixels from the top-left, as in a screenshot. '#' starts a
// comment; blank lines are skipped. The pointer is the left mouse button (the primary pointer).
// Events run in time order; at equal times, in the order of the lines. A wait lets a script
// start its taps when the app is ready (the menu shown, a game's bundles loaded) however long
// the work behind it took.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/KeyCode.h"

namespace Platform {
class ScriptedPointerInput;
}

namespace Platform::Sdl {

struct InputScriptEvent {
  enum class Kind { Down, Move, Up, Key, Screenshot, Quit };
  float time = 0;
  Kind kind = Kind::Down;
  Vector2 position;  // from the top-left
  KeyCode key = KeyCode::None;
  int line = 0;
  std::filesystem::path file;  // Screenshot
  int segment = 0;             // waits above the line; `time` counts from the last one's end
};

struct InputScriptWait {
  float time = 0;  // from the end of the wait before it
  std::string text;
  int line = 0;
  bool anyTime = false;  // "seen": its text may come before the waits above it
};

class InputScript {
 public:
  // Base::FormatException "<source>:<line>: <what>" for a line that is not one of the above
  // (unknown word, missing or extra values, a number that is not finite, a negative time or
  // duration).
  static InputScript Parse(std::string_view text, std::string_view source = "script");
  // Base::IOException when the file cannot be read; FormatException as Parse.
  static InputScript Load(const std::filesystem::path& file);

  // Taps and drags expanded, segment by segment, each in time order.
  const std::vector<InputScriptEvent>& Events() const noexcept { return events_; }
  // The waits in the order of their lines: wait k opens segment k + 1.
  const std::vector<InputScriptWait>& Waits() const noexcept { return waits_; }
  // The time of the last event in its segment (0 when there is none).
  float Duration() const noexcept { return events_.empty() ? 0.0f : events_.back().time; }

  // The Screenshot events, in order.
  std::vector<InputScriptEvent> Screenshots() const;

  // Queues every event of `segment` but the screenshots and quits into `input`, `offset` seconds
  // later than their times, for a screen `screenHeight` pixels high (y turned to the engine's
  // bottom-left origin).
  void QueueInto(ScriptedPointerInput& input, int screenHeight, int segment = 0,
                 float offset = 0) const;

 private:
  std::vector<InputScriptEvent> events_;
  std::vector<InputScriptWait> waits_;
};

// Plays a script into an input over a run: the first segment at once, each next one when its wait
// is over (its text logged, its time reached). Logged may be called from any thread; the rest
// from the frame loop.
class InputScriptPlayer {
 public:
  InputScriptPlayer(InputScript script, std::shared_ptr<ScriptedPointerInput> input,
                    int screenHeight);

  // A message the app logged.
  void Logged(std::string_view message);
  // After a frame, at `now` seconds of unscaled time: ends the wait that is over, if any, and
  // hands each screenshot now due to `shoot`. True once the script's quit is due.
  bool Advance(float now, const std::function<void(const InputScriptEvent&)>& shoot);

  // What the script still waits for, when the run has ended: a line each ("" when it finished).
  std::vector<std::string> Unfinished() const;

 private:
  InputScript script_;
  std::shared_ptr<ScriptedPointerInput> input_;
  int screenHeight_;
  int segment_ = 0;   // the segment playing
  float anchor_ = 0;  // when it started
  std::size_t nextShot_ = 0;
  std::vector<InputScriptEvent> shots_;  // the screenshots and the quit, in order
  mutable std::mutex mutex_;
  // The waits that have heard their text: a "wait" after the text of the "wait" before it (a text
  // logged while that one still runs out its time is not lost), a "seen" at any time.
  std::vector<bool> heard_;
  std::size_t nextInOrder_ = 0;  // the first "wait" still to hear
};

}  // namespace Platform::Sdl
