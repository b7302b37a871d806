#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Rigidbody.h"
#include "tests/games/dino/pets/PetFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using G = GrowthTargetType;
using Platform::Vector3;

class DinoMovesTest : public PetTest {
 protected:
  Platform::Ref<DinoController> MakeStill(DinoActivity idle = DinoActivity::Eating,
                                          float velocity = 5.0f) {
    KindSpec spec;
    spec.plan = {{1000.0f, G::ToEat, 0}};
    spec.weights = {{idle, 1.0f}};
    spec.velocity = velocity;
    auto dino = MakeDino(MakeKind(spec));
    Step(2, 0.02f);
    return dino;
  }
  static void Face(const Platform::Ref<DinoController>& dino, float yaw) {
    Body(dino)->SetRotation(Platform::Quaternion::Euler(0.0f, yaw, 0.0f));
  }
};

// Whether `yaw` lies on the arc from `from` turning by `turn` degrees (signed).
bool OnArc(float yaw, float from, float turn) {
  float offset = std::fmod(yaw - from + 540.0f, 360.0f) - 180.0f;
  if (turn < 0) offset = -offset;
  return offset >= -0.01f && offset <= std::abs(turn) + 0.01f;
}

TEST_F(DinoMovesTest, TurnsTheShortWayAndSnapsToTheHeading) {
  struct Case {
    float from, to, turn;
  };
  const std::vector<Case> cases = {{170.0f, -170.0f, 20.0f}, {-170.0f, 170.0f, -20.0f},
                                   {0.0f, 90.0f, 90.0f}, {10.0f, -100.0f, -110.0f},
                                   {45.0f, 46.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    auto dino = MakeStill();
    Face(dino, c.from);
    bool done = false;
    Run(dino, dino->RotateToAngle(c.to), done);
    EXPECT_FALSE(Body(dino)->FreezeRotation());
    for (int step = 0; !done && step < 200; ++step) {
      Step(1, 0.02f);
      EXPECT_TRUE(OnArc(Yaw(dino), c.from, c.turn)) << Yaw(dino);
    }
    ASSERT_TRUE(done);
    EXPECT_NEAR(Yaw(dino), c.to, 1e-3f);
    EXPECT_TRUE(Body(dino)->FreezeRotation());
    EXPECT_EQ(Body(dino)->AngularVelocity(), Vector3::Zero());
    Platform::Object::Destroy(dino->GameObject());
    Step(1, 0.02f);
  }
}

TEST_F(DinoMovesTest, ALegShorterThanTheArrivalDistanceTurnsAndIsPlacedExactly) {
  auto dino = MakeStill();
  const Vector3 start = Body(dino)->Position();
  const Vector3 target(start.x + 0.03f, start.y, start.z + 0.02f);
  bool done = false;
  Run(dino, dino->MovingTo2(target, 5.0f, true), done);
  StepUntil(done, 3.0f);
  ASSERT_TRUE(done);
  EXPECT_FALSE(dino->IsLastMoveInterrupted());
  EXPECT_NEAR(DinoController::CalculateXZDistance(Body(dino)->Position(), target), 0.0f, 1e-5f);
  EXPECT_NEAR(Yaw(dino), DinoController::YawTowards(start, target), 1e-3f);
  // "Go" stays on after a leg: the callers clear it.
  EXPECT_TRUE(dino->BodyInformer()->DinoAnimator()->GetBool("Go"));
}

TEST_F(DinoMovesTest, WalksRunAtTheirSpeeds) {
  struct Case {
    const char* name;
    bool doMoveTo;
    DinoActivity idle;
    float speed;
  };
  const std::vector<Case> cases = {{"DoMoveTo", true, DinoActivity::Eating, 20.01f},
                                   {"a random run", false, DinoActivity::RunToRandomPoint, 10.005f},
                                   {"a random walk", false, DinoActivity::MoveToRandomPoint, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dino = MakeStill(c.idle);
    bool done = false;
    if (c.doMoveTo) Run(dino, dino->DoMoveTo(15.0f, 12.0f), done);
    float fastest = 0.0f;
    for (int step = 0; step < 150 && !(c.doMoveTo && done); ++step) {
      Step(1, 0.02f);
      const Vector3 v = Body(dino)->Velocity();
      fastest = std::max(fastest, std::sqrt(v.x * v.x + v.z * v.z));
    }
    // Without a world the random walks have no area to go to: only the walk to a point moves.
    if (c.doMoveTo) {
      EXPECT_NEAR(fastest, c.speed, 0.01f);
    }
    EXPECT_NEAR(dino->BodyInformer()->DinoAnimator()->GetFloat("Velocity"), c.speed, 1e-4f);
    if (c.doMoveTo) {
      ASSERT_TRUE(done);
      EXPECT_LT(dino->GetDistance2Point(15.0f, 12.0f), 1e-3f);
      EXPECT_FALSE(dino->BodyInformer()->DinoAnimator()->GetBool("Go"));
      EXPECT_TRUE(dino->IsIdle());
    }
    Platform::Object::Destroy(dino->GameObject());
    Step(1, 0.02f);
  }
}

TEST_F(DinoMovesTest, AWalkWithoutAPathEndsAtOnceAndStillClearsGo) {
  auto dino = MakeStill();
  const Vector3 start = Body(dino)->Position();
  bool done = false;
  Run(dino, dino->DoMoveTo(500.0f, 500.0f), done);
  StepUntil(done, 1.0f);
  ASSERT_TRUE(done);
  EXPECT_LT(DinoController::CalculateXZDistance(Body(dino)->Position(), start), 1e-3f);
  EXPECT_FALSE(dino->BodyInformer()->DinoAnimator()->GetBool("Go"));
}

TEST_F(DinoMovesTest, AnInterruptedWalkStopsWhereItIsAndKeepsTheFlag) {
  auto dino = MakeStill();
  bool done = false;
  Run(dino, dino->DoMoveTo(15.0f, 0.0f), done);
  StepSeconds(0.3f, 0.02f);
  ASSERT_FALSE(done);
  dino->SetIsLastMoveInterrupted(true);
  StepUntil(done, 2.0f);
  ASSERT_TRUE(done);
  EXPECT_TRUE(dino->IsLastMoveInterrupted());
  const float x = Body(dino)->Position().x;
  EXPECT_GT(x, 0.5f);
  EXPECT_LT(x, 14.0f);
  StepSeconds(0.5f, 0.02f);
  EXPECT_NEAR(Body(dino)->Position().x, x, 1e-3f);
}

TEST_F(DinoMovesTest, LookAtTurnsToThePointAndEndsIdle) {
  auto dino = MakeStill();
  bool done = false;
  Run(dino, dino->LookAt(-5.0f, 0.0f), done);
  StepUntil(done, 3.0f);
  ASSERT_TRUE(done);
  EXPECT_NEAR(Yaw(dino), -90.0f, 1e-3f);
  EXPECT_FALSE(dino->BodyInformer()->DinoAnimator()->GetBool("Go"));
  EXPECT_TRUE(dino->IsIdle());
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
