/*
 * Runs pets through their growth plans and checks the body, mass, wish, activity and collision
 * state that results. A test describes a kind in a KindSpec, turns it into a pet at a chosen plan
 * index and, where needed, a number of seconds already waited, and then steps time. The index
 * counts the plan items already passed, and the stage is the number of body changes among them.
 * Most rules are tables of cases, each run on a new pet.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/3d/Rigidbody.h"
#include "tests/games/dino/pets/PetFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using Wish = GrowthTargetType;

// Gives each target the same waiting time in seconds, so tests that need different times write
// their items out.
std::vector<DinoGrowthPlanItem> PetPlan(std::initializer_list<Wish> targets, float after = 10.0f) {
  std::vector<DinoGrowthPlanItem> plan;
  for (Wish target : targets) plan.push_back({after, target, 0});
  return plan;
}

class DinoBehaviourTest : public PetTest {};

// The stage counts all body changes passed, repeats included, while the shown body stops at the
// last one the kind has.
TEST_F(DinoBehaviourTest, RestoredDinoShowsTheBodyOfItsStageWithTheStageMass) {
  struct Case {
    const char* name;
    std::vector<DinoGrowthPlanItem> plan;
    std::int32_t cycle;
    std::int32_t index;
    int bodies;
    std::int32_t stage;
    const char* shown;
  };
  // In the last case the plan has two items and a tail of 5, so the whole plan repeats: positions
  // 0 to 5 hold changes at 0, 2 and 4. That is stage 3, shown with the second of two bodies,
  // "Stage1".
  const std::vector<Case> cases = {
      {"first three items passed", PetPlan({Wish::ToEat, Wish::ChangeBody, Wish::ToPlayWithBall}),
       0, 3, 2, 1, "Stage1"},
      {"a new pet", PetPlan({Wish::ToEat, Wish::ChangeBody}), 0, 0, 2, 0, "Stage0"},
      // Positions 0..8 of five items repeating the last two: changes at 3, 5 and 7.
      {"a repeating tail grows it each time",
       PetPlan({Wish::ToEat, Wish::ToEat, Wish::ToEat, Wish::ChangeBody, Wish::ToEat}), 2, 9, 4, 3,
       "Stage3"},
      {"a stage past the last body shows the last one",
       PetPlan({Wish::ChangeBody, Wish::ChangeBody, Wish::ChangeBody}), 0, 3, 2, 3, "Stage1"},
      {"a damaged index reads 0", PetPlan({Wish::ChangeBody}), 0, -7, 2, 0, "Stage0"},
      {"a tail longer than the plan repeats the whole plan",
       PetPlan({Wish::ChangeBody, Wish::ToEat}), 5, 6, 2, 3, "Stage1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KindSpec spec;
    spec.plan = c.plan;
    spec.cycle = c.cycle;
    spec.bodies = c.bodies;
    auto dino = MakeDino(MakeKind(spec), c.index);
    EXPECT_EQ(dino->BodyIndex(), c.stage);
    // A negative saved index is read as 0, so -7 behaves like a new pet.
    EXPECT_EQ(dino->GrowthTargetIndex(), std::max(0, c.index));
    ASSERT_TRUE(ShownBody(dino));
    EXPECT_EQ(ShownBody(dino)->Name(), c.shown);
    // The mass follows the stage and not the shown body: stage 3 weighs 53 even when just two
    // bodies exist.
    EXPECT_FLOAT_EQ(Body(dino)->Mass(), 50.0f + static_cast<float>(c.stage));
    EXPECT_EQ(dino->GameObject()->Name(), "Raptor");
  }
}

TEST_F(DinoBehaviourTest, AKindWithoutBodiesShowsNoneAndLogsIt) {
  KindSpec spec;
  spec.plan = PetPlan({Wish::ToEat});
  spec.bodies = 0;
  auto dino = MakeDino(MakeKind(spec));
  EXPECT_FALSE(ShownBody(dino));
  EXPECT_TRUE(ExpectLog("The kind Raptor has no bodies", Platform::LogType::Error));
  // Thirty more frames show that the pet's loop neither stops nor fails without a body.
  Step(30);  // nothing to wait for: the loop goes on
}

TEST_F(DinoBehaviourTest, WishIsShownOnceDueAndClearedWhenReached) {
  KindSpec spec;
  spec.plan = {{2.0f, Wish::ToEat, 0}, {100.0f, Wish::ToPlayWithBall, 0}};
  auto dino = MakeDino(MakeKind(spec));
  std::vector<Wish> shown;
  // The handler captures locals by reference, so the subscription is disposed before the test
  // ends.
  auto subscription =
      dino->OnGrowthTargetChanged.Subscribe([&](Platform::Ref<DinoController> who, Wish target) {
        EXPECT_EQ(who, dino);
        shown.push_back(target);
      });
  Step(1, 0.02f);
  EXPECT_FLOAT_EQ(dino->GetNextActivityStatus().Time, 2.0f - 0.02f);
  // With the first step this makes about 2.12 s, just past the 2 s of the first wish. The event
  // must come once, although several frames may follow.
  StepSeconds(2.1f, 0.05f);
  EXPECT_EQ(shown, std::vector<Wish>{Wish::ToEat});
  EXPECT_EQ(dino->GetNextActivityStatus(), (NextActivityStatus{0.0f, Wish::ToEat, true}));
  // Reaching the target sends Unknown, which clears the shown wish, and moves the index to the
  // next item.
  dino->GrowthTargetReached();
  Step(1, 0.02f);
  EXPECT_EQ(shown, (std::vector<Wish>{Wish::ToEat, Wish::Unknown}));
  EXPECT_EQ(dino->GrowthTargetIndex(), 1);
  EXPECT_EQ(dino->GetNextActivityStatus().GrowthTarget, Wish::ToPlayWithBall);
  // The wait starts from zero at the moment the target is reached; the time by which the first
  // wish was late is not taken off the 100 s.
  EXPECT_NEAR(dino->GetNextActivityStatus().Time, 100.0f - 0.02f, 1e-4f);
  subscription.Dispose();
}

TEST_F(DinoBehaviourTest, AnEndedPlanHasNoNextTargetAndIsNeverDue) {
  KindSpec spec;
  spec.plan = PetPlan({Wish::ToEat, Wish::ToSleep}, 0.0f);
  spec.cycle = 0;
  // Index 2 is past both items, and a tail of 0 repeats nothing. With waiting times of 0 and 500 s
  // passed, any remaining target would be due.
  auto dino = MakeDino(MakeKind(spec), 2, 500);
  Step(5);
  EXPECT_FALSE(dino->IsCurrentTargetDue());
  EXPECT_EQ(dino->CurrentGrowthTarget(), Wish::Unknown);
  EXPECT_FALSE(dino->GetNextActivityStatus().HasTarget);
}

// At index i the item reached last is i - 1, and the ones before it are 0 to i - 2. So two meals
// at index 1 give false, while a meal followed by a ball at index 2 gives true.
TEST_F(DinoBehaviourTest, AteFoodCountsTheItemsBeforeTheOneReachedLast) {
  struct Case {
    std::vector<DinoGrowthPlanItem> plan;
    std::int32_t index;
    bool ate;
  };
  const std::vector<Case> cases = {
      {PetPlan({Wish::ToEat, Wish::ToEat}), 0, false},
      {PetPlan({Wish::ToEat, Wish::ToEat}), 1, false},
      {PetPlan({Wish::ToEat, Wish::ToPlayWithBall}), 2, true},
      {PetPlan({Wish::ToPlayWithBall, Wish::ToEat}), 2, false},
      {PetPlan({Wish::ToPlayWithBall, Wish::ToEat, Wish::ToSleep}), 3, true},
      // Only the list itself counts, never the repeating tail.
      {PetPlan({Wish::ToPlayWithBall, Wish::ToEat}), 40, true},
      {PetPlan({Wish::ToPlayWithBall, Wish::ToSleep}), 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    KindSpec spec;
    spec.plan = c.plan;
    // The tail covers a whole two-item list, so index 40 is a valid place in the repeated plan.
    spec.cycle = 2;
    EXPECT_EQ(MakeDino(MakeKind(spec), c.index)->IsAteFood(), c.ate);
  }
}

// Three things must hold together: the pet is on a random walk, the called wish is its current
// target, and more than the planned 10 s have passed.
TEST_F(DinoBehaviourTest, CallDinoCutsOnlyARandomWalkForTheDueWish) {
  struct Case {
    DinoActivity activity;
    Wish called;
    std::int32_t seconds;
    bool interrupted;
  };
  const std::vector<Case> cases = {
      {DinoActivity::MoveToRandomPoint, Wish::ToPlayWithBall, 11, true},
      {DinoActivity::RunToRandomPoint, Wish::ToPlayWithBall, 11, true},
      {DinoActivity::Stay, Wish::ToPlayWithBall, 11, false},
      {DinoActivity::Sleep, Wish::ToPlayWithBall, 11, false},
      {DinoActivity::Dance, Wish::ToPlayWithBall, 11, false},
      {DinoActivity::MoveToRandomPoint, Wish::ToEat, 11, false},
      // Due at exactly 10 s is not enough: the time must be past it.
      {DinoActivity::MoveToRandomPoint, Wish::ToPlayWithBall, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.activity));
    KindSpec spec;
    spec.plan = PetPlan({Wish::ToPlayWithBall});
    auto dino = MakeDino(MakeKind(spec), 0, c.seconds);
    // Set after the pet is made and with no frame in between, so the pet's loop cannot choose
    // another activity before the call.
    dino->SetActivity(c.activity);
    dino->CallDino(c.called);
    EXPECT_EQ(dino->IsLastMoveInterrupted(), c.interrupted);
  }
}

TEST_F(DinoBehaviourTest, ADueBodyChangeGrowsTheDinoAndMovesTheplanOn) {
  KindSpec spec;
  spec.plan = {{0.5f, Wish::ChangeBody, 0}, {100.0f, Wish::ToEat, 0}};
  spec.bodies = 3;
  auto dino = MakeDino(MakeKind(spec));
  // The change is due at 0.5 s: after 0.3 s nothing has happened, after 0.8 s in all it has.
  StepSeconds(0.3f);
  EXPECT_EQ(dino->BodyIndex(), 0);
  StepSeconds(0.5f);
  EXPECT_EQ(dino->BodyIndex(), 1);
  EXPECT_EQ(dino->GrowthTargetIndex(), 1);
  // The clock restarts with the change, and the few tenths of a second since then read as 0 whole
  // seconds.
  EXPECT_EQ(dino->TimeTillLastGrowthTargetCompleted(), 0);
  EXPECT_EQ(ShownBody(dino)->Name(), "Stage1");
  EXPECT_FLOAT_EQ(Body(dino)->Mass(), 51.0f);
  // The wish bubble follows the new body's anchor.
  EXPECT_EQ(dino->BodyInformer()->GameObject(), ShownBody(dino));
}

TEST_F(DinoBehaviourTest, PassesWithoutAnIdleActionStillLetFramesRun) {
  // An endless plan of body changes due at once and picks that do nothing: the loop must not
  // hold the frame.
  KindSpec spec;
  spec.plan = {{0.0f, Wish::ChangeBody, 0}};
  // A tail of 1 repeats the single item for ever, so there is always another change due.
  spec.cycle = 1;
  spec.bodies = 2;
  auto dino = MakeDino(MakeKind(spec));
  Step(20);
  // Twenty frames may bring between one change every second frame and two per frame. If a pass did
  // not give the frame back, Step would not return.
  EXPECT_GE(dino->GrowthTargetIndex(), 10);
  EXPECT_LE(dino->GrowthTargetIndex(), 40);
  EXPECT_EQ(ShownBody(dino)->Name(), "Stage1");
}

TEST_F(DinoBehaviourTest, SleepAndActionsSetTheirMassesAndAnimatorParameters) {
  KindSpec spec;
  spec.plan = PetPlan({Wish::ToEat}, 1000.0f);
  // With one weighted activity the pick is certain, and the 1000 s wait keeps the meal from
  // becoming due.
  spec.weights = {{DinoActivity::Sleep, 1.0f}};
  // A base mass of 1 makes it plain that 5000 and 250 are not derived from it.
  spec.baseMass = 1.0f;
  auto dino = MakeDino(MakeKind(spec), 0);
  Step(3);
  auto animator = dino->BodyInformer()->DinoAnimator();
  EXPECT_FLOAT_EQ(Body(dino)->Mass(), 5000.0f);
  EXPECT_TRUE(animator->GetBool("Sleeping"));
  // Changed while the pet sleeps, so that the next pick is not another sleep. After 10.2 s the
  // sleep is over and its animator flag must be off.
  dino->LifeLineConfig()->_activityWeights = {{DinoActivity::Eating, 1.0f}};
  StepSeconds(10.2f);
  EXPECT_FALSE(animator->GetBool("Sleeping"));

  bool done = false;
  Run(dino, dino->DoSimpleAction("Dance"), done);
  // Read before any frame is stepped: the action sets its mass as soon as it starts.
  EXPECT_FLOAT_EQ(Body(dino)->Mass(), 250.0f);
  StepUntil(done, 3.0f);
  EXPECT_TRUE(done);
  EXPECT_TRUE(dino->IsIdle());
  EXPECT_FLOAT_EQ(Body(dino)->Mass(), 250.0f);  // stays until the next action or body
}

TEST_F(DinoBehaviourTest, ContactsWithTheGroundAreIgnoredAndAWalkPressedForASecondGivesUp) {
  struct Case {
    DinoActivity activity;
    bool givesUp;
  };
  // Picks that end at once keep the activity set for the whole test.
  const std::vector<Case> cases = {{DinoActivity::MoveToPoint, true},
                                   {DinoActivity::PlayWithBall, true},
                                   {DinoActivity::Stay, false},
                                   {DinoActivity::Dance, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.activity));
    // Each case logs the same enter and exit lines, so those of the case before must go first.
    ClearLog();
    KindSpec spec;
    spec.plan = PetPlan({Wish::ToEat}, 1000.0f);
    spec.weights = {{c.activity, 1.0f}};
    auto dino = MakeDino(MakeKind(spec));
    // Ten frames with the ground alone: its contact must be neither counted nor logged.
    Step(10, 0.02f);
    EXPECT_EQ(dino->CollisionCounter(), 0);
    EXPECT_EQ(CountLog("enter Ground"), 0);

    auto wall = CreateObject("Wall");
    // The box is 1 deep around z = 0.9, so the face towards the pet is at z = 0.4.
    wall->Transform()->SetPosition({0.0f, 0.5f, 0.9f});
    wall->AddComponent<Platform::BoxCollider>()->SetSize({3.0f, 1.0f, 1.0f});
    // The dinosaur keeps pushing against the wall.
    auto press = [&](float seconds) {
      // The margin of 0.001 keeps rounding from adding a step: 0.1 s is exactly five steps of 0.02
      // s.
      for (float t = 0.0f; t < seconds - 0.001f; t += 0.02f) {
        // Set again before each step, because the contact with the wall takes the speed away.
        Body(dino)->SetVelocity({0.0f, 0.0f, 1.0f});
        Step(1, 0.02f);
      }
    };
    press(0.1f);
    EXPECT_EQ(dino->CollisionCounter(), 1);
    EXPECT_TRUE(ExpectLog("Raptor enter Wall"));
    // Cleared after the first contact, so that the checks below see just what the long press does.
    dino->SetIsLastMoveInterrupted(false);
    // Contact has now lasted about 0.96 s, still under the second; the next 0.2 s take it to about
    // 1.16 s, and a walking activity gives up.
    press(0.86f);
    EXPECT_FALSE(dino->IsLastMoveInterrupted());
    press(0.2f);
    EXPECT_EQ(dino->IsLastMoveInterrupted(), c.givesUp);

    // A destroyed wall must count as an exit too, or the counter would stay at 1.
    Platform::Object::Destroy(wall);
    Step(3, 0.02f);
    EXPECT_EQ(dino->CollisionCounter(), 0);
    EXPECT_TRUE(ExpectLog("Raptor exit Wall"));
    // The pet is removed, and the removal given a frame, before the next case makes its own.
    Platform::Object::Destroy(dino->GameObject());
    Step(1, 0.02f);
  }
}

TEST_F(DinoBehaviourTest, PetTimeSaturatesInsteadOfOverflowing) {
  KindSpec spec;
  spec.plan = PetPlan({Wish::ToEat});
  auto dino = MakeDino(MakeKind(spec), 0, std::numeric_limits<std::int32_t>::max());
  // 1e12 is far above the largest 32-bit value, 2147483647, so the conversion must stop at that
  // limit.
  dino->_timeTillLastGrowthTargetCompleted = 1e12f;
  EXPECT_EQ(dino->TimeTillLastGrowthTargetCompleted(), std::numeric_limits<std::int32_t>::max());
  dino->_timeTillLastGrowthTargetCompleted = 12.9f;
  // The fraction is cut off and not rounded: 12.9 reads as 12.
  EXPECT_EQ(dino->TimeTillLastGrowthTargetCompleted(), 12);
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
