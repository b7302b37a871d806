// The ball: opening, switching on, kicks, the hop that draws attention, its contacts; and the
// x-axis follower.

#include <gtest/gtest.h>

#include "games/dino/elements/DinoBall.h"
#include "games/dino/elements/DinoTransformXAxisFollower.h"
#include "games/dino/pets/DinoController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/physics/3d/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "tests/games/dino/elements/ElementsFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using State = InteractiveElementActivationState;

// SetUp wires the ball but leaves it uninitialised: every test calls Init itself with the state it
// needs, and before that call nothing may be assumed about the body or the collider.
class BallTest : public ElementsTest {
 protected:
  // A ball of two players floating at (0, 0.5, 0): without gravity its vertical speed shows
  // every kick and hop.
  void SetUp() override {
    ElementsTest::SetUp();
    ball = MakeElement<DinoBall>("Ball", 0.0f);
    ball->Transform()->SetPosition({0.0f, 0.5f, 0.0f});
    // Two players make PlaysLeft() read 2 once the ball is switched on, enough to tell one
    // finished visit from the last one.
    ball->_maxPlayers = 2;
    ball->_ballRigidbody = ball->GameObject()->AddComponent<Platform::Rigidbody>();
    ball->_ballRigidbody->SetUseGravity(false);
    ball->_ballCollider = ball->GameObject()->AddComponent<Platform::SphereCollider>();
    ball->_ballSource = AddSource(ball->GameObject());
    ball->_clickPS =
        CreateObject("Sparks", ball->Body->Transform())->AddComponent<Platform::ParticleSystem>();
    // With playOnAwake off, IsPlaying() in the tests tells of a burst that the ball asked for, not
    // of the system starting by itself.
    ball->_clickPS->Main().playOnAwake = false;
    ball->_ballActivatedAnimator = AddAnimator(ball->Body, R"([{"name": "On", "type": "Bool"}])");
    // Watching begins before Init, so a journal that holds just the entries of the taps also shows
    // that restoring a state raises no event.
    Watch(*ball, journal);
  }

  // Kicks and hops add to the velocity and nothing pulls it down here, so the value is a running
  // sum: two kicks of 5 read as 10.
  float UpSpeed() const { return ball->_ballRigidbody->Velocity().y; }
  void Tap() { TapAt(ball->Transform()->Position()); }

  Ref<DinoBall> ball;
  ElementJournal journal;
};

TEST_F(BallTest, TheBallIsHeldStillUntilOpenedAndHasNoColliderUntilEarned) {
  struct Case {
    State state;
    bool kinematic, collider;
  };
  // The boxed ball is the mixed case: it can already be touched, yet physics may not move it. Only
  // opening releases the body.
  for (const Case& c : {Case{State::Deactivated, true, false}, Case{State::InBox, true, true},
                        Case{State::Activated, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The same ball goes through Init three times, so each case must also overwrite what the one
    // before it left: the second turns the collider back on, the third lets the body go.
    ball->Init(controller, c.state);
    EXPECT_EQ(ball->_ballRigidbody->IsKinematic(), c.kinematic);
    EXPECT_EQ(ball->_ballCollider->Enabled(), c.collider);
  }
}

TEST_F(BallTest, TheFirstTapOpensTheBoxAndTheBallJumpsOutWithoutCallingAnyone) {
  ball->Init(controller, State::InBox);
  Tap();
  EXPECT_EQ(ball->GetActivationState(), State::Activated);
  EXPECT_FALSE(ball->_ballRigidbody->IsKinematic());
  EXPECT_FLOAT_EQ(UpSpeed(), DinoBall::kKickUpSpeed);
  // Opening is not switching on: no plays are handed out, and the animator and the sparks stay off
  // until a second tap.
  EXPECT_EQ(ball->PlaysLeft(), 0);
  EXPECT_FALSE(ball->_ballActivatedAnimator->GetBool("On"));
  EXPECT_FALSE(ball->_clickPS->IsPlaying());
  // "state 2" is the change to State::Activated. The "activated" entry, which stands for switching
  // on, must be absent.
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"state 2"}));
}

