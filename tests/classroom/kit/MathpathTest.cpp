// The number path strip on the headless engine with the activity fixture's sound player: strips
// of tiles built in code as the view templates build them (a text tile has a "Label" and a
// "Back" child; a two-object tile a "Selected" and, optionally, a "NotSelected" child).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/ActivityFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace mathpath_test {

using Platform::Color;
using Platform::Ref;
using Platform::Vector3;

// Drives a strip of number tiles through marks, pings, entrance and exit, and compares state and
// looks at chosen moments. Marks change the strip's recorded state at once while the colours fade
// over 0.6 s, so tests query IsHighlighted and IsSelected right after a call and check colours
// after 0.7 s. Sounds are checked by counting the sources that play a clip. Entrance and exit are
// coroutines run on a separate object, which lets a test stop the routine or destroy the strip
// independently.
constexpr Color LabelColor{0.2f, 0.3f, 0.4f, 1.0f};
// Both resting colours differ from the white of a marked tile, so a faded-in mark and a restored
// look cannot be confused.
constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr float Frame = 0.01f;

// Runs the strip's routines from another object, as an activity does.
class StripRunner final : public Platform::MonoBehaviour {
 public:
  StripRunner() = default;
};

class MathpathTest : public ActivityTest {
 protected:
  void SetUp() override {
    // The base goes first, because the clips and the runner below are made with its helpers.
    ActivityTest::SetUp();
    showSound = Phrase("show", 0.3f);
    pingSound = Phrase("ping", 0.3f);
    runner = CreateWith<StripRunner>("Activity");
  }

  // A strip of `count` tiles at scale 2, made inactive and filled before it wakes, as a clone of
  // its template is.
  Ref<Mathpath> MakeStrip(int count, bool twoObject = false, bool withNotSelected = true) {
    auto object = CreateObject("Mathpath");
    object->SetActive(false);
    // A scale other than 1 shows whether the strip returns to its own size after an entrance or
    // exit, or merely to 1.
    object->Transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    auto strip = object->AddComponent<Mathpath>();
    for (int i = 0; i < count; ++i) {
      auto tile = CreateObject(Base::Format("Tile{0}", i), object->Transform());
      if (twoObject) {
        // A two-object tile starts in its unmarked state: "Selected" off and, where it exists,
        // "NotSelected" on.
        CreateObject("Selected", tile->Transform())->SetActive(false);
        if (withNotSelected) CreateObject("NotSelected", tile->Transform());
      } else {
        auto label = CreateWith<Platform::RichTextWorld>("Label", tile->Transform());
        label->SetColor(LabelColor);
        // Labels count from 1 while the strip's indices count from 0, so tile 2 reads "3".
        label->SetText(std::to_string(i + 1));
        CreateWith<Platform::SpriteRenderer>("Back", tile->Transform())->SetColor(Clear);
      }
      strip->_numbers.push_back(tile);
    }
    strip->_isTwoObjectNumber = twoObject;
    strip->_showSound = showSound;
    strip->_pingSound = pingSound;
    // Activation comes last, so the strip wakes with its tiles, colours and sounds already set.
    // The looks it later restores are the ones given above.
    object->SetActive(true);
    return strip;
  }

