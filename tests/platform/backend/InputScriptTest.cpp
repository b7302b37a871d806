/*
 * Checks timed input scripts from their text to a click on a real button. Parsing turns lines into
 * events sorted by time within segments, where a segment begins after a wait or seen line. The
 * player is told of logged lines and advanced to a time; it then hands over the due screenshots,
 * reports a quit, and queues a segment's pointer input once that segment has begun. The last tests
 * skip the player: they queue a script straight into the pointer input, install it in the backend
 * and step the engine, so layout, hit test and click handling take part.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <utility>

#include "app/SamplerLogger.h"
#include "base/Errors.h"
#include "platform/backend/sdl/InputScript.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Image.h"
#include "tests/platform/backend/BackendTest.h"

namespace Platform::Testing {
namespace {

using Sdl::InputScript;
using Sdl::InputScriptEvent;
using Kind = InputScriptEvent::Kind;

TEST(InputScript, ReadsEveryEventKind) {
  const InputScript script = InputScript::Parse(
      "# a comment line\n"
      "0.5 tap 10 20\n"
      "\n"
      "1 down 1 2   # trailing comment\r\n"
      "1.25 move 3 4\n"
      "1.5 up 5 6\n"
      "2 key escape\n");
  const std::vector<InputScriptEvent>& events = script.Events();
  ASSERT_EQ(events.size(), 6u);
  const Kind kinds[] = {Kind::Down, Kind::Up, Kind::Down, Kind::Move, Kind::Up, Kind::Key};
  const float times[] = {0.5f, 0.5f, 1.0f, 1.25f, 1.5f, 2.0f};
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, kinds[i]) << i;
    EXPECT_FLOAT_EQ(events[i].time, times[i]) << i;
  }
  EXPECT_EQ(events[0].position, Vector2(10, 20));
  EXPECT_EQ(events[3].position, Vector2(3, 4));
  EXPECT_EQ(events[3].line, 5);
  EXPECT_EQ(events[5].key, KeyCode::Escape);
  EXPECT_FLOAT_EQ(script.Duration(), 2.0f);
}

// The drag lasts 0.5 s, which gives 30 moves of 1/60 s after the down at index 0. Index 15 is thus
// at 15/60 = 0.25 s and halfway, at (30, 15). The last move and the up share the time 0.5, and the
// up must stay behind.
TEST(InputScript, DragMovesInAStraightLineAndEventsRunInTimeOrder) {
  const InputScript script = InputScript::Parse("1 tap 0 0\n0 drag 0 0 60 30 0.5\n");
  const auto& events = script.Events();
  ASSERT_EQ(events.size(), 1u + 30u + 1u + 2u);  // down, a move every 1/60 s, up, the tap
  EXPECT_EQ(events.front().kind, Kind::Down);
  EXPECT_EQ(events[15].kind, Kind::Move);
  EXPECT_NEAR(events[15].position.x, 30.0f, 1e-4f);
  EXPECT_NEAR(events[15].position.y, 15.0f, 1e-4f);
  EXPECT_FLOAT_EQ(events[15].time, 0.25f);
  EXPECT_EQ(events[31].kind, Kind::Up);
  EXPECT_EQ(events[31].position, Vector2(60, 30));
  EXPECT_FLOAT_EQ(events[31].time, 0.5f);
  EXPECT_EQ(events[32].line, 1);  // the tap, though written first
}

struct BadLine {
  const char* text;
  const char* message;
};

class InputScriptErrors : public ::testing::TestWithParam<BadLine> {};

// The messages are compared in full, including the name passed to Parse and the line number, so
// rewording an error means changing the table. A parse that succeeds reaches FAIL().
TEST_P(InputScriptErrors, NameTheLine) {
  try {
    InputScript::Parse(GetParam().text, "taps.txt");
    FAIL() << "parsed";
  } catch (const Base::FormatException& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
}

// The cases cover unknown words, bad numbers, negative times and wrong argument counts. The word
// 'nan' is refused although C's number parsing accepts it, and a comment is removed before the
// arguments are counted, so a wait followed by nothing but a comment has no text.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptErrors,
    ::testing::Values(
        BadLine{"0 tap 1 1\n0.5 jump 1 1\n",
                "taps.txt:2: unknown event 'jump' (tap, down, move, up, drag, key, "
                "screenshot, wait, seen, quit)"},
        BadLine{"tap 1 1", "taps.txt:1: the time 'tap' is not a number"},
        BadLine{"0 tap 1", "taps.txt:1: expected '<time> tap <x> <y>'"},
        BadLine{"0 up 1 2 3", "taps.txt:1: expected '<time> up <x> <y>'"},
        BadLine{"\n\n0 tap 1 y", "taps.txt:3: the y 'y' is not a number"},
        BadLine{"0 tap nan 1", "taps.txt:1: the x 'nan' is not a number"},
        BadLine{"-1 tap 1 1", "taps.txt:1: the time must not be negative"},
        BadLine{"0 drag 0 0 1 1 -2", "taps.txt:1: the duration must not be negative"},
        BadLine{"0 drag 0 0 1 1",
                "taps.txt:1: expected '<time> drag <x0> <y0> <x1> <y1> <duration>'"},
        BadLine{"0 key enter", "taps.txt:1: unknown key 'enter' (known: escape)"},
        BadLine{"0 screenshot", "taps.txt:1: expected '<time> screenshot <file>'"},
        BadLine{"0 screenshot a.png b.png", "taps.txt:1: expected '<time> screenshot <file>'"},
        BadLine{"0 wait  # nothing to wait for", "taps.txt:1: expected '<time> wait <text>'"},
        BadLine{"0 seen", "taps.txt:1: expected '<time> seen <text>'"},
        BadLine{"9 quit now", "taps.txt:1: expected '<time> quit'"},
        BadLine{"3", "taps.txt:1: expected '<time> <event> ...'"}));

TEST(InputScript, ScreenshotsKeepTheirPlaceInTimeAndAreNotInput) {
  const InputScript script =
      InputScript::Parse("2 screenshot shots/end.png\n1 tap 5 5\n1 screenshot tap.png # after\n");
  const std::vector<InputScriptEvent> shots = script.Screenshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_FLOAT_EQ(shots[0].time, 1.0f);
  EXPECT_EQ(shots[0].file, "tap.png");
  EXPECT_EQ(shots[0].line, 3);
  EXPECT_FLOAT_EQ(shots[1].time, 2.0f);
  EXPECT_EQ(shots[1].file, "shots/end.png");
  EXPECT_FLOAT_EQ(script.Duration(), 2.0f);
  ScriptedPointerInput input;
  InputScript::Parse("1 screenshot a.png\n").QueueInto(input, 100);
  EXPECT_TRUE(input.Idle());
}

// A wait is kept apart from the events: three taps and the quit make seven. Its text loses the
// blanks at both ends but keeps the double space inside. The times start again at 0 after it, so
// the sorting must not cross a wait, or the tap at 2 s would move behind later segments.
TEST(InputScript, AWaitOpensASegmentWhoseTimesCountFromItsEnd) {
  const InputScript script = InputScript::Parse(
      "2 tap 1 1\n"
      "1 wait [Menu]  Queue completed  \n"
      "0.5 tap 2 2\n"
      "0 tap 3 3\n"
      "0.2 wait ready\n"
      "4 quit\n");
  ASSERT_EQ(script.Waits().size(), 2u);
  EXPECT_EQ(script.Waits()[0].text, "[Menu]  Queue completed");
  EXPECT_FLOAT_EQ(script.Waits()[0].time, 1.0f);
  EXPECT_EQ(script.Waits()[0].line, 2);
  EXPECT_EQ(script.Waits()[1].text, "ready");
  const auto& events = script.Events();
  ASSERT_EQ(events.size(), 7u);
  // Sorted within their segments only: the tap at 2 stays before the segment that follows.
  const int segments[] = {0, 0, 1, 1, 1, 1, 2};
  const float times[] = {2.0f, 2.0f, 0.0f, 0.0f, 0.5f, 0.5f, 4.0f};
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].segment, segments[i]) << i;
    EXPECT_FLOAT_EQ(events[i].time, times[i]) << i;
  }
  EXPECT_EQ(events[2].position, Vector2(3, 3));
  EXPECT_EQ(events.back().kind, Kind::Quit);
}

class InputScriptPlayerTest : public ::testing::Test {
 protected:
  // The input is shared with the player, so a test can see through Idle() what has been queued so
  // far. The player is held in an optional because it can be built only once the script's text is
  // known.
  void Play(const char* text) {
    input_ = std::make_shared<ScriptedPointerInput>();
    player_.emplace(InputScript::Parse(text), input_, 100);
  }
  // Advances to `now`; the files shot, and whether the quit came.
  std::pair<std::vector<std::string>, bool> At(float now) {
    std::vector<std::string> shot;
    const bool quit = player_->Advance(
        now, [&shot](const InputScriptEvent& event) { shot.push_back(event.file.string()); });
    return {shot, quit};
  }

  std::shared_ptr<ScriptedPointerInput> input_;
  std::optional<Sdl::InputScriptPlayer> player_;
};

// The wait needs both its time and its text, and the text may be any part of a logged line. It
// ends in the frame at 6.0, from which the next segment counts: the screenshot at 1 s is due at
// 7.0 and the quit at 2 s is due at 8.0.
TEST_F(InputScriptPlayerTest, ASegmentStartsAtTheFirstFrameAfterItsTextAndTime) {
  Play("0.5 screenshot before.png\n1 wait menu ready\n0.5 tap 2 2\n1 screenshot a.png\n2 quit\n");
  EXPECT_TRUE(input_->Idle());  // the later segment's tap is not queued yet
  EXPECT_EQ(At(0.5f).first, std::vector<std::string>{"before.png"});
  EXPECT_EQ(At(5.0f), std::make_pair(std::vector<std::string>{}, false));
  player_->Logged("[Menu] not yet");
  EXPECT_EQ(At(5.5f), std::make_pair(std::vector<std::string>{}, false));
  EXPECT_TRUE(input_->Idle());
  player_->Logged("[Menu] menu ready now");
  EXPECT_EQ(At(6.0f), std::make_pair(std::vector<std::string>{}, false));
  EXPECT_FALSE(input_->Idle());
  EXPECT_TRUE(At(6.9f).first.empty());
  EXPECT_EQ(At(7.0f).first, std::vector<std::string>{"a.png"});
  EXPECT_FALSE(At(7.9f).second);
  EXPECT_TRUE(At(8.0f).second);
  EXPECT_TRUE(player_->Unfinished().empty());
}

// The word 'second' is logged before the first wait has found its text, so it is not kept for the
// second wait, which is still open at 5.0. Logged again, it ends that wait, and the screenshot at
// 0 s is due in the same frame. Unfinished() names the open wait first, then the events behind it.
TEST_F(InputScriptPlayerTest, ATextLoggedBeforeTheWaitsTimeCountsOnlyForTheNextWait) {
  Play("1 wait first\n1 wait second\n0 screenshot end.png\n");
  player_->Logged("second");  // not yet its turn
  player_->Logged("the first one");
  At(0.9f);
  EXPECT_EQ(player_->Unfinished().front(),
            "the run ended while the script waited for 'first' (line 1)");
  At(1.0f);  // the first wait is over: the second waits from here
  At(5.0f);
  const std::vector<std::string> unfinished = player_->Unfinished();
  ASSERT_EQ(unfinished.size(), 2u);
  EXPECT_EQ(unfinished[0], "the run ended while the script waited for 'second' (line 2)");
  EXPECT_EQ(unfinished[1], "the run ended before the script's screenshot at 0 s (end.png, line 3)");
  player_->Logged("second");
  EXPECT_EQ(At(5.0f).first, std::vector<std::string>{"end.png"});
}

// Here the second text comes after the first wait's text, though before that wait's time is up,
// and so it does count. A player that began to listen for the second text only at 1.0 would never
// take the screenshot.
TEST_F(InputScriptPlayerTest, ATextLoggedWhileTheWaitBeforeRunsOutItsTimeIsNotLost) {
  // Both texts come in the same frame, before the first wait's time is up.
  Play("1 wait first\n0 wait second\n0 screenshot end.png\n");
  player_->Logged("the first one");
  player_->Logged("then the second");
  At(0.5f);
  At(1.0f);
  EXPECT_EQ(At(1.1f).first, std::vector<std::string>{"end.png"});
  EXPECT_TRUE(player_->Unfinished().empty());
}

TEST_F(InputScriptPlayerTest, ASeenTextCountsWhenItCameBeforeTheWaitsAboveIt) {
  // The download ends before the menu shows; the menu's wait still comes first.
  Play("0 wait menu shown\n0 seen download done\n0 wait level loaded\n0 screenshot end.png\n");
  player_->Logged("download done");
  player_->Logged("menu shown");
  At(0.1f);
  At(0.2f);
  EXPECT_EQ(player_->Unfinished().front(),
            "the run ended while the script waited for 'level loaded' (line 3)");
  player_->Logged("level loaded");
  EXPECT_EQ(At(0.3f).first, std::vector<std::string>{"end.png"});
}

TEST(InputScript, MissingFileIsAnIoError) {
  EXPECT_THROW(InputScript::Load("/nonexistent/taps.txt"), Base::IOException);
}

class ScriptedTapTest : public BackendTest {
 protected:
  // A 100 x 60 button at the screen's centre whose click the logger counts.
  Ref<App::SamplerLogger> MakeButton() {
    // A click needs the whole chain: an event system with an input module, a raycaster on the
    // canvas, and an image for the ray to hit. The logger is added before the button because the
    // click listener refers to it, naming its method by a string.
    CreateWith<EventSystem>("EventSystem")->GameObject()->AddComponent<StandaloneInputModule>();
    Ref<Canvas> canvas = MakeCanvas();
    canvas->GameObject()->AddComponent<GraphicRaycaster>();
    Ref<GameObject> button = MakeRect("Button", canvas->Transform(), {100, 60})->GameObject();
    button->AddComponent<Image>();
    Ref<App::SamplerLogger> logger = button->AddComponent<App::SamplerLogger>();
    button->AddComponent<Button>()->OnClick().AddPersistentCall(logger, "LogButtonClick",
                                                                PersistentListenerMode::Void);
    return logger;
  }

  void Play(const std::string& text) {
    auto scripted = std::make_shared<ScriptedPointerInput>();
    // Script positions count from the top left while the screen's count from the bottom, so the
    // height is needed to turn them over: with 240 rows, y 110 becomes 130.
    InputScript::Parse(text).QueueInto(*scripted, Backend().Height());
    Backend().Input().SetScript(scripted);
  }
};

TEST_F(ScriptedTapTest, TapOnTheButtonClicksIt) {
  Ref<App::SamplerLogger> logger = MakeButton();
  Play("0.1 tap 160 110\n");  // from the top-left: the button spans x 110..210, y 90..150
  StepSeconds(0.5f);
  EXPECT_EQ(logger->Clicks(), 1);
  EXPECT_TRUE(ExpectLog("Sampler button clicked"));
}

// One tap passes above the button and one to its left. The script must still be installed after
// its last event has run.
TEST_F(ScriptedTapTest, TapBesideTheButtonAndEscapeDoNotClickIt) {
  Ref<App::SamplerLogger> logger = MakeButton();
  Play("0.1 tap 160 30\n0.2 tap 20 120\n0.3 key escape\n");
  StepSeconds(0.5f);
  EXPECT_EQ(logger->Clicks(), 0);
  EXPECT_TRUE(Backend().Input().Script());
}

// The press lands on the button but the release at x 300 is beyond its right edge at 210. The drag
// ends at 0.3 s, so the 0.5 s of stepping include the release.
TEST_F(ScriptedTapTest, DragOffTheButtonDoesNotClickIt) {
  Ref<App::SamplerLogger> logger = MakeButton();
  Play("0.1 drag 160 120 300 120 0.2\n");
  StepSeconds(0.5f);
  EXPECT_EQ(logger->Clicks(), 0);
}

}  // namespace
}  // namespace Platform::Testing
