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
//
// <t> is seconds of unscaled time from the start; coordinates are screen pixels from the
// top-left, as in a screenshot. '#' starts a comment; blank lines are skipped. The pointer is
// the left mouse button (the primary pointer). Events run in time order; at equal times, in
// the order of the lines.

#include <filesystem>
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
  enum class Kind { Down, Move, Up, Key, Screenshot };
  float time = 0;
  Kind kind = Kind::Down;
  Vector2 position;  // from the top-left
  KeyCode key = KeyCode::None;
  int line = 0;
  std::filesystem::path file;  // Screenshot
};

class InputScript {
 public:
  // Base::FormatException "<source>:<line>: <what>" for a line that is not one of the above
  // (unknown word, missing or extra values, a number that is not finite, a negative time or
  // duration).
  static InputScript Parse(std::string_view text, std::string_view source = "script");
  // Base::IOException when the file cannot be read; FormatException as Parse.
  static InputScript Load(const std::filesystem::path& file);

  // Taps and drags expanded, in time order.
  const std::vector<InputScriptEvent>& Events() const noexcept { return events_; }
  // The time of the last event (0 when there is none).
  float Duration() const noexcept { return events_.empty() ? 0.0f : events_.back().time; }

  // The Screenshot events, in time order.
  std::vector<InputScriptEvent> Screenshots() const;

  // Queues every event but the screenshots into `input` for a screen `screenHeight` pixels high (y
  // turned to the engine's bottom-left origin).
  void QueueInto(ScriptedPointerInput& input, int screenHeight) const;

 private:
  std::vector<InputScriptEvent> events_;
};

}  // namespace Platform::Sdl
