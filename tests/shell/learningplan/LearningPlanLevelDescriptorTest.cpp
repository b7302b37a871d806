#include <gtest/gtest.h>

#include "framework/core/services/ServiceContainer.h"
#include "platform/testing/EngineTest.h"
#include "shell/learningplan/ILearningPlanState.h"
#include "tests/shell/learningplan/FakeGames.h"

namespace Velmoor::App::LearningPlan::Testing {
namespace {

class LearningPlanLevelDescriptorTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
};

TEST_F(LearningPlanLevelDescriptorTest, TheFlatListNumbersStepsIslandsAndLevelsInOrder) {
  const FakePlan plan = FakePlan::Make({3, 1, 2, 2});
  const std::vector<DescriptorRef> levels = LearningPlanLevels::Flatten(plan.Steps);
  ASSERT_EQ(levels.size(), 8u);
  for (std::size_t i = 0; i < levels.size(); ++i)
    EXPECT_EQ(levels[i].Get(), plan.Descriptor(i)) << i;
  EXPECT_EQ(LearningPlanLevels::LevelsPerStep(plan.Steps), (std::vector<std::size_t>{4, 4}));
  EXPECT_EQ(LearningPlanLevels::StepOf(plan.Steps, plan.Descriptor(3)), 0u);
  EXPECT_EQ(LearningPlanLevels::StepOf(plan.Steps, plan.Descriptor(4)), 1u)
      << "level 4 is the first of the second step";
}

TEST_F(LearningPlanLevelDescriptorTest, AJoinLastIslandStillAddsItsLevels) {
  const FakePlan plan = FakePlan::Make({2, 1});
  const StepRef step =
      MakeStep({{plan.Levels[0].As<ILearningPlanLevelDescriptor>()},
                {plan.Levels[1].As<ILearningPlanLevelDescriptor>()}},
               {Step::Island::Environment::Grass, Step::Island::Environment::JoinLast});
  EXPECT_EQ(LearningPlanLevels::Flatten({step}).size(), 2u);
}

TEST_F(LearningPlanLevelDescriptorTest, SavedIndicesAreClampedForIndexing) {
  struct Case {
    std::int64_t saved;
    std::size_t count;
    std::size_t expected;
  };
  for (const Case& c :
       {Case{0, 8, 0}, Case{5, 8, 5}, Case{7, 8, 7}, Case{12, 8, 7}, Case{-3, 8, 0}, Case{4, 1, 0}})
    EXPECT_EQ(LearningPlanLevels::ClampIndex(c.saved, c.count), c.expected) << c.saved;
}

TEST_F(LearningPlanLevelDescriptorTest, ANewGameStateStartsAsAPlanSubStateOnTheGamesOwnMachine) {
  const FakePlan plan = FakePlan::Make();
  const auto alpha = plan.At<AlphaDescriptor>(0);
  const std::shared_ptr<AppStateBase> state = alpha->StartLevel({}, nullptr);
  ASSERT_TRUE(std::dynamic_pointer_cast<AlphaState>(state));
  EXPECT_EQ(state->LaunchMode(), LaunchMode::LearningPlan);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Alpha.Init", "Alpha.OnStart"}))
      << "started before StartLevel returns";
  EXPECT_EQ(AlphaDescriptor::GameStateMachine().CurrentState(), state);
  EXPECT_TRUE(alpha->CanUseState(state));
  EXPECT_FALSE(plan.At<BetaDescriptor>(2)->CanUseState(state));

  // The next level of the same game reuses the running state.
  Journal().clear();
  const auto next = plan.At<AlphaDescriptor>(1);
  EXPECT_EQ(next->StartLevel({}, state), state);
  EXPECT_TRUE(Journal().empty()) << "nothing created or scheduled";
  state->End(false);
}

class RecordingPlan final : public ILearningPlanState {
 public:
  std::vector<ILearningPlanLevelDescriptor*> Exited;
  void OnLevelExited(ILearningPlanLevelDescriptor* d, bool) override { Exited.push_back(d); }
};

TEST_F(LearningPlanLevelDescriptorTest, StopStateCompletesOrReportsTheLeftLevelToThePlan) {
  const FakePlan plan = FakePlan::Make();
  const auto alpha = plan.At<AlphaDescriptor>(0);
  auto recording = std::make_shared<RecordingPlan>();
  ILearningPlanState::SetCurrent(recording);
  int completed = 0;
  alpha->StopState([&] { ++completed; }, true);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(recording->Exited.empty());
  alpha->StopState([&] { ++completed; }, false);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(recording->Exited, (std::vector<ILearningPlanLevelDescriptor*>{alpha.Get()}));
  recording.reset();
  alpha->StopState({}, false);  // no plan: nothing
}

TEST_F(LearningPlanLevelDescriptorTest, LoadAsksForTheGamesBundlesThenTheLevels) {
  const FakePlan plan = FakePlan::Make();
  const auto d = plan.At<AlphaDescriptor>(0);
  auto item = std::make_shared<RecordingItem>();
  d->Set(item);
  d->Main = {false, 0.4f};
  d->Level = {false, 0.0f};

  EXPECT_FALSE(d->Load());
  EXPECT_TRUE(d->IsLoading());
  EXPECT_EQ(d->MainRequests, 1);
  EXPECT_EQ(item->Downloading, (std::vector<bool>{true}));

  // Update reads the query of the last Load: the game's bundles arriving change nothing yet.
  d->Main = {true, 1.0f};
  d->Update();
  EXPECT_TRUE(d->IsLoading());
  EXPECT_TRUE(item->Fills.empty());

  // A later Load finds them; the level stage's fill is at most a half.
  EXPECT_FALSE(d->Load());
  d->Level = {false, 0.6f};
  d->Update();
  ASSERT_EQ(item->Fills.size(), 1u);
  EXPECT_FLOAT_EQ(item->Fills.back(), 0.3f);
  d->Level = {true, 1.0f};
  d->Update();
  EXPECT_FALSE(d->IsLoading());
  EXPECT_EQ(item->Downloading.back(), false);

  // A map item that went is not reported to.
  item.reset();
  EXPECT_TRUE(d->Load());
}

}  // namespace
}  // namespace Velmoor::App::LearningPlan::Testing
