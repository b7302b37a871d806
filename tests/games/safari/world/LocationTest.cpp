// The location controller: the camera at the screen edges while something is dragged, cargo
// dropped on nothing sent home, candies from scene objects, the error count and its restart,
// the objects shown on some levels, and the location's record.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "games/safari/flow/SafariLevelEvents.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/BaseContainer.h"
#include "games/safari/world/Cargo.h"
#include "games/safari/world/LevelDependentObject.h"
#include "games/safari/world/ObjectController.h"
#include "games/safari/world/SafariLocationController.h"
#include "games/safari/world/SimpleContainer.h"
#include "platform/engine/GameObject.h"
#include "tests/games/safari/world/WorldFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;

// The location under test carries the "root" tag and is driven mostly through global events, as in
// play, with direct calls where a test needs one step alone.
class LocationTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    location = CreateWith<SafariLocationController>("Location");
    location->GameObject()->SetTag("root");
  }
  // Fires the new-level event with no sender. The completed levels travel in the event itself, so
  // a test can pass a list that differs from the one in the child's account.
  void StartLevel(const std::string& id, std::vector<std::optional<std::string>> completed = {}) {
    auto args = std::make_shared<NewLevelEventArgs>();
    args->newLevel = id;
    args->completedLevels = std::move(completed);
    EventsManager::FireEvent({}, args);
  }
  // Builds an object that can appear in the location's record: the GUID identifies it and the
  // controller supplies its data. Without a given parent it hangs under the location.
  Ref<Platform::GameObject> Saved(const std::string& name, const std::string& guid,
                                  Ref<Platform::Transform> parent = {}) {
    Ref<Platform::GameObject> object =
        CreateObject(name, parent ? parent : location->Transform());
    object->AddComponent<GUIDSystem>()->SetGUID(guid);
    object->AddComponent<ObjectController>();
    return object;
  }

  Ref<SafariLocationController> location;
};

// The pointer and the edge width are fractions of the screen, from 0 at one side to 1 at the
// other. The sign of the move is the direction.
struct EdgeCase {
  float pointer;
  float edgeWidth;
  float move;  // per second at speed 1
};

// A pointer at 0.05 in an edge of 0.1 is halfway into the zone, so it moves at half speed, -0.5;
// at 0.95 it is as deep on the other side, +0.5. The inner border itself gives 0. With a width of
// 0.6 the zones overlap, and the middle lies equally deep in both, so the camera must stay still.
TEST_F(LocationTest, TheCameraScrollsInTheEdgeZonesInProportionToTheDepth) {
  const EdgeCase cases[] = {
      {0.05f, 0.1f, -0.5f}, {0.0f, 0.1f, -1.0f}, {0.1f, 0.1f, 0.0f}, {0.5f, 0.1f, 0.0f},
      {0.95f, 0.1f, 0.5f},  {1.0f, 0.1f, 1.0f},  {0.5f, 0.6f, 0.0f},
      // No edge zones: nothing scrolls (and nothing is divided by zero).
      {0.0f, 0.0f, 0.0f},   {1.0f, 0.0f, 0.0f},  {0.05f, -0.2f, 0.0f}};
  for (const EdgeCase& c : cases) {
    // Speed 3 over 0.5 seconds scales each expected move by 1.5, so half depth gives 0.75 units.
    const float move = SafariLocationController::EdgeScroll(c.pointer, c.edgeWidth, 3.0f, 0.5f);
    EXPECT_FALSE(std::isnan(move));
    EXPECT_NEAR(move, c.move * 1.5f, 1e-5f) << c.pointer << " in edge " << c.edgeWidth;
  }
}