TEST_F(BallTest, ATapSwitchesTheBallOnForItsPlayersAndLaterTapsOnlyKickItUp) {
  ball->Init(controller, State::Activated);
  Tap();
  EXPECT_EQ(ball->PlaysLeft(), 2);
  EXPECT_TRUE(ball->_ballActivatedAnimator->GetBool("On"));
  EXPECT_TRUE(ball->_clickPS->IsPlaying());
  EXPECT_TRUE(ball->_ballSource->IsPlaying());
  EXPECT_FLOAT_EQ(UpSpeed(), 5.0f);
  EXPECT_TRUE(ball->IsFree());
  // The sparks are stopped by hand, so that finding them playing after the second tap proves that
  // this tap started them again.
  ball->_clickPS->Stop();

  Tap();
  // A tap on a ball that is already on must not refill its plays or raise "activated" again; it
  // adds another 5 to the speed, 5 + 5 = 10.
  EXPECT_EQ(ball->PlaysLeft(), 2);
  EXPECT_FLOAT_EQ(UpSpeed(), 10.0f);
  EXPECT_TRUE(ball->_clickPS->IsPlaying());
  EXPECT_EQ(journal.entries, (std::vector<std::string>{"activated"}));
}

TEST_F(BallTest, AnOpenedBallThatIsOffHopsEveryFiveSeconds) {
  ball->Init(controller, State::Activated);
  // The steps bracket the five-second period: at 4.9 s there is no hop yet, at 5.1 s there has
  // been one, and at 10.1 s the second has been added to the first.
  StepSeconds(4.9f);
  EXPECT_FLOAT_EQ(UpSpeed(), 0.0f);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(UpSpeed(), DinoBall::kHopSpeed);
  StepSeconds(5.0f);
  EXPECT_FLOAT_EQ(UpSpeed(), 2.0f * DinoBall::kHopSpeed);

  // Switched on, it waits for its players instead.
  ball->Activate();
  // The speed is read after Activate, because switching on kicks the ball as well; only a change
  // from here on would be a hop.
  const float afterTap = UpSpeed();
  StepSeconds(5.1f);
  EXPECT_FLOAT_EQ(UpSpeed(), afterTap);
}

TEST_F(BallTest, ABoxedBallDoesNotHop) {
  ball->Init(controller, State::InBox);
  // Longer than one hop period, so a hop timer that also ran in the box would show.
  StepSeconds(5.2f);
  EXPECT_FLOAT_EQ(UpSpeed(), 0.0f);
}

TEST_F(BallTest, ABounceOnThePlanePlaysTheBallSoundOtherContactsAreOnlyLogged) {
  struct Case {
    const char* ground;
    bool sound;
  };
  for (const Case& c : {Case{"Plane", true}, Case{"Rock", false}}) {
    SCOPED_TRACE(c.ground);
    // The log and the sound are reset for each ground; otherwise the contact and the sound of
    // "Plane" would still count in the "Rock" case.
    ClearLog();
    ball->_ballSource->Stop();
    ball->Init(controller, State::Activated);
    ball->_ballRigidbody->SetUseGravity(true);
    // The ball is reused, so the speed left from the previous landing is cleared before it is
    // dropped again.
    ball->_ballRigidbody->SetVelocity({});
    ball->Transform()->SetPosition({0.0f, 3.0f, 0.0f});
    // Above the fixture's ground, so that the ball lands on this one.
    Ref<Platform::GameObject> ground = CreateObject(c.ground);
    // The box is 1 high and centred at 0.5, so its top lies at 1.0 and the ball, dropped from 3.0,
    // meets it first.
    ground->Transform()->SetPosition({0.0f, 0.5f, 0.0f});
    ground->AddComponent<Platform::BoxCollider>()->SetSize({6.0f, 1.0f, 6.0f});
    const std::string contact = std::string("[DinoBall] ") + c.ground;
    // Stops at the first logged contact, so the sound is checked right at the bounce; 120 frames,
    // two seconds, is the limit if the ball never lands.
    for (int frame = 0; frame < 120 && CountLog(contact) == 0; ++frame) Step();
    ASSERT_GE(CountLog(contact), 1);
    EXPECT_EQ(ball->_ballSource->IsPlaying(), c.sound);
    Platform::Object::Destroy(ground);
    Step();
  }
}

