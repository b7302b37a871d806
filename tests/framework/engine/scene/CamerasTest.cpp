// Bounded and draggable cameras, their glide buffer, anchors, the glint mover and parallax.
#include "framework/engine/scene/DraggableCamera.h"

#include <gtest/gtest.h>

#include "base/Any.h"
#include "base/reflection/Member.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Type.h"
#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/BoundedBlickMover.h"
#include "framework/engine/scene/ParallaxLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/testing/SetField.h"
#include "tests/framework/engine/scene/SceneKitFixture.h"

namespace Velmoor::Lib::Cameras {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

using Platform::Testing::SetField;

// The expected numbers rest on the inherited camera, which starts with an orthographic size of 5
// at 16:9. The view is then 10 units high and 17.78 wide, so its half width is the 8.888889 used
// below, and 108 pixels are one unit.
class CamerasTest : public Quarn::SceneKitTests::SceneKitTest {};

TEST_F(CamerasTest, TheChangeBufferSumsTheLastPeriod) {
  Util::FloatChangeBuffer buffer(30);
  // Nothing steps between the additions, so all 40 samples have the same age and only the capacity
  // of 30 limits the result.
  for (int i = 0; i < 40; ++i) buffer.Add(1.0f);
  EXPECT_FLOAT_EQ(buffer.GetAverage(1.0f), 30.0f);  // the last 30 samples
  StepSeconds(0.5f);
  buffer.Add(2.0f);
  // After half a second the older samples lie outside the 0.3 s period and only the 2 remains. The
  // result is the plain sum of the period, despite the method's name: dividing by 0.3 would give
  // about 6.67.
  EXPECT_FLOAT_EQ(buffer.GetAverage(0.3f), 2.0f);
  buffer.Reset();
  EXPECT_FLOAT_EQ(buffer.GetAverage(100.0f), 0.0f);
}

TEST_F(CamerasTest, DraggingTheCameraMovesItAgainstTheFingerAndItGlides) {
  Ref<DraggableCamera> dragged = camera->GameObject()->AddComponent<DraggableCamera>();
  // Adding the component creates this child, whose box covers the view at that moment. A later
  // change of the camera size leaves the box as it was.
  Ref<Platform::Transform> catcher = camera->Transform()->Find("DragCollider");
  ASSERT_TRUE(catcher);
  EXPECT_EQ(catcher->GetComponent<Platform::BoxCollider2D>()->Size(),
            Vector2(10.0f * 16 / 9, 10.0f));
  camera->SetOrthographicSize(8);
  EXPECT_EQ(catcher->GetComponent<Platform::BoxCollider2D>()->Size().y, 10.0f);  // kept

  camera->SetOrthographicSize(5);
  dragged->OnBeginDrag(*Pointer(Centre()));
  // Three moves of 36 pixels make 108 pixels, or one unit, and the camera goes the opposite way to
  // -1. The step after each move spreads them over time, as the glide is computed from recent
  // movements.
  for (int i = 1; i <= 3; ++i) {
    dragged->OnDrag(*Pointer(Centre() + Vector2(36.0f * static_cast<float>(i), 0), {36, 0}));
    Step();
  }
  EXPECT_NEAR(camera->Transform()->Position().x, -1.0f, 1e-4f);  // 108 px = 1 unit
  dragged->OnEndDrag(*Pointer(Centre() + Vector2(108, 0)));
  // The movements of the last 0.3 s (all three) / 0.3 × 0.3.
  StepSeconds(2.5f);
  EXPECT_NEAR(camera->Transform()->Position().x, -2.0f, 1e-3f);

  // Holding still for longer than the window: no glide.
  dragged->OnBeginDrag(*Pointer(Centre()));
  dragged->OnDrag(*Pointer(Centre() + Vector2(108, 0), {108, 0}));
  StepSeconds(0.4f);
  dragged->OnEndDrag(*Pointer(Centre() + Vector2(108, 0)));
  StepSeconds(2.5f);
  EXPECT_NEAR(camera->Transform()->Position().x, -3.0f, 1e-3f);
}

// Through a tilted perspective camera the drag is held at the depth of what the press hit: the
// pressed ground point stays under the finger. At depth 0 every screen point would be the
// camera's own position and nothing would move.
TEST_F(CamerasTest, APerspectiveCameraKeepsThePressedPointUnderTheFinger) {
  camera->SetOrthographic(false);
  camera->SetFieldOfView(40.0f);
  camera->Transform()->SetPosition({0.0f, 5.0f, -11.0f});
  camera->Transform()->SetRotation(Platform::Quaternion::Euler(18.0f, 0.0f, 0.0f));
  Ref<DraggableCamera> dragged = camera->GameObject()->AddComponent<DraggableCamera>();
  dragged->AllowYAxisDrag = false;
  const Vector2 press = Centre() + Vector2(-200.0f, -150.0f);
  // The ground point is taken 12 units in front of the camera under the press position. The same
  // depth is used again after the drag, which is valid because the camera has no yaw and moves
  // only along x, so its distance to the point's plane does not change.
  const Vector3 ground = camera->ScreenToWorldPoint({press.x, press.y, 12.0f});
  const auto begin = Pointer(press);
  Platform::RaycastResult hit;
  hit.module = raycaster;
  hit.gameObject = CreateObject("Ground");
  // The world position of the hit is what gives the drag its depth. The press event has to carry
  // it before the drag begins.
  hit.worldPosition = ground;
  begin->SetPointerPressRaycast(hit);
  dragged->OnBeginDrag(*begin);
  for (int i = 1; i <= 4; ++i)
    dragged->OnDrag(*Pointer(press + Vector2(50.0f * static_cast<float>(i), 0.0f), {50, 0}));
  // Four moves of 50 pixels put the finger 200 pixels to the right of the press. Looking through
  // that pixel from the moved camera must give the original ground point.
  const Vector3 under = camera->ScreenToWorldPoint({press.x + 200.0f, press.y, 12.0f});
  EXPECT_LT(camera->Transform()->Position().x, -1.0f) << "the camera moved against the finger";
  EXPECT_NEAR(under.x, ground.x, 1e-3f);
  EXPECT_FLOAT_EQ(camera->Transform()->Position().y, 5.0f);
}

TEST_F(CamerasTest, PressesLocksAxesAndDisablingStopTheCamera) {
  Ref<DraggableCamera> dragged = camera->GameObject()->AddComponent<DraggableCamera>();
  int downs = 0;
  dragged->OnPointerDownHandler = [&] { ++downs; };
  dragged->AllowYAxisDrag = false;
  dragged->OnBeginDrag(*Pointer(Centre()));
  dragged->OnDrag(*Pointer(Centre() + Vector2(108, 108), {108, 108}));
  EXPECT_EQ(camera->Transform()->Position().y, 0.0f);
  dragged->OnEndDrag(*Pointer(Centre() + Vector2(108, 108)));
  Step(5);
  // Taken while the camera is still gliding. The press that follows has to stop it on the spot, so
  // ten more steps must leave exactly this x, and later checks reuse the value as the resting
  // position.
  const float gliding = camera->Transform()->Position().x;
  dragged->OnPointerDown(*Pointer(Centre()));
  Step(10);
  EXPECT_EQ(camera->Transform()->Position().x, gliding);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(camera->Transform()->Position().y, 0.0f);

  // A locked camera ignores the whole drag. The lock is lifted again afterwards so that the next
  // part tests disabling alone.
  dragged->LockCamera();
  dragged->OnBeginDrag(*Pointer(Centre()));
  dragged->OnDrag(*Pointer(Centre() + Vector2(108, 0), {108, 0}));
  EXPECT_EQ(camera->Transform()->Position().x, gliding);
  dragged->UnlockCamera();

  int begins = 0, ends = 0;
  dragged->BeginDrag().Subscribe([&](Platform::PointerEventData&) { ++begins; });
  dragged->EndDrag().Subscribe([&](Platform::PointerEventData&) { ++ends; });
  // Disabling stops the movement but not the notifications: the camera stays put, while
  // subscribers still hear of one begin and one end.
  dragged->SetEnabled(false);
  dragged->OnBeginDrag(*Pointer(Centre()));
  dragged->OnDrag(*Pointer(Centre() + Vector2(108, 0), {108, 0}));
  dragged->OnEndDrag(*Pointer(Centre() + Vector2(108, 0)));
  Step(5);
  EXPECT_EQ(camera->Transform()->Position().x, gliding);
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(CamerasTest, ABoundedObjectFollowsTheFingerAndKeepsCoveringTheView) {
  Ref<BoundedDraggableObject> map = CreateWith<BoundedDraggableObject>("Map");
  // A border 40 wide reaches 20 to each side, against 8.89 for the view. The map can therefore
  // move 20 - 8.89 = 11.11 units before its edge shows, which is where the long drag below is
  // stopped.
  map->ObjectBorderBounds = Platform::Bounds({0, 0, 0}, {40, 10, 0});
  map->OnBeginDrag(*Pointer(Centre()));  // no camera: nothing at all
  map->ConstraintCamera = camera;
  map->OnBeginDrag(*Pointer(Centre()));
  map->OnDrag(*Pointer(Centre() + Vector2(108, 0), {108, 0}));
  EXPECT_NEAR(map->Transform()->Position().x, 1.0f, 1e-4f);
  // Far right: its left border would come into view.
  map->OnDrag(*Pointer(Centre() + Vector2(108 * 30, 0), {108 * 29, 0}));
  EXPECT_NEAR(map->Transform()->Position().x, 20.0f - 8.888889f, 1e-3f);
  // A border narrower than the view: aligned to the view's right edge.
  map->ObjectBorderBounds = Platform::Bounds({0, 0, 0}, {4, 4, 0});
  map->Transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_NEAR(map->Transform()->Position().x, 8.888889f - 2.0f, 1e-3f);
  EXPECT_NEAR(map->Transform()->Position().y, 5.0f - 2.0f, 1e-3f);

  bool arrived = false;
  // The border is made large again so that the target (1, 1) lies within the limits.
  map->ObjectBorderBounds = Platform::Bounds({0, 0, 0}, {100, 100, 0});
  map->MoveTo({1, 1, 0}, [&] { arrived = true; });
  StepSeconds(2.1f);
  EXPECT_TRUE(arrived);
}

TEST_F(CamerasTest, ABoundedCameraStaysInItsBox) {
  Ref<BoundedCamera> bounded = camera->GameObject()->AddComponent<BoundedCamera>();
  // The box ends at -20 on the left, and the camera's centre must stay half a view width inside
  // it. From -30 it is pulled back to -20 + 8.89 = -11.11.
  bounded->CameraBounds = Platform::Bounds({0, 0, 0}, {40, 20, 0});
  camera->Transform()->SetPosition({-30, 0, -10});
  bounded->InvokeLateUpdate();
  EXPECT_NEAR(camera->Transform()->Position().x, -20.0f + 8.888889f, 1e-3f);
  // Narrower than the view: the right edges meet.
  bounded->CameraBounds = Platform::Bounds({0, 0, 0}, {4, 20, 0});
  camera->Transform()->SetPosition({0, 0, -10});
  Step();
  EXPECT_NEAR(camera->Transform()->Position().x, 2.0f - 8.888889f, 1e-3f);
}

TEST_F(CamerasTest, AnAnchorUsesItsTabletSettingsOnATablet) {
  // This 4:3 resolution selects the tablet settings. The aspect is then set to 2 by hand, so the
  // half width of the view is 5 * 2 = 10 whatever the screen.
  Platform::Screen::SetResolution(2048, 1536, true);
  camera->SetAspect(2.0f);
  Ref<Platform::GameObject> pinned = CreateObject("Pinned");
  // Kept inactive until all settings are in, because the tablet values are taken over when the
  // object becomes active.
  pinned->SetActive(false);
  Ref<Anchor2Camera> anchor = pinned->AddComponent<Anchor2Camera>();
  SetField(anchor, "_useTabletSettings", true);
  SetField(anchor, "_tabletOffset", Vector2(1, -1));
  SetField(anchor, "_tabletScale", Vector2(0.5f, 0.5f));
  SetField(anchor, "_top", true);
  anchor->SetLeft(true);
  // This offset must lose to the tablet one. From the top-left corner (-10, 5), the tablet offset
  // (1, -1) gives (-9, 4), where the ordinary offset would give (-7, 8).
  anchor->SetOffset({3, 3, 0});
  anchor->SetAnchoredCamera(camera);
  pinned->SetActive(true);
  EXPECT_EQ(pinned->Transform()->LocalScale(), Vector3(0.5f, 0.5f, 0));
  anchor->InvokeUpdate();
  EXPECT_EQ(pinned->Transform()->Position(), Vector3(-10 + 1, 5 - 1, 0));
}

TEST_F(CamerasTest, TheGlintSweepsFromTheEndItsSpeedPointsAway) {
  Ref<Platform::GameObject> mover = CreateObject("Shine");
  Ref<Platform::GameObject> blick = CreateObject("Blick", mover->Transform());
  Ref<BoundedBlickMover> sweep = mover->AddComponent<BoundedBlickMover>();
  SetField(sweep, "_moveBounds", Platform::Bounds({0, 0, 0}, {4, 1, 0}));
  SetField(sweep, "_blick", blick);
  // A negative speed starts the sweep at the right end, x = 2. Crossing the 4 units takes 2 s,
  // followed by 1 s of hiding, so the check after about 2.5 s falls within the hidden part.
  SetField(sweep, "_speedX", -2.0f);
  SetField(sweep, "_hideDuration", 1.0f);
  sweep->Enable();
  Step();
  EXPECT_TRUE(blick->ActiveSelf());
  EXPECT_NEAR(blick->Transform()->Position().x, 2.0f - Platform::Time::DeltaTime() * 2, 0.1f);
  StepSeconds(0.5f);
  EXPECT_LT(blick->Transform()->Position().x, 1.5f);
  StepSeconds(2.0f);
  EXPECT_FALSE(blick->ActiveSelf());  // hidden between sweeps
  // Disabling must leave the glint hidden.
  sweep->Disable();
  EXPECT_FALSE(blick->ActiveSelf());
}

TEST_F(CamerasTest, ParallaxLayersFollowTheCameraByTheirFactors) {
  Ref<Zorbit::Components::ParallaxLayerComponent> layer =
      CreateWith<Zorbit::Components::ParallaxLayerComponent>("Hills");
  layer->ParallaxFactorX = 0.5f;
  layer->ParallaxFactorY = 0.0f;
  Step();
  EXPECT_EQ(layer->Transform()->Position(), Vector3(0, 0, 0));  // no camera yet
  layer->Init(camera);
  // The camera has moved by (4, 2) since Init. The factors 0.5 and 0 turn that into (2, 0).
  camera->Transform()->SetPosition({4, 2, -10});
  Step();
  EXPECT_EQ(layer->Transform()->Position(), Vector3(2, 0, 0));
  // This layer gets no Init call and is created while the camera is already at y = 2. Only the
  // later rise from 2 to 3 counts, times a factor of 1, so it ends at y = 1 and not at 3.
  Ref<Util::ParallaxLayer> main = CreateWith<Util::ParallaxLayer>("Clouds");
  main->ParallaxFactorY = 1.0f;
  camera->Transform()->SetPosition({4, 3, -10});
  Step();
  EXPECT_EQ(main->Transform()->Position(), Vector3(0, 1, 0));
}

}  // namespace
}  // namespace Velmoor::Lib::Cameras
