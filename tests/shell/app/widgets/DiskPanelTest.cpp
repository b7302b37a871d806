/*
 * Turns a disk of items by made-up drag events and direct calls, and checks the angles, the range
 * in which the items wrap, the coasting after a release and the ticks. Build places the items on a
 * circle and creates the controller, but the range and the event handlers come from Initialize,
 * which each test calls before it turns anything. Two signs run through the code: an item's Angle
 * is clockwise from up, while CurrentAngle grows counter-clockwise. A counter-clockwise turn
 * therefore raises CurrentAngle and lowers the items' angles by the same amount.
 */
#include "shell/app/widgets/disk/DiskPanelController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

namespace Velmoor::App::Testing {
namespace {

constexpr float kRadius = 3.0f;
constexpr float kPi = 3.14159265f;

// Sine on x and cosine on y put 0 at the top and make angles grow clockwise: 90 gives (3, 0) and
// -90 gives (-3, 0).
Vector3 OnCircle(float degreesClockwiseFromUp) {
  const float r = degreesClockwiseFromUp * kPi / 180.0f;
  return {kRadius * std::sin(r), kRadius * std::cos(r), 0.0f};
}

// A disk centred at the origin whose items (each with a picture child) sit on a circle of
// radius 3 at the given angles, and an orthographic camera in the disk's plane (so screen points
// map onto it without a depth offset) for the drags.
class DiskPanelTest : public SharedWidgetsTest {
 protected:
  // The informer gets its container, trigger and audio source before it is activated and handed to
  // the controller. Initialize is left to the test, which can still move the camera or add
  // triggers first.
  void Build(const std::vector<float>& angles) {
    informer = MakeInactive<DiskPanelInformer>("Disk");
    const auto object = informer->GameObject();
    trigger = object->AddComponent<Platform::EventTrigger>();
    source = object->AddComponent<Platform::AudioSource>();
    container = CreateObject("Items", informer->Transform());
    for (std::size_t i = 0; i < angles.size(); ++i) {
      const auto item = CreateObject("Item" + std::to_string(i), container->Transform());
      item->Transform()->SetPosition(OnCircle(angles[i]));
      CreateObject("Picture", item->Transform());
    }
    informer->SetContainer(container);
    informer->SetEventTrigger(trigger);
    informer->SetAudioSource(source);
    object->SetActive(true);
    controller = ControllerFactory::Create<DiskPanelController>(informer);

    camera = CreateWith<Platform::Camera>("Camera");
    camera->SetOrthographic(true);
    // The size is half the height of the view in world units, so a circle of radius 3 fits in from
    // top to bottom.
    camera->SetOrthographicSize(5.0f);
    raycaster = camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
  }

  // A drag event from one world point of the disk's plane to another, pressed through the
  // camera.
  std::shared_ptr<PointerEventData> DragData(Vector3 from, Vector3 to, int pointerId = 0) {
    auto data = std::make_shared<PointerEventData>(Ref<Platform::EventSystem>());
    Platform::RaycastResult press;
    // The event finds its press camera through the raycast's module, so this must be the raycaster
    // that sits on the camera's own object.
    press.module = raycaster;
    press.gameObject = informer->GameObject();
    data->SetPointerPressRaycast(press);
    const Vector3 a = camera->WorldToScreenPoint(from);
    const Vector3 b = camera->WorldToScreenPoint(to);
    data->SetPosition({b.x, b.y});
    // Position holds the end of the move and delta the way to it, so position minus delta gives
    // the start point again.
    data->SetDelta({b.x - a.x, b.y - a.y});
    data->SetPointerId(pointerId);
    return data;
  }
  // Turns the disk counter-clockwise by `degrees` with one drag event.
  void Turn(float degrees, int pointerId = 0) {
    // The drag runs along the items' circle from the top to a point `degrees` to the left of it,
    // so the angle seen from the disk's centre is exactly `degrees`.
    controller->OnDrag(DragData(OnCircle(0.0f), OnCircle(-degrees), pointerId));
  }
  float AngleOf(int item) const {
    return controller->Childrens()[static_cast<std::size_t>(item)].Angle;
  }

