// Speed boosts and the black hole: a timed boost's speed, sounds and end, a speed zone while the
// rocket is inside, hazards silencing the loops, and the black hole's jump to another pattern
// with the rocket coming out on the exit's lane.

#include <gtest/gtest.h>

#include "games/rocket/flight/ZorbitFlightBoostComponent.h"
#include "platform/engine/Random.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "tests/games/rocket/flight/FlightRunFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Kind = FlightObjectType;

// The tests call the trigger handlers by hand, so each touch happens at a chosen moment and no
// physics contact is needed. The speed checks start from a plain flight at 3 units, which the
// first test asserts.
class FlightBoostTest : public FlightRunTest {
 protected:
  // The base SetUp has to run first, because it creates the mover that both visuals hang on. Both
  // start inactive, so a visual found active later was turned on by a boost.
  void SetUp() override {
    FlightRunTest::SetUp();
    mover->SpeedBoost1 = CreateObject("Visual1", mover->Transform());
    mover->SpeedBoost2 = CreateObject("Visual2", mover->Transform());
    mover->SpeedBoost1->SetActive(false);
    mover->SpeedBoost2->SetActive(false);
  }

  // The object gets no collider of its own, as the handlers are called directly. It hangs under
  // the flight and so goes away with the scene.
  template <class T>
  Ref<T> Boost(const char* name, Kind kind) {
    const auto object = CreateObject(name, flight->Transform());
    object->AddComponent<ZorbitFlightObjectComponent>()->ObjectType = kind;
    return object->AddComponent<T>();
  }

  float Speed() const { return mover->Speed()->Value(); }
};

TEST_F(FlightBoostTest, TimedBoostRaisesTheSpeedForItsDurationWithItsStartThenLoopSound) {
  Start();
  const auto wind = Boost<SpeedModifierBoostComponent>("Wind", Kind::SunWindBoost);
  wind->_modifier = 0.5f;
  wind->_duration = 3.0f;
  wind->_startSound = MakeSound("Start", 0.5f);
  wind->_loopSound = MakeSound("Loop", 10.0f);
  ASSERT_FLOAT_EQ(Speed(), 3.0f);

  wind->OnTriggerEnter2D(CreateObject("Other")->AddComponent<Platform::BoxCollider2D>());
  EXPECT_FALSE(wind->IsApplied());  // not the rocket's shape
  wind->OnTriggerEnter2D(rocketShape);
  // A modifier is a share of the base speed: 3 * (1 + 0.5) = 4.5.
  EXPECT_FLOAT_EQ(Speed(), 4.5f);
  // The start sound lasts 0.5 s and the loop waits for its end, so the loop is silent right after
  // the touch and playing at 0.7 s.
  EXPECT_FALSE(SpeedModifierBoostComponent::LoopSoundInfo().IsPlaying());
  StepSeconds(0.7f);
  EXPECT_TRUE(SpeedModifierBoostComponent::LoopSoundInfo().IsPlaying());
  EXPECT_TRUE(mover->SpeedBoost2->ActiveSelf());
  EXPECT_FALSE(mover->SpeedBoost1->ActiveSelf());
  // 0.7 + 2.2 = 2.9 s is just short of the 3 s duration, and the next 0.2 s passes it. The two
  // checks bracket the end of the boost.
  StepSeconds(2.2f);
  EXPECT_FLOAT_EQ(Speed(), 4.5f);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(Speed(), 3.0f);
  EXPECT_FALSE(SpeedModifierBoostComponent::LoopSoundInfo().IsPlaying());
  // The visual is checked one frame after the speed, so the two need not change in the same frame.
  Step();
  EXPECT_FALSE(mover->SpeedBoost2->ActiveSelf());

  wind->OnTriggerEnter2D(rocketShape);  // once per component
  EXPECT_FLOAT_EQ(Speed(), 3.0f);
}

