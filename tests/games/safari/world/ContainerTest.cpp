// Containers: what a zone accepts by its tag groups and forbidden tags, the slot that holds one
// cargo and pins it, the events and slots of accepted, rejected and leaving cargo, and the
// records they save; a container on a carriage being dragged judges nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/BaseContainer.h"
#include "games/safari/world/Cargo.h"
#include "games/safari/world/CargoData.h"
#include "games/safari/world/SafariLocationController.h"
#include "games/safari/world/SimpleContainer.h"
#include "games/safari/world/SlotContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/games/safari/world/WorldFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

// Makes zones around the origin, so cargo created near (0, 0) is inside one from the start and is
// judged over the following steps without being dragged there.
class ContainerTest : public WorldTest {
 protected:
  Ref<SimpleContainer> MakeSimple(std::vector<TagsGroup> groups) {
    Ref<SimpleContainer> container = MakeZone("Bucket", {})->AddComponent<SimpleContainer>();
    // A group is its tags, the amount it needs and the amount it has: {"red"}, 2, 1 is a group
    // with one of two red cargoes in place.
    container->SetTags(std::move(groups));
    return container;
  }
  Ref<SlotContainer> MakeSlot(std::vector<std::string> tags) {
    Ref<SlotContainer> slot = MakeZone("Seat", {})->AddComponent<SlotContainer>();
    // A slot takes a flat list of allowed tags instead of groups, since it holds a single cargo
    // and has no amounts to count.
    slot->SetAllowedTags(std::move(tags));
    return slot;
  }
};

// Cargo tagged both "animal" and "big" matches both groups, so one placement raises both amounts.
TEST_F(ContainerTest, AnimalAndBigCountsInBothGroupsUntilTheContainerIsFull) {
  Ref<SimpleContainer> bucket = MakeSimple({{{"animal"}, 2, 0}, {{"animal", "big"}, 1, 0}});
  int full = 0;
  bucket->ContainerFull().AddListener([&full] { ++full; });
  auto placed = Record(GlobalEvents::CorrectCargoPlaced);

  Ref<Cargo> first = MakeCargo("Hippo", {0, 0, 0}, {"animal", "big"});
  Steps(3);
  ASSERT_TRUE(bucket->Contains(first));
  EXPECT_EQ(bucket->Tags()[0].currentAmount, 1);
  EXPECT_EQ(bucket->Tags()[1].currentAmount, 1);
  EXPECT_FALSE(bucket->isFull());
  EXPECT_TRUE(first->InContainer());
  // Accepted cargo becomes a child of the container, so it travels with it, and is set to local z
  // -1, nearer to a camera that looks along +z from negative z.
  EXPECT_TRUE(first->Transform()->Parent() == bucket->Transform());
  EXPECT_FLOAT_EQ(first->Transform()->LocalPosition().z, -1.0f);

  // The first group still has room, so a second one is valid; it fills both groups.
  Ref<Cargo> second = MakeCargo("Rhino", {0.2f, 0, 0}, {"animal", "big"});
  Steps(3);
  EXPECT_TRUE(bucket->Contains(second));
  EXPECT_EQ(bucket->Tags()[0].currentAmount, 2);
  // This group needs 1 but now has 2. A cargo is let in while some matching group has room, and
  // counts in every group it matches, so an amount can pass its limit and the group still counts
  // as full.
  EXPECT_EQ(bucket->Tags()[1].currentAmount, 2);
  EXPECT_TRUE(bucket->isFull());
  // After the first cargo the "animal" group stood at 1 of 2, so only the second placement filled
  // the container and raised the event.
  EXPECT_EQ(full, 1);
  ASSERT_EQ(placed->size(), 2u);
  const auto args = std::dynamic_pointer_cast<CorrectCargoEventArgs>(placed->at(1).args);
  ASSERT_TRUE(args);
  EXPECT_TRUE(args->cargoObject == second);
  EXPECT_TRUE(args->containerObject == bucket);
}

