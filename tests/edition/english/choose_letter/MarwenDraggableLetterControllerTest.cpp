// The letter tile: its title, the handler slots it takes, what a press, a drag and a release
// raise and where they leave the tile and its draw order, a press stopping a move back, the lock,
// the ignored input, the attach flight, the fall after MoveOut, fading and the hint's ghost copy.

#include "edition/english/choose_letter/MarwenDraggableLetterController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edition/kit/MarwenActivityHelper.h"
#include "platform/tween/Tweens.h"
#include "tests/edition/english/choose_letter/ChooseLetterFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using Activities::ChooseLetter::MarwenDraggableLetterController;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Drives one letter tile without the activity around it. Make subscribes to the controller's
// signals and writes them into one list in the order they arrive, so a test can compare the whole
// sequence at once. The pointer helpers send input to the tile's own behaviour, and time steps run
// its motions. The draw order tells the phase: 10 above the base while held, 5 above after the
// release, the base at rest and 10 below while falling.
class MarwenDraggableLetterControllerTest : public ChooseLetterTest {
 protected:
  // The tile starts at (1, 1), and the positions in the tests are counted from there. A later call
  // replaces the tile and the controller, so a test that loops must first dispose the old
  // subscriptions and controller itself.
  void Make(bool isTarget = false) {
    tile = MakeTile("Tile", Vector3(1.0f, 1.0f, 0.0f));
    controller = std::make_shared<MarwenDraggableLetterController>(tile, "K", isTarget, nullptr);
    subscriptions.push_back(controller->Taken.Subscribe(
        [this](MarwenDraggableLetterController&) { events.push_back("Taken"); }));
    subscriptions.push_back(controller->Dropped.Subscribe(
        [this](MarwenDraggableLetterController&) { events.push_back("Dropped"); }));
    subscriptions.push_back(controller->Clicked.Subscribe(
        [this](MarwenDraggableLetterController&) { events.push_back("Clicked"); }));
    subscriptions.push_back(controller->Attached.Subscribe(
        [this](MarwenDraggableLetterController&) { events.push_back("Attached"); }));
    // The text holds x with six decimals, so a press at 1.2 reads "PointerDown 1.200000". The
    // release adds " drag" when the flag is set.
    subscriptions.push_back(controller->PointerDown().Subscribe([this](Vector3 position) {
      events.push_back("PointerDown " + std::to_string(position.x));
    }));
    subscriptions.push_back(controller->PointerUp().Subscribe([this](Vector3 position, bool drag) {
      events.push_back("PointerUp " + std::to_string(position.x) + (drag ? " drag" : ""));
    }));
  }
  // Some tests dispose the controller themselves, so it is disposed here only if that has not
  // happened. The subscriptions go first, so nothing is recorded during the teardown.
  void TearDown() override {
    for (auto& subscription : subscriptions) subscription.Dispose();
    if (controller && !controller->IsDisposed()) controller->Dispose();
    ChooseLetterTest::TearDown();
  }
  Vector3 Where() const { return tile->Transform()->Position(); }

  Ref<Tile> tile;
  std::shared_ptr<MarwenDraggableLetterController> controller;
  std::vector<Base::Subscription> subscriptions;
  std::vector<std::string> events;
};

// Builds the controller by hand instead of with Make, because the earlier handler must be in the
// slot before the controller takes it.
TEST_F(MarwenDraggableLetterControllerTest, ShowsItsLetterAsSpriteTextAndTakesTheHandlerSlots) {
  tile = MakeTile("Tile", Vector3(1.0f, 1.0f, 0.0f));
  int earlier = 0;
  subscriptions.push_back(tile->SimpleDraggableBehaviour->PointerDown.Subscribe(
      [&earlier](Platform::PointerEventData&) { ++earlier; }));
  controller = std::make_shared<MarwenDraggableLetterController>(tile, "K", true, nullptr);
  EXPECT_EQ(tile->Title->Text(), MarwenActivityHelper::ConvertToSpriteSequence("K"));
  EXPECT_TRUE(controller->IsTarget());
  EXPECT_EQ(controller->StartPosition(), Vector3(1.0f, 1.0f, 0.0f));
  EXPECT_EQ(controller->SortingOrderBase(), TileOrder);
  PressAt(tile, Vector2(1.0f, 1.0f));
  EXPECT_EQ(earlier, 0) << "the tile's handler replaces what the slot held";
  EXPECT_EQ(Order(tile), TileOrder + 10);
}

// Both rows move the tile in the same way, and only the flag of the release differs. The flag
// alone therefore decides between Dropped and Clicked, not the distance covered. The order is
// fixed as well: PointerDown comes before Taken, and PointerUp comes last.
TEST_F(MarwenDraggableLetterControllerTest, AReleaseRaisesDroppedAfterADragAndClickedWithoutOne) {
  struct Case {
    bool dragging;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {true, {"PointerDown 1.200000", "Taken", "Dropped", "PointerUp 3.200000 drag"}},
      {false, {"PointerDown 1.200000", "Taken", "Clicked", "PointerUp 3.200000"}},
  };
  for (const Case& c : cases) {
    Make();
    events.clear();
    PressAt(tile, Vector2(1.2f, 1.0f));
    // The press at 1.2 on a tile at 1.0 gives an offset of 0.2 in x, so the pointer at (3.2, 2)
    // puts the tile at (3, 2).
    DragTo(tile, Vector2(3.2f, 2.0f));
    ReleaseAt(tile, Vector2(3.2f, 2.0f), c.dragging);
    EXPECT_EQ(events, c.events) << "dragging " << c.dragging;
    // The tile keeps the offset at which it was grabbed.
    EXPECT_EQ(Where(), Vector3(3.0f, 2.0f, 0.0f));
    EXPECT_EQ(Order(tile), TileOrder + 5);
    // The first release ended the hold, so a second release and a drag without a new press must
    // neither raise an event nor move the tile.
    ReleaseAt(tile, Vector2(3.2f, 2.0f), c.dragging);
    DragTo(tile, Vector2(5.0f, 5.0f));
    EXPECT_EQ(events.size(), c.events.size()) << "nothing without a press";
    EXPECT_EQ(Where(), Vector3(3.0f, 2.0f, 0.0f));
    // Make adds new subscriptions in the next round, so the old ones are dropped together with
    // their controller.
    for (auto& subscription : subscriptions) subscription.Dispose();
    subscriptions.clear();
    controller->Dispose();
  }
}

// The tile is let go at x = 3 and glides back to 1 in 0.5 s. Halfway it must be strictly between
// the two, so that the press really catches it in motion.
TEST_F(MarwenDraggableLetterControllerTest, APressDuringAMoveBackStopsTheTileWhereItIs) {
  Make();
  DragAndDrop(tile, Vector2(1.0f, 1.0f), Vector2(3.0f, 1.0f));
  controller->MoveBack();
  StepSeconds(0.25f);
  const Vector3 stopped = Where();
  EXPECT_GT(stopped.x, 1.05f);
  EXPECT_LT(stopped.x, 2.95f);
  PressAt(tile, XY(stopped));
  EXPECT_EQ(Order(tile), TileOrder + 10);
  // As long as a whole move back, so a motion that had only been paused would show as a change of
  // position.
  StepSeconds(0.5f);
  EXPECT_EQ(Where(), stopped) << "the move back is over";
  DragTo(tile, XY(stopped) + Vector2(0.0f, 1.0f));
  EXPECT_NEAR(Where().y, stopped.y + 1.0f, 1e-5f);
  EXPECT_EQ(Order(tile), TileOrder + 10);
  ReleaseAt(tile, XY(stopped), true);
  // This move starts from where the second drag ended, yet it goes to the original start: being
  // caught on the way does not make a new start position.
  controller->MoveBack();
  StepSeconds(0.51f);
  EXPECT_EQ(Where(), Vector3(1.0f, 1.0f, 0.0f));
  EXPECT_EQ(Order(tile), TileOrder) << "at rest again";
}

