// The endless strips (wrapping, re-placing, removal, the moving and stop sounds) and the centred
// row layout (spacing, shrinking, removal).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/kit/WidgetKitFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace layout_groups_tests {

// Builds scrolled strips and a centred row from real objects and checks where the children end up,
// which events are raised and which sounds play. The strip tests get a drum from MakeStrip, push
// its scroller with MoveImmediate and read the outcome from the strip's children and from
// `changes`, which a subscription fills. The row tests add and remove children and compare local
// positions, step and scale with worked values. Child counts are expected to drop within the
// removing call, while the destroyed objects themselves are checked after a Step.
class LoopStripTest : public WidgetKitTest {
 protected:
  // A scroller whose content is a strip of `count` copies of a tile template, `step` apart from
  // `start`, wrapping past `maxDelta`; the strip's position changes are recorded.
  template <class Strip>
  Ref<Strip> MakeStrip(int count, float step, float start, float maxDelta) {
    auto drum = CreateObject("Drum");
    // The drum stays inactive until the fields are set, so both components wake with their
    // scroller, step and limit in place.
    drum->SetActive(false);
    scroll = drum->AddComponent<Scroll2D>();
    scroll->_horizontal = true;
    scroll->_vertical = true;
    auto stripObject = CreateObject("Strip", drum->Transform());
    auto strip = stripObject->AddComponent<Strip>();
    scroll->_content = stripObject->Transform();
    strip->_scroll = scroll;
    strip->_step = step;
    strip->_maxDelta = maxDelta;
    if constexpr (std::is_same_v<Strip, HorizontalLoopLayoutGroup2D>) {
      strip->_startX = start;
    } else {
      strip->_startY = start;
    }
    drum->SetActive(true);
    tile = CreateObject("Tile");
    for (int i = 0; i < count; ++i) strip->AddChild(i, tile);
    // Subscribed after the children are in, so `changes` records what scrolling causes and nothing
    // from the filling.
    strip->OnPositionChanged.Subscribe(
        [this](int index, bool forward) { changes.emplace_back(index, forward); });
    return strip;
  }

  Ref<Scroll2D> scroll;
  Ref<Platform::GameObject> tile;
  std::vector<std::pair<int, bool>> changes;
};

// A child wraps once it is further from the centre than the limit, and it moves by count x step,
// here 10. Child 2 starts at x 2: a shift of 0.5 puts it at 2.5, past 2.4, so its local x becomes
// 2 - 10 = -8. A shift of 0.4 puts it on the limit itself, where it must stay.
TEST_F(LoopStripTest, AChildPastTheLimitWrapsByTheStripsLength) {
  struct Case {
    const char* what;
    float shift;
    int child;
    float localX;
    std::vector<std::pair<int, bool>> events;
  };
  // Ten children of step 1 from x 0 with a limit of 2.4; only the watched child's events count.
  const std::vector<Case> cases = {
      {"2.5 past the positive end", 0.5f, 2, -8.0f, {{2, true}}},
      {"exactly at the limit", 0.4f, 2, 2.0f, {}},
      {"2.5 past the negative end", -2.5f, 0, 10.0f, {{0, false}}},
      {"inside", -2.4f, 0, 0.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    changes.clear();
    auto strip = MakeStrip<HorizontalLoopLayoutGroup2D>(10, 1.0f, 0.0f, 2.4f);
    scroll->MoveImmediate({c.shift, 0, 0});
    EXPECT_FLOAT_EQ(strip->Children()[c.child]->LocalPosition().x, c.localX);
    // Children 3 to 9 start beyond 2.4 and may raise events of their own, so the list is narrowed
    // to the watched child first.
    std::vector<std::pair<int, bool>> watched;
    for (const auto& change : changes)
      if (change.first == c.child) watched.push_back(change);
    EXPECT_EQ(watched, c.events);
    Platform::Object::Destroy(scroll->GameObject());
    // The destruction takes effect in this frame, before the next case builds its drum and
    // overwrites `scroll`.
    Step();
  }
}

TEST_F(LoopStripTest, AFiveTileDrumKeepsItsTilesAroundTheCentreWhileScrollingOn) {
  auto strip = MakeStrip<HorizontalLoopLayoutGroup2D>(5, 1.0f, -2.0f, 2.5f);
  // Scrolling one way for twenty tiles: each tile wraps forward four times, never backwards.
  for (int i = 0; i < 200; ++i) scroll->MoveImmediate({0.1f, 0, 0});
  // The travel is 200 x 0.1 = 20 and the strip is 5 long, so 20 / 5 = 4 wraps for each of 5 tiles.
  EXPECT_EQ(changes.size(), 20u);
  for (const auto& change : changes) EXPECT_TRUE(change.second);
  const float stripX = strip->Transform()->LocalPosition().x;
  for (const auto& child : strip->Children()) {
    // Local x plus the strip's own x is the tile's offset from the centre. The 1e-3 absorbs the
    // rounding of two hundred small additions.
    EXPECT_LE(std::abs(child->LocalPosition().x + stripX), 2.5f + 1e-3f);
  }
  EXPECT_EQ(strip->Transform()->ChildCount(), 5);
}

TEST_F(LoopStripTest, AVerticalStripWrapsAlongY) {
  // The four tiles sit at y -0.75, -0.25, 0.25 and 0.75.
  auto strip = MakeStrip<VerticalLoopLayoutGroup2D>(4, 0.5f, -0.75f, 1.2f);
  EXPECT_EQ(strip->Children()[3]->LocalPosition(), Vector3(0, 0.75f, 0));
  // A sideways move of 5, far more than the limit of 1.2, must not wrap anything, because this
  // strip measures along y.
  scroll->MoveImmediate({5.0f, 0, 0});
  EXPECT_TRUE(changes.empty());
  scroll->MoveImmediate({0, -0.5f, 0});
  // Child 0 went 1.25 below the centre and moved up by 4 x 0.5.
  EXPECT_EQ(strip->Children()[0]->LocalPosition(), Vector3(0, 1.25f, 0));
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}}));
}