// The cargo has the wanted "animal" tag with room in its group, so the forbidden "wet" is the only
// ground for refusing it.
TEST_F(ContainerTest, AForbiddenTagRejectsOnceAndSendsTheCargoBack) {
  Ref<SimpleContainer> bucket = MakeSimple({{{"animal"}, 3, 0}});
  bucket->SetForbiddenTags({"wet"});
  bucket->SetReturnOnMismatch(true);
  auto rejected = Record(GlobalEvents::IncorrectCargoPlaced);
  int slotCalls = 0;
  bucket->IncorrectCargoPlaced().AddListener(
      [&slotCalls](Ref<Cargo>, Ref<BaseContainer>) { ++slotCalls; });

  Ref<Cargo> seal = MakeCargo("Seal", {0, 0, 0}, {"animal", "wet"});
  // The place where refused cargo is sent. It lies well outside the zone, so the final position
  // shows that the return really happened.
  seal->SetSafePoint({6, 0, 0});
  Steps(2);
  EXPECT_FALSE(bucket->Contains(seal));
  EXPECT_EQ(bucket->Tags()[0].currentAmount, 0);
  EXPECT_EQ(rejected->size(), 1u);
  // A refusal is told twice, through the global event and through the container's own one, and
  // each fires once although the cargo spent two steps in the zone.
  EXPECT_EQ(slotCalls, 1);
  EXPECT_TRUE(ExpectLog("[BaseContainer] Bucket received incorrect cargo Seal"));
  // Sent back over translateSpeed (0.3 s); meanwhile it is not rejected again.
  StepSeconds(0.5f);
  EXPECT_EQ(rejected->size(), 1u);
  EXPECT_NEAR(seal->Transform()->Position().x, 6.0f, 1e-3f);
}

TEST_F(ContainerTest, ASlotPinsOneCargoAndRejectsASecondAsAnError) {
  // The seat is never handed this controller, yet the controller's error count is where the
  // mismatch shows up, so it has to exist before the refusal.
  Ref<SafariLocationController> location = CreateWith<SafariLocationController>("Location");
  Ref<SlotContainer> seat = MakeSlot({"cat"});
  seat->SetReturnOnMismatch(true);
  seat->SetGenerateErrorOnMismatch(true);

  // Placed off the centre on purpose, so that being pinned to the middle of the trigger shows as a
  // change of position.
  Ref<Cargo> cat = MakeCargo("Cat", {0.3f, 0.2f, 0}, {"cat"});
  cat->Rigidbody()->SetConstraints(Platform::RigidbodyConstraints2D::FreezeRotation);
  Steps(3);
  ASSERT_TRUE(seat->CurrentCargo() == cat);
  EXPECT_TRUE(seat->isFull());
  EXPECT_TRUE(cat->Rigidbody()->IsKinematic());
  // The slot replaces the FreezeRotation set above with a full freeze and also changes the sleep
  // mode, so its cargo stays exactly where it was put.
  EXPECT_EQ(cat->Rigidbody()->Constraints(), Platform::RigidbodyConstraints2D::FreezeAll);
  EXPECT_EQ(cat->Rigidbody()->SleepMode(), Platform::RigidbodySleepMode2D::NeverSleep);
  EXPECT_NEAR(cat->Transform()->Position().x, 0.0f, 1e-4f);  // the trigger's centre
  EXPECT_NEAR(cat->Transform()->Position().y, 0.0f, 1e-4f);

  // The kitten's tag is allowed, so it is refused only because the seat is taken.
  Ref<Cargo> kitten = MakeCargo("Kitten", {-0.3f, 0, 0}, {"cat"});
  kitten->SetSafePoint({5, 0, 0});
  Steps(2);
  EXPECT_TRUE(seat->CurrentCargo() == cat);
  EXPECT_FALSE(kitten->InContainer());
  EXPECT_EQ(location->errorsCount(), 1);
  StepSeconds(0.5f);
  EXPECT_NEAR(kitten->Transform()->Position().x, 5.0f, 1e-3f);
  // Checked again after the kitten has left, to show that neither the refusal nor the way back
  // disturbed the cat.
  EXPECT_TRUE(seat->CurrentCargo() == cat);
}

TEST_F(ContainerTest, TheSlotGivesTheBodyItsSettingsBackWhenTheCargoLeaves) {
  Ref<SlotContainer> seat = MakeSlot({"cat"});
  Ref<Cargo> cat = MakeCargo("Cat", {0, 0, 0}, {"cat"});
  // Set before the cargo is pinned, as a value that differs from the slot's own FreezeAll and can
  // be recognised when it comes back.
  cat->Rigidbody()->SetConstraints(Platform::RigidbodyConstraints2D::FreezeRotation);
  Steps(3);
  ASSERT_TRUE(seat->CurrentCargo() == cat);
  seat->DragStart();  // what the cargo's drag start calls
  EXPECT_FALSE(seat->CurrentCargo());
  EXPECT_EQ(cat->Rigidbody()->Constraints(), Platform::RigidbodyConstraints2D::FreezeRotation);
  // This test sets no sleep mode, so StartAwake is what the body had before the slot changed it to
  // NeverSleep.
  EXPECT_EQ(cat->Rigidbody()->SleepMode(), Platform::RigidbodySleepMode2D::StartAwake);
}

