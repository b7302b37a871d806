#include <gtest/gtest.h>

#include "base/reflection/TypeOf.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/context/AppContext.h"
#include "tests/games/learningplan/PlanTest.h"

namespace Velmoor::App::LearningPlan::Testing {
namespace {

class LearningPlanContentTest : public PlanTest {
 protected:
  Platform::Ref<Platform::AssetBundle> Bundle() {
    const auto packed = Platform::BundleWriter::Pack(
        "learningplan-content",
        std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / "learningplan-content");
    bytes_ = packed.bytes;
    return Platform::AssetBundle::LoadFromMemory(bytes_);
  }
  std::vector<std::uint8_t> bytes_;
};

TEST_F(LearningPlanContentTest, TheContentRegistryRunsThePlanInItsState) {
  EXPECT_EQ(AppContext::StatesByContent().at(Base::Reflection::TypeOf<LearningPlanGameContent>()),
            Base::Reflection::TypeOf<LearningPlanGameState>());
  const auto state = AppContext::CreateStateForContent(content_);
  EXPECT_TRUE(std::dynamic_pointer_cast<LearningPlanGameState>(state));
}

TEST_F(LearningPlanContentTest, TheBundleHoldsTheStepsAndTheMapView) {
  const auto bundle = Bundle();
  ASSERT_TRUE(bundle);
  const auto collector = bundle->LoadAsset<Quarn::Engine::ScriptableObjectAssetCollector>(
      "Assets/AssetBundle/LearningPlan/Config/StepsCollector.asset");
  ASSERT_TRUE(collector);
  std::vector<StepRef> steps;
  for (const auto& asset : collector->Assets()) steps.push_back(asset.As<LearningPlan::Step>());
  ASSERT_EQ(steps.size(), 2u);
  ASSERT_TRUE(steps[1]);
  ASSERT_EQ(steps[1]->Islands().size(), 2u);
  EXPECT_EQ(steps[1]->Islands()[1].Env(), LearningPlan::Step::Island::Environment::JoinLast);

  const auto view = bundle->LoadAsset<Platform::GameObject>(
      "Assets/AssetBundle/LearningPlan/UI/LearningPlanLevelSelectView.prefab");
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->GetComponent<LearningPlanLevelSelectViewInformer>());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(LearningPlanContentTest, TheShippedMapShowsThePlanAndItsSpareButtonsDoNothing) {
  const auto bundle = Bundle();
  const auto prefab = bundle->LoadAsset<Platform::GameObject>(
      "Assets/AssetBundle/LearningPlan/UI/LearningPlanLevelSelectView.prefab");
  ASSERT_TRUE(prefab);
  neighbours_->MapView = [prefab] {
    return Platform::Object::Instantiate(prefab)
        ->GetComponent<LearningPlanLevelSelectViewInformer>();
  };
  const auto state = Start();
  const auto view = state->Informer();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->Levels().size(), 8u);
  ASSERT_EQ(view->LevelButtons().size(), 12u);
  EXPECT_LT(view->Levels()[0]->PathPointOffset, view->Levels()[7]->PathPointOffset)
      << "the buttons lie along the path in order";
  view->OnLevelButtonClicked(10);
  StepSeconds(2.0f);
  EXPECT_EQ(state->CurrentGameState(), nullptr);
  EXPECT_EQ(state->Data().CatPosition, 0);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::LearningPlan::Testing