// The strip's RemoveChildren takes the count to keep: 7 of 5 changes nothing, and 3 of 5 leaves
// indices 0 to 2. The row's method of the same name takes the number to remove instead.
TEST_F(LoopStripTest, AddingAnExistingIndexPutsItBackAndRemovingDestroysTheTail) {
  auto strip = MakeStrip<HorizontalLoopLayoutGroup2D>(5, 1.0f, -2.0f, 10.0f);
  const auto third = strip->Children()[2];
  third->SetLocalPosition({7, 7, 0});
  // Child 2 belongs at -2 + 2 x 1 = 0. The call must return the object already there, not a new
  // copy, and undo the displacement made above.
  EXPECT_EQ(strip->AddChild(2, tile), third->GameObject());
  EXPECT_EQ(third->LocalPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(strip->ChildrenCount(), 5);

  strip->RemoveChildren(7);
  EXPECT_EQ(strip->ChildrenCount(), 5);
  const auto fourth = strip->Children()[3];
  strip->RemoveChildren(3);
  EXPECT_EQ(strip->ChildrenCount(), 3);
  EXPECT_EQ(strip->Children().size(), 3u);
  Step();
  EXPECT_FALSE(fourth);
  EXPECT_EQ(strip->Transform()->ChildCount(), 3);
  // New children follow the count again.
  EXPECT_EQ(strip->AddChild(3, tile)->Transform()->LocalPosition(), Vector3(1, 0, 0));
  // A negative index yields no object and a log line.
  EXPECT_FALSE(strip->AddChild(-1, tile));
  EXPECT_TRUE(ExpectLog("negative index"));
}

// Repeated moves must keep one voice going rather than stack a new one each frame, hence the exact
// count of 1 in the loop. The stop sound is tied to the scroller's OnEndScroll, not to the moving
// sound falling silent.
TEST_F(LoopStripTest, TheMovingSoundPlaysWhileScrollingAndStopsAfterAQuietInterval) {
  auto strip = MakeStrip<HorizontalLoopLayoutGroup2D>(5, 1.0f, -2.0f, 2.5f);
  const auto moving = SilentSound("Moving", 1.0f, true);
  const auto stop = SilentSound("Stop", 1.0f, false);
  strip->_scrollMoveSound = moving;
  strip->_scrollStopSound = stop;
  for (int frame = 0; frame < 30; ++frame) {
    scroll->MoveImmediate({0.01f, 0, 0});
    Step();
    ASSERT_EQ(Playing(moving), 1) << "frame " << frame;
  }
  // It stops between one and two checker intervals after the last move.
  StepSeconds(0.05f);
  EXPECT_EQ(Playing(moving), 1);
  StepSeconds(0.2f);
  EXPECT_EQ(Playing(moving), 0);
  EXPECT_EQ(Playing(stop), 0);
  // The event is raised by hand, so no drag or glide is needed to reach the end of a scroll.
  scroll->OnEndScroll.Invoke(2);
  EXPECT_EQ(Playing(stop), 1);
}

TEST_F(LoopStripTest, StopSilencesTheStripAtOnce) {
  auto strip = MakeStrip<HorizontalLoopLayoutGroup2D>(5, 1.0f, -2.0f, 2.5f);
  const auto moving = SilentSound("Moving", 1.0f, true);
  strip->_scrollMoveSound = moving;
  scroll->MoveImmediate({0.01f, 0, 0});
  ASSERT_EQ(Playing(moving), 1);
  // No frame runs between Stop and the check, so the silence cannot come from the quiet interval.
  strip->Stop();
  EXPECT_EQ(Playing(moving), 0);
  // The next move starts it again.
  scroll->MoveImmediate({0.01f, 0, 0});
  EXPECT_EQ(Playing(moving), 1);
}

TEST_F(LoopStripTest, ADestroyedStripNoLongerListensToItsScroller) {
  // With a limit of 0.5 and tiles from -2 to 2, a move of 1 would wrap tiles and fill `changes` if
  // the strip still listened.
  auto strip = MakeStrip<HorizontalLoopLayoutGroup2D>(5, 1.0f, -2.0f, 0.5f);
  // Destroys the component alone; the scroller and its content object live on and can still be
  // moved.
  Platform::Object::Destroy(strip);
  Step();
  ASSERT_FALSE(strip);
  scroll->MoveImmediate({1.0f, 0, 0});
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(ExpectNoErrors());
}

// ---- the centred row ----------------------------------------------------------------------------

class RowLayoutTest : public WidgetKitTest {
 protected:
  Ref<HorizontalLayoutGroup2D> MakeRow(float width) {
    auto row = CreateWith<HorizontalLayoutGroup2D>("Row");
    // A row uses the default step of 2 while it fits the width, then width / (children - 1). Below
    // the minimum step of 1 the children also shrink, to step / minimum.
    row->_defaultStep = 2.0f;
    row->_minStep = 1.0f;
    row->_maxDelta = width;
    crystal = CreateObject("Crystal");
    return row;
  }
  static std::vector<float> Xs(const Ref<HorizontalLayoutGroup2D>& row) {
    std::vector<float> xs;
    for (const auto& child : row->Children()) xs.push_back(child->LocalPosition().x);
    return xs;
  }

  Ref<Platform::GameObject> crystal;
};

TEST_F(RowLayoutTest, EachNewChildNarrowsTheRowToItsWidthAndShrinksBelowTheMinimumStep) {
  struct Case {
    float width;
    int children;
    float step;
    float scale;
  };
  // Width 6 with 4 children needs 3 x 2 = 6 and still fits; with 5 the step falls to 6 / 4 = 1.5.
  // Width 3 with 5 children gives 3 / 4 = 0.75, under the minimum, so the scale becomes 0.75 too.
  const std::vector<Case> cases = {
      {6, 1, 2, 1},    {6, 2, 2, 1},        {6, 4, 2, 1},      {6, 5, 1.5f, 1},
      {3, 2, 2, 1},    {3, 3, 1.5f, 1},     {3, 4, 1, 1},      {3, 5, 0.75f, 0.75f},
      {3, 7, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + ", " + std::to_string(c.children) +
                 " children");
    auto row = MakeRow(c.width);
    for (int i = 0; i < c.children; ++i) row->AddChild(i, crystal);
    EXPECT_FLOAT_EQ(row->CurrentStep(), c.step);
    const auto xs = Xs(row);
    ASSERT_EQ(xs.size(), static_cast<std::size_t>(c.children));
    for (int i = 0; i < c.children; ++i) {
      // The offset (children - 1) / 2 centres the row on zero: 4 children at step 2 lie at -3, -1,
      // 1 and 3.
      EXPECT_FLOAT_EQ(xs[i], c.step * (i - (c.children - 1) * 0.5f)) << "child " << i;
      EXPECT_EQ(row->Children()[i]->LocalScale(), Vector3::One() * c.scale) << "child " << i;
    }
    Platform::Object::Destroy(row->GameObject());
    Step();
  }
}

TEST_F(RowLayoutTest, RemovingRecentresTheRestWithTheSpacingInUse) {
  auto row = MakeRow(3);
  for (int i = 0; i < 5; ++i) row->AddChild(i, crystal);
  const auto last = row->Children()[4];
  // Removes two from the end, leaving three. Added afresh, three children would get a step of 3 /
  // 2 = 1.5, but removal keeps the 0.75 in use and the shrunken scale.
  row->RemoveChildren(2);
  EXPECT_EQ(row->ChildrenCount(), 3);
  EXPECT_FLOAT_EQ(row->CurrentStep(), 0.75f);
  EXPECT_EQ(Xs(row), (std::vector<float>{-0.75f, 0.0f, 0.75f}));
  EXPECT_EQ(row->Children()[0]->LocalScale(), Vector3::One() * 0.75f);
  Step();
  EXPECT_FALSE(last);

  // Asking for more than the three that are left empties the row.
  row->RemoveChildren(10);
  EXPECT_EQ(row->ChildrenCount(), 0);
  Step();
  EXPECT_EQ(row->Transform()->ChildCount(), 0);
  // An empty row starts again at the default step.
  row->AddChild(0, crystal);
  EXPECT_FLOAT_EQ(row->CurrentStep(), 2.0f);
  EXPECT_EQ(Xs(row), (std::vector<float>{0.0f}));
}

TEST_F(RowLayoutTest, AddingAnExistingIndexOnlyPutsItBack) {
  auto row = MakeRow(6);
  for (int i = 0; i < 3; ++i) row->AddChild(i, crystal);
  // With three children the middle one belongs at 2 x (1 - 1) = 0. Adding index 1 again must clear
  // the y and z offsets as well as x.
  row->Children()[1]->SetLocalPosition({5, 5, 5});
  EXPECT_EQ(row->AddChild(1, crystal), row->Children()[1]->GameObject());
  EXPECT_EQ(row->ChildrenCount(), 3);
  EXPECT_EQ(row->Children()[1]->LocalPosition(), Vector3(0, 0, 0));
}

}  // namespace layout_groups_tests
}  // namespace Velmoor::App::Classroom::Testing