// A drop does not send cargo home at once. It settles for five physics steps, which gives a
// container under it time to take it; still unclaimed after the fifth, it starts back to its safe
// point.
TEST_F(LocationTest, CargoDroppedOnNothingGoesHomeAfterFivePhysicsSteps) {
  Ref<Cargo> crate = MakeCargo("Crate", {0, 0, 0}, {"fruit"});
  crate->SetReturnOnMismatch(true);
  crate->SetSafePoint({4, 0, 0});
  // The crate is the sender of the event, which is how the location learns what was dropped.
  EventsManager::FireEvent(crate, EventsManagerArgs::Make(GlobalEvents::DragFinish));
  EXPECT_TRUE(crate->IsSettling());
  Steps(4);
  // Four steps are one short of the limit, so this pair of checks pins the exact step at which the
  // return begins.
  EXPECT_TRUE(crate->IsSettling());
  EXPECT_FALSE(crate->IsReturning());
  Steps(1);
  EXPECT_FALSE(crate->IsSettling());
  EXPECT_TRUE(crate->IsReturning());
  StepSeconds(0.5f);
  EXPECT_NEAR(crate->Transform()->Position().x, 4.0f, 1e-3f);
}

// The same drop as above, but with a bucket that accepts the crate's tag lying under it. Being
// taken must cancel the way home.
TEST_F(LocationTest, CargoDroppedIntoAContainerThatTakesItStays) {
  Ref<SimpleContainer> bucket = MakeZone("Bucket", {})->AddComponent<SimpleContainer>();
  bucket->SetTags({{{"fruit"}, 1, 0}});
  Ref<Cargo> crate = MakeCargo("Crate", {0, 0, 0}, {"fruit"});
  crate->SetReturnOnMismatch(true);
  crate->SetSafePoint({4, 0, 0});
  EventsManager::FireEvent(crate, EventsManagerArgs::Make(GlobalEvents::DragFinish));
  // Eight steps go well past the five of settling, so a crate that had not been taken would be
  // returning by now.
  Steps(8);
  EXPECT_TRUE(bucket->Contains(crate));
  EXPECT_FALSE(crate->IsReturning());
  EXPECT_NEAR(crate->Transform()->Position().x, 0.0f, 1e-3f);
}

// The crate hangs on a ship at x 2 and stands at x 3 in the world, a local offset of 1. Moving it
// under the location must keep the world place: carrying over the local offset would make it jump
// as the drag begins.
TEST_F(LocationTest, ADraggedObjectMovesUnderTheLocation) {
  Ref<Platform::GameObject> ship = CreateObject("Ship");
  ship->Transform()->SetPosition({2, 1, 0});
  Ref<Cargo> crate = MakeCargo("Crate", {3, 1, 0}, {"fruit"});
  crate->Transform()->SetParent(ship->Transform());
  EventsManager::FireEvent(crate, EventsManagerArgs::Make(GlobalEvents::DragStart));
  EXPECT_TRUE(crate->Transform()->Parent() == location->Transform());
  EXPECT_NEAR(crate->Transform()->Position().x, 3.0f, 1e-5f);
}

// The location looks the source's GUID up in the child's received candies before it fires the
// reward. It does not write that list itself, so the test adds the bush by hand. The count goes 1,
// then still 1 for the recorded bush, then 3 after two gifts from the stone.
TEST_F(LocationTest, ASourceWithAGuidGivesItsCandyOnceAndOneWithoutEveryTime) {
  auto candies = Record(GlobalEvents::CandyRewarded);
  Ref<Platform::GameObject> bush = CreateObject("Bush");
  bush->Transform()->SetPosition({1, 2, 0});
  bush->AddComponent<GUIDSystem>()->SetGUID("bush");
  Ref<Platform::GameObject> stone = CreateObject("Stone");

  location->GiveCandy(bush->Transform());
  ASSERT_EQ(candies->size(), 1u);
  const auto first = std::dynamic_pointer_cast<CandyRewardedEventArgs>(candies->at(0).args);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->guid, std::optional<std::string>("bush"));
  EXPECT_FALSE(first->levelReward);
  EXPECT_FLOAT_EQ(first->globalPosition.y, 2.0f);
  // The game manager records it; then the bush gives no more.
  Child()->receivedCandies.push_back("bush");
  location->GiveCandy(bush->Transform());
  EXPECT_EQ(candies->size(), 1u);

  location->GiveCandy(stone->Transform());
  location->GiveCandy(stone->Transform());
  ASSERT_EQ(candies->size(), 3u);
  // A source without a GUID reports an empty string, not a missing value. Code that reads the
  // event has to tell the two apart.
  EXPECT_EQ(std::dynamic_pointer_cast<CandyRewardedEventArgs>(candies->at(2).args)->guid,
            std::optional<std::string>(""));
}