TEST_F(FlightBoostTest, AHazardSilencesTheBoostLoopsShieldOrNot) {
  flight->DefaultPattern = Pattern("Hits", {{1.0f, "s-m-m"}});
  Start();
  // The shielded pass comes first. The second pass picks no shield and expects the flight to
  // pause, so the first meteor must have used the shield up. Each pass makes new boosts because a
  // component applies only once.
  for (const bool shielded : {true, false}) {
    SCOPED_TRACE(shielded);
    const auto wind = Boost<SpeedModifierBoostComponent>("Wind", Kind::SunWindBoost);
    wind->_modifier = 0.5f;
    // The duration and the 10 s clips far outlast the pass, so a loop found silent was stopped by
    // the meteor and did not simply run out. Without a start sound the loop plays from the touch
    // on.
    wind->_duration = 30.0f;
    wind->_loopSound = MakeSound("Loop", 10.0f);
    const auto dust = Boost<SpeedModifierColliderBoostComponent>("Dust", Kind::DustCloudBoost);
    dust->_modifier = -0.5f;
    dust->_loopSound = MakeSound("DustLoop", 10.0f);
    wind->OnTriggerEnter2D(rocketShape);
    dust->OnTriggerEnter2D(rocketShape);
    ASSERT_TRUE(SpeedModifierBoostComponent::LoopSoundInfo().IsPlaying());
    ASSERT_TRUE(SpeedModifierColliderBoostComponent::LoopSoundInfo().IsPlaying());
    FlyTo(run->NextGenerateObjectsDistance());
    if (shielded) {
      ASSERT_TRUE(Pick(Kind::Shield));
    }
    ASSERT_TRUE(Pick(Kind::Meteor));
    EXPECT_EQ(flight->IsFlightPausedByCollision(), !shielded);
    EXPECT_FALSE(SpeedModifierBoostComponent::LoopSoundInfo().IsPlaying());
    EXPECT_FALSE(SpeedModifierColliderBoostComponent::LoopSoundInfo().IsPlaying());
    StepSeconds(2.0f);
  }
}

TEST_F(FlightBoostTest, StartSoundEndingDuringAHitStartsNoLoop) {
  Start();
  const auto wind = Boost<SpeedModifierBoostComponent>("Wind", Kind::SunWindBoost);
  wind->_modifier = 0.5f;
  wind->_duration = 3.0f;
  wind->_startSound = MakeSound("Start", 0.5f);
  wind->_loopSound = MakeSound("Loop", 10.0f);
  wind->OnTriggerEnter2D(rocketShape);
  // The hit comes while the 0.5 s start sound is still playing, so that sound's end at 0.5 s falls
  // inside the pause and must not start the loop.
  flight->PauseMoving({});
  StepSeconds(0.7f);
  EXPECT_FALSE(SpeedModifierBoostComponent::LoopSoundInfo().IsPlaying());
  // After the recovery the boost is in force again while its time lasts.
  StepSeconds(0.7f);
  EXPECT_FALSE(flight->IsFlightPausedByCollision());
  EXPECT_FLOAT_EQ(Speed(), 4.5f);
}

TEST_F(FlightBoostTest, SpeedZoneHoldsItsSpeedWhileTheRocketIsInside) {
  Start();
  const auto dust = Boost<SpeedModifierColliderBoostComponent>("Dust", Kind::DustCloudBoost);
  // A negative modifier slows the rocket: 3 * (1 - 0.5) = 1.5. No duration is set, and the speed
  // still holds after 5 s, so only the exit call ends it.
  dust->_modifier = -0.5f;
  dust->OnTriggerEnter2D(rocketShape);
  EXPECT_TRUE(dust->IsInside());
  EXPECT_FLOAT_EQ(Speed(), 1.5f);
  StepSeconds(5.0f);
  EXPECT_FLOAT_EQ(Speed(), 1.5f);
  dust->OnTriggerExit2D(rocketShape);
  EXPECT_FALSE(dust->IsInside());
  EXPECT_FLOAT_EQ(Speed(), 3.0f);
  dust->OnTriggerEnter2D(rocketShape);  // once only
  EXPECT_FLOAT_EQ(Speed(), 3.0f);
}

TEST_F(FlightBoostTest, DestroyingTheSceneDuringABoostIsQuiet) {
  Start();
  const auto wind = Boost<SpeedModifierBoostComponent>("Wind", Kind::SunWindBoost);
  wind->_modifier = 0.5f;
  wind->_duration = 3.0f;
  wind->OnTriggerEnter2D(rocketShape);
  run->Destroy();
  run.reset();
  // Four seconds go past the boost's 3 s end, so anything still waiting for that end would show up
  // as an error here.
  StepSeconds(4.0f);
  EXPECT_FALSE(wind);
  EXPECT_TRUE(ExpectNoErrors());
}

// Adds two patterns of one black hole each, so that a jump has an entry and an exit.
class BlackHoleTest : public FlightBoostTest {
 protected:
  void SetUp() override {
    FlightBoostTest::SetUp();
    // The component goes on the template, before any line is generated, so the copies placed on
    // the lanes carry it too.
    const auto hole = flight->BlackHoleBoost.Prefabs.front();
    hole->GameObject()->AddComponent<BlackHoleBoostComponent>();
    entry = Pattern("Entry", {{1.0f, "B"}}, 3);
    exit = Pattern("Exit", {{1.0f, "--B"}}, 2);
    flight->ObjectPatterns = {entry, exit};
  }
  // The flying-in mark is static and outlives the scene. A test may end in the middle of a jump,
  // as the one with the late touch does, and without this reset the next test would begin with the
  // mark set.
  void TearDown() override {
    BlackHoleBoostComponent::ResetShared();
    FlightBoostTest::TearDown();
  }

