/*
 * Drives the city camera with a scripted pointer and checks where it ends up. The fixture builds a
 * terrain collider and a camera with known numbers, so the ground under a screen point can be
 * worked out by hand. Drags go through the input source and need frames to take effect, while the
 * flights are tweens that run as time is stepped and report their end through a callback.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/math/geometry/CameraUtil.h"
#include "games/city/world/CityCameraBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace Velmoor::App::Citylife::WorldTesting {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// The city camera 10 up and 10 back, looking down at 45 degrees over a terrain 50 wide and 40
// deep around the origin, on a 1280 x 720 screen.
class CityCameraTest : public Platform::Testing::EngineTest {
 protected:
  // A box centred on its object has its top face at y = 0 and covers x from -25 to 25 and z from
  // -15 to 25. The pointer becomes the input source before the first frame runs.
  void SetUp() override {
    EngineTest::SetUp();
    Platform::Screen::SetResolution(1280, 720, false);
    Ref<Platform::GameObject> terrain = CreateObject("Terrain");
    terrain->Transform()->SetPosition({0, -0.5f, 5});
    collider = terrain->AddComponent<Platform::BoxCollider>();
    collider->SetSize({50, 1, 40});
    Ref<Platform::GameObject> object = CreateObject("CityCamera");
    object->Transform()->SetPosition({0, 10, -10});
    object->Transform()->SetRotation(Platform::Quaternion::Euler(45, 0, 0));
    camera = object->AddComponent<Platform::Camera>();
    camera->SetFieldOfView(40);
    city = object->AddComponent<CityCameraBehaviour>();
    city->SetTerrainCollider(collider);
    city->SetCameraInputEnabled(true);
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
    Step();
  }
  // The input source is set through a static call, so it is reset here and the scripted pointer
  // doesn't reach into later tests.
  void TearDown() override {
    Platform::Input::SetSource(nullptr);
    EngineTest::TearDown();
  }

  // Presses at `from`, moves to `to` in `steps` frames, releases there.
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    // The press gets its own frames before the pointer moves, so the drag starts at `from`. From x
    // 640 to 540 in four steps the pointer stops at 615, 590, 565 and 540, one frame each.
    pointer->Press(from);
    Step(2);
    for (int i = 1; i <= steps; ++i) {
      pointer->MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    pointer->Release(to);
    Step(2);
  }

  Vector3 Position() const { return city->Transform()->Position(); }

  Ref<Platform::BoxCollider> collider;
  Ref<Platform::Camera> camera;
  Ref<CityCameraBehaviour> city;
  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
};

TEST_F(CityCameraTest, DragPansOverTheGroundKeepingHeightAndOrientation) {
  const Vector2 from{640, 300}, to{540, 250};
  // Taken before the drag, because the same screen point meets other ground once the camera has
  // moved.
  const Vector3 ground = city->TouchPoint({from.x, from.y, 0});
  const Platform::Quaternion rotation = city->Transform()->Rotation();
  Drag(from, to);
  const Vector3 moved = Position();
  // With 40 degrees taken as the vertical field of view, the camera ends near (1.29, 10, -9.14),
  // well clear of both limits.
  EXPECT_GT(moved.x, 0.5f) << "the finger moved left: the camera moves right";
  EXPECT_GT(moved.z, -9.5f);
  EXPECT_FLOAT_EQ(moved.y, 10.0f);
  EXPECT_EQ(city->Transform()->Rotation(), rotation);
  // The ground point first touched is under the finger again.
  const Vector3 under = city->TouchPoint({to.x, to.y, 0});
  EXPECT_NEAR(under.x, ground.x, 0.05f);
  EXPECT_NEAR(under.z, ground.z, 0.05f);
  EXPECT_FALSE(city->IsDragging());
}

TEST_F(CityCameraTest, MoveThatWouldShowACornerOffTheTerrainIsRefused) {
  // A long sweep to the left would take the camera's right edge past the terrain's.
  Drag({1200, 360}, {100, 360}, 1);
  // By the same reckoning the far right corner of the view meets the ground near x = 14.4, and
  // 1100 pixels at mid-height are about 15.7 units, which passes 25. The sweep is one step on
  // purpose: a quarter of it, about 3.9 units, would still fit and move the camera.
  EXPECT_EQ(Position(), Vector3(0, 10, -10));
  // A short one is taken.
  Drag({700, 360}, {600, 360}, 1);
  EXPECT_GT(Position().x, 0.0f);
}

TEST_F(CityCameraTest, NothingMovesWithInputOrDragSwitchedOff) {
  city->SetIsDragEnabled(false);
  Drag({640, 300}, {500, 200});
  EXPECT_EQ(Position(), Vector3(0, 10, -10));
  // Drag is switched on again first, so the second half tests the input switch alone.
  city->SetIsDragEnabled(true);
  city->SetIsInputEnabled(false);
  Drag({640, 300}, {500, 200});
  EXPECT_EQ(Position(), Vector3(0, 10, -10));
}

TEST_F(CityCameraTest, TouchPointIsOnTheGroundAndAParallelRayGivesTheCamera) {
  // From 10 up and 10 back, the 45 degree centre ray meets the ground at the origin.
  const Vector3 centre = city->TouchPoint({640, 360, 0});
  EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
  EXPECT_NEAR(centre.z, 0.0f, 1e-3f);
  city->Transform()->SetRotation(Platform::Quaternion::Euler(0, 0, 0));
  // Level with the ground, the centre ray never meets it, so the camera's own position comes back.
  EXPECT_EQ(city->TouchPoint({640, 360, 0}), Position());
}

TEST_F(CityCameraTest, FlightsReachTheTargetPoseAndCallTheirEndOnce) {
  Ref<Platform::Camera> viewpoint = CreateWith<Platform::Camera>("Viewpoint");
  viewpoint->Transform()->SetPosition({4, 5, -2});
  viewpoint->Transform()->SetRotation(Platform::Quaternion::Euler(30, -20, 0));
  viewpoint->SetFieldOfView(55);
  viewpoint->GameObject()->SetActive(false);
  // Saved before the first flight, since the second one returns to this pose and field of view.
  const Quarn::Engine::CameraMatrixData start = city->CurrentSettings();
  int ended = 0;
  const Platform::Tween flight = city->FlyToCamera(viewpoint->GameObject(), 1.0f, [&] { ++ended; });
  ASSERT_TRUE(flight.IsActive());
  StepSeconds(0.5f);
  EXPECT_GT(camera->FieldOfView(), 40.0f);
  EXPECT_LT(camera->FieldOfView(), 55.0f);
  EXPECT_EQ(ended, 0);
  // 1.1 s in total, just past the flight's one second.
  StepSeconds(0.6f);
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 55.0f);
  EXPECT_LT(Vector3::Distance(Position(), Vector3(4, 5, -2)), 1e-4f);
  EXPECT_LT(Platform::Quaternion::Angle(city->Transform()->Rotation(),
                                        viewpoint->Transform()->Rotation()),
            0.01f);

  // Back to the saved pose.
  city->FlyToSettings(start, 1.0f, [&] { ++ended; });
  StepSeconds(1.1f);
  EXPECT_EQ(ended, 2);
  EXPECT_LT(Vector3::Distance(Position(), Vector3(0, 10, -10)), 1e-4f);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f);
  EXPECT_LT(Platform::Quaternion::Angle(city->Transform()->Rotation(),
                                        Platform::Quaternion::Euler(45, 0, 0)),
            0.01f);
}

}  // namespace
}  // namespace Velmoor::App::Citylife::WorldTesting
