// Dragging bodies with the finger, the camera's drag, glide and borders, the follower
// components, the real-time timer and the platform's smoothing camera-follow.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "games/safari/kit/ComponentData.h"
#include "games/safari/kit/DragRigidbody2D.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/kit/SafariCameras.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollow2D.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/games/safari/kit/KitFixture.h"

namespace Velmoor::App::Safari::Testing {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Fixture for body drags. A scripted pointer becomes the global input source, so a press, move or
// release is set by the test and acted on in the Step that follows. The two subscriptions keep the
// sender of each drag event, so a test can check both how often an event fired and for which body.
class DragTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
    Ref<Platform::GameObject> cameraObject = CreateObject("Camera0");
    camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    // The size is half the view's height, so the camera sees y from -5 to 5 around the origin.
    camera->SetOrthographicSize(5.0f);
    cameraObject->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
    // Both handlers capture the fixture by pointer, so neither event may be fired once the fixture
    // is gone.
    EventsManager::Subscribe(
        GlobalEvents::DragStart,
        [this](const EventsManagerSender& s, const EventsManagerArgsPtr&) { starts.push_back(s); });
    EventsManager::Subscribe(GlobalEvents::DragFinish,
                             [this](const EventsManagerSender& s, const EventsManagerArgsPtr&) {
                               finishes.push_back(s);
                             });
  }

  // Builds a draggable 1 x 1 box centred on the given point, so Body("Crate", {1, 1}) is hit from
  // 0.5 to 1.5 on both axes. DragRigidbody2D goes on last, when the rigid body and collider are
  // already there.
  Ref<DragRigidbody2D> Body(const std::string& name, Vector2 at) {
    Ref<Platform::GameObject> object = CreateObject(name);
    object->Transform()->SetPosition({at.x, at.y, 0.0f});
    Ref<Platform::Rigidbody2D> body = object->AddComponent<Platform::Rigidbody2D>();
    // Without gravity the body stays where it was put, so a later press at that point still finds
    // it and any movement comes from the drag.
    body->SetGravityScale(0.0f);
    object->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    // A child with no collider, there to show that the layer change reaches the children as well.
    CreateObject("Sprite", object->Transform());
    return object->AddComponent<DragRigidbody2D>();
  }
  // The pointer works in screen positions while the tests think in world ones; converting through
  // the camera keeps them independent of the screen size.
  Vector2 Screen(Vector2 world) const {
    const Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
    return {s.x, s.y};
  }

  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  Ref<Platform::Camera> camera;
  std::vector<EventsManagerSender> starts;
  std::vector<EventsManagerSender> finishes;
};

TEST_F(DragTest, ABodyFollowsTheFingerOnTheDragLayerUntilItLifts) {
  Ref<DragRigidbody2D> crate = Body("Crate", {1.0f, 1.0f});
  Step();
  // Read before the press, because the drag replaces the layer and the release has to bring this
  // very value back.
  const int plainLayer = crate->GameObject()->Layer();
  pointer->Press(Screen({1.0f, 1.0f}));
  Step();
  ASSERT_TRUE(crate->dragging());
  EXPECT_TRUE(DragRigidbody2D::dragInProgress());
  EXPECT_TRUE(crate->Body()->IsKinematic());
  EXPECT_EQ(crate->GameObject()->Layer(), Platform::LayerMask::NameToLayer("Drag"));
  // Child 0 is the "Sprite" object that Body() adds.
  EXPECT_EQ(crate->Transform()->GetChild(0)->GameObject()->Layer(),
            Platform::LayerMask::NameToLayer("Drag"));
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_TRUE(starts[0] == crate);

  pointer->MoveTo(Screen({3.0f, -2.0f}));
  // The body is given ten steps to reach the finger, and its position is compared with a tolerance
  // instead of exactly.
  Step(10);
  EXPECT_NEAR(crate->Transform()->Position().x, 3.0f, 0.05f);
  EXPECT_NEAR(crate->Transform()->Position().y, -2.0f, 0.05f);

  pointer->Release();
  Step(2);
  EXPECT_FALSE(DragRigidbody2D::dragInProgress());
  EXPECT_FALSE(crate->Body()->IsKinematic());
  EXPECT_EQ(crate->GameObject()->Layer(), plainLayer);
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_TRUE(finishes[0] == crate);
}

