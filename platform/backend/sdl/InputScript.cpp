/*
 * Turns script text into timed events and waits, then plays them into a scripted pointer one
 * segment at a time. Parse expands taps and drags into single pointer events and stamps them with
 * a segment number that goes up at each wait line. The player queues segment 0 when it is built.
 * After that, Logged marks the waits whose text has come by, and Advance opens the next segment
 * with the current frame's time as its zero. Those two may run on different threads, so the mutex
 * guards the progress they share.
 */
#include "platform/backend/sdl/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include "base/Errors.h"
#include "base/File.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace Platform::Sdl {

namespace {

constexpr float kMovesPerSecond = 60.0f;

// One script line split into words. The views point into the text given to Parse, so a Line must
// not outlive that call.
struct Line {
  std::string_view source;
  int number;
  std::vector<std::string_view> words;

  [[noreturn]] void Fail(const std::string& what) const {
    throw Base::FormatException(std::string(source) + ":" + std::to_string(number) + ": " + what);
  }

  // Callers check the word count first, as words[index] is not range-checked. The whole word has
  // to be consumed, so "12px" fails at the p. The finite test is needed because from_chars also
  // accepts "inf" and "nan".
  float Number(std::size_t index, const char* what) const {
    const std::string_view word = words[index];
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
      Fail("the " + std::string(what) + " '" + std::string(word) + "' is not a number");
    return value;
  }

  void Expect(std::size_t count, const char* form) const {
    if (words.size() != count) Fail(std::string("expected '") + form + "'");
  }
};

// Splits at whitespace without copying: the words are views into text, and the wait branch of
// Parse relies on that to find where its text starts. The casts matter because isspace is
// undefined for negative char values.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
  using Kind = InputScriptEvent::Kind;
  InputScript script;
  auto& events = script.events_;
  int segment = 0;
  int number = 0;
  std::size_t start = 0;
  // The bound is inclusive so that a last line without a newline is still read. At the end of the
  // text, start becomes size + 1 and the loop stops.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view content = text.substr(start, end - start);
    start = end + 1;
    ++number;
    // Comments are cut before the words are split, so neither a wait's text nor a file name can
    // contain '#'.
    if (const std::size_t hash = content.find('#'); hash != std::string_view::npos)
      content = content.substr(0, hash);
    Line line{source, number, Words(content)};
    if (line.words.empty()) continue;
    if (line.words.size() < 2) line.Fail("expected '<time> <event> ...'");
    const float time = line.Number(0, "time");
    if (time < 0) line.Fail("the time must not be negative");
    const std::string_view word = line.words[1];
    auto point = [&](std::size_t at) {
      return Vector2{line.Number(at, "x"), line.Number(at + 1, "y")};
    };
    // Reads number and segment by reference, so an event gets the values of the line being parsed.
    // Positions stay top-left here; QueueInto flips them.
    auto add = [&](Kind kind, float at, Vector2 position, KeyCode key = KeyCode::None,
                   std::filesystem::path file = {}) {
      events.push_back({at, kind, position, key, number, std::move(file), segment});
    };
    if (word == "tap") {
      line.Expect(4, "<time> tap <x> <y>");
      add(Kind::Down, time, point(2));
      add(Kind::Up, time, point(2));
    } else if (word == "down" || word == "move" || word == "up") {
      line.Expect(4, word == "down"   ? "<time> down <x> <y>"
                     : word == "move" ? "<time> move <x> <y>"
                                      : "<time> up <x> <y>");
      add(word == "down" ? Kind::Down : word == "move" ? Kind::Move : Kind::Up, time, point(2));
    } else if (word == "drag") {
      line.Expect(7, "<time> drag <x0> <y0> <x1> <y1> <duration>");
      const Vector2 from = point(2), to = point(4);
      const float duration = line.Number(6, "duration");
      if (duration < 0) line.Fail("the duration must not be negative");
      add(Kind::Down, time, from);
      // A drag of 0.5 s gives 30 moves. A duration of 0 would give none, so max keeps one move,
      // which lands on the end point at the press time.
      const int steps = std::max(1, static_cast<int>(std::ceil(duration * kMovesPerSecond)));
      for (int k = 1; k <= steps; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(steps);
        add(Kind::Move, time + duration * f, from + (to - from) * f);
      }
      add(Kind::Up, time + duration, to);
    } else if (word == "key") {
      line.Expect(3, "<time> key escape");
      if (line.words[2] != "escape")
        line.Fail("unknown key '" + std::string(line.words[2]) + "' (known: escape)");
      add(Kind::Key, time, {}, KeyCode::Escape);
    } else if (word == "screenshot") {
      line.Expect(3, "<time> screenshot <file>");
      // The file name is a single word; a name with a space makes four words and fails the count
      // above.
      add(Kind::Screenshot, time, {}, KeyCode::None, std::string(line.words[2]));
    } else if (word == "quit") {
      line.Expect(2, "<time> quit");
      add(Kind::Quit, time, {});
    } else if (word == "wait" || word == "seen") {
      // words[2] lies inside content, so the distance between their data pointers is the offset
      // where the text begins.
      if (line.words.size() < 3) line.Fail("expected '<time> " + std::string(word) + " <text>'");
      // The text is the rest of the line as written, inner spaces and all.
      std::string_view text =
          content.substr(static_cast<std::size_t>(line.words[2].data() - content.data()));
      while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
      script.waits_.push_back({time, std::string(text), number, word == "seen"});
      // Lines below this one belong to the segment the wait opens, so wait k is followed by
      // segment k + 1.
      ++segment;
    } else {
      line.Fail("unknown event '" + std::string(word) +
                "' (tap, down, move, up, drag, key, screenshot, wait, seen, quit)");
    }
  }
  // Overlapping drags and lines written out of order need sorting, but it has to be stable: a
  // tap's press and release share one time, as do a drag's last move and its release, and swapping
  // them would release too early.
  std::stable_sort(events.begin(), events.end(),
                   [](const InputScriptEvent& a, const InputScriptEvent& b) {
                     return a.segment != b.segment ? a.segment < b.segment : a.time < b.time;
                   });
  return script;
}