  // For text tiles; a two-object tile is built without a label or a back.
  static Ref<Platform::RichTextWorld> LabelOf(const Ref<Mathpath>& strip, int i) {
    return strip->_numbers[static_cast<std::size_t>(i)]
        ->GetComponentInChildren<Platform::RichTextWorld>();
  }
  static Ref<Platform::SpriteRenderer> BackOf(const Ref<Mathpath>& strip, int i) {
    return strip->_numbers[static_cast<std::size_t>(i)]
        ->GetComponentInChildren<Platform::SpriteRenderer>();
  }
  static bool ChildShown(const Ref<Mathpath>& strip, int i, const char* name) {
    const auto child = strip->_numbers[static_cast<std::size_t>(i)]->Transform()->Find(name);
    // A missing child counts as not shown, so the same checks serve tiles without "NotSelected".
    // ActiveSelf reads the child's own flag, so the answer does not depend on whether the tile
    // around it is active.
    return child && child->GameObject()->ActiveSelf();
  }
  static bool TileActive(const Ref<Mathpath>& strip, int i) {
    return strip->_numbers[static_cast<std::size_t>(i)]->ActiveSelf();
  }
  // Collects every highlighted index in rising order, so comparing with an exact list also catches
  // marks that should have gone. Selected does the same for selections.
  static std::vector<int> Highlighted(const Ref<Mathpath>& strip) {
    std::vector<int> on;
    for (int i = 0; i < strip->NumbersCount(); ++i)
      if (strip->IsHighlighted(i)) on.push_back(i);
    return on;
  }
  static std::vector<int> Selected(const Ref<Mathpath>& strip) {
    std::vector<int> on;
    for (int i = 0; i < strip->NumbersCount(); ++i)
      if (strip->IsSelected(i)) on.push_back(i);
    return on;
  }
  // Sources playing the clip (looping ones only, when asked).
  static int Playing(const Ref<Platform::AudioClip>& clip, bool loopingOnly = false) {
    // Counting sources, rather than asking whether the clip is heard, exposes a sound that was
    // started twice.
    int playing = 0;
    for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>(true))
      if (source->Clip() == clip && source->IsPlaying() && (!loopingOnly || source->Loop()))
        ++playing;
    return playing;
  }
  // The coroutine belongs to the runner, so it outlives the strip being hidden or destroyed, and
  // runner->StopAllCoroutines can cut it short.
  Platform::Coroutine Run(Platform::Routine routine) {
    return runner->StartCoroutine(std::move(routine));
  }

  Ref<Platform::AudioClip> showSound;
  Ref<Platform::AudioClip> pingSound;
  Ref<StripRunner> runner;
};

using Indices = std::vector<int>;

// ---- creation and marks on text tiles
// -------------------------------------------------------------

