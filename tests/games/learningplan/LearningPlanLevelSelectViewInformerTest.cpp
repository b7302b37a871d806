/*
 * Tests the plan's map on a view built in code, with a straight path and evenly spaced buttons, so
 * that positions can be worked out by hand. The fixture adds a camera and a factory for the view;
 * starting the state opens the map through it, and the tests tap buttons, let time pass and read
 * the cat, the hand and the bound values. A save, other steps or a scripted random draw must be in
 * place before the start, as the map uses them when it opens. After a return from a level the view
 * is a new one and must be fetched again.
 */
#include <gtest/gtest.h>

#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/SetField.h"
#include "tests/games/learningplan/PlanTest.h"

namespace Velmoor::App::LearningPlan::Testing {
namespace {

using Platform::Testing::SetField;
using View = LearningPlanLevelSelectViewInformer;

// The 3, 1, 2, 2 plan on a straight path from x 0 to 21, a button every 3 units; the camera sees
// x −10 … 10, so buttons 0 to 3 are on screen and 4 to 7 beyond its right edge.
class LearningPlanLevelSelectViewInformerTest : public PlanTest {
 protected:
  void SetUp() override {
    PlanTest::SetUp();
    camera_ = CreateWith<Platform::Camera>("Camera");
    camera_->GameObject()->SetTag("MainCamera");
    camera_->SetOrthographic(true);
    // Half the height is 5 and the aspect is 2, so half the width is 10, which gives the visible
    // range from x −10 to 10.
    camera_->SetOrthographicSize(5);
    camera_->SetAspect(2);
    camera_->Transform()->SetPosition({0, 0, -10});
  }

  // The plan state on the app machine; its map is a view built here.
  std::shared_ptr<LearningPlanGameState> StartWithMap() {
    // The factory runs each time the map opens, so a reopened map is a newly built view. view_
    // holds only the first one until a test reads Informer() again.
    neighbours_->MapView = [this] { return MakeView(); };
    auto state = Start();
    view_ = state->Informer();
    return state;
  }

  Platform::Ref<View> MakeView() {
    auto root = CreateObject("Map");
    // The root stays inactive until all references are set, and is switched on at the end. The
    // view then wakes up with its buttons, path, cat and hand in place.
    root->SetActive(false);
    auto view = root->AddComponent<View>();
    auto buttons = CreateObject("Buttons", root->Transform());
    for (int i = 0; i < 8; ++i) {
      auto button = CreateObject("Level" + std::to_string(i), buttons->Transform());
      button->AddComponent<AdvancedButton>();
      // Button i stands at x = 3i, so a position read from the cat or the hand tells the level: 18
      // is button 6.
      button->Transform()->SetPosition({3.0f * static_cast<float>(i), 0, 0});
    }
    auto path = CreateWith<Platform::BezierCurve>("Path", root->Transform());
    path->SetPoints({{{0, 0, 0}, {}, {}}, {{21, 0, 0}, {}, {}}});
    auto cat = CreateObject("Cat", root->Transform());
    auto hand = CreateObject("Hand", root->Transform());
    // The four references are set by field name, as a prefab would supply them. Renaming a field
    // in the view means changing its string here.
    SetField(*view, "_levelButtonsContainer", Base::Any::From(buttons->Transform()));
    SetField(*view, "_cat", Base::Any::From(cat->Transform()));
    SetField(*view, "_pathCurve", Base::Any::From(path));
    SetField(*view, "_tutorialHand", Base::Any::From(hand));
    root->SetActive(true);
    return view;
  }

  float HandX() const { return view_->TutorialHand()->Transform()->Position().x; }
  float CatX() const { return view_->Cat()->Position().x; }

