// Scroll2D: drags, rebasing, the snap to the nearest child, short swipes, glides and number
// drums.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/NumberBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/classroom/kit/WidgetKitFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace scroll2d_tests {

// A drum tile: a number on a child of the strip.
class Tile final : public INumberWithPosition {
 public:
  // Keeps the transform rather than a copied position, so Position follows the tile as the drum
  // turns, while the number stays as given.
  Tile(Platform::Ref<Platform::Transform> transform, std::int32_t number)
      : transform_(std::move(transform)), number_(number) {}
  std::int32_t CurrentNumber() const override { return number_; }
  void SetCurrentNumber(std::int32_t value) override { number_ = value; }
  Platform::Vector3 Position() const override { return transform_->Position(); }

 private:
  Platform::Ref<Platform::Transform> transform_;
  std::int32_t number_;
};

// About 0.1415: how far from the centre a child may rest after a glide and still count as centred.
// The 1e-4 allows for rounding.
const float kGlideRest = std::sqrt(0.02f) + 1e-4f;

// Drives a horizontal drum by pointer, by direct handler calls and by its movement methods, then
// checks tile positions and events. Both end events are recorded separately, so a test can see
// that each fires once with the same child. The lists and counters are not reset by MakeDrum;
// tests that build a drum per case clear what they compare.
class Scroll2DTest : public WidgetKitTest {
 protected:
  // A horizontal drum at the origin (its collider 10 x 2) whose content is a strip of `count`
  // tiles one unit apart from x `start`; the end events are recorded.
  void MakeDrum(int count, float start = -2.0f, bool centering = true) {
    auto drum = CreateObject("Drum");
    // Inactive until the content and the strip's fields are set, so the components wake fully
    // wired.
    drum->SetActive(false);
    // Gives the drum something for the pointer to hit; the press and drag tests depend on it.
    Touchable(drum, {10, 2});
    scroll = drum->AddComponent<Scroll2D>();
    scroll->_horizontal = true;
    scroll->_centering = centering;
    auto stripObject = CreateObject("Strip", drum->Transform());
    strip = stripObject->AddComponent<HorizontalLoopLayoutGroup2D>();
    strip->_scroll = scroll;
    strip->_step = 1.0f;
    // Far beyond the usual travel, so tiles do not wrap and tile i stays at start + i + the
    // distance scrolled.
    strip->_maxDelta = 100.0f;
    strip->_startX = start;
    scroll->_content = stripObject->Transform();
    drum->SetActive(true);
    const auto tile = CreateObject("Tile");
    for (int i = 0; i < count; ++i) strip->AddChild(i, tile);
    scroll->OnEndScroll.AddListener([this](int child) { endScrolls.push_back(child); });
    scroll->ScrollEnd.Subscribe([this](Scroll2D&, int child) { scrollEnds.push_back(child); });
    scroll->Scrolling.Subscribe([this](Scroll2D&, const Vector3&) { ++scrollings; });
    scroll->OnScroll.AddListener([this] { ++onScrolls; });
  }
  // World position, so the value is the same whether the offset sits on the content or, after a
  // rebase, on the children.
  float ChildX(int index) const { return strip->Children()[index]->Position().x; }
  // Runs the glide to its end.
  void Settle() {
    // Capped at 600 frames, so a glide that does not end fails the assertion instead of hanging.
    // That assertion leaves this helper only; the calling test carries on.
    for (int i = 0; i < 600 && scroll->IsGliding(); ++i) Step();
    ASSERT_FALSE(scroll->IsGliding());
  }

  Ref<Scroll2D> scroll;
  Ref<HorizontalLoopLayoutGroup2D> strip;
  std::vector<int> endScrolls;
  std::vector<int> scrollEnds;
  int scrollings = 0;
  int onScrolls = 0;
};

TEST_F(Scroll2DTest, ADragThatEndsWhereItBeganRaisesTheEndWithNoChildAndDoesNotGlide) {
  MakeDrum(5);
  pointer->Press(Screen({0, 0, 0}));
  Step();
  // The drag really moves the content and comes back. The net distance decides the outcome, so the
  // end reports -1 and no glide starts even though centering is on, while the moves in between
  // still raise Scrolling.
  pointer->MoveTo(Screen({0.5f, 0, 0}));
  Step();
  pointer->MoveTo(Screen({0, 0, 0}));
  Step();
  pointer->Release(Screen({0, 0, 0}));
  Step();
  EXPECT_EQ(endScrolls, std::vector<int>{-1});
  EXPECT_EQ(scrollEnds, std::vector<int>{-1});
  EXPECT_FALSE(scroll->IsGliding());
  EXPECT_EQ(scroll->SelectedChild(), -1);
  EXPECT_FLOAT_EQ(ChildX(2), 0.0f);
  EXPECT_GT(scrollings, 0);
}