TEST_F(BallTest, TwoPlayersKickItFourTimesEachAThirdWaitsAndTheLastSwitchesItOff) {
  // On the ground, under gravity: the dinosaurs run into it.
  ball->_ballRigidbody->SetUseGravity(true);
  // Drag eats up the speed of each kick, which keeps the ball within reach of the dinosaur that
  // runs after it.
  ball->_ballRigidbody->SetDrag(3.0f);
  Ref<Platform::SphereCollider> sphere = ball->_ballCollider.As<Platform::SphereCollider>();
  // Radius 0.4 with the centre 0.4 above the pivot puts the lowest point of the ball exactly at
  // its position, so at y = 0 it rests on the ground.
  sphere->SetRadius(0.4f);
  sphere->SetCenter({0.0f, 0.4f, 0.0f});
  ball->Transform()->SetPosition({0.0f, 0.0f, 0.0f});
  ball->Init(controller, State::Activated);
  Tap();
  const auto giveShape = [](const Ref<DinoController>& dino) {
    Ref<Platform::SphereCollider> shape =
        dino->GameObject()->AddComponent<Platform::SphereCollider>();
    shape->SetRadius(0.5f);
    shape->SetCenter({0.0f, 0.6f, 0.0f});
  };
  // One flag per visit, set when that visit ends; the array must outlive both visits because
  // StartVisit is handed the elements themselves.
  bool done[2] = {false, false};
  Ref<DinoController> first = MakeDino("First", -4.0f, -3.0f, GrowthTargetType::ToPlayWithBall);
  giveShape(first);
  StartVisit(*ball, first, done[0]);
  ASSERT_TRUE(ball->IsFree());
  // The second has no shape yet: it cannot touch the ball (nor push the first) until it gets one.
  Ref<DinoController> second = MakeDino("Second", 4.0f, -3.0f, GrowthTargetType::ToPlayWithBall);
  StartVisit(*ball, second, done[1]);
  // Both plays are taken by running visits although neither has finished, so IsFree() has to count
  // visits under way and not just PlaysLeft().
  EXPECT_FALSE(ball->IsFree()) << "a third dinosaur waits";

  // At most 3600 frames, one minute of game time; the assertion after the loop tells a finished
  // visit from a timeout.
  for (int frame = 0; frame < 60 * 60 && !done[0]; ++frame) Step();
  ASSERT_TRUE(done[0]);
  // The second visit is already running and still one play is left: a play is used up when a visit
  // ends, not when it starts.
  EXPECT_EQ(ball->PlaysLeft(), 1);
  EXPECT_TRUE(ball->_ballActivatedAnimator->GetBool("On"));
  // The first dinosaur is taken far away so that it cannot touch the ball during the second one's
  // visit.
  first->Transform()->SetPosition({-15.0f, 0.0f, 15.0f});
  giveShape(second);
  for (int frame = 0; frame < 60 * 60 && !done[1]; ++frame) Step();
  ASSERT_TRUE(done[1]);
  EXPECT_EQ(ball->PlaysLeft(), 0);
  EXPECT_FALSE(ball->_ballActivatedAnimator->GetBool("On"));
  EXPECT_FALSE(ball->IsFree());
  for (const auto& dino : {first, second}) EXPECT_EQ(dino->GrowthTargetIndex(), 1);
  EXPECT_EQ(second->Activity(), DinoActivity::Stay);
}

TEST_F(BallTest, ABallKickedOffTheWorldFallsBackOntoItsPlace) {
  ball->Init(controller, State::Activated);
  // A sideways speed is set so that the reset has something to clear; without clearing it the ball
  // would drift off its place again.
  ball->_ballRigidbody->SetVelocity({3.0f, -2.0f, 0.0f});
  // Depth is measured from the ball's own place at y = 0.5, and this is 0.1 below the limit. The
  // 25 units sideways show that x is restored too.
  ball->Transform()->SetPosition({25.0f, 0.5f - DinoBall::kLostDepth - 0.1f, 0.0f});
  Step(2);
  EXPECT_EQ(ball->Transform()->Position(), Vector3(0.0f, 0.5f, 0.0f));
  EXPECT_EQ(ball->_ballRigidbody->Velocity(), Vector3::Zero());
  EXPECT_TRUE(ExpectLog("The ball fell off the world", Platform::LogType::Warning));
}

using XAxisFollowerTest = ElementsTest;

TEST_F(XAxisFollowerTest, FollowsATargetOffTheAxisAndStaysForOneOnIt) {
  struct Case {
    Vector3 target, expected;
  };
  // Off the axis, just the target's x is taken: (4, 2, -10) gives (4, 0, 0), with y and z set to
  // zero. A target whose y and z are zero already leaves the follower alone.
  for (const Case& c : {Case{{4.0f, 2.0f, -10.0f}, {4.0f, 0.0f, 0.0f}},
                        Case{{4.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}}) {
    Ref<Platform::GameObject> target = CreateObject("Target");
    target->Transform()->SetPosition(c.target);
    Ref<DinoTransformXAxisFollower> follower = CreateWith<DinoTransformXAxisFollower>("Follower");
    // A start away from zero in all three coordinates makes staying put distinguishable from
    // moving onto the axis.
    follower->Transform()->SetPosition({1.0f, 1.0f, 1.0f});
    follower->_targetTransform = target->Transform();
    Step(2);
    EXPECT_EQ(follower->Transform()->Position(), c.expected);
    Platform::Object::Destroy(target);
    Platform::Object::Destroy(follower->GameObject());
    Step();
  }
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