// Both containers report a mismatch, but the strict one alone is set to generate errors, so the
// count is 1. The event carries no cargo here: counting depends on the container. The next level
// starts again from 0.
TEST_F(LocationTest, ErrorsCountMismatchesOfErrorContainersUntilTheNextLevel) {
  Ref<SimpleContainer> strict = MakeZone("Strict", {})->AddComponent<SimpleContainer>();
  strict->SetGenerateErrorOnMismatch(true);
  Ref<SimpleContainer> lenient = MakeZone("Lenient", {10, 0, 0})->AddComponent<SimpleContainer>();
  StartLevel("2_1");
  EventsManager::FireEvent(strict, std::make_shared<InvalidCargoEventArgs>(Ref<Cargo>(), strict));
  EventsManager::FireEvent(lenient,
                           std::make_shared<InvalidCargoEventArgs>(Ref<Cargo>(), lenient));
  EXPECT_EQ(location->errorsCount(), 1);
  EXPECT_EQ(location->currentLevelId(), "2_1");
  StartLevel("2_2");
  EXPECT_EQ(location->errorsCount(), 0);
}

// No mismatch happens here, yet the restart must report 4 errors, the number set in the config as
// the limit for the next level. The request event and the direct call together produce a single
// Restart event, which also carries the level and the state label.
TEST_F(LocationTest, ARestartCountsTheLevelAsPlayedWithManyErrors) {
  // The location already exists at this point, so the limit must be read from the shared config
  // when it is needed, not kept from its creation.
  config->errosToNextLevel = 4;
  auto restarts = Record(GlobalEvents::Restart);
  StartLevel("1_3");
  location->SetCurrentLocationState("port");
  EventsManager::FireEvent({}, EventsManagerArgs::Make(GlobalEvents::RestartRequest));
  location->Restart();
  EXPECT_EQ(location->errorsCount(), 4);
  ASSERT_EQ(restarts->size(), 1u);
  const auto args = std::dynamic_pointer_cast<RestartEventArgs>(restarts->at(0).args);
  ASSERT_TRUE(args);
  EXPECT_EQ(args->errorsCount, 4);
  EXPECT_EQ(args->currentLevel, "1_3");
  EXPECT_EQ(args->locationState, "port");
}

// Three calls give two events, because the repeated "station" changes nothing. The second event
// must name the state before it, so the label is compared and remembered before it is replaced.
TEST_F(LocationTest, TheStateLabelAnnouncesOnlyChanges) {
  auto changes = Record(GlobalEvents::LocationStateChanged);
  location->SetCurrentLocationState("station");
  location->SetCurrentLocationState("station");
  location->SetCurrentLocationState("port");
  ASSERT_EQ(changes->size(), 2u);
  const auto last = std::dynamic_pointer_cast<LocationStateEventArgs>(changes->at(1).args);
  EXPECT_EQ(last->prevState, "station");
  EXPECT_EQ(last->newState, "port");
}

// The sign follows a list and shows on exactly those levels, so it goes off at 1_2. The giraffe
// has a starting level: it appears when 1_2 becomes current and stays at 2_0, where 1_2 is among
// the completed levels.
TEST_F(LocationTest, LevelObjectsShowOnTheirLevelsAndFromTheirLevelOn) {
  Ref<LevelDependentObject> sign = CreateWith<LevelDependentObject>("Sign", location->Transform());
  Ref<LevelIndependentObject> giraffe =
      CreateWith<LevelIndependentObject>("Giraffe", location->Transform());
  sign->SetAvailableOn({"0_0", "1_0"});
  giraffe->SetAvailableFrom("1_2");

  // The first pass reads the current level from the child's account; the later changes arrive with
  // the new-level events.
  Child()->currentLevelID = "0_0";
  location->InitializeLevelDependantObjects();
  EXPECT_TRUE(sign->GameObject()->ActiveSelf());
  EXPECT_FALSE(giraffe->GameObject()->ActiveSelf());
  StartLevel("1_2", {"0_0", "1_1"});
  EXPECT_FALSE(sign->GameObject()->ActiveSelf());
  EXPECT_TRUE(giraffe->GameObject()->ActiveSelf());
  StartLevel("2_0", {"0_0", "1_1", "1_2"});
  EXPECT_TRUE(giraffe->GameObject()->ActiveSelf());
}

// No level event is fired, so the saved account is the one source. The current level 3_0 is not
// the giraffe's own, and it is the completed 1_2 that must bring it back.
TEST_F(LocationTest, AGiraffeFromASavedCompletedLevelShowsAfterARestart) {
  Ref<LevelIndependentObject> giraffe =
      CreateWith<LevelIndependentObject>("Giraffe", location->Transform());
  giraffe->SetAvailableFrom("1_2");
  Child()->currentLevelID = "3_0";
  Child()->completedLevels = {"1_1", "1_2", "2_0"};
  location->InitializeLevelDependantObjects();
  EXPECT_TRUE(giraffe->Activated());
  EXPECT_TRUE(giraffe->GameObject()->ActiveSelf());
}

// The record holds two lists: data for objects still in the scene, and bare GUIDs of placed
// objects that are gone. The second is needed because a newly loaded scene contains the bush again
// and has to be told to remove it.
TEST_F(LocationTest, TheRecordListsLiveObjectsAndDestroyedPlacedOnes) {
  Saved("Tree", "tree");
  Ref<Platform::GameObject> rock = Saved("Rock", "rock");
  rock->SetActive(false);  // switched-off objects are saved too
  Ref<Platform::GameObject> bush = Saved("Bush", "bush");
  GUIDStorage::Instance()->Init();
  bush->GetComponent<ObjectController>()->Destroy();
  // Destruction takes effect with the frame, so a step has to pass before the record is taken.
  Step();

  const auto data = std::dynamic_pointer_cast<LocationData>(location->GetData());
  // Both lists are optional in the record, so the test stops here if one is absent instead of
  // reading through it.
  ASSERT_TRUE(data && data->Objects && data->DestroyedObjectGuids);
  ASSERT_EQ(data->Objects->size(), 2u);
  EXPECT_EQ(data->Objects->at(0)->GUID, std::optional<std::string>("tree"));
  EXPECT_EQ(data->Objects->at(1)->GUID, std::optional<std::string>("rock"));
  EXPECT_FALSE(data->Objects->at(1)->IsGameObjectActive);
  EXPECT_EQ(*data->DestroyedObjectGuids, std::vector<std::string>{"bush"});
}

// Loading goes through the registry: the bush is found and destroyed, the tree gets its saved
// local position. The GUID "gone" matches nothing, so it is logged and skipped, and it must not
// enter the location's own list of destroyed objects.
TEST_F(LocationTest, ApplyingTheRecordRemovesDestroyedObjectsAndPlacesTheRest) {
  Ref<Platform::GameObject> tree = Saved("Tree", "tree");
  Ref<Platform::GameObject> bush = Saved("Bush", "bush");
  GUIDStorage::Instance()->Init();

  auto record = std::make_shared<LocationData>();
  record->DestroyedObjectGuids = std::vector<std::string>{"bush", "gone"};
  auto treeData = std::make_shared<SafariObjectData>();
  treeData->GUID = "tree";
  treeData->Position = {5, 6};
  treeData->IsGameObjectActive = true;
  record->Objects = std::vector<std::shared_ptr<SafariObjectData>>{treeData};
  location->ApplyDataState(record);
  Step();

  // A reference to a destroyed object tests as false once the frame has passed, even though the
  // variable was never cleared.
  EXPECT_FALSE(bush);
  EXPECT_NEAR(tree->Transform()->LocalPosition().x, 5.0f, 1e-5f);
  EXPECT_EQ(location->DestroyedObjects(), std::vector<std::string>{"bush"});
  EXPECT_TRUE(ExpectLog("Can't find an object with GUID gone"));
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