// Only the file's name goes into error messages, as in "taps.txt:3: ...", not its folder.
InputScript InputScript::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = Base::File::ReadAllText(file);
  if (!text) throw Base::IOException("Cannot read the input script " + file.string() + ".");
  return Parse(*text, file.filename().string());
}

std::vector<InputScriptEvent> InputScript::Screenshots() const {
  std::vector<InputScriptEvent> shots;
  std::copy_if(events_.begin(), events_.end(), std::back_inserter(shots),
               [](const InputScriptEvent& event) {
                 return event.kind == InputScriptEvent::Kind::Screenshot;
               });
  return shots;
}

void InputScript::QueueInto(ScriptedPointerInput& input, int screenHeight, int segment,
                            float offset) const {
  const float height = static_cast<float>(screenHeight);
  for (const InputScriptEvent& event : events_) {
    if (event.segment != segment) continue;
    // On a screen 720 high, a script y of 100 becomes 620 from the bottom.
    const Vector2 at{event.position.x, height - event.position.y};
    const float time = event.time + offset;
    switch (event.kind) {
      case InputScriptEvent::Kind::Down:
        input.Press(at, -1, time);
        break;
      case InputScriptEvent::Kind::Move:
        input.MoveTo(at, -1, time);
        break;
      case InputScriptEvent::Kind::Up:
        input.Release(at, -1, time);
        break;
      case InputScriptEvent::Kind::Key:
        input.PressKey(event.key, time);
        break;
      case InputScriptEvent::Kind::Screenshot:
      case InputScriptEvent::Kind::Quit:
        break;
    }
  }
}