  Ref<DiskPanelInformer> informer;
  Ref<Platform::EventTrigger> trigger;
  Ref<Platform::AudioSource> source;
  Ref<Platform::GameObject> container;
  Ref<Platform::Camera> camera;
  Ref<Platform::Physics2DRaycaster> raycaster;
  std::shared_ptr<DiskPanelController> controller;
};

TEST_F(DiskPanelTest, TheRangeIsTheItemsSpanWidenedByOneGap) {
  // Half a gap is added at each end. A gap of 60 widens -60..60 to -90..90, and a given gap of 20
  // widens it to -70..70. With one or two items and no given gap the range is just their span.
  const struct {
    std::vector<float> angles;
    float given;
    float min, max;
  } cases[] = {
      {{-60, 0, 60}, 0, -90, 90},          // gap 60
      {{0, 60, -60}, 0, -90, 90},          // in any child order
      {{-90, -30, 30, 90}, 0, -120, 120},  // the mean of the first N - 2 gaps
      {{-60, 0, 60}, 20, -70, 70},         // a given gap is kept
      {{30}, 0, 30, 30},                   // one or two items: no gap
      {{-20, 40}, 0, -20, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angles.size());
    Build(c.angles);
    controller->Initialize({}, {}, {}, c.given);
    EXPECT_NEAR(controller->MinAngle(), c.min, 1e-3f);
    EXPECT_NEAR(controller->MaxAngle(), c.max, 1e-3f);
    // The angles are compared in child order, so the second case also shows that the items are not
    // sorted.
    for (std::size_t i = 0; i < c.angles.size(); ++i)
      EXPECT_NEAR(AngleOf(static_cast<int>(i)), c.angles[i], 1e-3f);
    Platform::Object::DestroyImmediate(informer->GameObject());
  }
}

TEST_F(DiskPanelTest, TheLowerScreenCornersWidenTheRange) {
  Build({-60, 0, 60});
  camera->Transform()->SetPosition({0, 0, -10});  // the corners lie below the centre
  controller->Initialize(camera, {true, false, true}, {}, 0);
  // The gap alone gives exactly -90 and 90 for these items, so anything beyond that comes from the
  // screen corners.
  EXPECT_LT(controller->MinAngle(), -90.0f);
  EXPECT_GT(controller->MaxAngle(), 90.0f);
  EXPECT_EQ(controller->SeenObjects(), (std::vector<bool>{true, false, true}));
}

TEST_F(DiskPanelTest, AnItemTurnedPastTheEndComesBackInAtTheOtherWithScaleOne) {
  Build({-60, 0, 60});
  controller->Initialize({}, {}, {}, 0);
  const auto last = controller->Childrens()[2].Transform;
  // A scale other than one is set first, so that the reset on wrapping can be seen.
  last->SetLocalScale({0.5f, 0.5f, 0.5f});
  controller->RotateChildrens(-35.0f);  // 60 + 35 = 95: 5 past 90
  // The range is -90..90 and the item re-enters as far inside the other end as it had gone past
  // this one: -90 + 5 = -85.
  EXPECT_NEAR(AngleOf(2), -85.0f, 1e-3f);
  EXPECT_EQ(last->LocalScale(), Vector3::One());
  EXPECT_NEAR(AngleOf(0), -25.0f, 1e-3f);
  const Vector3 at = last->Position();
  EXPECT_NEAR(at.x, OnCircle(-85.0f).x, 1e-4f);
  EXPECT_NEAR(at.y, OnCircle(-85.0f).y, 1e-4f);
  // Euler z grows counter-clockwise while the item's angle grows clockwise, hence 85 for an item
  // at -85.
  EXPECT_NEAR(last->GetChild(0)->EulerAngles().z, 85.0f, 1e-3f) << "the picture stays radial";
}

TEST_F(DiskPanelTest, ACounterClockwiseDragTurnsTheItemsAndAFastReleaseCoasts) {
  Build({-60, 0, 60});
  controller->Initialize({}, {}, {}, 0);
  Turn(10.0f);
  EXPECT_NEAR(AngleOf(1), -10.0f, 1e-3f);
  Turn(10.0f);
  EXPECT_NEAR(controller->CurrentAngle(), 20.0f, 1e-3f);
  controller->OnEndDrag(DragData({}, {}));
  // A buffer sum of 20: v = 30 clamped to 10, over 1.5 s, with an overshoot on the way.
  const Platform::Tween inertia = controller->InertiaTween();
  ASSERT_TRUE(inertia.IsActive());
  EXPECT_FLOAT_EQ(inertia.Duration(), 1.5f);
  // The coast goes from 20 by the clamped 10 to 30. The highest angle is tracked in each frame
  // because the overshoot has gone again by the time the tween ends.
  float highest = controller->CurrentAngle();
  for (int frame = 0; frame < 100; ++frame) {
    Step();
    highest = std::max(highest, controller->CurrentAngle());
  }
  EXPECT_FALSE(inertia.IsActive());
  EXPECT_NEAR(controller->CurrentAngle(), 30.0f, 1e-3f);
  EXPECT_GT(highest, 30.0f);
  EXPECT_NEAR(AngleOf(1), -30.0f, 1e-3f);

  controller->OnPointerDown(DragData({}, {}));
  EXPECT_FALSE(controller->InertiaTween()) << "a press stops the coasting";
}

TEST_F(DiskPanelTest, ASlowReleaseStartsNoTween) {
  Build({-60, 0, 60});
  controller->Initialize({}, {}, {}, 0);
  // So small a turn still moves the disk, but its release is too slow to start coasting.
  Turn(0.005f);
  controller->OnEndDrag(DragData({}, {}));
  EXPECT_FALSE(controller->InertiaTween());
}

TEST_F(DiskPanelTest, ASecondFingerChangesNothing) {
  Build({-60, 0, 60});
  controller->Initialize({}, {}, {}, 0);
  // Pointer 1 is ignored both while dragging and on release, so a second finger can neither turn
  // the disk nor set it coasting.
  Turn(10.0f, 1);
  EXPECT_NEAR(AngleOf(1), 0.0f, 1e-6f);
  controller->OnEndDrag(DragData({}, {}, 1));
  EXPECT_FALSE(controller->InertiaTween());
}

TEST_F(DiskPanelTest, RotateTicksComeAtMostEveryFifteenHundredthsOfASecond) {
  Build({-60, 0, 60});
  controller->Initialize({}, {}, Clip(0.05f, "tick"), 0);
  std::vector<float> ticks;
  for (int frame = 0; frame < 60; ++frame) {
    Turn(2.0f);
    // A tick is recognised by its changed time stamp. Comparing with the last one stored keeps the
    // frames without a tick out of the list.
    if (ticks.empty() || ticks.back() != controller->LastRotateSoundTime())
      ticks.push_back(controller->LastRotateSoundTime());
    Step();
  }
  ASSERT_GE(ticks.size(), 5u);
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i] - ticks[i - 1], 0.15f - 1e-4f);
  EXPECT_LE(ticks.size(), 8u);
}