TEST_F(Scroll2DTest, AReleasedDragGlidesTheNearestChildToTheCentre) {
  struct Case {
    const char* what;
    float minSwipeDelta;
    float drag;
    int selected;
  };
  // Tiles at -2..2; tile 2 sits in the centre. Half the spacing makes short swipes move on by one.
  const std::vector<Case> cases = {
      {"a long drag right", 0.0f, 2.3f, 0},
      {"a long drag left", 0.5f, -1.2f, 3},
      {"a short drag without the swipe rule", 0.0f, 0.3f, 2},
      {"a short swipe right", 0.5f, 0.3f, 1},
      {"a short swipe left", 0.5f, -0.3f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    endScrolls.clear();
    scrollEnds.clear();
    MakeDrum(5);
    scroll->_minSwipeDelta = c.minSwipeDelta;
    Drag({0, 0, 0}, {c.drag, 0, 0});
    EXPECT_TRUE(scroll->IsGliding());
    // The end is raised when the glide comes to rest, not when the pointer is released.
    EXPECT_TRUE(endScrolls.empty());
    Settle();
    EXPECT_EQ(scroll->SelectedChild(), c.selected);
    EXPECT_EQ(endScrolls, std::vector<int>{c.selected});
    EXPECT_EQ(scrollEnds, std::vector<int>{c.selected});
    // Rebased: the content is back at rest and the selected child is within the glide's rest.
    EXPECT_FLOAT_EQ(scroll->Content()->LocalPosition().x, 0.0f);
    EXPECT_LE(std::fabs(ChildX(c.selected)), kGlideRest);
    Platform::Object::Destroy(scroll->GameObject());
    Step();
  }
}

TEST_F(Scroll2DTest, DragsMoveOnlyAlongTheEnabledAxes) {
  MakeDrum(5, -2.0f, false);
  // The drag also goes 0.5 upwards; with just the horizontal axis enabled that part must be
  // dropped.
  Drag({0, 0, 0}, {1.0f, 0.5f, 0});
  // Without centering a drag leaves the content where it is and ends at once.
  EXPECT_FALSE(scroll->IsGliding());
  EXPECT_EQ(endScrolls, std::vector<int>{-1});
  EXPECT_NEAR(ChildX(2), 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(strip->Children()[2]->Position().y, 0.0f);
  EXPECT_FLOAT_EQ(scroll->Content()->LocalPosition().x, 0.0f);
}

TEST_F(Scroll2DTest, ANewDragEndsARunningGlide) {
  MakeDrum(5);
  scroll->MoveToPosition({2.0f, 0, 0});
  Step(2);
  ASSERT_TRUE(scroll->IsGliding());
  auto data = Pointer({0, 0, 0});
  // The handler is called directly, without a pointer press. Taking hold of a gliding drum must
  // cancel the glide silently: no selected child and no end event.
  scroll->OnBeginDrag(*data);
  EXPECT_FALSE(scroll->IsGliding());
  EXPECT_EQ(scroll->SelectedChild(), -1);
  const float x = ChildX(4);
  // Ten more frames would show any movement left over from the cancelled glide.
  Step(10);
  EXPECT_FLOAT_EQ(ChildX(4), x);
  EXPECT_TRUE(endScrolls.empty());
}

TEST_F(Scroll2DTest, AGlideEndsShortOfItsTargetAndSelectsTheNearestChild) {
  MakeDrum(5);
  // The argument is the point to bring to the centre, not a distance to move: tile 4 starts at x
  // 2, so the strip travels two units left.
  scroll->MoveToPosition({2.0f, 0, 0});
  Settle();
  EXPECT_EQ(scroll->SelectedChild(), 4);
  EXPECT_EQ(scrollEnds, std::vector<int>{4});
  const float left = std::fabs(ChildX(4));
  // The glide stops within a small distance of its target rather than snapping onto it, so tests
  // compare resting positions with kGlideRest.
  EXPECT_GT(left, 0.0f);
  EXPECT_LE(left, kGlideRest);
}

TEST_F(Scroll2DTest, MoveImmediateRebasesOnlyPastItsDrift) {
  MakeDrum(5);
  // The 110 units travelled below would pass the drum's usual limit of 100 and wrap the tiles,
  // which would hide the effect of the rebase.
  strip->_maxDelta = 1000.0f;
  scroll->MoveImmediate({60.0f, 0, 0});
  EXPECT_FLOAT_EQ(scroll->Content()->LocalPosition().x, 60.0f);
  EXPECT_EQ(scroll->SelectedChild(), -1);
  // The drift is now 60 + 50 = 110 and the offset passes to the children. The tiles stand at 108
  // to 112, so the rebase selects tile 0 as the nearest, but it is not the end of a scroll and
  // raises no end event.
  scroll->MoveImmediate({50.0f, 0, 0});
  // Nothing moved on screen, but the content is back at rest and its children carry the offset.
  EXPECT_FLOAT_EQ(scroll->Content()->LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(ChildX(2), 110.0f);
  EXPECT_FLOAT_EQ(strip->Children()[2]->LocalPosition().x, 110.0f);
  EXPECT_EQ(scroll->SelectedChild(), 0);
  EXPECT_EQ(scrollings, 2);
  EXPECT_EQ(onScrolls, 2);
  EXPECT_TRUE(endScrolls.empty());
}

TEST_F(Scroll2DTest, SetScrollPosRaisesOnlyOnScroll) {
  MakeDrum(5);
  // Placing the content directly counts as a change of position but not as scrolling, so just one
  // of the two events fires.
  scroll->SetScrollPos({1.5f, 0, 0});
  EXPECT_FLOAT_EQ(scroll->Content()->Position().x, 1.5f);
  EXPECT_EQ(onScrolls, 1);
  EXPECT_EQ(scrollings, 0);
}

TEST_F(Scroll2DTest, MoveToNumberTurnsTheDrumTheShorterWayRound) {
  struct Case {
    const char* what;
    int tiles, maxNumber, from, to;
    // Where tile 0 (showing `from`) comes to rest.
    float tileX;
  };
  // With fewer tiles than numbers the drum may go round the end: 9 to 1 of ten is 8 back or 2
  // forward, so tile 0 ends at -2. From 1 to 6 both ways are 5 and the direct one wins. When each
  // number has its tile the direct way is taken even if longer: 2 to 5 of five goes 3 forward, not
  // 2 back.
  const std::vector<Case> cases = {
      {"9 to 1 on five tiles of ten goes forward two", 5, 10, 9, 1, -2.0f},
      {"1 to 9 on five tiles of ten goes back two", 5, 10, 1, 9, 2.0f},
      {"half way is not shorter", 5, 10, 1, 6, -5.0f},
      {"a drum with every number turns straight", 10, 10, 9, 1, 8.0f},
      {"2 to 5 on five tiles of five", 5, 5, 2, 5, -3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeDrum(c.tiles, 0.0f);
    // `tiles` owns the objects and `numbers` lends raw pointers to them, so `tiles` has to stay
    // alive while the scroller uses the list.
    std::vector<std::unique_ptr<Tile>> tiles;
    std::vector<INumberWithPosition*> numbers;
    for (int i = 0; i < c.tiles; ++i) {
      tiles.push_back(std::make_unique<Tile>(strip->Children()[i], c.from + i));
      numbers.push_back(tiles.back().get());
    }
    scroll->MoveToNumber(numbers, strip, c.maxNumber, c.to);
    Settle();
    EXPECT_NEAR(ChildX(0), c.tileX, kGlideRest);
    Platform::Object::Destroy(scroll->GameObject());
    Step();
  }
}

TEST_F(Scroll2DTest, MoveToNumberStartsFromTheSelectedTile) {
  MakeDrum(5, 0.0f);
  std::vector<std::unique_ptr<Tile>> tiles;
  std::vector<INumberWithPosition*> numbers;
  for (int i = 0; i < 5; ++i) {
    tiles.push_back(std::make_unique<Tile>(strip->Children()[i], i + 1));
    numbers.push_back(tiles.back().get());
  }
  scroll->MoveToNumber(numbers, strip, 10, 3);
  Settle();
  ASSERT_EQ(scroll->SelectedChild(), 2);
  // Counts from tile 2, which shows 3: two steps on is tile 4. Counting from tile 0 again would
  // overshoot.
  scroll->MoveToNumber(numbers, strip, 10, 5);
  Settle();
  EXPECT_EQ(scroll->SelectedChild(), 4);
  EXPECT_LE(std::fabs(ChildX(4)), kGlideRest);
  // Asking for the number in the centre reports its tile, not "none".
  scrollEnds.clear();
  // The distance is zero here, yet the scroll must still finish with an end event naming tile 4.
  scroll->MoveToNumber(numbers, strip, 10, 5);
  Settle();
  EXPECT_EQ(scrollEnds, std::vector<int>{4});
}

TEST_F(Scroll2DTest, MoveToNumberMidGlideLandsOnTheNewNumber) {
  struct Case {
    const char* what;
    int first, second;
    int framesBetween;
  };
  // Ten tiles 1..10 from x 0: tile n - 1 shows n.
  const std::vector<Case> cases = {
      {"back while gliding forward", 8, 3, 10},
      {"further on while gliding", 4, 9, 5},
      {"at once after the first", 6, 2, 1},
      {"on to the number the glide was heading for", 5, 5, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeDrum(10, 0.0f);
    std::vector<std::unique_ptr<Tile>> tiles;
    std::vector<INumberWithPosition*> numbers;
    for (int i = 0; i < 10; ++i) {
      tiles.push_back(std::make_unique<Tile>(strip->Children()[i], i + 1));
      numbers.push_back(tiles.back().get());
    }
    // Ten tiles for ten numbers, so the direct way is used and number n must bring tile n - 1 to
    // the centre.
    scroll->MoveToNumber(numbers, strip, 10, c.first);
    for (int i = 0; i < c.framesBetween; ++i) Step();
    // Makes sure the second request really interrupts a glide. The first has moved the tiles part
    // of the way, so the second must measure from where they are now, not from where the first
    // began.
    ASSERT_TRUE(scroll->IsGliding());
    scroll->MoveToNumber(numbers, strip, 10, c.second);
    Settle();
    EXPECT_LE(std::fabs(ChildX(c.second - 1)), kGlideRest);
    EXPECT_EQ(scroll->SelectedChild(), c.second - 1);
    Platform::Object::Destroy(scroll->GameObject());
    Step();
  }
}

TEST_F(Scroll2DTest, MoveToNumberWithoutTilesChangesNothing) {
  MakeDrum(5);
  // An empty list gives no tile to measure from, so the call logs and leaves the drum at rest.
  scroll->MoveToNumber({}, strip, 10, 3);
  EXPECT_FALSE(scroll->IsGliding());
  EXPECT_TRUE(ExpectLog("MoveToNumber"));
  Tile tile(strip->Children()[0], 1);
  std::vector<INumberWithPosition*> one{&tile};
  // Brings child 3, at x 1, to the centre. The list holds a tile for child 0 alone, so the next
  // request finds no starting number.
  scroll->MoveToPosition({1.0f, 0, 0});
  Settle();
  ASSERT_EQ(scroll->SelectedChild(), 3);
  // The selected child has no tile in the list.
  scroll->MoveToNumber(one, strip, 10, 3);
  EXPECT_FALSE(scroll->IsGliding());
  EXPECT_TRUE(ExpectLog("no tile for child 3"));
}

TEST_F(Scroll2DTest, DragsWithoutACameraAreIgnored) {
  MakeDrum(5);
  // The last argument leaves the camera out of the event data. Without one the 54 px cannot be
  // turned into units, so both calls must leave the drum alone and raise nothing.
  auto data = Pointer({1.0f, 0, 0}, {54.0f, 0}, false);
  scroll->OnBeginDrag(*data);
  scroll->OnDrag(*data);
  EXPECT_FLOAT_EQ(ChildX(2), 0.0f);
  EXPECT_EQ(scrollings, 0);
  // Given by code, the camera maps the drag: 54 px are half a unit.
  scroll->SetEventCamera(camera);
  // The same event data now works, with no second OnBeginDrag. At 108 px to a unit, 54 px move
  // tile 2 from 0 to 0.5.
  scroll->OnDrag(*data);
  EXPECT_NEAR(ChildX(2), 0.5f, 1e-4f);
}

}  // namespace scroll2d_tests
}  // namespace Velmoor::App::Classroom::Testing
