// The learning plan's chemistry level: a science level named after its element, whose loading
// finds the element in the game's bundles and fetches the element's bundle tree, and whose start
// opens the game on the table and then the element's experiment: a catch reaches the plan 1.5 s
// later, a back at once, each behind the fade.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/ChemistryLearningPlanLevelDescriptor.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/learningplan/ILearningPlanState.h"
#include "tests/games/chemistry/ChemistryFixture.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

using ChemistryPlanTest = ChemistryTest;

class RecordingPlan final : public LearningPlan::ILearningPlanState {
 public:
  void OnLevelExited(LearningPlan::ILearningPlanLevelDescriptor*, bool isCompleted) override {
    exits.push_back(isCompleted);
  }
  std::vector<bool> exits;
};

Platform::Ref<ChemistryLearningPlanLevelDescriptor> PlanLevel(const std::string& element) {
  const auto descriptor =
      Platform::ScriptableObject::CreateInstance<ChemistryLearningPlanLevelDescriptor>();
  descriptor->_level = Quarn::Engine::AssetReference<ChemistryLevel>(
      "Assets/AssetBundle/Chemistry/Levels/" + element + "Level.asset", "", "chemistry-content");
  return descriptor;
}

TEST_F(ChemistryPlanTest, TheLevelIsAScienceLevelNamedAfterItsElement) {
  const auto descriptor = PlanLevel("Bromine");
  EXPECT_EQ(descriptor->Icon(), Skills::Skill::Science);
  EXPECT_EQ(descriptor->Name(), "Chemistry BromineLevel");
  // Without the game's content the element is not found, so it never gets ready.
  EXPECT_FALSE(descriptor->LoadBundlesForLevel());
  EXPECT_FALSE(descriptor->FoundLevel());
}

TEST_F(ChemistryPlanTest, LoadingFetchesTheElementsBundleTree) {
  Prepare();
  Serve();
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  const auto bromine = PlanLevel("Bromine");
  EXPECT_TRUE(bromine->LoadBundlesForLevel()) << "shipped";
  EXPECT_EQ(bromine->FoundLevel(), Level(Bromine));

  const auto gold = PlanLevel("Gold");
  EXPECT_FALSE(gold->LoadBundlesForLevel());
  ASSERT_TRUE(gold->LevelBundleQuery());
  ASSERT_TRUE(gold->LevelBundleQuery()->Entries);
  ASSERT_EQ(gold->LevelBundleQuery()->Entries->size(), 1u);
  EXPECT_EQ(gold->LevelBundleQuery()->Entries->front()->BundleName(), "chemistry-content-level-au");
  EXPECT_TRUE(StepUntil([&gold] { return gold->LoadBundlesForLevel(); }));
}

TEST_F(ChemistryPlanTest, ACatchReachesThePlanLateABackAtOnce) {
  struct Case {
    bool catchIt;
    float before;  // nothing reached the plan this long after the answer
  };
  for (const Case& c : {Case{true, 1.4f}, Case{false, 0.0f}}) {
    SCOPED_TRACE(c.catchIt ? "caught" : "left");
    Prepare();
    const auto plan = std::make_shared<RecordingPlan>();
    LearningPlan::ILearningPlanState::SetCurrent(plan);
    const auto descriptor = PlanLevel("Bromine");
    ASSERT_TRUE(descriptor->LoadBundlesForLevel());
    int completions = 0;
    const auto started = descriptor->StartLevel([&completions] { ++completions; }, nullptr);
    const auto game = std::dynamic_pointer_cast<ChemistryGameState>(started);
    ASSERT_TRUE(game);
    const auto miniGame = game->RootInformer()->CurrentMiniGame();
    ASSERT_TRUE(miniGame);
    EXPECT_EQ(miniGame->GameObject()->Name(), "Bromine");
    if (c.catchIt) {
      miniGame->CommandFinish();
    } else {
      Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
      game->RootInformer()->_backButton->OnPointerClick(data);
    }
    if (c.before > 0) {
      Wait(c.before);
      EXPECT_EQ(completions, 0);
    }
    Wait(3.0f);
    EXPECT_EQ(completions, c.catchIt ? 1 : 0);
    EXPECT_EQ(plan->exits, c.catchIt ? std::vector<bool>{} : std::vector<bool>{false});
    EXPECT_FALSE(game->RootInformer()->_showElementPanel->ActiveSelf()) << "no panel";
    ChemistryLearningPlanLevelDescriptor::GameStateMachine().StopAndClear();
    LearningPlan::ILearningPlanState::SetCurrent({});
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