// The boxes overlap: First covers x from -0.5 to 0.5 and Second from -0.3 to 0.7, so the press at
// 0.1 lies inside both. One press may start one drag.
TEST_F(DragTest, OnlyTheBodyTheHitReportsIsPickedUp) {
  Ref<DragRigidbody2D> first = Body("First", {0.0f, 0.0f});
  Ref<DragRigidbody2D> second = Body("Second", {0.2f, 0.0f});
  Step();
  pointer->Press(Screen({0.1f, 0.0f}));
  Step();
  EXPECT_EQ(starts.size(), 1u);
  // Two unequal flags mean exactly one body is dragged; the test leaves open which of the two the
  // hit reports.
  EXPECT_NE(first->dragging(), second->dragging());
  EXPECT_FALSE(first->dragging() && second->dragging());
}

// The drag-in-progress flag is static and shared by all bodies. A body switched off in mid-drag
// has to give it back, or the crate could not be picked up afterwards.
TEST_F(DragTest, ABodySwitchedOffWhileDraggedLetsTheNextDragStart) {
  Ref<DragRigidbody2D> cat = Body("Cat", {0.0f, 0.0f});
  Ref<DragRigidbody2D> crate = Body("Crate", {3.0f, 0.0f});
  Step();
  pointer->Press(Screen({0.0f, 0.0f}));
  Step();
  ASSERT_TRUE(cat->dragging());
  cat->GameObject()->SetActive(false);
  // Checked with no Step in between: the flag has to drop inside SetActive(false) itself, not on a
  // later frame.
  EXPECT_FALSE(DragRigidbody2D::dragInProgress());
  // The finger has to lift and the frames have to pass before the second Press can count as a new
  // one.
  pointer->Release();
  Step(2);
  pointer->Press(Screen({3.0f, 0.0f}));
  Step();
  EXPECT_TRUE(crate->dragging());
}

// The zone's trigger is larger than the crate and belongs to another rigid body, so the pick has
// to look past it to the crate.
TEST_F(DragTest, ATriggerZoneOverTheBodyDoesNotHideIt) {
  Ref<DragRigidbody2D> crate = Body("Crate", {0.0f, 0.0f});
  Ref<Platform::GameObject> zone = CreateObject("Zone");
  // Kinematic, so that gravity does not pull the zone away from the crate during the steps.
  zone->AddComponent<Platform::Rigidbody2D>()->SetIsKinematic(true);
  auto trigger = zone->AddComponent<Platform::BoxCollider2D>();
  trigger->SetSize({4.0f, 4.0f});
  trigger->SetIsTrigger(true);
  Step();
  pointer->Press(Screen({0.0f, 0.0f}));
  Step();
  EXPECT_TRUE(crate->dragging());
}

// The counterpart of the zone test: a trigger is a valid grip when it belongs to the dragged
// body's own hierarchy.
TEST_F(DragTest, ABodyWithOnlyItsOwnTriggerLeftIsPickedUpByIt) {
  // As a slot leaves a cargo it pins: its solid box off, its grab trigger on.
  Ref<DragRigidbody2D> elephant = Body("Elephant", {0.0f, 0.0f});
  elephant->GetComponent<Platform::BoxCollider2D>()->SetEnabled(false);
  // The grab object is a child without a Rigidbody2D of its own, unlike the zone above, which
  // brings one.
  Ref<Platform::GameObject> grab = CreateObject("Grab", elephant->Transform());
  auto own = grab->AddComponent<Platform::BoxCollider2D>();
  own->SetSize({1.0f, 1.0f});
  own->SetIsTrigger(true);
  Step();
  pointer->Press(Screen({0.0f, 0.0f}));
  Step();
  EXPECT_TRUE(elephant->dragging());
}