InputScriptPlayer::InputScriptPlayer(InputScript script,
                                     std::shared_ptr<ScriptedPointerInput> input, int screenHeight)
    : script_(std::move(script)), input_(std::move(input)), screenHeight_(screenHeight) {
  // Reads script_, not the parameter, which has been moved from by now. Screenshots and quits are
  // kept apart because QueueInto skips them and Advance has to act on them itself.
  std::copy_if(script_.Events().begin(), script_.Events().end(), std::back_inserter(shots_),
               [](const InputScriptEvent& event) {
                 return event.kind == InputScriptEvent::Kind::Screenshot ||
                        event.kind == InputScriptEvent::Kind::Quit;
               });
  heard_.assign(script_.Waits().size(), false);
  script_.QueueInto(*input_, screenHeight_);
}

// Tests a message in two ways: against each "seen" text not yet heard, and against the one "wait"
// that is next in order.
void InputScriptPlayer::Logged(std::string_view message) {
  std::lock_guard lock(mutex_);
  const auto& waits = script_.Waits();
  for (std::size_t i = 0; i < waits.size(); ++i)
    if (waits[i].anyTime && !heard_[i] && message.find(waits[i].text) != std::string_view::npos)
      heard_[i] = true;
  while (nextInOrder_ < waits.size() && waits[nextInOrder_].anyTime) ++nextInOrder_;
  // A message can satisfy only one ordered wait. With the waits "menu" and "ready", the message
  // "menu ready" marks the first, and "ready" still needs a later message.
  if (nextInOrder_ < waits.size() &&
      message.find(waits[nextInOrder_].text) != std::string_view::npos) {
    heard_[nextInOrder_] = true;
    ++nextInOrder_;
  }
}

bool InputScriptPlayer::Advance(float now,
                                const std::function<void(const InputScriptEvent&)>& shoot) {
  {
    std::lock_guard lock(mutex_);
    const auto& waits = script_.Waits();
    const std::size_t next = static_cast<std::size_t>(segment_);
    // A wait ends when its text has been heard and its own time has passed. With the anchor at 2
    // and a wait time of 1, it cannot end before 3, even if the text came earlier. The small
    // tolerance absorbs float rounding.
    if (next < waits.size() && heard_[next] && now + 1e-6f >= anchor_ + waits[next].time) {
      ++segment_;
      anchor_ = now;
      script_.QueueInto(*input_, screenHeight_, segment_, anchor_);
    }
  }
  // Runs after the lock is released: the mutex is not recursive, so a message logged from within
  // shoot could otherwise deadlock in Logged.
  for (; nextShot_ < shots_.size() && shots_[nextShot_].segment == segment_ &&
         anchor_ + shots_[nextShot_].time <= now + 1e-6f;
       ++nextShot_) {
    // nextShot_ stays on the quit, so a further call reports it again and Unfinished stops there.
    if (shots_[nextShot_].kind == InputScriptEvent::Kind::Quit) return true;
    shoot(shots_[nextShot_]);
  }
  return false;
}

std::vector<std::string> InputScriptPlayer::Unfinished() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  const auto& waits = script_.Waits();
  // Only the wait that is holding the script up is named, not the ones behind it.
  if (static_cast<std::size_t>(segment_) < waits.size()) {
    const InputScriptWait& wait = waits[static_cast<std::size_t>(segment_)];
    lines.push_back("the run ended while the script waited for '" + wait.text + "' (line " +
                    std::to_string(wait.line) + ")");
  }
  for (std::size_t at = nextShot_; at < shots_.size(); ++at) {
    const InputScriptEvent& missed = shots_[at];
    // Screenshots that sort after a quit were never going to be taken, so they are not reported.
    if (missed.kind == InputScriptEvent::Kind::Quit) break;
    std::ostringstream line;
    line << "the run ended before the script's screenshot at " << missed.time << " s ("
         << missed.file.string() << ", line " << missed.line << ")";
    lines.push_back(line.str());
  }
  return lines;
}

}  // namespace Platform::Sdl
