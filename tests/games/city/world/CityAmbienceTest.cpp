/*
 * Checks the moving scenery of the city frame by frame: cars driven along a curve, a water
 * material whose textures scroll, and an object that turns towards a target. The car tests build a
 * road, step the engine by fixed times and compare the cars' curve parameters (0 at the start, 1
 * at the end) with values worked out by hand. The surface tests put a behaviour on a bare object
 * and read its material or transform after the steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/city/world/CarSpawner.h"
#include "games/city/world/FX_Surf.h"
#include "games/city/world/TransformLookAtAlignmentBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Citylife::WorldTesting {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// A straight road of length 10 along +x from the origin; one car template; one car every second
// exactly (both interval bounds 1), so the fill and the timer are exact.
class CarSpawnerTest : public Platform::Testing::EngineTest {
 protected:
  // The road stays inactive until the curve and the spawner's fields are set, so its activation
  // finds them ready. The cars can be read straight after this returns, without a step.
  Ref<CarSpawner> MakeRoad(float speed) {
    Ref<Platform::GameObject> road = CreateObject("Road");
    road->SetActive(false);
    road->AddComponent<Platform::BezierCurve>()->SetPoints(
        {{Vector3(0, 0, 0), {}, {}}, {Vector3(10, 0, 0), {}, {}}});
    Ref<CarSpawner> spawner = road->AddComponent<CarSpawner>();
    carTemplate = CreateObject("Car");
    spawner->_cars = {carTemplate};
    spawner->_deltaMin = 1.0f;
    spawner->_deltaMax = 1.0f;
    spawner->_speed = speed;
    road->SetActive(true);
    return spawner;
  }

  static std::vector<float> Parameters(const Ref<CarSpawner>& spawner) {
    std::vector<float> result;
    for (const auto& [car, parameter] : spawner->CurrentCars()) result.push_back(parameter);
    return result;
  }

  Ref<Platform::GameObject> carTemplate;
};

// The lengths are compared first because the loop indexes both lists by the size of arg. The order
// of the values counts too.
MATCHER_P(FloatsNear, expected, "") {
  if (arg.size() != expected.size()) return false;
  for (std::size_t i = 0; i < arg.size(); ++i)
    if (std::abs(arg[i] - expected[i]) > 1e-4f) return false;
  return true;
}

TEST_F(CarSpawnerTest, RoadIsFullFromTheFirstFrameAndCarsFaceTheWayTheyDrive) {
  struct Case {
    float speed;
    std::vector<float> parameters;
    float direction;  // along x
  };
  // The spacing is speed times interval over length: 2 * 1 / 10 = 0.2, which gives five cars, the
  // one at the far end included. With -2 the same fill runs from 0.8 down to 0 and the cars face
  // -x.
  for (const Case& c : {Case{2.0f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, 1.0f},
                        Case{-2.0f, {0.8f, 0.6f, 0.4f, 0.2f, 0.0f}, -1.0f}}) {
    const Ref<CarSpawner> spawner = MakeRoad(c.speed);
    EXPECT_THAT(Parameters(spawner), FloatsNear(c.parameters)) << c.speed;
    for (const auto& [car, parameter] : spawner->CurrentCars()) {
      EXPECT_EQ(car->Transform()->Parent(), spawner->Transform());
      EXPECT_NEAR(car->Transform()->Position().x, 10.0f * parameter, 0.01f);  // sampled length
      EXPECT_NEAR(car->Transform()->Forward().x, c.direction, 1e-3f) << c.speed;
    }
    EXPECT_FLOAT_EQ(spawner->NextTime().Target, 1.0f);
    Platform::Object::Destroy(spawner->GameObject());
    Step();
  }
}

TEST_F(CarSpawnerTest, CarsLeaveInTheFramePastTheEndAndNewOnesComeOneTimerDrawLater) {
  const Ref<CarSpawner> spawner = MakeRoad(2.0f);
  Step(1, 0.3f);  // each car moves 0.06 a frame
  // A frame of 0.3 s adds 2 * 0.3 / 10 = 0.06. The car at 1.0 would reach 1.06, past the end, so
  // four are left, and no new one is due before 1 s.
  EXPECT_THAT(Parameters(spawner), FloatsNear(std::vector<float>{0.26f, 0.46f, 0.66f, 0.86f}))
      << "the car at the end left at once";
  Step(3, 0.3f);
  // At 1.2 s the first new car came in at the start (and moved in the same frame); the car that
  // passed the end in that frame left, and the car after it in the list was still moved.
  EXPECT_THAT(Parameters(spawner), FloatsNear(std::vector<float>{0.44f, 0.64f, 0.84f, 0.06f}));
  // Four frames of 0.3 s make 1.2 s against a target of 1, so 0.2 already counts towards the next
  // car.
  EXPECT_NEAR(spawner->NextTime().Value, 0.2f, 1e-4f) << "the overshoot carries over";
  EXPECT_EQ(spawner->Transform()->ChildCount(), 4) << "the cars that left are destroyed";
}

TEST_F(CarSpawnerTest, NegativeSpeedStartsNewCarsAtTheCurvesEnd) {
  const Ref<CarSpawner> spawner = MakeRoad(-2.0f);
  Step(4, 0.3f);
  // After 1.2 s the cars have moved by -0.24: 0.8 becomes 0.56, while those from 0.2 and 0.0 fall
  // below 0 and leave. The new car starts at 1 and moves in the same frame, hence 0.94 at the back
  // of the list.
  EXPECT_THAT(Parameters(spawner), FloatsNear(std::vector<float>{0.56f, 0.36f, 0.16f, 0.94f}));
  const auto& newest = spawner->CurrentCars().back().first;
  EXPECT_NEAR(newest->Transform()->Forward().x, -1.0f, 1e-3f);
}

TEST_F(CarSpawnerTest, ZeroSpeedIsLoggedAndDrivesNoCars) {
  const Ref<CarSpawner> spawner = MakeRoad(0.0f);
  // Twelve seconds cover twelve intervals, yet no car comes. The exact count of one below also
  // shows that the error isn't repeated every frame.
  Step(120, 0.1f);
  EXPECT_TRUE(spawner->CurrentCars().empty());
  EXPECT_EQ(spawner->Transform()->ChildCount(), 0);
  EXPECT_EQ(CountLog("must not be 0", Platform::LogType::Error), 1);
}

class SurfaceTest : public Platform::Testing::EngineTest {};

TEST_F(SurfaceTest, OffsetsFollowTheGameTimeAndWrapKeepingTheirSign) {
  Ref<Platform::GameObject> water = CreateObject("Water");
  Ref<Platform::MeshRenderer> renderer = water->AddComponent<Platform::MeshRenderer>();
  const Ref<Platform::Material> shared =
      Platform::Material::Create(Platform::Shader::Find("Unlit/Texture"));
  renderer->SetSharedMaterial(shared);
  Ref<FX_Surf> surf = water->AddComponent<FX_Surf>();
  surf->scrollSpeed = {0.5f, -0.25f};
  surf->maskScrollSpeed = {1.5f, 0.0f};
  Step(30, 0.1f);
  const float t = Platform::Time::Time();
  // Past 2 s the main x offset, 0.5 * t, has gone over 1, so the wrap is really exercised. At t =
  // 3 it is 1.5, wrapped to 0.5, while y is -0.75, as fmod keeps the sign of its first argument.
  ASSERT_GT(t, 2.0f);
  const Ref<Platform::Material> own = renderer->Material();
  EXPECT_NE(own, shared) << "the renderer's own material";
  const Vector2 main = own->GetTextureOffset("_MainTex");
  const Vector2 mask = own->GetTextureOffset("_MaskTex");
  EXPECT_NEAR(main.x, std::fmod(0.5f * t, 1.0f), 1e-4f);
  EXPECT_NEAR(main.y, std::fmod(-0.25f * t, 1.0f), 1e-4f);
  EXPECT_LT(main.y, 0.0f);
  EXPECT_NEAR(mask.x, std::fmod(1.5f * t, 1.0f), 1e-4f);
  // An offset set on the shared material would show on other renderers using it, so this one has
  // to stay zero.
  EXPECT_EQ(shared->GetTextureOffset("_MainTex"), Vector2::Zero());
}

TEST_F(SurfaceTest, WithoutARendererNothingHappens) {
  CreateWith<FX_Surf>("Water");
  Step(10, 0.1f);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(SurfaceTest, FacingTurnsTheForwardAxisToTheTargetKeepingTheWorldUp) {
  Ref<TransformLookAtAlignmentBehaviour> hand =
      CreateWith<TransformLookAtAlignmentBehaviour>("Hand");
  Step();  // no target: nothing
  EXPECT_EQ(hand->Transform()->Forward(), Vector3(0, 0, 1));
  Ref<Platform::GameObject> camera = CreateObject("Camera");
  camera->Transform()->SetPosition({0, 10, -10});
  hand->Target = camera->Transform();
  Step();
  const Vector3 forward = hand->Transform()->Forward();
  const Vector3 expected = Vector3(0, 10, -10).Normalized();
  EXPECT_NEAR(forward.x, expected.x, 1e-4f);
  EXPECT_NEAR(forward.y, expected.y, 1e-4f);
  EXPECT_NEAR(forward.z, expected.z, 1e-4f);
  // A level right axis means no roll; the forward axis alone would leave the turn about it open.
  EXPECT_NEAR(hand->Transform()->Right().y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Velmoor::App::Citylife::WorldTesting