// The damper is held to the range 0 to 1: 1.7 becomes 1, -0.2 becomes 0 and 0.4 stays. The result
// has to show both in the component and in the dragger that the bodies share.
TEST_F(DragTest, TheDamperIsClampedWhenADragStarts) {
  struct Case {
    float set, used;
  };
  for (const Case c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}}) {
    Ref<DragRigidbody2D> crate = Body("Crate", {0.0f, 0.0f});
    crate->SetDamper(c.set);
    Step();
    pointer->Press(Screen({0.0f, 0.0f}));
    Step();
    ASSERT_TRUE(crate->dragging());
    EXPECT_FLOAT_EQ(crate->Damper(), c.used);
    EXPECT_FLOAT_EQ(DragRigidbody2D::Dragger()->DampingRatio(), c.used);
    // The dragger and the progress flag are static, so this round's drag must be over before the
    // next round presses.
    pointer->Release();
    Step(2);
    // The next crate is made at the same point. Destruction is completed by the Step below; an old
    // crate left there could take the next press.
    Platform::Object::Destroy(crate->GameObject());
    Step();
  }
}

TEST_F(DragTest, TheRecordCarriesTheEnabledFlag) {
  Ref<DragRigidbody2D> crate = Body("Crate", {0.0f, 0.0f});
  // GetData hands out a base record; the cast proves it is the safari kind, the one that has the
  // enabled flag.
  auto record = std::dynamic_pointer_cast<SafariObjectComponentData>(crate->GetData());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Type, "DragRigidbody2D");
  EXPECT_TRUE(record->enabled);
  // The edited record goes back to the same component, so the flag makes a full round trip: read
  // as true, changed, applied as false.
  record->enabled = false;
  crate->ApplyDataState(record);
  EXPECT_FALSE(crate->Enabled());
}

// Fixture for the camera components. Aspect and size are fixed, so the half width of 6 that the
// expected positions rest on (3 x 2) does not depend on the display.
class CameraTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Ref<Platform::GameObject> object = CreateObject("Camera0");
    camera = object->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetAspect(2.0f);
    camera->SetOrthographicSize(3.0f);  // a view 12 wide
    object->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  }
  // Makes pointer data with no event system behind it, so a test can call the drag handlers
  // directly instead of sending a press through the input module.
  std::shared_ptr<Platform::PointerEventData> At(Vector2 screen) {
    auto data = std::make_shared<Platform::PointerEventData>(nullptr);
    data->SetPosition(screen);
    return data;
  }
  Ref<Platform::Camera> camera;
};

// Each width counts half to its side of zero. With 20 and 30 the space runs from -10 to 15, and a
// view reaching 6 to either side keeps the camera between -10 + 6 = -4 and 15 - 6 = 9.
TEST_F(CameraTest, BordersKeepTheViewInsideAndTheLeftWinsWhenTooWide) {
  Ref<BorderBoundedCamera> borders = camera->GameObject()->AddComponent<BorderBoundedCamera>();
  struct Case {
    float left, right, startX, expectedX;
  };
  // Starts far outside, inside and exactly on both limits. In the last row the space is -2 to 2,
  // so the left limit is 4 and the right one -4; they contradict each other and 4 is kept.
  const std::vector<Case> cases = {
      {20, 30, -100, -4}, {20, 30, 100, 9}, {20, 30, 3, 3}, {20, 30, -4, -4},
      {20, 30, 9, 9},     {4, 4, 50, 4},  // the view is wider than the space: the left border wins
  };
  for (const Case& c : cases) {
    borders->SetLeftWidth(c.left);
    borders->SetRightWidth(c.right);
    camera->Transform()->SetPosition({c.startX, 1.0f, -10.0f});
    Step();
    EXPECT_FLOAT_EQ(camera->Transform()->Position().x, c.expectedX) << c.startX;
    // The borders act on x alone; y keeps the value it was given.
    EXPECT_FLOAT_EQ(camera->Transform()->Position().y, 1.0f);
  }
}

