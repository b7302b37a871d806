/*
 * Drives a DinoController's movement routines one at a time and checks heading, speed, arrival,
 * interruption and ball play. MakeStill builds a dinosaur with a single idle activity, Run starts
 * a routine that raises a flag at its end, and the test then steps the engine in 0.02 s frames
 * until the flag rises or a limit is reached. The flag is a local of the test, so a routine that
 * hangs shows up as a failed check on it. Tests that loop over cases reuse one world and destroy
 * each dinosaur before the next is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/dino/elements/DinoBall.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Rigidbody.h"
#include "tests/games/dino/pets/PetFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using Wish = GrowthTargetType;
using Platform::Vector3;

class DinoMovesTest : public PetTest {
 protected:
  // The world is created on the first call and reused by later ones, so the cases of one test
  // share a playing area. The two frames stepped here come before the stop, because
  // StopAllCoroutines can end only what has already started.
  Platform::Ref<DinoController> MakeStill(DinoActivity idle = DinoActivity::Eating,
                                          float velocity = 5.0f) {
    KindSpec spec;
    spec.plan = {{1000.0f, Wish::ToEat, 0}};
    spec.weights = {{idle, 1.0f}};
    spec.velocity = velocity;
    if (!world) world = MakeWorld();
    auto dino = MakeDino(MakeKind(spec), 0, 0, {0.0f, 0.5f, 0.0f}, world);
    Step(2, 0.02f);
    // The moves below run as the elements run them, alone inside the dinosaur's loop: here
    // the loop is stopped and the test drives the dinosaur (the random walks keep it).
    if (idle == DinoActivity::Eating) dino->StopAllCoroutines();
    return dino;
  }
  // Sets the starting yaw at once, without a routine, so that a case begins from a known heading.
  static void Face(const Platform::Ref<DinoController>& dino, float yaw) {
    Body(dino)->SetRotation(Platform::Quaternion::Euler(0.0f, yaw, 0.0f));
  }

  Platform::Ref<DinoGameController> world;
};

// Whether `yaw` lies on the arc from `from` turning by `turn` degrees (signed).
bool PetOnArc(float yaw, float from, float turn) {
  // Wraps the difference into -180 to 180. From 170 to a yaw of -175: -345 + 540 = 195, minus 180
  // gives 15 degrees. Adding 540 rather than 180 keeps fmod's input positive for yaws within -180
  // to 180, since fmod keeps the sign of its input.
  float offset = std::fmod(yaw - from + 540.0f, 360.0f) - 180.0f;
  // A left turn is mirrored so that one range check serves both directions: from 10 with turn
  // -110, a yaw of -40 gives -50, then 50, which lies within 110.
  if (turn < 0) offset = -offset;
  return offset >= -0.01f && offset <= std::abs(turn) + 0.01f;
}

TEST_F(DinoMovesTest, TurnsTheShortWayAndSnapsToTheHeading) {
  struct Case {
    float from, to, turn;
  };
  // `turn` is the signed short way. The first two cases cross the seam at 180 degrees, where plain
  // subtraction would give 340 degrees instead of 20.
  const std::vector<Case> cases = {{170.0f, -170.0f, 20.0f},
                                   {-170.0f, 170.0f, -20.0f},
                                   {0.0f, 90.0f, 90.0f},
                                   {10.0f, -100.0f, -110.0f},
                                   {45.0f, 46.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    auto dino = MakeStill();
    Face(dino, c.from);
    bool done = false;
    Run(dino, dino->RotateToAngle(c.to), done);
    // Checked before any frame is stepped: the routine has to lift the rotation freeze in its
    // first stretch, which runs inside StartCoroutine.
    EXPECT_FALSE(Body(dino)->FreezeRotation());
    // The heading is checked after each frame, so a turn that goes the long way round or
    // overshoots fails even if it ends at the right yaw. The limit is 200 frames, or 4 s.
    for (int step = 0; !done && step < 200; ++step) {
      Step(1, 0.02f);
      EXPECT_TRUE(PetOnArc(Yaw(dino), c.from, c.turn)) << Yaw(dino);
    }
    ASSERT_TRUE(done);
    // Yaw reports values between -180 and 180, so the targets in the table must be written in that
    // range: -170, not 190.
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
  // The leg is about 0.036 long, and its heading is atan2(0.03, 0.02), about 56.3 degrees.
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
  // The expected speeds scale with the kind's velocity, left at MakeStill's default of 5: 4.002,
  // 2.001 and 1 times that value. Changing the default changes this table.
  const std::vector<Case> cases = {{"DoMoveTo", true, DinoActivity::Eating, 20.01f},
                                   {"a random run", false, DinoActivity::RunToRandomPoint, 10.005f},
                                   {"a random walk", false, DinoActivity::MoveToRandomPoint, 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto dino = MakeStill(c.idle);
    bool done = false;
    // The random cases start no routine here. Their own loop was left running by MakeStill, so
    // `done` stays false and they use all 150 frames, or 3 s.
    if (c.doMoveTo) Run(dino, dino->DoMoveTo(15.0f, 12.0f), done);
    // The peak is compared, not the last value, because the dinosaur may be turning or standing in
    // some frames. Vertical speed is left out.
    float fastest = 0.0f;
    for (int step = 0; step < 150 && !(c.doMoveTo && done); ++step) {
      Step(1, 0.02f);
      const Vector3 v = Body(dino)->Velocity();
      fastest = std::max(fastest, std::sqrt(v.x * v.x + v.z * v.z));
    }
    EXPECT_NEAR(fastest, c.speed, 0.01f);
    // The random walks stay inside the playing area.
    EXPECT_LE(std::abs(Body(dino)->Position().x), 20.0f);
    EXPECT_LE(std::abs(Body(dino)->Position().z), 20.0f);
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
  // The ground reaches only 20 units from the centre, so no path leads to this point.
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
  // At about 20 units per second, 0.3 s covers at most 6 of the 15 units, so the interruption
  // falls in the middle of the walk.
  StepSeconds(0.3f, 0.02f);
  ASSERT_FALSE(done);
  // Setting the flag is only a request: the routine ends in a later frame, and must leave the flag
  // set for its caller to read.
  dino->SetIsLastMoveInterrupted(true);
  StepUntil(done, 2.0f);
  ASSERT_TRUE(done);
  EXPECT_TRUE(dino->IsLastMoveInterrupted());
  const float x = Body(dino)->Position().x;
  EXPECT_GT(x, 0.5f);
  EXPECT_LT(x, 14.0f);
  // A body left with its walking speed would drift some 10 units in this half second.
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

namespace Velmoor::App::Dino::Testing {
namespace {

// The test stands in for the ball's touch: whenever the dinosaur reaches the ball it calls
// Contact, and after each kick it stops the ball where it is and counts the kick.
TEST_F(DinoMovesTest, APlayIsFourKicksEachChasedToTheBallThenARestInStay) {
  auto dino = MakeStill();
  auto ballObject = CreateObject("Ball");
  ballObject->Transform()->SetPosition({4.0f, 0.5f, 3.0f});
  auto ballBody = ballObject->AddComponent<Platform::Rigidbody>();
  // Without gravity the ball's velocity stays zero between kicks, which is what lets the loop
  // below recognise a kick.
  ballBody->SetUseGravity(false);
  auto ball = ballObject->AddComponent<DinoBall>();
  ball->_ballRigidbody = ballBody;
  bool done = false;
  Run(dino, dino->PlayWithBall(ball), done);
  EXPECT_EQ(dino->Activity(), DinoActivity::PlayWithBall);
  std::vector<Vector3> kicks;
  bool stayed = false;
  for (int frame = 0; frame < 2000 && !done; ++frame) {
    const float distance = dino->GetDistance2Point(ballObject->Transform()->Position().x,
                                                   ballObject->Transform()->Position().z);
    // The activity check keeps the test from reporting a touch during the rest, when the dinosaur
    // may still stand next to the ball.
    if (distance < 0.8f && dino->Activity() == DinoActivity::PlayWithBall) dino->Contact(*ball);
    Step(1, 0.02f);
    // The velocity is recorded first and then zeroed, so each kick is counted once and the next
    // chase has a resting target.
    if (ballBody->Velocity() != Vector3::Zero()) {
      kicks.push_back(ballBody->Velocity());
      ballBody->SetVelocity(Vector3::Zero());
      // Keep the ball on the ground: it would rise for ever without gravity.
      Vector3 p = ballObject->Transform()->Position();
      ballObject->Transform()->SetPosition({p.x, 0.5f, p.z});
    }
    stayed = stayed || dino->Activity() == DinoActivity::Stay;
  }
  ASSERT_TRUE(done);
  ASSERT_EQ(kicks.size(), 4u);
  for (const Vector3& kick : kicks) {
    EXPECT_NEAR(kick.y, 3.0f, 1e-4f);
    EXPECT_NEAR(std::sqrt(kick.x * kick.x + kick.z * kick.z), 4.0f, 1e-3f);
  }
  EXPECT_TRUE(stayed);
  EXPECT_EQ(dino->Activity(), DinoActivity::Stay);
  EXPECT_FALSE(dino->BodyInformer()->DinoAnimator()->GetBool("Go"));
  // The parameter keeps the last chase's speed after the play ends. With velocity 5 the accepted
  // range is 2.85 to 3 times that value.
  const float chase = dino->BodyInformer()->DinoAnimator()->GetFloat("Velocity");
  EXPECT_GE(chase, 14.25f - 1e-3f);
  EXPECT_LE(chase, 15.0f + 1e-3f);
}

TEST_F(DinoMovesTest, ABallOutOfReachKeepsTheChaseGoingFrameByFrame) {
  auto dino = MakeStill();
  auto ballObject = CreateObject("Ball");
  ballObject->Transform()->SetPosition({300.0f, 0.5f, 300.0f});
  auto ball = ballObject->AddComponent<DinoBall>();
  bool done = false;
  Run(dino, dino->PlayWithBall(ball), done);
  Step(30, 0.02f);  // no path to the ball: the chase must not hold the frame
  EXPECT_FALSE(done);
  EXPECT_EQ(dino->Activity(), DinoActivity::PlayWithBall);
  // The ball goes while the chase is running, and nothing in the test stops the routine: the play
  // has to end by itself.
  Platform::Object::Destroy(ballObject);
  Step(3, 0.02f);
  StepUntil(done, 2.0f);
  EXPECT_TRUE(done) << "a play whose ball is gone ends";
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
