// The star map's camera: a drag inside and beyond the bounds (the rubber band and its snap-back),
// the fling and its cap, the pinch with its stretch and snap-back, the wheel steps and the fly-to
// a planet. The fixture's screen has 2 pixels a dp; the camera starts at size 10 looking at the
// origin, bounds x and y in [-5, 5], zoom limits [5, 15].

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/rocket/map/ZorbitMapCameraController.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "tests/games/rocket/map/MapFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Vector2;
using Platform::Vector3;

class MapCameraTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    camera = MakeCamera();
  }

  static constexpr Vector3 kCentre{540.0f, 960.0f, 0.0f};

  // A one-finger drag from the screen centre by `dp` (screen direction), `seconds` long, in frames
  // of 1/60 s; the finger lifts at its last point.
  void Drag(Vector2 dp, float seconds, bool finish = true) {
    camera->OnCameraDragStart(kCentre);
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * 60.0f)));
    for (int i = 1; i <= frames; ++i) {
      Step();
      const float f = static_cast<float>(i) / static_cast<float>(frames);
      camera->OnCameraDrag(kCentre + Vector3{2.0f * dp.x * f, 2.0f * dp.y * f, 0.0f});
    }
    if (finish) camera->OnCameraDragFinish(kCentre + Vector3{2.0f * dp.x, 2.0f * dp.y, 0.0f});
  }
  Vector3 LookAt() const { return camera->PointCameraLooksAt(); }
};

TEST_F(MapCameraTest, StartsLookingWhereTheCameraStandsAtItsSize) {
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 10.0f);
  EXPECT_FLOAT_EQ(LookAt().x, 0.0f);
  EXPECT_FLOAT_EQ(LookAt().y, 0.0f);
  // The camera stands one unit behind the point it looks at.
  EXPECT_FLOAT_EQ(camera->Transform()->Position().z, LookAt().z - 1.0f);
  const Vector3 under = camera->ScreenToPlane(kCentre);
  EXPECT_NEAR(under.x, 0.0f, 1e-4f);
  EXPECT_NEAR(under.y, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(under.z, 0.0f);
}

