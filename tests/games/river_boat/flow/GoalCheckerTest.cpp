// The chain's position trigger: only x counts, once per arming; a new Setup re-arms it.

#include <gtest/gtest.h>

#include "games/river_boat/flow/GoalChecker.h"
#include "games/river_boat/ui/BambooViewInformer.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Bamboo::Testing {
namespace {

class GoalCheckerTest : public Platform::Testing::EngineTest {};

// The goal's x is 5: 4.9 stays silent and exactly 5.0 raises, so the comparison includes the goal
// itself. The goal's y of 100 is never matched.
TEST_F(GoalCheckerTest, RaisesOnceWhenTheTargetsXReachesTheGoalAndAgainAfterANewSetup) {
  const auto target = CreateWith<BambooViewInformer>("Boat");
  GoalChecker checker;
  int reached = 0;
  const Base::Subscription counted = checker.GoalReached().Subscribe([&reached] { ++reached; });
  checker.Setup(target.operator->(), {5.0f, 100.0f, 0.0f});
  // y and z far off, x short of the goal: nothing.
  target->Transform()->SetPosition({4.9f, -50.0f, 3.0f});
  Step();
  EXPECT_EQ(reached, 0);
  target->Transform()->SetPosition({5.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(checker.IsRunning());
  // Moving on to 9 raises nothing, because the first hit already stopped the checker.
  target->Transform()->SetPosition({9.0f, 0.0f, 0.0f});
  Step(3);
  EXPECT_EQ(reached, 1);
  // The boat already stands at 9, past the new goal of 8, so the event comes on the next frame
  // without any movement.
  checker.Setup(target.operator->(), {8.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(reached, 2);
}

TEST_F(GoalCheckerTest, ADestroyedTargetStopsTheChecks) {
  const auto target = CreateWith<BambooViewInformer>("Boat");
  GoalChecker checker;
  int reached = 0;
  const Base::Subscription counted = checker.GoalReached().Subscribe([&reached] { ++reached; });
  // The checker gets a plain pointer to the view, and the frames after the destroy must pass
  // without an event.
  checker.Setup(target.operator->(), {1.0f, 0.0f, 0.0f});
  Platform::Object::Destroy(target->GameObject());
  Step(3);
  EXPECT_EQ(reached, 0);
}

}  // namespace
}  // namespace Velmoor::App::Bamboo::Testing
