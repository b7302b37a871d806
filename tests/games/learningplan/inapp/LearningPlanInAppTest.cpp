#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "shell/app/context/AppContext.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuStartNeighbours.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/shell/learningplan/FakeGames.h"

namespace Velmoor::App::LearningPlan::Testing {
namespace {

// After the app's modules, as a game module of the app would be.
[[maybe_unused]] const bool kFakeGames = App::Testing::AddShellTestTypes(&RegisterFakeGames);

// The app as it starts: the entry scene's services over the shipped configuration.
class LearningPlanInAppTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    Journal().clear();
    LoadEntry();
  }
  std::shared_ptr<Quarn::States::IState> Current() const {
    const auto machine = AppContext::SM();
    return machine ? machine->CurrentState() : nullptr;
  }
};

TEST_F(LearningPlanInAppTest,
       TheMenusPlanStepFindsThePlanWithTheNumbersColouringAndAlphabetLevels) {
  const auto config = FunvaleConfig::Instance();
  ASSERT_TRUE(config);
  const auto content = config->GetContentById(GameContentId::LearningPlan);
  ASSERT_TRUE(content.As<LearningPlanGameContent>()) << "the plan is one of the app's contents";

  MainMenu::MenuStartNeighbours neighbours;
  ASSERT_TRUE(neighbours.EnterLearningPlan());
  StepSeconds(1.5f);
  // The shipped plan holds the numbers game's levels, the colouring game's picture, then the
  // alphabet's letter and object levels, the chemistry game's two elements, the classroom's
  // lesson, the puzzle's picture and a band melody: its map stays up.
  EXPECT_EQ(CountLog("The learning plan has no levels"), 0);
  StepSeconds(2.0f);
  const auto plan = std::dynamic_pointer_cast<LearningPlanGameState>(Current());
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->Descriptors().size(), 11u);
  EXPECT_EQ(plan->Descriptors().front()->Name(), "Numbers 1");
  EXPECT_EQ(plan->Descriptors()[2]->Name(), "Artgame GardenLevel House");
  EXPECT_EQ(plan->Descriptors()[3]->Name(), "Alphabet A");
  EXPECT_EQ(plan->Descriptors()[6]->Name(), "Chemistry CopperLevel");
  EXPECT_EQ(plan->Descriptors()[7]->Name(), "Chemistry BromineLevel");
  EXPECT_EQ(plan->Descriptors()[8]->Name(), "Classroom MathMakeMathrackOneMoreOneLess");
  EXPECT_THAT(plan->Descriptors()[9]->Name(), ::testing::StartsWith("Puzzle "));
  EXPECT_THAT(plan->Descriptors()[10]->Name(), ::testing::StartsWith("Rockband "));
}

TEST_F(LearningPlanInAppTest, TheSharedExitCoversTheScreenAndStopsTheLevelAtTheMidpoint) {
  const FakePlan plan = FakePlan::Make({2});
  const auto level = plan.At<AlphaDescriptor>(0);
  int completed = 0;
  const auto state =
      std::dynamic_pointer_cast<AlphaState>(level->StartLevel([&] { ++completed; }, {}));
  ASSERT_TRUE(state);
  EXPECT_EQ(state->PlanLevels, 1) << "the game's plan entry got the level";
  ASSERT_TRUE(state->PlanExit);

  state->PlanExit(true);
  EXPECT_EQ(completed, 0) << "the screen is covered first";
  state->PlanExit(true);
  Platform::Time::SetTimeScale(0.0f);  // the fade does not follow the time scale
  StepSeconds(1.5f);
  EXPECT_EQ(completed, 1) << "once, however often the game calls";
  Platform::Time::SetTimeScale(1.0f);
  state->End(false);
}

}  // namespace
}  // namespace Velmoor::App::LearningPlan::Testing