TEST_F(MapCameraTest, ADragMovesTheLookAtPointAgainstTheFingerAtTheSensitivity) {
  Drag({-100.0f, -50.0f}, 1.0f, false);  // the finger goes left and down
  EXPECT_NEAR(LookAt().x, 1.0f, 1e-4f);
  EXPECT_NEAR(LookAt().y, 0.5f, 1e-4f);
  camera->OnCameraDragFinish(kCentre + Vector3{-200.0f, -100.0f, 0.0f});
  // A slow drag inside the bounds ends where it is: no fling, no snap.
  StepSeconds(1.0f);
  EXPECT_NEAR(LookAt().x, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(camera->MoveInertiaFactor(), 0.0f);
}

TEST_F(MapCameraTest,
       BeyondTheBoundsTheRubberBandStretchesAtMostItsOffsetAndSnapsBackInHalfASecond) {
  struct Case {
    float fingerDp;
    float expectedX;
  };
  // 100 dp a unit: a target of 5 + overshoot, stretched by min(overshoot, 15).
  for (const Case c : {Case{-800.0f, 8.0f}, Case{-2000.0f, 20.0f}, Case{-6000.0f, 20.0f}}) {
    SCOPED_TRACE(c.fingerDp);
    Drag({c.fingerDp, 0.0f}, 1.0f, false);
    EXPECT_NEAR(LookAt().x, c.expectedX, 1e-3f);
    camera->OnCameraDragFinish(kCentre + Vector3{2.0f * c.fingerDp, 0.0f, 0.0f});
    StepSeconds(0.25f);
    EXPECT_GT(LookAt().x, 5.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(LookAt().x, 5.0f);
    EXPECT_FLOAT_EQ(camera->MoveInertiaFactor(), 0.0f);
    camera->SetPointCameraLooksAt({0.0f, 0.0f, LookAt().z});
  }
}

TEST_F(MapCameraTest, AFastShortSwipeFlingsAtMostTheCapAndStopsHardAtTheBounds) {
  camera->lookAtBounds = {-100.0f, 100.0f, -100.0f, 100.0f};
  Drag({-100.0f, 0.0f}, 0.2f);  // 1 unit in 0.2 s: 5 units a second
  EXPECT_NEAR(camera->MaxMoveInertia().x, 5.0f, 0.01f);
  EXPECT_FLOAT_EQ(camera->MoveInertiaFactor(), 1.0f);
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(camera->MoveInertiaFactor(), 0.0f);
  EXPECT_GT(LookAt().x, 1.5f);

  camera->SetPointCameraLooksAt({0.0f, 0.0f, LookAt().z});
  Drag({0.0f, -1500.0f}, 0.2f);  // 75 units a second, capped
  EXPECT_NEAR(camera->MaxMoveInertia().Magnitude(), 15.0f, 1e-3f);

  camera->lookAtBounds = {-5.0f, 5.0f, -5.0f, 5.0f};
  camera->SetPointCameraLooksAt({0.0f, 0.0f, LookAt().z});
  Drag({-400.0f, 0.0f}, 0.2f);  // 4 units: inside, capped at 15 a second
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(LookAt().x, 5.0f);
}

TEST_F(MapCameraTest, SlowOrShortSwipesDoNotFling) {
  Drag({-300.0f, 0.0f}, 0.6f);  // too slow
  EXPECT_FLOAT_EQ(camera->MoveInertiaFactor(), 0.0f);
  camera->SetPointCameraLooksAt({0.0f, 0.0f, LookAt().z});
  Drag({-19.0f, 0.0f}, 0.1f);  // too short
  EXPECT_FLOAT_EQ(camera->MoveInertiaFactor(), 0.0f);
}

TEST_F(MapCameraTest, APinchScalesTheSizeWithAStretchOfAtMostOneAndSnapsBack) {
  struct Case {
    float ratio;
    float expected;
  };
  const std::vector<Case> cases = {
      {1.25f, 8.0f},           // inside the limits
      {0.5f, 16.0f},           // 20: one past the largest
      {2.5f, 4.0f},            // 4: one below the smallest
      {10.0f / 15.05f, 15.0f}  // 0.05 past: not stretched
  };
  camera->OnZoomStart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    camera->OnZoom(c.ratio);
    EXPECT_NEAR(camera->ZoomFactor(), c.expected, 1e-4f);
    EXPECT_NEAR(camera->Camera()->OrthographicSize(), c.expected, 1e-4f);
  }
  camera->OnZoom(0.5f);
  camera->OnZoomFinish();
  StepSeconds(0.25f);
  EXPECT_GT(camera->ZoomFactor(), 15.0f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 15.0f);
  EXPECT_FLOAT_EQ(camera->Camera()->OrthographicSize(), 15.0f);
}

TEST_F(MapCameraTest, TheWheelStepsTheSizeWithinTheLimits) {
  camera->ZoomIn();
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 11.0f);
  for (int i = 0; i < 10; ++i) camera->ZoomIn();
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 15.0f);
  for (int i = 0; i < 20; ++i) camera->ZoomOut();
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 5.0f);
}

TEST_F(MapCameraTest, TheFlyToTakesOneSecondToThePlanetBelowTheCentreAtItsSizeUnclamped) {
  const auto planet = CreateObject("Planet");
  planet->Transform()->SetPosition({20.0f, 3.0f, 0.0f});
  const float z = camera->Transform()->LocalPosition().z;
  bool done = false;
  camera->LockCamera(planet->Transform(), [&done] { done = true; });
  StepSeconds(0.5f);
  EXPECT_FALSE(done);
  EXPECT_GT(camera->ZoomFactor(), 10.0f);
  EXPECT_LT(camera->ZoomFactor(), 50.0f);
  StepSeconds(0.55f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 50.0f);
  EXPECT_NEAR(LookAt().x, 20.0f, 1e-4f);
  EXPECT_NEAR(LookAt().y, 3.0f + 2.0f * 0.74963397f / (1080.0f / 1920.0f), 1e-4f);
  EXPECT_NEAR(LookAt().z, z, 1e-4f);
  // The next pinch starts from the fly-to's size.
  camera->OnZoomStart();
  camera->OnZoom(1.0f);
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 16.0f);
  // Back to the size before the fly-to.
  camera->OnZoomFinish();
  camera->UnlockCamera();
  StepSeconds(1.05f);
  EXPECT_FLOAT_EQ(camera->ZoomFactor(), 10.0f);
}

TEST_F(MapCameraTest, ADragStartStopsARunningSnapBack) {
  Drag({-2000.0f, 0.0f}, 0.6f);
  ASSERT_TRUE(camera->CenteringTweener().IsActive());
  StepSeconds(0.1f);
  const float x = LookAt().x;
  camera->OnCameraDragStart(kCentre);
  EXPECT_FALSE(camera->CenteringTweener().IsActive());
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(LookAt().x, x);
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
