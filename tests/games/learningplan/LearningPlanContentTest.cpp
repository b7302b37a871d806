/*
 * Packs the shipped learning plan content into an asset bundle in memory and checks that the
 * steps, the map prefab and its buttons work with the plan's state. The fixture packs and loads
 * the bundle, gives the fake neighbours a factory that instantiates the prefab, and starts the
 * state, which opens the map through that factory. Tests then read texts, colours and images by
 * their path below the view. Seeding a save or replacing the steps has to come before the start,
 * since the state and its map are built from them then.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/reflection/TypeOf.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/context/AppContext.h"
#include "tests/games/learningplan/PlanTest.h"

namespace Velmoor::App::LearningPlan::Testing {
namespace {

class LearningPlanContentTest : public PlanTest {
 protected:
  // Packs the content directory afresh on each call, so an edited asset is tested without a
  // separate build step. The bundle has to come from a single call per test, because a second call
  // replaces bytes_.
  Platform::Ref<Platform::AssetBundle> Bundle() {
    // The map's buttons show the shared icons of the resources.
    Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
    const auto packed = Platform::BundleWriter::Pack(
        "learningplan-content",
        std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / "learningplan-content");
    // Kept in the fixture rather than in a local, so the bytes outlive this call and stay there
    // while the test uses the bundle.
    bytes_ = packed.bytes;
    return Platform::AssetBundle::LoadFromMemory(bytes_);
  }
  // The plan state with the shipped map, its bindings attached.
  Platform::Ref<LearningPlanLevelSelectViewInformer> StartWithShippedMap() {
    const auto bundle = Bundle();
    const auto prefab = bundle->LoadAsset<Platform::GameObject>(
        "Assets/AssetBundle/LearningPlan/UI/LearningPlanLevelSelectView.prefab");
    // A value-returning helper cannot use ASSERT macros, which need a void function. It hands back
    // an empty reference instead, and the callers assert on the view.
    if (!prefab) return {};
    // Has to be set before Start(), which opens the map. The lambda holds the prefab itself, so it
    // stays usable after this function returns, and each opening of the map gets its own instance.
    neighbours_->MapView = [prefab] {
      return Platform::Object::Instantiate(prefab)
          ->GetComponent<LearningPlanLevelSelectViewInformer>();
    };
    state_ = Start();
    Step();
    return state_->Informer();
  }
  // Walks down from the view one path segment at a time. "ProgressPanel/Bar/Fill" looks up
  // ProgressPanel, then Bar within it, then Fill within that. A segment that is not found ends the
  // walk with an empty reference, and an empty path means the view's own object.
  template <class C>
  Platform::Ref<C> At(const Platform::Ref<LearningPlanLevelSelectViewInformer>& view,
                      std::string_view path) {
    Platform::Ref<Platform::Transform> t = view->Transform();
    std::string_view rest = path;
    while (t && !rest.empty()) {
      const std::size_t slash = rest.find('/');
      // On the last segment slash is npos, and substr(0, npos) takes all that is left.
      t = t->Find(rest.substr(0, slash));
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return t ? t->GameObject()->GetComponent<C>() : Platform::Ref<C>{};
  }
  std::string Text(const Platform::Ref<LearningPlanLevelSelectViewInformer>& view,
                   std::string_view path) {
    const auto label = At<Platform::RichTextUI>(view, path);
    return label ? label->Text() : "<none>";
  }
  // Reads the enabled flag of the image alone. A missing object or image counts as not shown, so a
  // path is only proved by an expectation of true.
  bool Shown(const Platform::Ref<LearningPlanLevelSelectViewInformer>& view,
             std::string_view path) {
    const auto image = At<Platform::Image>(view, path);
    return image && image->Enabled();
  }

  std::vector<std::uint8_t> bytes_;
  std::shared_ptr<LearningPlanGameState> state_;
};

constexpr std::string_view kButtons = "ScrollView/Content/Buttons/";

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
  // ASSERT and not EXPECT, because the next lines dereference the step and index its islands.
  ASSERT_TRUE(steps[1]);
  ASSERT_EQ(steps[1]->Islands().size(), 4u);
  // JoinLast makes island 1 share the view of the island before it, so it gets no view of its own
  // on the map.
  EXPECT_EQ(steps[1]->Islands()[1].Env(), LearningPlan::Step::Island::Environment::JoinLast);
  EXPECT_EQ(steps[1]->Islands()[2].Env(), LearningPlan::Step::Island::Environment::Grass);
  EXPECT_EQ(steps[1]->Islands()[3].Env(), LearningPlan::Step::Island::Environment::Sand);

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
  // The prefab has twelve buttons for the eight levels of the test plan, which leaves buttons 8 to
  // 11 without a level.
  ASSERT_EQ(view->LevelButtons().size(), 12u);
  EXPECT_LT(view->Levels()[0]->PathPointOffset, view->Levels()[7]->PathPointOffset)
      << "the buttons lie along the path in order";
  // Index 10 is a valid button but lies beyond the levels. The tap must neither move the cat nor
  // start a game, even after the two seconds below.
  view->OnLevelButtonClicked(10);
  StepSeconds(2.0f);
  EXPECT_EQ(state->CurrentGameState(), nullptr);
  EXPECT_EQ(state->Data().CatPosition, 0);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(LearningPlanContentTest, TheShippedButtonsShowTheirLevelsNumberColourAndState) {
  // Saved level 2 means that levels 0 and 1 are done, level 2 is open and 3 to 7 are locked. That
  // gives the i < 2 and i > 2 below, with button 2 showing neither image.
  Seed(2, 2);
  const auto view = StartWithShippedMap();
  ASSERT_TRUE(view);
  const std::string level = std::string(kButtons) + "Level";
  for (int i = 0; i < 8; ++i) {
    const std::string button = level + std::to_string(i);
    EXPECT_EQ(Text(view, button + "/Number"), std::to_string(i + 1));
    // The first step owns levels 0 to 3 and the second 4 to 7, and each button takes the colour of
    // its step.
    EXPECT_EQ(At<Platform::Image>(view, button)->Color(), plan_.Steps[i < 4 ? 0 : 1]->Color()) << i;
    EXPECT_EQ(Shown(view, button + "/Done"), i < 2) << i;
    EXPECT_EQ(Shown(view, button + "/Lock"), i > 2) << i;
    EXPECT_FALSE(Shown(view, button + "/Download")) << i;
  }
  // A spare button keeps its authored look.
  EXPECT_EQ(Text(view, level + "10/Number"), "11");
  // A locked level would show this image, but no level is bound to button 10, so nothing switches
  // it on.
  EXPECT_FALSE(Shown(view, level + "10/Lock"));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(LearningPlanContentTest, TheShippedButtonShowsTheDownloadFillWhileItsBundlesArrive) {
  const auto view = StartWithShippedMap();
  ASSERT_TRUE(view);
  const std::string download = std::string(kButtons) + "Level1/Download";
  view->Levels()[1]->SetDownloading(true);
  view->Levels()[1]->SetDownLoadFill(0.4f);
  // No frame passes between the setters and the reads: the bindings apply a change at once.
  EXPECT_TRUE(Shown(view, download));
  EXPECT_TRUE(Shown(view, download + "/Fill"));
  EXPECT_FLOAT_EQ(At<Platform::Image>(view, download + "/Fill")->FillAmount(), 0.4f);
  // Ending the download has to hide the fill as well as its parent image, since each has its own
  // enabled flag.
  view->Levels()[1]->SetDownloading(false);
  EXPECT_FALSE(Shown(view, download));
  EXPECT_FALSE(Shown(view, download + "/Fill"));
}

TEST_F(LearningPlanContentTest, TheShippedPanelShowsTheStepAndTheIslandsTheirEnvironments) {
  using Env = LearningPlan::Step::Island::Environment;
  const auto d = [this](std::size_t i) {
    return plan_.Levels[i].As<ILearningPlanLevelDescriptor>();
  };
  // The first step has three levels in two islands, the second has two levels in two islands. Four
  // islands are defined, but the JoinLast one leaves three to be shown.
  neighbours_->Steps = {MakeStep({{d(0), d(1)}, {d(2)}}, {Env::Sand, Env::JoinLast}),
                        MakeStep({{d(3)}, {d(4)}}, {Env::Snow, Env::Grass})};
  // One level is done of the first step's three, which gives the "1", the "/ 3" and the fill of
  // 1/3 below.
  Seed(1, 0);
  const auto view = StartWithShippedMap();
  ASSERT_TRUE(view);
  EXPECT_EQ(Text(view, "ProgressPanel/Step"), "Step 1");
  EXPECT_EQ(Text(view, "ProgressPanel/Completed"), "1");
  EXPECT_EQ(Text(view, "ProgressPanel/Count"), "/ 3");
  EXPECT_FLOAT_EQ(At<Platform::Image>(view, "ProgressPanel/Bar/Fill")->FillAmount(), 1.0f / 3.0f);
  EXPECT_EQ(At<Platform::Image>(view, "ProgressPanel/Bar/Fill")->Color(),
            neighbours_->Steps[0]->Color());
  EXPECT_EQ(At<Platform::Image>(view, "ProgressPanel")->Color(),
            neighbours_->Steps[0]->Backcolor());

  // Sand (with the JoinLast island folded in), Snow, Grass: one island view each, in order.
  std::vector<Platform::Color> islands;
  const auto list = view->Transform()->Find("ScrollView")->Find("Content")->Find("Islands");
  for (std::int32_t i = 0; i < list->ChildCount(); ++i) {
    const auto child = list->GetChild(i);
    // Inactive children are skipped, so a hidden object in the list does not count as an island.
    if (child->GameObject()->ActiveSelf())
      islands.push_back(child->GameObject()->GetComponent<Platform::Image>()->Color());
  }
  ASSERT_EQ(islands.size(), 3u);
  EXPECT_NE(islands[0], islands[1]) << "sand and snow differ";
  EXPECT_NE(islands[1], islands[2]) << "snow and grass differ";
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::LearningPlan::Testing