TEST_F(ContainerTest, CargoThatLeavesIsReleasedWithTheLeaveEvent) {
  Ref<SimpleContainer> bucket = MakeSimple({{{"animal"}, 2, 0}});
  auto left = Record(GlobalEvents::CorrectCargoLeave);
  Ref<Cargo> goat = MakeCargo("Goat", {0, 0, 0}, {"animal"});
  Steps(3);
  ASSERT_TRUE(bucket->Contains(goat));
  // Moves the goat far outside without any drag, so the container has to notice by itself, during
  // the steps, that its cargo is gone.
  goat->Transform()->SetPosition({10, 0, 0});
  Steps(3);
  EXPECT_FALSE(bucket->Contains(goat));
  EXPECT_FALSE(goat->InContainer());
  ASSERT_EQ(left->size(), 1u);
  // Amounts stay unless the container subtracts on leave.
  EXPECT_EQ(bucket->Tags()[0].currentAmount, 1);
}

TEST_F(ContainerTest, AnEmptySlotSavesNoCargoAndNoLists) {
  Ref<SlotContainer> seat = MakeSlot({"cat"});
  const auto data = std::dynamic_pointer_cast<SlotContainerData>(seat->GetData());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Type, "SlotContainer");
  // The fields are optional, so "no cargo" is saved as an absent value and can be told from a GUID
  // that happens to be empty.
  EXPECT_FALSE(data->currentCargo.has_value());
  EXPECT_FALSE(data->cargoThisFrame.has_value());
  EXPECT_FALSE(data->cargoLastFrame.has_value());
  EXPECT_FALSE(data->currentValidCargo.has_value());
  EXPECT_TRUE(data->enabled);
}

TEST_F(ContainerTest, ASimpleContainerSavesItsAmountsByGroupAndSkipsUnknownGroups) {
  Ref<SimpleContainer> bucket = MakeSimple({{{"red"}, 2, 1}, {{"blue"}, 1, 0}});
  const auto saved = std::dynamic_pointer_cast<SimpleContainerData>(bucket->GetData());
  ASSERT_TRUE(saved && saved->tags);
  ASSERT_EQ(saved->tags->size(), 2u);
  // A saved entry names its group by position in the list and not by its tags, so reordering a
  // container's groups changes where saved amounts go.
  EXPECT_EQ(saved->tags->at(0).index, 0);
  EXPECT_EQ(saved->tags->at(0).amount, 1);

  auto restored = std::make_shared<SimpleContainerData>();
  restored->enabled = true;
  // Each entry is an index and an amount, given out of order on purpose: group 0 gets 2, group 1
  // gets 1, and index 7, which has no group, is skipped.
  restored->tags = std::vector<TagsGroupData>{{1, 1}, {0, 2}, {7, 3}};
  bucket->ApplyDataState(restored);
  EXPECT_EQ(bucket->Tags()[0].currentAmount, 2);
  EXPECT_EQ(bucket->Tags()[1].currentAmount, 1);
  // Red is at 2 of 2 and blue at 1 of 1, so fullness follows from the restored amounts without any
  // cargo being present.
  EXPECT_TRUE(bucket->isFull());
}

// With no groups there is none short of its amount, hence full, and none for a cargo's tags to
// match, hence nothing accepted. The carriage tests rely on the first half.
TEST_F(ContainerTest, AContainerWithoutGroupsIsFullAndAcceptsNothing) {
  Ref<SimpleContainer> bucket = MakeSimple({});
  EXPECT_TRUE(bucket->isFull());
  Ref<Cargo> goat = MakeCargo("Goat", {0, 0, 0}, {"animal"});
  Steps(3);
  EXPECT_FALSE(bucket->Contains(goat));
}

TEST_F(ContainerTest, ARestoredSlotHoldsItsCargoAndAnnouncesItAtTheFirstStep) {
  Ref<Platform::GameObject> level = CreateObject("Level");
  level->SetTag("root");
  Ref<SlotContainer> seat = MakeSlot({"cat"});
  seat->Transform()->SetParent(level->Transform());
  // Starts at x 4, away from the seat, so it can only reach the centre by being put there when the
  // record is applied.
  Ref<Cargo> cat = MakeCargo("Cat", {4, 0, 0}, {"cat"});
  cat->Transform()->SetParent(level->Transform());
  cat->GameObject()->AddComponent<GUIDSystem>()->SetGUID("cat");
  // The record names its cargo by GUID, so the storage has to know the cat before the record is
  // applied; for that the cat must already hang under the root and carry its GUID.
  GUIDStorage::Instance()->Init();
  int entered = 0;
  cat->CorrectEnter().AddListener([&entered] { ++entered; });
  auto placed = Record(GlobalEvents::CorrectCargoPlaced);

  auto record = std::make_shared<SlotContainerData>();
  record->Type = "SlotContainer";
  record->enabled = true;
  record->currentCargo = "cat";
  // The constraints the body had before it was pinned, here 4 for FreezeRotation; a restored slot
  // needs them from the record because the body it finds was never pinned in this session.
  record->prevConstraints = 4;
  // Takes hold of the cargo and moves it at once, while the cargo's own CorrectEnter event waits
  // for the next step and then fires a single time.
  seat->ApplyDataState(record);
  EXPECT_TRUE(seat->CurrentCargo() == cat);
  EXPECT_NEAR(cat->Transform()->Position().x, 0.0f, 1e-4f);
  Steps(1);
  EXPECT_EQ(entered, 1);
  Steps(3);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(placed->empty());  // restored, not placed again
  EXPECT_TRUE(seat->CurrentCargo() == cat);
  // Saving again gives the same GUID, so a restored slot can be written and read back without
  // losing its cargo.
  EXPECT_EQ(std::dynamic_pointer_cast<SlotContainerData>(seat->GetData())->currentCargo,
            std::optional<std::string>("cat"));
}

