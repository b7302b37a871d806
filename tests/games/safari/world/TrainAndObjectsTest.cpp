// The train's runs and the scene-object controllers: the run's progress and its one stop event,
// objects put back when they fall out of the world, triggered objects and their restore, spawned
// objects' GUIDs, presents saved on their way home, and switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/safari/kit/ComponentData.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/ObjectController.h"
#include "games/safari/world/RewardObjectController.h"
#include "games/safari/world/SafariLocationController.h"
#include "games/safari/world/SwitchObjectController.h"
#include "games/safari/world/TrainController.h"
#include "games/safari/world/TriggeredObjectController.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "tests/games/safari/world/WorldFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;

class TrainAndObjectsTest : public WorldTest {
 protected:
  // Creates an object with a GUID and the controller under test. The GUID is set before the
  // controller is added, and without a parent the object stands at the top of the scene.
  template <class T>
  Ref<T> Controlled(const std::string& name, const std::string& guid,
                    Ref<Platform::Transform> parent = {}) {
    Ref<Platform::GameObject> object = CreateObject(name, parent);
    object->AddComponent<GUIDSystem>()->SetGUID(guid);
    return object->AddComponent<T>();
  }
};

// The train goes from x 0 to 10 in 2 seconds on a straight curve, so after 1 second it is at 5.
// The last argument is true here and the departure from the station is announced along with the
// start.
TEST_F(TrainAndObjectsTest, ARunFollowsItsCurveAndStopsExactlyAtItsTargetOnce) {
  Ref<TrainController> train = Controlled<TrainController>("TrainContainer", "train");
  train->Transform()->SetPosition({0, -2, 3});
  auto started = Record(GlobalEvents::TrainStarted);
  auto fromStation = Record(GlobalEvents::TrainFromStation);
  auto stopped = Record(GlobalEvents::TrainStopped);
  train->StartRunningTo({10, -2}, 2.0f, Platform::AnimationCurve::Linear(0, 0, 1, 1), true);
  EXPECT_EQ(train->TrainState(), TrainController::State::Running);
  EXPECT_EQ(started->size(), 1u);
  EXPECT_EQ(fromStation->size(), 1u);

  Step(50, 0.02f);  // 1 s
  EXPECT_NEAR(train->Transform()->Position().x, 5.0f, 0.05f);
  EXPECT_TRUE(stopped->empty());
  // These 60 steps bring the total to 2.2 seconds, past the end of the run. The position must be
  // exactly the target, not a step beyond it, and the extra frames must not announce the stop
  // again.
  Step(60, 0.02f);
  EXPECT_EQ(train->TrainState(), TrainController::State::Idle);
  EXPECT_FLOAT_EQ(train->Transform()->Position().x, 10.0f);
  EXPECT_FLOAT_EQ(train->Transform()->Position().z, 3.0f);  // the depth is never changed
  EXPECT_EQ(stopped->size(), 1u);
}

// The stop event belongs to the change from running to idle. A train that never ran announces
// nothing, and of two stops in a row the first alone counts. No frame passes during the run, so
// the event comes from the call and not from reaching the target.
TEST_F(TrainAndObjectsTest, StoppingAnIdleTrainAnnouncesNothing) {
  Ref<TrainController> train = Controlled<TrainController>("TrainContainer", "train");
  auto stopped = Record(GlobalEvents::TrainStopped);
  train->StopRunning();
  EXPECT_TRUE(stopped->empty());
  train->StartRunningTo({1, 0}, 1.0f, Platform::AnimationCurve::Linear(0, 0, 1, 1), false);
  train->StopRunning();
  train->StopRunning();
  EXPECT_EQ(stopped->size(), 1u);
}

// Both objects are at y -12. One frame lifts the crate to -3 and leaves its x and depth alone,
// while the train keeps its height: its controller is exempt from the rescue.
TEST_F(TrainAndObjectsTest, AnObjectFallingOutOfTheWorldComesBackButTheTrainDoesNot) {
  Ref<ObjectController> crate = Controlled<ObjectController>("Crate", "crate");
  crate->Transform()->SetPosition({4, -12, 1});
  Ref<TrainController> train = Controlled<TrainController>("TrainContainer", "train");
  train->Transform()->SetPosition({0, -12, 0});
  Step();
  EXPECT_FLOAT_EQ(crate->Transform()->Position().y, -3.0f);
  EXPECT_FLOAT_EQ(crate->Transform()->Position().x, 4.0f);
  EXPECT_FLOAT_EQ(crate->Transform()->Position().z, 1.0f);
  EXPECT_FLOAT_EQ(train->Transform()->Position().y, -12.0f);
}

// Restoring a triggered object replays its slots so that the scene looks as it did when saved: the
// loaded slot first, then the triggered slot, twice in all by the end of the first frame.
// Listeners must therefore bear being run more than once.
TEST_F(TrainAndObjectsTest, ARestoredTriggerRunsItsLoadedSlotThenItsTriggeredSlots) {
  Ref<TriggeredObjectController> bush = Controlled<TriggeredObjectController>("Bush", "bush");
  std::vector<std::string> calls;
  bush->OnTriggeredLoaded().AddListener([&calls] { calls.push_back("loaded"); });
  bush->OnTriggered().AddListener([&calls] { calls.push_back("triggered"); });
  auto record = std::make_shared<TriggeredObjectData>();
  record->GUID = "bush";
  record->IsGameObjectActive = true;
  record->IsTriggered = true;
  // The record arrives before the object has had a frame, so the restored state has to survive the
  // controller's own start.
  bush->ApplyDataState(record);  // before its first frame
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"loaded", "triggered", "triggered"}));
  // The restored flag blocks both ways of triggering, so the number of calls stays at 3.
  bush->TriggerOnce();
  bush->Trigger();
  EXPECT_EQ(calls.size(), 3u);
}

// The order matters to listeners: the slot for the single trigger runs before the general one. The
// record taken afterwards already has the flag set, which is what a later restore relies on.
TEST_F(TrainAndObjectsTest, TriggerOnceRunsItsOwnSlotBeforeTheTrigger) {
  Ref<TriggeredObjectController> bush = Controlled<TriggeredObjectController>("Bush", "bush");
  std::vector<std::string> calls;
  bush->OnTriggeredOnce().AddListener([&calls] { calls.push_back("once"); });
  bush->OnTriggered().AddListener([&calls] { calls.push_back("triggered"); });
  bush->TriggerOnce();
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "triggered"}));
  const auto data = std::dynamic_pointer_cast<TriggeredObjectData>(bush->GetData());
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->IsTriggered);
}

// Several copies of one prefab would share a GUID, so the spawn number is added to it: "crate"
// becomes "crate:2". Children get the same suffix, and the registry must find both under the new
// names.
TEST_F(TrainAndObjectsTest, ASpawnedObjectIsKnownByItsSpawnGuidUntilItIsDestroyed) {
  Ref<SafariLocationController> location = CreateWith<SafariLocationController>("Location");
  location->GameObject()->SetTag("root");
  // The registry is filled before the crate exists, so the entries checked below come from the
  // spawning step and not from this call.
  GUIDStorage::Instance()->Init();
  Ref<ObjectController> crate =
      Controlled<ObjectController>("Crate", "crate", location->Transform());
  Ref<Platform::GameObject> lid = CreateObject("Lid", crate->Transform());
  lid->AddComponent<GUIDSystem>()->SetGUID("lid");
  crate->MakeSpawnedFromPrefab({}, 2);
  EXPECT_TRUE(crate->IsSpawned());
  EXPECT_EQ(crate->Guid(), "crate:2");
  EXPECT_TRUE(GUIDStorage::Instance()->Get("crate:2") == crate->GameObject());
  EXPECT_TRUE(GUIDStorage::Instance()->Get("lid:2") == lid);
  const auto data = std::dynamic_pointer_cast<SafariObjectData>(crate->GetData());
  EXPECT_TRUE(data->IsSpawned);

  crate->Destroy();
  Step();
  EXPECT_FALSE(GUIDStorage::Instance()->Contains("crate:2"));
  // Unlike a placed object, a destroyed spawned one leaves no entry here: the stored scene does
  // not contain it, so there is nothing to remove on loading.
  EXPECT_TRUE(location->DestroyedObjects().empty());
}

// Takes a real record, edits it and applies it to the same object. This covers saving and
// restoring together: parent, place, rotation and the state of the physics body.
TEST_F(TrainAndObjectsTest, TheRecordKeepsPlaceParentAndComponentsAndRestoresThem) {
  Ref<SafariLocationController> location = CreateWith<SafariLocationController>("Location");
  location->GameObject()->SetTag("root");
  Ref<Platform::GameObject> shelf = CreateObject("Shelf", location->Transform());
  shelf->AddComponent<GUIDSystem>()->SetGUID("shelf");
  shelf->Transform()->SetPosition({10, 0, 0});
  Ref<Platform::GameObject> crateObject = CreateObject("Crate", location->Transform());
  crateObject->AddComponent<GUIDSystem>()->SetGUID("crate");
  crateObject->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0.0f);
  Ref<ObjectController> crate = crateObject->AddComponent<ObjectController>();
  crateObject->Transform()->SetPosition({1, 2, -0.5f});
  GUIDStorage::Instance()->Init();

  auto record = std::dynamic_pointer_cast<SafariObjectData>(crate->GetData());
  ASSERT_TRUE(record && record->Components);
  EXPECT_EQ(record->ParentGUID, std::optional<std::string>());  // the location has no GUID here
  // The object also has a GUID and a controller, but the body is the one component that is
  // recorded here.
  ASSERT_EQ(record->Components->size(), 1u);
  EXPECT_EQ(record->Components->at(0)->Type, "Rigidbody2D");

  record->ParentGUID = "shelf";
  // The saved position is local to the saved parent and has no depth. With the shelf at x 10, the
  // local 0.5 becomes 10.5 in the world, which also shows that the parent is set before or
  // together with the position.
  record->Position = {0.5f, 0.25f};
  record->Rotation = {0, 0, 30};
  std::dynamic_pointer_cast<Rigidbody2DData>(record->Components->at(0))->isKinematic = true;
  crate->ApplyDataState(record);
  EXPECT_TRUE(crateObject->Transform()->Parent() == shelf->Transform());
  EXPECT_NEAR(crateObject->Transform()->Position().x, 10.5f, 1e-5f);
  EXPECT_NEAR(crateObject->Transform()->Position().z, -0.5f, 1e-5f);  // the depth stays
  EXPECT_NEAR(crateObject->Transform()->LocalEulerAngles().z, 30.0f, 1e-3f);
  EXPECT_TRUE(crateObject->GetComponent<Platform::Rigidbody2D>()->IsKinematic());
}

// A present saved in flight must not hang in the air at (3, 4). The saved position is ignored and
// it stays at its place in the scene, x -8, while the flying state is kept. A record with the
// state None uses its position as usual.
TEST_F(TrainAndObjectsTest, APresentSavedOnItsWayHomeLoadsAtHome) {
  Ref<RewardObjectController> present = Controlled<RewardObjectController>("Present", "present");
  present->Transform()->SetPosition({-8, -2, 0});
  auto flying = std::make_shared<RewardObjectData>();
  flying->GUID = "present";
  flying->IsGameObjectActive = true;
  flying->Position = {3, 4};
  flying->State = static_cast<int>(RewardState::FlyingToPosition);
  present->ApplyDataState(flying);
  EXPECT_EQ(present->State(), RewardState::FlyingToPosition);
  EXPECT_NEAR(present->Transform()->Position().x, -8.0f, 1e-5f);

  Ref<RewardObjectController> other = Controlled<RewardObjectController>("Other", "other");
  auto none = std::make_shared<RewardObjectData>();
  none->IsGameObjectActive = true;
  none->Position = {3, 4};
  other->ApplyDataState(none);
  EXPECT_EQ(other->State(), RewardState::None);
  EXPECT_NEAR(other->Transform()->Position().x, 3.0f, 1e-5f);

  // A copy of the earlier record with one flag changed. Its state is still None, so it is the
  // triggered flag that makes the present load as opened.
  auto opened = std::make_shared<RewardObjectData>(*none);
  opened->IsTriggered = true;
  other->ApplyDataState(opened);
  EXPECT_EQ(other->State(), RewardState::Opened);
}

// Five units at 5 per second take 1 second, so 1.2 seconds cover the whole flight. The present is
// in UI mode while it flies and leaves it on arrival. The state stays FlyingToPosition even then,
// so a present already at home is saved with the same state as one in the air.
TEST_F(TrainAndObjectsTest, APresentFliesHomeAndLeavesTheUi) {
  Ref<RewardObjectController> present = Controlled<RewardObjectController>("Present", "present");
  present->SetTargetPosition({5, 0, 0});
  present->FlyToPosition();
  EXPECT_TRUE(present->IsInUIMode());
  EXPECT_EQ(present->State(), RewardState::FlyingToPosition);
  StepSeconds(1.2f);  // 5 units at 5 per second
  EXPECT_NEAR(present->Transform()->Position().x, 5.0f, 1e-3f);
  EXPECT_FALSE(present->IsInUIMode());
  EXPECT_EQ(present->State(), RewardState::FlyingToPosition);
}

// The first frame reports the starting state, off, so the TurnOff after it changes nothing. The
// first TurnOn adds "on" and the second is ignored. The record then switches the lamp off and runs
// the slot once more, which makes three calls from five steps.
TEST_F(TrainAndObjectsTest, ASwitchRunsItsSlotsOnChangesAndAfterARestore) {
  Ref<SwitchObjectController> lamp = Controlled<SwitchObjectController>("Lamp", "lamp");
  std::vector<std::string> calls;
  lamp->OnTurnedOnEvent().AddListener([&calls] { calls.push_back("on"); });
  lamp->OnTurnedOffEvent().AddListener([&calls] { calls.push_back("off"); });
  Step();  // first frame: the current state
  lamp->TurnOff();
  lamp->TurnOn();
  lamp->TurnOn();
  auto record = std::make_shared<SwitchObjectData>();
  record->IsGameObjectActive = true;
  record->IsOn = false;
  lamp->ApplyDataState(record);
  EXPECT_EQ(calls, (std::vector<std::string>{"off", "on", "off"}));
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