TEST_F(CameraTest, ADragScrollsAndGlidesFor50FramesWithFallingSpeedInsideTheBorders) {
  Ref<DragCamera> drag = camera->GameObject()->AddComponent<DragCamera>();
  Ref<BorderBoundedCamera> borders = camera->GameObject()->AddComponent<BorderBoundedCamera>();
  borders->SetLeftWidth(40.0f);
  borders->SetRightWidth(40.0f);
  // Looked up before any Step, so the child has to be made while the components are being added.
  Ref<Platform::Transform> collider = camera->Transform()->Find("DragCollider");
  ASSERT_TRUE(collider);
  EXPECT_TRUE(collider->GetComponent<Platform::BoxCollider2D>()->IsTrigger());

  auto begin = At({1000.0f, 500.0f});
  drag->OnBeginDrag(*begin);
  auto move = At({960.0f, 500.0f});  // the finger goes left: the camera right
  drag->OnDrag(*move);
  const float afterDrag = camera->Transform()->Position().x;
  EXPECT_GT(afterDrag, 0.0f);
  // The finger lifts where the last move left it, so the end adds no distance and what follows is
  // glide alone.
  auto end = At({960.0f, 500.0f});
  drag->OnEndDrag(*end);
  std::vector<float> steps;
  float last = afterDrag;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    const float x = camera->Transform()->Position().x;
    // Stores the distance covered in this frame, not the position, so falling speed shows as
    // falling values.
    steps.push_back(x - last);
    last = x;
  }
  // Strictly smaller from frame to frame: a glide at constant speed would fail as well.
  for (int i = 1; i < 50; ++i) EXPECT_LT(steps[i], steps[i - 1]) << i;
  for (int i = 50; i < 60; ++i) EXPECT_FLOAT_EQ(steps[i], 0.0f) << i;
  // The border would stop the camera at 14. Staying at or below 8 shows that the glide ran out by
  // itself and was not cut short by the border.
  EXPECT_LE(camera->Transform()->Position().x, 20.0f - 12.0f);

  // A long flick stops at the right border.
  drag->OnBeginDrag(*begin);
  auto flick = At({0.0f, 500.0f});
  drag->OnDrag(*flick);
  drag->OnEndDrag(*flick);
  Step(60);
  // Half of 40 is the border at 20, less the half view of 6: the camera rests at exactly 14.
  EXPECT_FLOAT_EQ(camera->Transform()->Position().x, (40.0f - 12.0f) / 2.0f);
}

// A finger on a body reaches the camera's drag handlers too. The camera has to heed the shared
// progress flag, or the view would slide away under the dragged body.
TEST_F(CameraTest, ACameraDragDuringABodyDragDoesNotMoveTheCamera) {
  Ref<DragCamera> drag = camera->GameObject()->AddComponent<DragCamera>();
  auto pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  Ref<Platform::GameObject> crate = CreateObject("Crate");
  crate->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0.0f);
  crate->AddComponent<Platform::BoxCollider2D>();
  crate->AddComponent<DragRigidbody2D>();
  Step();
  const Vector3 s = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
  pointer->Press({s.x, s.y});
  Step();
  ASSERT_TRUE(DragRigidbody2D::dragInProgress());
  auto begin = At({1000.0f, 500.0f});
  drag->OnBeginDrag(*begin);
  auto move = At({800.0f, 500.0f});
  // 200 pixels to the left, a move that would scroll the camera right if no body were being
  // dragged.
  drag->OnDrag(*move);
  EXPECT_FLOAT_EQ(camera->Transform()->Position().x, 0.0f);
  // Ends the body drag, so the static flag is not left set for the next test.
  pointer->Release();
  Step(2);
}

