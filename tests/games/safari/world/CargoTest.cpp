// Cargo: its sprites ordered above what it lies on, moves to a point, the stop after a drag, and
// riders dragged with it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/safari/world/Cargo.h"
#include "games/safari/world/CargoData.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/safari/world/WorldFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;
using Platform::SpriteRenderer;

class CargoTest : public WorldTest {
 protected:
  // An empty parent puts the sprite outside any cargo, as with the floor that a crate is sorted
  // against.
  Ref<SpriteRenderer> Sprite(const std::string& name, Ref<Platform::Transform> parent, int order) {
    Ref<SpriteRenderer> sprite = CreateWith<SpriteRenderer>(name, parent);
    sprite->SetSortingOrder(order);
    return sprite;
  }
};

// The lowest of the crate's sprites goes one above the floor's 10 and the others keep their
// distance to it: 3 becomes 11, and 5, two higher, becomes 13.
TEST_F(CargoTest, SpritesKeepTheirOrderAmongThemselvesRightAboveTheRenderer) {
  Ref<Cargo> crate = MakeCargo("Crate", {}, {"fruit"});
  Ref<SpriteRenderer> box = Sprite("Box", crate->Transform(), 3);
  Ref<SpriteRenderer> fruit = Sprite("Fruit", crate->Transform(), 5);
  Ref<SpriteRenderer> floor = Sprite("Floor", {}, 10);
  crate->SortWith(floor);
  EXPECT_EQ(box->SortingOrder(), 11);
  EXPECT_EQ(fruit->SortingOrder(), 13);
  // The same renderer again changes nothing.
  crate->SortWith(floor);
  EXPECT_EQ(box->SortingOrder(), 11);
}

// The expected 5 is the low thing's order 4 plus one; sorting against the high one would give 21.
TEST_F(CargoTest, CargoLyingOnTwoThingsIsDrawnAboveTheLowerOne) {
  Ref<Platform::GameObject> high = CreateObject("High");
  // This collider spans x -1.1 to -0.1 and the other 0.1 to 1.1, so a crate coming down at x 0 can
  // rest on both.
  high->Transform()->SetPosition({-0.6f, -1.0f, 0});
  high->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
  high->AddComponent<SpriteRenderer>()->SetSortingOrder(20);
  Ref<Platform::GameObject> low = CreateObject("Low");
  // Both tops at y -0.5; the low one's object stands lower.
  low->Transform()->SetPosition({0.6f, -1.5f, 0});
  low->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 2.0f});
  low->AddComponent<SpriteRenderer>()->SetSortingOrder(4);
  Ref<Cargo> crate = MakeCargo("Crate", {0, 0.2f, 0}, {"fruit"}, true);
  Ref<SpriteRenderer> box = Sprite("Box", crate->Transform(), 0);
  // The crate starts above both tops and needs this time to come down and settle before its order
  // is read.
  StepSeconds(1.0f, 0.02f);
  EXPECT_EQ(box->SortingOrder(), 5);
}

TEST_F(CargoTest, ASecondMoveDuringAMoveIsIgnored) {
  Ref<Cargo> crate = MakeCargo("Crate", {}, {"fruit"});
  crate->TranslateTo({2, 0, 0});
  // The second target lies on the other side of the start, so the final x shows which call won: 2
  // for the first, -5 if the second had replaced it.
  crate->TranslateTo({-5, 0, 0});
  Step();
  EXPECT_TRUE(crate->IsReturning());
  // The body is kinematic for the length of the move, so gravity and contacts do not drive it on
  // the way, and becomes dynamic again once the target is reached.
  EXPECT_TRUE(crate->Rigidbody()->IsKinematic());
  StepSeconds(0.5f);
  EXPECT_FALSE(crate->IsReturning());
  EXPECT_FALSE(crate->Rigidbody()->IsKinematic());
  EXPECT_NEAR(crate->Transform()->Position().x, 2.0f, 1e-4f);
}

TEST_F(CargoTest, ReleasedCargoLyingStillStopsOnceAndTakesItsSafePointThere) {
  Ref<Cargo> crate = MakeCargo("Crate", {1, 1, 0}, {"fruit"});
  Ref<SpriteRenderer> box = Sprite("Box", crate->Transform(), 0);
  int stops = 0;
  crate->StopMoving().AddListener([&stops] { ++stops; });
  Steps(3);  // a new cargo counts as moving until three positions are recorded
  EXPECT_EQ(stops, 1);
  crate->OnDragStart();
  EXPECT_EQ(box->SortingLayerName(), "SafariDrag");  // above every crate lying still
  // Stands in for the pointer's dragging: the crate jumps two units between the start and the
  // finish of the drag.
  crate->Transform()->SetPosition({3, 1, 0});
  crate->OnDragFinish();
  Steps(2);  // the jump is still among the three recorded positions
  EXPECT_EQ(stops, 1);
  Steps(1);
  EXPECT_EQ(stops, 2);
  // Further steps at rest must stay silent, since one release gives one stop event however long
  // the cargo lies there.
  Steps(10);
  EXPECT_EQ(stops, 2);
  EXPECT_FALSE(crate->WasMoving());
  // The safe point is now x 3, where the cargo came to rest, and no longer the x 1 where it was
  // created.
  EXPECT_NEAR(crate->SafePoint().x, 3.0f, 1e-5f);
}

TEST_F(CargoTest, DraggingACrateStartsTheDragOfItsRiders) {
  Ref<Cargo> crate = MakeCargo("Crate", {}, {"crate"});
  Ref<Cargo> monkey = MakeCargo("Monkey", {0, 1, 0}, {"animal"});
  monkey->Transform()->SetParent(crate->Transform());
  crate->OnDragFinish();
  EXPECT_TRUE(monkey->WasMoving());
}

TEST_F(CargoTest, TheRecordKeepsTheContainerFlags) {
  Ref<Cargo> crate = MakeCargo("Crate", {}, {"fruit"});
  // Sets the flag alone, with no container around, so the record is shown to follow the cargo's
  // own state.
  crate->SetInContainer(true);
  const auto data = std::dynamic_pointer_cast<CargoData>(crate->GetData());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Type, "Cargo");
  EXPECT_TRUE(data->inContainer);
  EXPECT_FALSE(data->isSlotted);
  EXPECT_TRUE(data->enabled);
  // Both values are the opposite of the crate's present state, so the checks after ApplyDataState
  // pass only if it really writes them back.
  data->isSlotted = true;
  data->enabled = false;
  crate->ApplyDataState(data);
  EXPECT_TRUE(crate->IsSlotted());
  EXPECT_FALSE(crate->Enabled());
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