// The lock is checked on the press only. A drag begun before it runs to its end with all its
// events, while a press under the lock starts nothing, so the drag and the release after it are
// ignored too.
TEST_F(MarwenDraggableLetterControllerTest, ALockBlocksNewPressesButNotTheDragUnderWay) {
  Make();
  PressAt(tile, Vector2(1.0f, 1.0f));
  controller->SetLocked(true);
  DragTo(tile, Vector2(2.0f, 1.0f));
  ReleaseAt(tile, Vector2(2.0f, 1.0f), true);
  EXPECT_EQ(Where(), Vector3(2.0f, 1.0f, 0.0f));
  EXPECT_EQ(events.back(), "PointerUp 2.000000 drag");
  events.clear();
  PressAt(tile, Vector2(2.0f, 1.0f));
  DragTo(tile, Vector2(4.0f, 1.0f));
  ReleaseAt(tile, Vector2(4.0f, 1.0f), true);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Where(), Vector3(2.0f, 1.0f, 0.0f));
  // Lifting the lock first shows that the second switch blocks a press on its own.
  controller->SetLocked(false);
  controller->SetIsDragDisabled(true);
  PressAt(tile, Vector2(2.0f, 1.0f));
  EXPECT_TRUE(events.empty()) << "input switched off";
}

// Position and scale run on different times within the 0.5 s: the tile is nearly there at 0.3 s
// and still enlarged, and it rests on the target at 0.45 s while it shrinks. Attached comes only
// at the end, when scale and draw order are back to normal.
TEST_F(MarwenDraggableLetterControllerTest, AttachLandsAfterItsDurationAtScaleOneAndOrderBase) {
  Make();
  // The tap leaves the draw order 5 above the base, which makes the return to the base on landing
  // visible.
  TapAt(tile, Vector2(1.0f, 1.0f));
  events.clear();
  controller->Attach(Vector3(4.0f, 3.0f, 0.0f), 0.5f);
  StepSeconds(0.3f);
  EXPECT_NEAR(Where().x, 4.0f, 0.1f);
  EXPECT_GT(tile->Transform()->LocalScale().x, 1.4f) << "grown on the flight";
  StepSeconds(0.15f);
  EXPECT_NEAR(Where().x, 4.0f, 1e-4f);
  EXPECT_LT(tile->Transform()->LocalScale().x, 1.4f) << "shrinking back";
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Order(tile), TileOrder + 5);
  StepSeconds(0.06f);
  EXPECT_EQ(events, std::vector<std::string>{"Attached"});
  EXPECT_EQ(Where(), Vector3(4.0f, 3.0f, 0.0f));
  EXPECT_EQ(tile->Transform()->LocalScale(), Vector3::One());
  EXPECT_EQ(Order(tile), TileOrder);
}

// The fall has two parts. For the first half second the tile shakes sideways and keeps its height;
// by about 3 s it is back at its old x and 5 units lower, from 1 to -4.
TEST_F(MarwenDraggableLetterControllerTest, AfterMoveOutTheTileFallsAwayAndTakesNoPointer) {
  Make();
  controller->MoveOut();
  EXPECT_EQ(Order(tile), TileOrder - 10);
  PressAt(tile, Vector2(1.0f, 1.0f));
  DragTo(tile, Vector2(3.0f, 3.0f));
  ReleaseAt(tile, Vector2(3.0f, 3.0f), true);
  EXPECT_TRUE(events.empty());
  StepSeconds(0.5f);
  EXPECT_NEAR(Where().y, 1.0f, 1e-4f) << "shaking sideways only";
  StepSeconds(2.55f);
  EXPECT_NEAR(Where().x, 1.0f, 1e-4f);
  EXPECT_NEAR(Where().y, -4.0f, 1e-4f);
  // The final turn is random, so only its range of 90 to 160 degrees can be checked, with a small
  // margin for rounding.
  const float angle = tile->Transform()->EulerAngles().z;
  EXPECT_GE(angle, 90.0f - 1e-3f);
  EXPECT_LE(angle, 160.0f + 1e-3f);
  EXPECT_TRUE(tile->GameObject()->ActiveSelf()) << "not hidden by the fall";
  PressAt(tile, XY(Where()));
  EXPECT_TRUE(events.empty());
}