TEST_F(MathpathTest, TextTilesKeepTheirColourAndTwoObjectTilesStartHidden) {
  const auto text = MakeStrip(3);
  EXPECT_EQ(text->NumbersCount(), 3);
  EXPECT_EQ(text->InitialScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_TRUE(TileActive(text, 0));
  const auto twoObject = MakeStrip(3, true);
  // Two-object tiles appear when highlighted or brought in by the entrance, so a fresh strip shows
  // none of them.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(TileActive(twoObject, i));
}

// Highlights colour the label and selections colour the back. Tiles 1 and 3 are both selected
// beforehand, since false keeps earlier marks; the combined call must drop both, yet leave the
// highlight on tile 0.
TEST_F(MathpathTest, PingSelectAndHighlightLeavesOneSelectionAndKeepsHighlights) {
  const auto strip = MakeStrip(5);
  strip->Highlight(0, false);
  strip->Select(1, false);
  strip->Select(3, false);
  // Longer than the 0.6 s fades, so the first marks are at rest before the next call.
  StepSeconds(0.7f, Frame);

  strip->PingSelectAndHighlight(2, true);
  EXPECT_EQ(Selected(strip), Indices{2});
  EXPECT_EQ(Highlighted(strip), (Indices{0, 2}));
  EXPECT_EQ(Playing(pingSound), 1);
  StepSeconds(0.3f, Frame);
  // Sampled 0.3 s into the ping, when the tile must be visibly away from its resting scale.
  const Vector3 punched = strip->_numbers[2]->Transform()->LocalScale();
  EXPECT_NE(punched, Vector3(1.0f, 1.0f, 1.0f));
  StepSeconds(0.4f, Frame);
  EXPECT_EQ(BackOf(strip, 2)->Color(), Color::White());
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(BackOf(strip, i)->Color(), Clear) << i;
  EXPECT_EQ(LabelOf(strip, 2)->Color(), Color::White());
  EXPECT_EQ(LabelOf(strip, 0)->Color(), Color::White());
  EXPECT_EQ(LabelOf(strip, 1)->Color(), LabelColor);
  // The comparison is exact: the punch must end on the scale it began from, without a remainder.
  EXPECT_EQ(strip->_numbers[2]->Transform()->LocalScale(), Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(MathpathTest, PingDuringAPingStillEndsOnTheTilesScale) {
  const auto strip = MakeStrip(3);
  // Changed after the strip has woken, so a resting scale of 1 noted on waking would give the
  // wrong end value.
  strip->_numbers[1]->Transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  strip->Ping(1);
  StepSeconds(0.1f, Frame);
  // The tile is mid-punch here and again 0.2 s later. Taking the scale of that moment as the
  // resting one would leave the tile off 1.5 at the end.
  strip->Ping(1);
  StepSeconds(0.2f, Frame);
  strip->PingSelectAndHighlight(1);
  StepSeconds(0.7f, Frame);
  EXPECT_EQ(strip->_numbers[1]->Transform()->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(Playing(pingSound), 0);
}

// An index of -1 names no tile, so nothing is marked or pinged. The clearing flag still works:
// with true the existing marks go, with false they stay.
TEST_F(MathpathTest, NegativeIndexOnlyClearsTheOthers) {
  const auto strip = MakeStrip(4);
  strip->HighlightFromStart(3);
  strip->Select(1);
  StepSeconds(0.7f, Frame);

  strip->Highlight(-1, true);
  EXPECT_EQ(Highlighted(strip), Indices{});
  strip->Select(-1, false);  // keeping the others: nothing changes
  EXPECT_EQ(Selected(strip), Indices{1});
  strip->Select(-1, true);
  EXPECT_EQ(Selected(strip), Indices{});
  strip->Ping(-1);
  EXPECT_EQ(Playing(pingSound), 0);
  // The state was cleared above at once; the colours need their fade before they match the
  // recorded look.
  StepSeconds(0.7f, Frame);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(LabelOf(strip, i)->Color(), LabelColor) << i;
    EXPECT_EQ(BackOf(strip, i)->Color(), Clear) << i;
  }
}

TEST_F(MathpathTest, HighlightFromStartLightsTheCountUpToANumber) {
  struct Case {
    int number;
    Indices lit;
  };
  // The argument is a count, not an index: 3 lights indices 0 to 2, and 0 lights none. Tile 3,
  // highlighted beforehand, stays lit in every case because earlier highlights are kept.
  const Case cases[] = {{0, {3}}, {1, {0, 3}}, {3, {0, 1, 2, 3}}, {5, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const auto strip = MakeStrip(5);
    strip->Highlight(3, false);
    strip->HighlightFromStart(c.number);
    EXPECT_EQ(Highlighted(strip), c.lit);
  }
}

TEST_F(MathpathTest, ResetShowsTheRecordedLookAtOnceEvenDuringATween) {
  const auto strip = MakeStrip(3);
  strip->PingSelectAndHighlight(1);
  StepSeconds(0.3f, Frame);  // half-way through the 0.6 s marks
  EXPECT_NE(LabelOf(strip, 1)->Color(), LabelColor);

  // No frame runs between Reset and the checks, so the look must be set directly rather than
  // faded.
  strip->Reset();
  EXPECT_EQ(LabelOf(strip, 1)->Color(), LabelColor);
  EXPECT_EQ(BackOf(strip, 1)->Color(), Clear);
  EXPECT_EQ(Highlighted(strip), Indices{});
  EXPECT_EQ(Selected(strip), Indices{});
  StepSeconds(0.5f, Frame);  // the cut tweens do not come back
  EXPECT_EQ(LabelOf(strip, 1)->Color(), LabelColor);
  EXPECT_EQ(BackOf(strip, 1)->Color(), Clear);
}

TEST_F(MathpathTest, HighlightOffAndHideAllFadeBackToTheRecordedLook) {
  const auto strip = MakeStrip(3);
  strip->HighlightFromStart(3);
  strip->Select(2);
  StepSeconds(0.7f, Frame);
  // The index leaves the highlighted set in the call itself, while the label is still on its way
  // back 0.3 s later.
  strip->HighlightOff(0);
  EXPECT_EQ(Highlighted(strip), (Indices{1, 2}));
  StepSeconds(0.3f, Frame);
  EXPECT_NE(LabelOf(strip, 0)->Color(), LabelColor);  // still fading
  StepSeconds(0.4f, Frame);
  EXPECT_EQ(LabelOf(strip, 0)->Color(), LabelColor);

  strip->HideAll();
  EXPECT_EQ(Highlighted(strip), Indices{});
  EXPECT_EQ(Selected(strip), Indices{});
  StepSeconds(0.7f, Frame);
  // Tile 2 carried both marks, so its label and its back must both return.
  EXPECT_EQ(LabelOf(strip, 2)->Color(), LabelColor);
  EXPECT_EQ(BackOf(strip, 2)->Color(), Clear);
}

TEST_F(MathpathTest, SetNumberTextIgnoresIndicesOutOfRange) {
  const auto strip = MakeStrip(3);
  // Covers just below the range, just past the end and far outside; the labels must still read 1
  // to 3 afterwards.
  for (int index : {-1, 3, 10}) strip->SetNumberText(index, "x");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LabelOf(strip, i)->Text(), std::to_string(i + 1));
  strip->SetNumberText(2, "7");
  EXPECT_EQ(LabelOf(strip, 2)->Text(), "7");
}

// ---- two-object tiles
// -------------------------------------------------------------------------------

TEST_F(MathpathTest, TwoObjectSelectionShowsNothingWhileHighlightMakesATileAppear) {
  for (const bool withNotSelected : {true, false}) {
    SCOPED_TRACE(withNotSelected ? "with NotSelected" : "Selected only");
    const auto strip = MakeStrip(3, true, withNotSelected);
    // For two-object tiles a selection is state alone: IsSelected reports it, but neither the tile
    // nor its children change.
    strip->Select(1);
    EXPECT_EQ(Selected(strip), Indices{1});
    EXPECT_FALSE(TileActive(strip, 1));
    EXPECT_FALSE(ChildShown(strip, 1, "Selected"));
    EXPECT_EQ(ChildShown(strip, 1, "NotSelected"), withNotSelected);

    // Highlighting activates the tile and swaps its children. Without a "NotSelected" child the
    // swap has just one half, and the last check in the loop expects no error from that.
    strip->Highlight(1);
    EXPECT_TRUE(TileActive(strip, 1));
    EXPECT_TRUE(ChildShown(strip, 1, "Selected"));
    EXPECT_FALSE(ChildShown(strip, 1, "NotSelected"));

    strip->Highlight(2);  // hides the other highlight, the tile stays shown
    EXPECT_TRUE(TileActive(strip, 1));
    EXPECT_FALSE(ChildShown(strip, 1, "Selected"));
    EXPECT_EQ(ChildShown(strip, 1, "NotSelected"), withNotSelected);
    EXPECT_EQ(Highlighted(strip), Indices{2});

    strip->Reset();
    EXPECT_TRUE(TileActive(strip, 2));  // tiles keep their active state
    EXPECT_FALSE(ChildShown(strip, 2, "Selected"));
    EXPECT_TRUE(ExpectNoErrors());
  }
}

// ---- entrance and exit
// -------------------------------------------------------------------------------

TEST_F(MathpathTest, HideRoutineOfTenTilesWaitsOneSecondBeforeItsShrink) {
  // Frames of 1/128 s, which the clock adds up exactly; each wait ends in the first frame past
  // it, so the ten waits take at most a frame each longer than 0.1 s.
  constexpr float dt = 1.0f / 128.0f;
  const auto strip = MakeStrip(10);
  // The routine runs up to its first wait inside this call, so the last tile is gone before any
  // frame has passed.
  const auto exit = Run(strip->HideRoutine());
  EXPECT_FALSE(TileActive(strip, 9));  // the last goes at once
  EXPECT_TRUE(TileActive(strip, 0));
  // A 0.1 s wait is 12.8 of these frames, so it takes 13. Tile 0 goes after nine waits, at frame
  // 117, and the routine is then still in its tenth.
  Step(127, dt);  // 0.992 s
  EXPECT_FALSE(TileActive(strip, 0));
  EXPECT_TRUE(exit.IsRunning());
  EXPECT_EQ(strip->Transform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));

  int frames = 127;
  // The limit of 200 frames keeps a routine that does not finish from hanging the test; 200 / 128
  // s is about 1.56 s, which then fails the upper bound below.
  while (exit.IsRunning() && frames < 200) {
    Step(1, dt);
    ++frames;
  }
  EXPECT_GE(frames * dt, 1.0f);
  EXPECT_LE(frames * dt, 1.0f + 10 * dt);
  // The routine ends as the 0.42 s shrink starts.
  Step(26, dt);
  const float midway = strip->Transform()->LocalScale().x;
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 2.0f);
  EXPECT_TRUE(strip->GameObject()->ActiveSelf());
  // 26 + 28 = 54 frames are about 0.422 s, just past the 0.42 s shrink. The strip must then have
  // switched itself off, although the routine has already ended.
  Step(28, dt);
  EXPECT_EQ(strip->Transform()->LocalScale(), Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_FALSE(strip->GameObject()->ActiveSelf());
}

TEST_F(MathpathTest, ShowRoutineGrowsTheStripAndBringsTilesInOneByOne) {
  // Two-object tiles start inactive, which makes their arrival one after another visible through
  // TileActive.
  const auto strip = MakeStrip(4, true);
  strip->Hide();
  // A mark set while the strip is hidden, to prove that the entrance clears it.
  strip->Highlight(0);
  const auto entrance = Run(strip->ShowRoutine());
  EXPECT_TRUE(strip->GameObject()->ActiveSelf());
  EXPECT_EQ(Highlighted(strip), Indices{});  // Show resets the marks
  EXPECT_EQ(strip->Transform()->LocalScale(), Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_TRUE(TileActive(strip, 0));
  EXPECT_FALSE(TileActive(strip, 1));
  EXPECT_EQ(Playing(showSound, true), 1);
  EXPECT_EQ(Playing(showSound), 2);  // the loop and Show's own play

  // Three tiles are in after 0.25 s and the fourth is still to come.
  StepSeconds(0.25f, Frame);
  EXPECT_TRUE(TileActive(strip, 2));
  EXPECT_FALSE(TileActive(strip, 3));
  StepSeconds(0.2f, Frame);  // 0.45 s: grown, all four in, the loop fading
  EXPECT_EQ(strip->Transform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_TRUE(TileActive(strip, 3));
  EXPECT_FALSE(entrance.IsRunning());
  StepSeconds(0.3f, Frame);
  EXPECT_EQ(Playing(showSound, true), 0);
}

TEST_F(MathpathTest, ShowWhileTheExitShrinksKeepsTheStripShown) {
  const auto strip = MakeStrip(2);
  Run(strip->HideRoutine());
  // Two tiles take about 0.2 s to go, so the shrink has just begun. Left alone it would switch the
  // strip off about 0.37 s after Show, well within the 0.6 s waited below.
  StepSeconds(0.25f, Frame);  // the shrink runs
  strip->Show();
  StepSeconds(0.6f, Frame);
  EXPECT_TRUE(strip->GameObject()->ActiveSelf());
  EXPECT_EQ(strip->Transform()->LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(MathpathTest, EntranceLoopStopsWhenTheStripGoesOrTheRoutineIsStopped) {
  {
    const auto strip = MakeStrip(10);
    Run(strip->ShowRoutine());
    StepSeconds(0.3f, Frame);
    EXPECT_EQ(Playing(showSound, true), 1);
    // The strip goes while its routine is still held by the runner, so the loop has to end
    // although nobody stopped the coroutine.
    Platform::Object::Destroy(strip->GameObject());
    Step(1, Frame);
    EXPECT_EQ(Playing(showSound, true), 0);
  }
  {
    const auto strip = MakeStrip(10);
    Run(strip->ShowRoutine());
    StepSeconds(0.3f, Frame);
    EXPECT_EQ(Playing(showSound, true), 1);
    // The opposite case: the strip lives on and the routine is cut between two tiles, so the loop
    // cannot rely on the routine reaching its end.
    runner->StopAllCoroutines();
    Step(1, Frame);
    EXPECT_EQ(Playing(showSound, true), 0);
  }
}

TEST_F(MathpathTest, TearDownDuringTheEntranceIsSafe) {
  const auto strip = MakeStrip(10);
  // The test returns with the routine suspended and the loop playing, so the fixture's teardown
  // meets both in mid-entrance.
  Run(strip->ShowRoutine());
  StepSeconds(0.3f, Frame);
  EXPECT_EQ(Playing(showSound, true), 1);
}

}  // namespace mathpath_test
}  // namespace Velmoor::App::Classroom::Testing