TEST_F(ContainerTest, ACarriageBeingDraggedNeitherAcceptsNorReleasesCargo) {
  const auto pointer = std::make_shared<Platform::ScriptedPointerInput>();
  // From here the press and release come from this scripted pointer; the test keeps its own handle
  // to it so that it can drive the drag between steps.
  Platform::Input::SetSource(pointer);
  const Ref<Platform::Camera> camera = CreateWith<Platform::Camera>("Camera0");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  // The pointer works in screen coordinates, so world points are turned into screen points through
  // the same camera that the scene uses.
  const auto screen = [&](float x, float y) {
    const Vector3 at = camera->WorldToScreenPoint({x, y, 0.0f});
    return Platform::Vector2(at.x, at.y);
  };
  // A weightless carriage, 4 x 2, with its load zone in the middle.
  const Ref<Platform::GameObject> carriage = CreateObject("Carriage");
  const auto body = carriage->AddComponent<Platform::Rigidbody2D>();
  body->SetGravityScale(0.0f);
  carriage->AddComponent<Platform::BoxCollider2D>()->SetSize({4.0f, 2.0f});
  const Ref<DragRigidbody2D> drag = carriage->AddComponent<DragRigidbody2D>();
  drag->SetUseCenterAsPivot(false);  // held where the finger took it: it stays put
  const Ref<Platform::GameObject> zone = CreateObject("Load", carriage->Transform());
  const auto trigger = zone->AddComponent<Platform::BoxCollider2D>();
  // The zone covers x -1 to 1 and the carriage x -2 to 2, so a press at x 1.7 takes hold of the
  // carriage beside its load zone.
  trigger->SetSize({2.0f, 2.0f});
  trigger->SetIsTrigger(true);
  const Ref<SimpleContainer> load = zone->AddComponent<SimpleContainer>();
  load->SetTags({{{"fruit"}, 3, 0}});
  const auto left = Record(GlobalEvents::CorrectCargoLeave);

  const Ref<Cargo> apples = MakeCargo("Apples", {0, 0, 0}, {"fruit"});
  Steps(3);
  ASSERT_TRUE(load->Contains(apples));

  // Picked up by its edge, away from the cargo.
  pointer->Press(screen(1.7f, 0.0f));
  Steps(1);
  // Everything after this depends on the drag having really begun; without it the container would
  // go on judging and the later checks would mean nothing.
  ASSERT_TRUE(drag->dragging());
  const Ref<Cargo> bananas = MakeCargo("Bananas", {0.3f, 0.2f, 0}, {"fruit"});
  // Body and transform are moved together so that physics and scene agree on the new place, now
  // far outside the zone.
  apples->Rigidbody()->SetPosition({8.0f, 0.0f});
  apples->Transform()->SetPosition({8.0f, 0.0f, 0.0f});
  Steps(3);
  // During the drag the list stays as it was: bananas inside the zone are not taken, and apples at
  // x 8 are neither released nor announced as leaving.
  EXPECT_FALSE(load->Contains(bananas));
  EXPECT_TRUE(load->Contains(apples));
  EXPECT_TRUE(left->empty());
  EXPECT_EQ(load->Tags()[0].currentAmount, 1);

  // Put down: it judges again.
  pointer->Release();
  Steps(3);
  EXPECT_FALSE(drag->dragging());
  // Nothing moved after the release, so the steps only catch up with what changed during the drag:
  // bananas come in, apples go out, and one leave event is raised.
  EXPECT_TRUE(load->Contains(bananas));
  EXPECT_FALSE(load->Contains(apples));
  EXPECT_EQ(left->size(), 1u);
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