TEST_F(DiskPanelTest, TheSurfaceAndTheItemsTriggersDriveTheDisk) {
  Build({-60, 0, 60});
  // The first trigger in the item or below it takes the handlers.
  const auto itemTrigger = container->Transform()
                               ->GetChild(1)
                               ->GetChild(0)
                               ->GameObject()
                               ->AddComponent<Platform::EventTrigger>();
  controller->Initialize({}, {}, {}, 0);
  EXPECT_EQ(trigger->Triggers().size(), 3u) << "down, drag and end drag";
  ASSERT_EQ(itemTrigger->Triggers().size(), 3u);
  // Entry 1 is the drag handler, as the entries are added in the order down, drag, end drag. The
  // item's trigger had to exist before Initialize to receive them.
  itemTrigger->Triggers()[1].callback.Invoke(DragData(OnCircle(0), OnCircle(-10)));
  EXPECT_NEAR(AngleOf(1), -10.0f, 1e-3f);
}

TEST_F(DiskPanelTest, ResetDestroysTheItemsAndForgetsThemAndTheSurfacesEntries) {
  Build({-60, 0, 60});
  controller->Initialize({}, {}, {}, 0);
  const auto first = controller->Childrens()[0].Transform;
  controller->Reset();
  EXPECT_TRUE(controller->Childrens().empty());
  EXPECT_TRUE(trigger->Triggers().empty());
  // Destruction takes effect at the end of the frame, so the reference taken before Reset turns
  // empty only after a step.
  Step();
  EXPECT_FALSE(first);
  controller->RotateChildrens(10.0f);  // nothing left to move
}

TEST_F(DiskPanelTest, TheContainerMovesOutOfTheScreenAndBack) {
  Build({-60, 0, 60});
  controller->Initialize({}, {}, {}, 0);
  // A height other than zero shows that the container returns to where it was, not to the origin.
  container->Transform()->SetLocalPosition({0, 1.5f, 0});
  controller->MoveOutOfScreen(0.5f);
  StepSeconds(0.6f);
  EXPECT_NEAR(container->Transform()->LocalPosition().y, -8.0f, 1e-4f);
  controller->MoveBackToScreen(0.5f);
  StepSeconds(0.6f);
  EXPECT_NEAR(container->Transform()->LocalPosition().y, 1.5f, 1e-4f);
  controller->Hide();
  // Hiding turns off the container as a whole, but on the surface just the trigger component.
  EXPECT_FALSE(container->ActiveSelf());
  EXPECT_FALSE(trigger->Enabled());
}

TEST(DiskPanelAngleTest, SignedAngleIsClockwisePositiveAboutForwardAndZeroForNoLength) {
  const Vector3 forward{0, 0, 1};
  // With x to the right and y up, +x to +y is 90 and the way back is -90. Length plays no part,
  // opposite vectors give +180, and a vector of no length gives 0 instead of an undefined angle.
  // In the last case the first vector stands at 135 degrees and the second at 90, so the result is
  // -45.
  const struct {
    Vector3 a, b;
    float expected;
  } cases[] = {{{1, 0, 0}, {0, 1, 0}, 90}, {{0, 1, 0}, {1, 0, 0}, -90},
               {{0, 2, 0}, {0, 5, 0}, 0},  {{0, 1, 0}, {0, -1, 0}, 180},
               {{0, 0, 0}, {0, 1, 0}, 0},  {{-1, 1, 0}, {0, 1, 0}, -45}};
  for (const auto& c : cases)
    EXPECT_NEAR(DiskPanelController::SignedAngle(c.a, c.b, forward), c.expected, 1e-3f);
}

}  // namespace
}  // namespace Velmoor::App::Testing