// The blue part of the colour is checked at the end because the fade may change the alpha only.
TEST_F(MarwenDraggableLetterControllerTest, HideFadesTitleAndPlateInHalfASecond) {
  Make();
  controller->Hide();
  StepSeconds(0.25f);
  EXPECT_GT(tile->Background->Color().a, 0.1f);
  StepSeconds(0.26f);
  EXPECT_FLOAT_EQ(tile->Background->Color().a, 0.0f);
  EXPECT_FLOAT_EQ(tile->Title->Color().a, 0.0f);
  EXPECT_FLOAT_EQ(tile->Background->Color().b, 0.6f);
}

// The copy is drawn 20 above the base, so it stays above even a held tile at 10.
TEST_F(MarwenDraggableLetterControllerTest, AGhostCopyTakesNoPointerAndFadesToHalfAtMost) {
  Make();
  const Ref<GameObject> ghost = controller->GetCopy();
  ASSERT_TRUE(ghost);
  const auto copy = ghost->GetComponent<Tile>();
  ASSERT_TRUE(copy);
  EXPECT_EQ(ghost->Transform()->Position(), Where());
  EXPECT_EQ(copy->SortingGroup->SortingOrder(), TileOrder + 20);
  EXPECT_EQ(copy->Title->Text(), tile->Title->Text());
  // The collider is off at once, while the drag behaviour is gone only after a frame, because
  // destroying a component is deferred.
  EXPECT_FALSE(ghost->GetComponent<Platform::BoxCollider2D>()->Enabled());
  Step();
  EXPECT_FALSE(ghost->GetComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>());
  EXPECT_EQ(Order(tile), TileOrder) << "the tile keeps its own order";
  struct Case {
    float alpha, shown;
  };
  // The shown alpha is half of the one passed in. Going from 0 to 1 shows that it is set from the
  // argument: a factor applied to the current alpha would stay at zero.
  for (const Case& c : {Case{0.0f, 0.0f}, Case{1.0f, 0.5f}, Case{0.5f, 0.25f}}) {
    MarwenDraggableLetterController::DoFade(ghost, c.alpha);
    EXPECT_FLOAT_EQ(copy->Background->Color().a, c.shown) << c.alpha;
    EXPECT_FLOAT_EQ(copy->Title->Color().a, c.shown) << c.alpha;
    EXPECT_FLOAT_EQ(copy->Background->Color().g, 0.4f) << "colour kept";
  }
  // The copy is not owned by the controller, so the test destroys it.
  Platform::Object::Destroy(ghost);
}

// Three motions are started one after another, and the count must be back to its earlier value
// without a time step in between. The wait after it is longer than the 1 s flight, so a late
// Attached would be recorded.
TEST_F(MarwenDraggableLetterControllerTest, DisposingStopsEveryMotion) {
  const int tweensBefore = Platform::Tweens::TotalActiveTweens();
  Make();
  controller->Attach(Vector3(4.0f, 3.0f, 0.0f), 1.0f);
  controller->Hide();
  controller->MoveBack();
  controller->Dispose();
  EXPECT_EQ(Platform::Tweens::TotalActiveTweens(), tweensBefore);
  StepSeconds(1.1f);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