TEST_F(CameraTest, TheFollowSmoothsTowardsItsTargetAndSnaps) {
  Ref<Platform::CameraFollow2D> follow =
      camera->GameObject()->AddComponent<Platform::CameraFollow2D>();
  Ref<Platform::GameObject> anchor = CreateObject("CamAnchor");
  anchor->Transform()->SetPosition({10.0f, 2.0f, 0.0f});
  follow->SetTarget(anchor->Transform());
  follow->SetSmoothTime(0.5f);
  float previous = 0.0f;
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    const float x = camera->Transform()->Position().x;
    // Together with the upper bound this rules out both overshoot and swinging back; x may only
    // grow towards 10.
    EXPECT_GE(x, previous);
    EXPECT_LE(x, 10.0f);  // never past the target
    previous = x;
  }
  EXPECT_NEAR(camera->Transform()->Position().x, 10.0f, 0.01f);
  EXPECT_NEAR(camera->Transform()->Position().y, 2.0f, 0.01f);
  // The anchor lies at z 0. The camera must keep its own depth, or it would end up in the plane of
  // the objects it shows.
  EXPECT_FLOAT_EQ(camera->Transform()->Position().z, -10.0f);

  // An inactive target is not followed, but a snap still goes there.
  anchor->SetActive(false);
  anchor->Transform()->SetPosition({-30.0f, 0.0f, 0.0f});
  const float before = camera->Transform()->Position().x;
  Step(10);
  EXPECT_FLOAT_EQ(camera->Transform()->Position().x, before);
  // No Step follows, so the snap has to move the camera within the call.
  follow->SnapToTarget();
  EXPECT_FLOAT_EQ(camera->Transform()->Position().x, -30.0f);
  EXPECT_FLOAT_EQ(camera->Transform()->Position().z, -10.0f);
}

using FollowersTest = KitTest;

// The offset is taken once, at creation: (4, 3) less (5, 1) is (-1, 2). With the target at (15, 1)
// the follower belongs at (14, 3).
TEST_F(FollowersTest, AFollowerKeepsTheOffsetItHadAtCreation) {
  Ref<Platform::GameObject> target = CreateObject("Train");
  target->Transform()->SetPosition({5.0f, 1.0f, 0.0f});
  Ref<Platform::GameObject> follower = CreateObject("Smoke");
  // Held inactive so that creation waits until the target is set; otherwise there would be nothing
  // to measure the offset from.
  follower->SetActive(false);
  follower->Transform()->SetPosition({4.0f, 3.0f, 0.0f});
  Ref<FollowObject> follow = follower->AddComponent<FollowObject>();
  follow->SetTarget(target->Transform());
  follower->SetActive(true);  // created now, with its target
  target->Transform()->SetPosition({15.0f, 1.0f, 0.0f});
  Step();
  EXPECT_FLOAT_EQ(follower->Transform()->Position().x, 14.0f);
  EXPECT_FLOAT_EQ(follower->Transform()->Position().y, 3.0f);
}

TEST_F(FollowersTest, ATimerFiresEveryTwoSecondsOfRealTimeWhilePaused) {
  Ref<Platform::GameObject> clock = CreateObject("Clock");
  clock->SetActive(false);
  Ref<Timer> timer = clock->AddComponent<Timer>();
  // Equal bounds leave a single possible interval of 2 seconds, which makes the number of ticks
  // predictable.
  Platform::Testing::SetField(timer, "from", 2.0f);
  Platform::Testing::SetField(timer, "to", 2.0f);
  int ticks = 0;
  timer->OnTick().AddListener([&] { ++ticks; });
  clock->SetActive(true);  // created now, with its interval
  // With game time stopped, ticks can come from real time alone.
  Platform::Time::SetTimeScale(0.0f);
  // Ticks fall due at 2, 4 and 6 seconds; the extra 0.05 keeps the third clear of frame rounding.
  StepSeconds(6.05f);
  // The time scale is global, so it is put back before the check, whatever the result.
  Platform::Time::SetTimeScale(1.0f);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing
