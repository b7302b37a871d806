// The flight scene's steering, hit slow-down, camera mover, shake, pick-up effects, win and stop.
#include <gtest/gtest.h>

#include "framework/math/ModifiablePropertySingle.h"
#include "platform/engine/math/Quaternion.h"
#include "tests/games/rocket/lanes/FlightSceneFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Quaternion;
using Platform::Ref;
using Platform::Vector3;

// The angle is measured between whole rotations and is never negative, so a result near 0 rules
// out an unwanted pitch or roll as well as a wrong turn about y.
float TiltFrom(const Ref<Platform::Transform>& transform, float yDegrees) {
  return Quaternion::Angle(transform->Rotation(), Quaternion::Euler({0.0f, yDegrees, 0.0f}));
}

class Boost : public Quarn::IModifier {
 public:
  explicit Boost(float amount) : amount_(amount) {}
  std::string Name() const override { return "Boost"; }
  std::int32_t Priority() const override { return 0; }
  Quarn::ModifyMode Mode() const override { return Quarn::ModifyMode::ZeroBasedCoef; }
  Quarn::ReplaceMode Replace() const override { return Quarn::ReplaceMode::Auto; }
  float Modifier() const override { return amount_; }

 private:
  float amount_;
};

// Starts each test with the rocket at rest on lane 0, at x -1.5. The second that SetUp steps lets
// the opening move finish, so that it cannot mix with the move under test.
class FlightSteeringTest : public FlightSceneTest {
 protected:
  void SetUp() override {
    FlightSceneTest::SetUp();
    PrepareLanes();
    flight->MoveToCurrentLine(0);
    StepSeconds(1.0f);
  }
  float RocketX() const { return rocket->Position().x; }
};

TEST_F(FlightSteeringTest, ALaneChangeTakesItsTimePerLaneAndTiltsThereAndBack) {
  ASSERT_NEAR(RocketX(), -1.5f, 1e-4f);
  flight->MoveRocketToLine(3);
  // The index names the target lane as soon as the command is given, while the rocket is still at
  // the old one.
  EXPECT_EQ(flight->CurrentRocketLineIndex(), 3);
  // A change takes 0.5 seconds per lane, so three lanes take 1.5. The tilt is greatest halfway, at
  // 0.75 seconds here and at 0.25 for the single lane further down.
  StepSeconds(0.75f);
  EXPECT_NEAR(TiltFrom(rocket, -45.0f), 0.0f, 1.0f);  // right: a turn to -45 about y
  EXPECT_GT(RocketX(), -1.5f);
  EXPECT_LT(RocketX(), 1.5f);
  StepSeconds(0.75f);
  EXPECT_NEAR(RocketX(), 1.5f, 1e-4f);
  EXPECT_NEAR(TiltFrom(rocket, 0.0f), 0.0f, 1.0f);

  flight->MoveRocketLeft();
  StepSeconds(0.25f);
  EXPECT_NEAR(TiltFrom(rocket, 45.0f), 0.0f, 1.0f);  // left: +45
  StepSeconds(0.3f);
  EXPECT_NEAR(RocketX(), 0.5f, 1e-4f);
  EXPECT_EQ(flight->CurrentRocketLineIndex(), 2);
  flight->MoveRocketToLine(2);  // the lane it is on: nothing
  EXPECT_EQ(flight->CurrentRocketLineIndex(), 2);
}

TEST_F(FlightSteeringTest, PastTheOuterLanesTheRocketBumpsAndStaysOnItsLane) {
  struct Case {
    int lane;
    Base::Action<> command;
    float bumpX;
  };
  // A bump reaches a quarter of the lane distance past the lane: 1.5 + 0.25 = 1.75 on the right
  // and -1.75 on the left. An index outside the lanes has to behave just like a step over the
  // edge.
  const std::vector<Case> cases = {
      {3, [this] { flight->MoveRocketRight(); }, 1.75f},
      {3, [this] { flight->MoveRocketToLine(4); }, 1.75f},
      {0, [this] { flight->MoveRocketLeft(); }, -1.75f},
      {0, [this] { flight->MoveRocketToLine(-1); }, -1.75f},
  };
  for (const Case& c : cases) {
    flight->MoveToCurrentLine(c.lane);
    // The cases share one rocket, so the wait lets it settle on its new lane before x0 is read.
    StepSeconds(2.0f);
    const float x0 = RocketX();
    c.command();
    StepSeconds(0.25f);
    EXPECT_NEAR(RocketX(), c.bumpX, 0.02f) << c.lane;
    // The bump goes out in 0.25 seconds and comes back in the same time; the extra 0.02 leaves
    // room for the last frame.
    StepSeconds(0.27f);
    EXPECT_NEAR(RocketX(), x0, 1e-4f);
    EXPECT_NEAR(TiltFrom(rocket, 0.0f), 0.0f, 1.0f);
    EXPECT_EQ(flight->CurrentRocketLineIndex(), c.lane);
  }
}

TEST_F(FlightSteeringTest, AHeldFingerPastTheEdgeFromAnInnerLaneEndsOnTheOuterLane) {
  flight->MoveToCurrentLine(1);
  StepSeconds(1.0f);
  flight->MoveRocketToLine(4);  // right of the last lane's border
  StepSeconds(0.25f);
  EXPECT_NEAR(RocketX(), -0.25f, 0.02f);  // the bump from lane 1 first
  StepSeconds(0.27f);
  // A normal change over two lanes would take a full second, yet the rocket is at 1.5 after 0.52.
  // The second half of the bump therefore leads straight to the outer lane instead of going back
  // to lane 1 first.
  EXPECT_NEAR(RocketX(), 1.5f, 1e-4f);
  EXPECT_EQ(flight->CurrentRocketLineIndex(), 3);  // counted where it is
}

TEST_F(FlightSteeringTest, AfterTheWinTheRocketTakesNoCommandAndFliesOff) {
  int ended = 0;
  flight->Win([&] { ++ended; });
  // No win sound to wait for: the flight ends at once rather than never.
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(ExpectLog("The win sound cannot play", Platform::LogType::Error));
  EXPECT_FALSE(mover->Enabled());
  // Each kind of command is tried, including the left step that would cause a bump on lane 0. None
  // may change the lane or disturb the flight upwards.
  flight->MoveRocketRight();
  flight->MoveRocketToLine(2);
  flight->MoveRocketLeft();
  StepSeconds(2.05f);
  EXPECT_EQ(flight->CurrentRocketLineIndex(), 0);
  EXPECT_NEAR(RocketX(), -1.5f, 1e-4f);
  // The height is local to the mover, which has stopped. With the view reaching 5 units above the
  // camera, 10 is well past the upper edge.
  EXPECT_NEAR(rocket->LocalPosition().y, 10.0f, 1e-3f);
}

TEST_F(FlightSceneTest, AHitSlowsTheCameraToAStopAndBackWithTheBoostsStillInForce) {
  PrepareLanes();
  // PrepareLanes sets up no level, so the test has to give the mover its starting speed of 3.0
  // itself.
  mover->Speed()->SetInitial(flight->CameraSpeed);
  auto boost = std::make_shared<Boost>(0.5f);
  mover->Speed()->AddModifier(boost);
  ASSERT_FLOAT_EQ(mover->Speed()->Value(), 4.5f);
  int recovered = 0;
  flight->PauseMoving([&] { ++recovered; });
  EXPECT_TRUE(flight->IsFlightPausedByCollision());
  StepSeconds(0.5f);
  EXPECT_GT(mover->Speed()->Value(), 0.1f);
  StepSeconds(0.5f);
  // The boost is still attached here, so the slow-down must bring the boosted value to a stop, not
  // just the initial speed.
  EXPECT_NEAR(mover->Speed()->Value(), 0.0f, 0.05f);
  StepSeconds(0.32f);
  EXPECT_EQ(recovered, 1);
  EXPECT_FALSE(flight->IsFlightPausedByCollision());
  // Speed returns to 4.5 and, once the boost is removed, to 3.0. Both are needed to show that the
  // pause leaves neither a changed initial speed nor a modifier of its own behind.
  EXPECT_FLOAT_EQ(mover->Speed()->Value(), 4.5f);
  mover->Speed()->RemoveModifier(boost);
  EXPECT_FLOAT_EQ(mover->Speed()->Value(), 3.0f);
}

TEST_F(FlightSceneTest, TheMoverCarriesItsObjectUpAndShowsTheSpeedVisuals) {
  Ref<Platform::GameObject> first = CreateObject("Boost1", mover->Transform());
  Ref<Platform::GameObject> second = CreateObject("Boost2", mover->Transform());
  first->SetActive(false);
  second->SetActive(false);
  mover->SpeedBoost1 = first;
  mover->SpeedBoost2 = second;
  mover->Speed()->SetInitial(3.0f);
  StepSeconds(1.0f);
  EXPECT_NEAR(mover->Transform()->Position().y, 3.0f, 0.06f);

  struct Case {
    float speed;
    bool first, second;
  };
  // The cases run in order on one mover, so they cover the speed rising and falling. At 4.1,
  // coming down from 4.5, the second visual goes off but the first does not come on until 3.3.
  const std::vector<Case> cases = {
      {3.0f, false, false}, {3.3f, true, false}, {4.5f, false, true},
      {4.1f, false, false}, {3.3f, true, false}, {3.0f, false, false},
  };
  for (const Case& c : cases) {
    mover->Speed()->SetInitial(c.speed);
    // The visuals follow the speed only when a frame runs, not when the speed is set.
    Step();
    EXPECT_EQ(first->ActiveSelf(), c.first) << c.speed;
    EXPECT_EQ(second->ActiveSelf(), c.second) << c.speed;
  }
}

TEST_F(FlightSceneTest, PickUpEffectsArePooledByName) {
  PrepareLanes();
  flight->PlayFx(FlightObjectType::Fact, {1.0f, 4.0f, 0.0f});
  ASSERT_EQ(flight->CurrentFxs().size(), 1u);
  const Ref<ZorbitObjectFXComponent> firstFx = flight->CurrentFxs()[0];
  EXPECT_EQ(firstFx->GameObject()->Name(), "Fact_fx");
  // The caller's x and y are kept, but z is replaced by the rocket's depth less 1, here 2 - 1.
  EXPECT_EQ(firstFx->Transform()->Position(), Vector3(1.0f, 4.0f, 1.0f));  // rocket z - 1
  StepSeconds(1.0f);
  flight->PlayFx(FlightObjectType::Fact, {0.0f, 0.0f, 0.0f});
  // After one second the first effect is still playing and cannot be reused, so a second object is
  // made. After another 1.05 seconds only the first has run out, and the next call takes it from
  // the pool.
  ASSERT_EQ(flight->CurrentFxs().size(), 2u);
  EXPECT_NE(flight->CurrentFxs()[1], firstFx);
  StepSeconds(1.05f);
  EXPECT_EQ(flight->CurrentFxs().size(), 1u);
  EXPECT_FALSE(firstFx->GameObject()->ActiveSelf());
  flight->PlayFx(FlightObjectType::Fact, {0.0f, 0.0f, 0.0f});
  EXPECT_EQ(flight->CurrentFxs().back(), firstFx);
  EXPECT_TRUE(firstFx->GameObject()->ActiveSelf());

  flight->PlayFx(FlightObjectType::SmallRocks, {0.0f, 0.0f, 0.0f});
  EXPECT_EQ(flight->CurrentFxs().back()->GameObject()->Name(), "SmallRocks_fx");
  const std::size_t playing = flight->CurrentFxs().size();
  flight->PlayFx(FlightObjectType::Shield, {0.0f, 0.0f, 0.0f});
  flight->PlayFx(FlightObjectType::BlackHoleBoost, {0.0f, 0.0f, 0.0f});
  EXPECT_EQ(flight->CurrentFxs().size(), playing);  // no effect for these kinds
}

TEST_F(FlightSceneTest, TheShakeSettlesTheCameraBackOnItsPlace) {
  PrepareLanes();
  flight->ShakeCamera();
  StepSeconds(0.3f);
  // The position is read in local space, so the travel of the mover that carries the camera does
  // not count as shake.
  EXPECT_NE(camera->Transform()->LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
  StepSeconds(1.05f);
  EXPECT_EQ(camera->Transform()->LocalPosition(), Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(FlightSceneTest, StoppingEverythingCutsReportsSpeedAndEffects) {
  PrepareLanes();
  int reports = 0;
  flight->OnUpdateDistanceAction = [&](float) { ++reports; };
  mover->Speed()->SetInitial(3.0f);
  flight->PlayFx(FlightObjectType::Meteor, {0.0f, 0.0f, 0.0f});
  const Ref<ZorbitObjectFXComponent> fx = flight->CurrentFxs().at(0);
  Step();
  flight->StopEverything();
  const float y = mover->Transform()->Position().y;
  // The count is taken after the stop, so only reports that arrive later can make the test fail.
  const int before = reports;
  // 2.5 seconds is longer than a pick-up effect normally takes to return to the pool, so one that
  // is still active afterwards shows that its return was cut off too.
  StepSeconds(2.5f);
  EXPECT_EQ(reports, before);
  EXPECT_EQ(mover->Speed()->Initial(), 0.0f);
  EXPECT_EQ(mover->Transform()->Position().y, y);
  EXPECT_TRUE(fx->GameObject()->ActiveSelf());  // stopped where it is, never pooled
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