  // Needs a generated line with an object in it, as front() on an empty list is undefined. Call it
  // after FlyTo.
  Ref<BlackHoleBoostComponent> EntryHole() const {
    return flight->GeneratedLines()
        .front()
        ->Objects.front()
        ->GetComponent<BlackHoleBoostComponent>();
  }

  PatternRef entry, exit;
};

TEST_F(BlackHoleTest, RocketComesOutOnTheExitsLaneAndTheExitIsHarmless) {
  Start();
  ASSERT_EQ(flight->CurrentRocketLineIndex(), 2);
  Platform::Random::Script({1.0f});
  FlyTo(10.0f);
  ASSERT_EQ(LinePatterns(), (std::vector<PatternRef>{entry}));
  const auto hole = EntryHole();
  ASSERT_TRUE(hole);
  // The rocket starts on lane 2, which is also the exit's lane. Moving it to lane 0 first makes
  // the final check on lane 2 prove that the jump changed the lane.
  flight->MoveRocketToLine(0);
  StepSeconds(1.0f);

  hole->OnTriggerEnter2D(rocketShape);
  EXPECT_TRUE(BlackHoleBoostComponent::IsFlyingIn());
  EXPECT_FLOAT_EQ(Speed(), 0.0f);
  Platform::Random::Script({0});
  StepSeconds(2.1f);  // pulled in, then the jump (no fade without the root UI)
  EXPECT_FALSE(BlackHoleBoostComponent::IsFlyingIn());
  EXPECT_EQ(LinePatterns(), (std::vector<PatternRef>{exit}));
  const auto exitHole = flight->GeneratedLines().front()->Objects.front();
  // After one more step the exit has lost its component but its object remains, so it cannot start
  // another jump and its position can still be compared below.
  Step();
  EXPECT_FALSE(exitHole->GetComponent<BlackHoleBoostComponent>());
  EXPECT_FALSE(hole);

  StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(Speed(), 3.0f);
  StepSeconds(1.0f);
  EXPECT_EQ(flight->CurrentRocketLineIndex(), 2);
  EXPECT_FLOAT_EQ(rocket->Transform()->Position().x, exitHole->Transform()->Position().x);
  EXPECT_EQ(rocket->Transform()->Parent(), mover->Transform());
}

TEST_F(BlackHoleTest, TouchDuringAHitWaitsForTheRecovery) {
  Start();
  FlyTo(10.0f);
  const auto hole = EntryHole();
  flight->PauseMoving({});
  hole->OnTriggerEnter2D(rocketShape);
  EXPECT_TRUE(hole->IsCollided());
  EXPECT_FALSE(BlackHoleBoostComponent::IsFlyingIn());
  // The touch is remembered while the flight is paused. The recovery ends between 1.25 and 1.35 s,
  // and only then does the sequence start.
  StepSeconds(1.25f);
  EXPECT_FALSE(hole->IsStarted());
  StepSeconds(0.1f);
  EXPECT_TRUE(hole->IsStarted());
  EXPECT_TRUE(BlackHoleBoostComponent::IsFlyingIn());
}

TEST_F(BlackHoleTest, WithoutAnExitTheRocketLeavesOnItsOwnLane) {
  flight->ObjectPatterns = {entry};
  Start();
  FlyTo(10.0f);
  const auto hole = EntryHole();
  hole->OnTriggerEnter2D(rocketShape);
  StepSeconds(6.0f);
  EXPECT_TRUE(flight->GeneratedLines().empty());
  EXPECT_EQ(flight->CurrentRocketLineIndex(), 2);
  EXPECT_FLOAT_EQ(rocket->Transform()->Position().x, flight->LinesXPositions()[2]);
  EXPECT_FLOAT_EQ(Speed(), 3.0f);
}

TEST_F(BlackHoleTest, DestroyingTheFlightMidSequenceClearsTheSharedMark) {
  Start();
  FlyTo(10.0f);
  EntryHole()->OnTriggerEnter2D(rocketShape);
  ASSERT_TRUE(BlackHoleBoostComponent::IsFlyingIn());
  run->Destroy();
  run.reset();
  // Checked inside the test, before TearDown resets the shared state and would hide a mark left
  // behind.
  EXPECT_FALSE(BlackHoleBoostComponent::IsFlyingIn());
  StepSeconds(6.0f);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