  Platform::Ref<View> view_;
  Platform::Ref<Platform::Camera> camera_;
};

TEST_F(LearningPlanLevelSelectViewInformerTest,
       ANewSaveShowsTheFirstLevelAvailableAndTheRestLocked) {
  StartWithMap();
  ASSERT_TRUE(view_);
  ASSERT_EQ(view_->Levels().size(), 8u);
  const auto& first = *view_->Levels()[0];
  EXPECT_EQ(first.State->Value(), ButtonState::Available);
  EXPECT_EQ(first.Number->Value(), 1);
  EXPECT_EQ(first.GameIcon->Value(), plan_.Descriptor(0)->Icon());
  for (std::size_t i = 1; i < 8; ++i) {
    EXPECT_EQ(view_->Levels()[i]->State->Value(), ButtonState::Locked) << i;
    // A locked level does not give away its game: it shows the skill All in place of the
    // descriptor's own icon.
    EXPECT_EQ(view_->Levels()[i]->GameIcon->Value(), Skills::Skill::All) << i;
  }
  EXPECT_EQ(view_->CatItem(), view_->Levels()[0]);
  EXPECT_FLOAT_EQ(CatX(), 0.0f);
  EXPECT_TRUE(view_->TutorialHand()->ActiveSelf()) << "the hand shows at once";
  EXPECT_FLOAT_EQ(HandX(), 0.0f);
  EXPECT_EQ(view_->StepNumber(), 1);
  // The three values are the step's number of levels, those done and their share. The first step
  // has 3 + 1 = 4 levels, none of them done.
  EXPECT_EQ(view_->CurrentStepProgress(), (StepProgress{4, 0, 0.0f}));
  EXPECT_EQ(view_->Islands().size(), 4u);
}

TEST_F(LearningPlanLevelSelectViewInformerTest, ReturningFromALevelShowsTheHandAfterFourSeconds) {
  const auto state = StartWithMap();
  state->StartLevel(plan_.Descriptor(0));
  Finish(0, false);
  // The map was closed for the level and opened again after it, so the old reference no longer
  // points to the map on screen.
  view_ = state->Informer();
  ASSERT_TRUE(view_);
  EXPECT_FALSE(view_->TutorialHand()->ActiveSelf());
  EXPECT_EQ(view_->CatItem(), view_->Levels()[0]) << "the cat stands at the level left";
  // 3.9 s and then 0.2 s more put the two checks on either side of the four seconds.
  StepSeconds(3.9f);
  EXPECT_FALSE(view_->TutorialHand()->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(view_->TutorialHand()->ActiveSelf());
  EXPECT_FLOAT_EQ(HandX(), 3.0f) << "on the new current level";
}

TEST_F(LearningPlanLevelSelectViewInformerTest, TappingTheCatsLevelStartsItAtOnce) {
  const auto state = StartWithMap();
  view_->OnLevelButtonClicked(0);
  EXPECT_EQ(neighbours_->Fades, 1) << "the state starts it behind the fade";
  EXPECT_TRUE(std::dynamic_pointer_cast<AlphaState>(state->CurrentGameState()));
  EXPECT_EQ(state->CurrentPhase(), LearningPlanGameState::Phase::Playing);
  // The closed map is gone after one more frame, and the reference then tests as false.
  Step();
  EXPECT_FALSE(view_) << "the map closed itself";
}

TEST_F(LearningPlanLevelSelectViewInformerTest, TappingAnotherLevelWalksTheCatThenStartsIt) {
  // With a new save level 1 would be locked and the tap ignored, so all levels are opened before
  // the map is built.
  LearningPlanGameState::OpenAllLevels = true;
  const auto state = StartWithMap();
  view_->OnLevelButtonClicked(1);
  // The position is saved at the tap, before the cat has walked anywhere.
  EXPECT_EQ(state->Data().CatPosition, 1);
  EXPECT_EQ(state->CurrentGameState(), nullptr);
  // 0.2 s onto the path, 21 × 0.142 × 0.25 s along it, 0.2 s to the button, a 0.4 s pause.
  const float walk = 0.2f + 21.0f * view_->Levels()[1]->PathPointOffset * 0.25f + 0.2f + 0.4f;
  // 0.1 s before the end the cat has arrived but is still in its 0.4 s pause, so it stands at x 3
  // and no game runs. The 0.2 s that follow carry the time past the start.
  StepSeconds(walk - 0.1f);
  EXPECT_EQ(state->CurrentGameState(), nullptr);
  EXPECT_NEAR(CatX(), 3.0f, 0.01f);
  StepSeconds(0.2f);
  EXPECT_TRUE(std::dynamic_pointer_cast<AlphaState>(state->CurrentGameState()));
}

TEST_F(LearningPlanLevelSelectViewInformerTest, ALockedLevelIgnoresTaps) {
  const auto state = StartWithMap();
  view_->OnLevelButtonClicked(5);
  StepSeconds(3.0f);
  EXPECT_EQ(state->CurrentGameState(), nullptr);
  // A tap that is accepted changes CatPosition at once, so the unchanged 0 shows that no walk
  // began.
  EXPECT_EQ(state->Data().CatPosition, 0);
}

TEST_F(LearningPlanLevelSelectViewInformerTest, ASaveOfALongerPlanIsClampedForTheMapAndKept) {
  Seed(12, 15);
  // The draw has to be scripted before the start, as the hand is placed when the map opens. Index
  // 2 of the off-screen buttons 4, 5, 6 and 7 is button 6, at x 18.
  Platform::Random::Script({2});  // the engine's draw, so that a seed gives the same hand
  StartWithMap();
  // Level 12 is clamped to the last index, 7. That button is therefore available and not
  // completed, while 6 and those before it count as done.
  EXPECT_EQ(view_->Levels()[7]->State->Value(), ButtonState::Available);
  EXPECT_EQ(view_->Levels()[6]->State->Value(), ButtonState::Completed);
  EXPECT_EQ(view_->CatItem(), view_->Levels()[7]);
  EXPECT_FLOAT_EQ(CatX(), 21.0f);
  // The hand keeps its rule for a level beyond the plan: a button off screen (4 to 7), drawn.
  ASSERT_TRUE(view_->TutorialHand()->ActiveSelf());
  EXPECT_FLOAT_EQ(HandX(), 18.0f);
  // A new store reads the file again, which shows that the clamping is for display and never
  // reaches the save.
  EXPECT_EQ(MakeStore()->Data()->Level, 12);
  EXPECT_EQ(MakeStore()->Data()->CatPosition, 15);
}

TEST_F(LearningPlanLevelSelectViewInformerTest, TheProgressPanelFollowsTheStepNearestTheMiddle) {
  // Levels 0 to 4 are done: all four of the first step and level 4 of the second, hence 4 of 4
  // here and 1 of 4 after the camera has moved.
  Seed(5, 0);
  StartWithMap();
  EXPECT_EQ(view_->StepNumber(), 1);
  EXPECT_EQ(view_->CurrentStepProgress(), (StepProgress{4, 4, 1.0f}));
  // Button 5 (x 15) nearest the middle: the second step, one of its four levels done.
  camera_->Transform()->SetPosition({15, 0, -10});
  view_->UpdateCurrentStepProgress();
  EXPECT_EQ(view_->StepNumber(), 2);
  EXPECT_EQ(view_->CurrentStepProgress(), (StepProgress{4, 1, 0.25f}));
  EXPECT_EQ(view_->StepColor(), plan_.Steps[1]->Color());
}

TEST_F(LearningPlanLevelSelectViewInformerTest, AJoinLastIslandLendsItsSkillToTheIslandBefore) {
  using Env = LearningPlan::Step::Island::Environment;
  const auto d = [this](std::size_t i) {
    return plan_.Levels[i].As<ILearningPlanLevelDescriptor>();
  };
  // A JoinLast island first on the map has no island before it and is left out.
  neighbours_->Steps = {MakeStep({{d(0)}, {d(1)}}, {Env::JoinLast, Env::Grass}),
                        MakeStep({{d(2)}, {d(3)}}, {Env::Sand, Env::JoinLast})};
  StartWithMap();
  ASSERT_EQ(view_->Islands().size(), 2u);
  EXPECT_EQ(view_->Islands()[0]->Environment->Value(), Env::Grass);
  // All stands for no second skill: the island left out ahead of Grass is not merged into it.
  EXPECT_EQ(view_->Islands()[0]->GameIcon2->Value(), Skills::Skill::All);
  EXPECT_EQ(view_->Islands()[1]->Environment->Value(), Env::Sand);
  EXPECT_EQ(view_->Islands()[1]->GameIcon->Value(), Skills::Skill::Math);
  EXPECT_EQ(view_->Islands()[1]->GameIcon2->Value(), Skills::Skill::Logic);
  EXPECT_EQ(view_->Levels().size(), 4u) << "their levels stay in the list";
}

}  // namespace
}  // namespace Velmoor::App::LearningPlan::Testing
