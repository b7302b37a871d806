// The numbers state over the real asset manager, root UI and records, with fake level
// controllers: which level opens, what the strip may open, where completion and back lead, and
// the plan's entry.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/NumbersViewInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/levels/NavigationItem.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/ui/root/UIInformer.h"
#include "tests/games/numbers/model/NumbersStateFixture.h"

namespace Velmoor::App::Numbers::Testing {
namespace {

// An id that is not among the difficulty's levels also reads as Locked.
ItemState StateOf(const NumbersGameState& state, std::int32_t levelId) {
  for (const auto& level : state.LevelsForDifficulty())
    if (level->ID() == levelId) return state.GetItemState(level);
  return ItemState::Locked;
}

TEST_F(NumbersStateTest, AFirstStartOpensTheFirstLevelAndTheStripOpensTheSecondAtOnce) {
  Prepare(ThreeLevels());
  const auto state = Start();
  ASSERT_TRUE(state->NumbersScene());
  EXPECT_TRUE(state->NumbersScene()->NumbersCamera);
  ASSERT_TRUE(state->View());
  ASSERT_EQ(state->LevelsForDifficulty().size(), 3u);
  ASSERT_TRUE(state->CurrentLevel());
  EXPECT_EQ(state->CurrentLevel()->ID(), 1);
  const auto controller = Running(*state);
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->initialized, 1);
  EXPECT_EQ(Record(1)->LevelStartCount, 1u);
  EXPECT_FALSE(Record(1)->Complited);

  // What the controller is handed.
  const NumbersControllerInitArgs& args = *controller->InitArgs();
  EXPECT_EQ(args.GameState(), state.get());
  EXPECT_EQ(args.NumbersScene(), state->NumbersScene());
  EXPECT_EQ(args.Level(), state->CurrentLevel());
  EXPECT_EQ(args.NumbersLevelDataController(), state->Storage());
  EXPECT_TRUE(args.NumbersContentBundleConfig());
  EXPECT_EQ(args.Languages(), std::vector<std::string>{"English"});

  // Started counts as reached: level 2 opens, level 3 stays locked.
  std::int32_t furthest = -1;
  // The out value begins at -1, so the 2 read afterwards must have been written by the call.
  EXPECT_EQ(state->MaxAvailableLevelSequentialID(furthest), 2000);
  EXPECT_EQ(furthest, 2);
  EXPECT_EQ(StateOf(*state, 1), ItemState::Available);
  EXPECT_EQ(StateOf(*state, 2), ItemState::Available);
  EXPECT_EQ(StateOf(*state, 3), ItemState::Locked);
  const auto strip = state->NavigationPanel();
  ASSERT_TRUE(strip);
  ASSERT_EQ(strip->Items->Count(), 3);
  EXPECT_EQ(strip->Items->GetByIndex(1)->State->Value(), ItemState::Available)
      << "refreshed when the first level's controller was made";
  EXPECT_EQ(CountLog("NumbersGameState", Platform::LogType::Error), 0);
}

// The order of the levels decides, not the last one done: with only level 2 completed the game
// still opens level 1. When nothing is left to complete it goes back to level 1 as well.
TEST_F(NumbersStateTest, TheFirstLevelNotCompletedOpensAndTheFirstWhenAllAre) {
  Prepare(ThreeLevels());
  struct Case {
    std::vector<std::int32_t> completed;
    std::int32_t opened;
  };
  for (const Case& c :
       {Case{{}, 1}, Case{{1}, 2}, Case{{1, 2}, 3}, Case{{2}, 1}, Case{{1, 2, 3}, 1}}) {
    // Records outlive a case, so the flags of all three levels are cleared before the case sets
    // its own. They must be in place before Start, which picks the level from them.
    for (const std::int32_t id : {1, 2, 3}) Record(id)->Complited = false;
    for (const std::int32_t id : c.completed) Record(id)->Complited = true;
    Records()->FlushBuffers();
    const auto state = Start();
    ASSERT_TRUE(state->CurrentLevel()) << c.completed.size();
    EXPECT_EQ(state->CurrentLevel()->ID(), c.opened) << c.completed.size();
    machine->StopAndClear();
    Step(3);
  }
}

TEST_F(NumbersStateTest, CompletingAnEarlierLevelMovesToTheLevelAfterIt) {
  Prepare(ThreeLevels());
  // Level 1 done before: the game opens level 2; the child picks level 1 again and finishes it.
  Record(1)->Complited = true;
  Records()->FlushBuffers();
  const auto state = Start();
  ASSERT_EQ(state->CurrentLevel()->ID(), 2);
  // The child goes back to level 1 on the strip.
  state->NavigationPanel()->OnClickPrevious();
  // The change of level takes some frames, and both the controller and the level's id are tested,
  // since either may be absent or still the old one in between.
  ASSERT_TRUE(StepUntil([&] {
    return Running(*state) && state->CurrentLevel() && state->CurrentLevel()->ID() == 1;
  }));
  const auto first = Running(*state);
  first->Complete();
  EXPECT_TRUE(Record(1)->Complited);

  // Without a circle the level is closed at once, so closed is 1 before any further step.
  first->Leave();
  EXPECT_EQ(first->closed, 1);
  ASSERT_TRUE(StepUntil([&] { return Running(*state) && Running(*state) != first; }));
  ASSERT_TRUE(state->CurrentLevel());
  EXPECT_EQ(state->CurrentLevel()->ID(), 2) << "the one after it, not the first not completed";
  EXPECT_FALSE(MenuIsNext());
}

// A level that leaves by itself hands over its background's target circle: the screen closes in
// a circle around it (its offset moved by its transform, on the numbers camera), the next level
// opens once the screen is covered, and the screen opens again.
TEST_F(NumbersStateTest, ACompletedLevelLeavesThroughTheCircleAroundItsTarget) {
  Prepare(ThreeLevels());
  const auto state = Start();
  const auto first = Running(*state);
  ASSERT_TRUE(first);
  const Platform::Ref<UIInformer> root = Platform::Object::FindObjectOfType<UIInformer>();
  ASSERT_TRUE(root);
  const Platform::Ref<Platform::Camera> camera = state->NumbersScene()->NumbersCamera;
  ASSERT_TRUE(camera);
  const auto circle = CreateWith<Platform::CircleCollider2D>("Target");
  // Position (1.5, -1.0) plus offset (0.5, 0.25) puts the circle's centre at (2.0, -0.75), the
  // point projected further down. Using the position alone would miss it.
  circle->Transform()->SetPosition({1.5f, -1.0f, 0.0f});
  circle->SetOffset({0.5f, 0.25f});
  circle->SetRadius(0.5f);
  // Complete has to come before Leave: a level left uncompleted goes to the menu, as the back test
  // shows.
  first->Complete();
  first->Leave(circle);
  EXPECT_EQ(first->closed, 0) << "the level stays on screen while the circle closes in";
  const Platform::Ref<Platform::MeshFilter> effect = root->CircleEffectMeshFilter();
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->GameObject()->ActiveSelf()) << "the circle closes in";
  EXPECT_TRUE(root->FadeoutImage()->RaycastTarget());

  // Early in the close the hole is small and on screen: its outline's points sit around the
  // target as the UI camera shows it (the screen's corners and edge points left out).
  StepSeconds(0.3f);
  EXPECT_EQ(FakeNumbersLevel::made.size(), 1u) << "nothing opens before the screen is covered";
  const Platform::Ref<Platform::Camera> uiCamera = root->UICamera();
  ASSERT_TRUE(uiCamera);
  // The target lives in the numbers camera's world and the hole in the UI camera's, so the point
  // goes through viewport coordinates, which both cameras share.
  const Platform::Vector3 viewport = camera->WorldToViewportPoint({2.0f, -0.75f, 0.0f});
  const Platform::Vector3 expected = uiCamera->ViewportToWorldPoint(viewport);
  const Platform::Vector3 low = uiCamera->ViewportToWorldPoint({0, 0, 0});
  const Platform::Vector3 high = uiCamera->ViewportToWorldPoint({1, 1, 0});
  const Platform::Ref<Platform::Transform> meshSpace = effect->Transform();
  Platform::Vector3 sum;
  int inside = 0;
  ASSERT_TRUE(effect->SharedMesh());
  // The mesh has points on the screen's border as well as around the hole. Those within a
  // thousandth of the screen's width of the border are skipped (0.02 on a width of 20), and the
  // rest are summed to find their centre.
  for (const Platform::Vector3& local : effect->SharedMesh()->Vertices()) {
    const Platform::Vector3 v = meshSpace->TransformPoint(local);
    const float edge = 1e-3f * (high.x - low.x);
    if (std::abs(v.x - low.x) < edge || std::abs(v.x - high.x) < edge ||
        std::abs(v.y - low.y) < edge || std::abs(v.y - high.y) < edge)
      continue;
    sum = sum + v;
    ++inside;
  }
  // More than eight points make the average meaningful, and also keep the divisions below from
  // dividing by zero.
  ASSERT_GT(inside, 8);
  // The mean of points spread evenly round a circle is its centre, which may differ from the
  // target by 2 percent of the screen: 0.4 on a width of 20.
  EXPECT_NEAR(sum.x / static_cast<float>(inside), expected.x, 0.02f * (high.x - low.x));
  EXPECT_NEAR(sum.y / static_cast<float>(inside), expected.y, 0.02f * (high.y - low.y));

  ASSERT_TRUE(StepUntil([&] { return Running(*state) && Running(*state) != first; }));
  EXPECT_EQ(first->closed, 1);
  EXPECT_EQ(state->CurrentLevel()->ID(), 2);
  EXPECT_FALSE(effect->GameObject()->ActiveSelf());
  StepSeconds(1.0f);
  EXPECT_EQ(root->FadeoutImage()->Color().a, 0.0f) << "the screen opens on the next level";
  EXPECT_FALSE(MenuIsNext());
}

// With no level left to do, finishing level 1 again leads to the menu and not on to level 2.
TEST_F(NumbersStateTest, WithEveryLevelCompletedAnyCompletionReturnsToTheMenu) {
  Prepare(ThreeLevels());
  for (const std::int32_t id : {1, 2, 3}) Record(id)->Complited = true;
  Records()->FlushBuffers();
  const auto state = Start();
  ASSERT_EQ(state->CurrentLevel()->ID(), 1);
  const auto controller = Running(*state);
  controller->Complete();
  controller->Leave();
  EXPECT_EQ(controller->closed, 1);
  StepSeconds(1.0f);
  EXPECT_TRUE(MenuIsNext());
}

TEST_F(NumbersStateTest, BackExitsToTheMenuWithoutTheCircleFade) {
  Prepare(ThreeLevels());
  const auto state = Start();
  const auto controller = Running(*state);
  ASSERT_TRUE(controller);
  // Leave without a preceding Complete and without a circle stands for back. The state drops its
  // level at once, while the menu follows within the next second.
  controller->Leave();
  EXPECT_FALSE(state->CurrentLevel()) << "the level's timed event ended";
  StepSeconds(1.0f);
  EXPECT_TRUE(MenuIsNext());
  EXPECT_FALSE(Record(1)->Complited);
  EXPECT_EQ(FakeNumbersLevel::made.size(), 1u) << "no other level opened";
}

TEST_F(NumbersStateTest, APlanLevelReportsTrueAfterCompletionFalseOnBackAndNeverLeavesByItself) {
  Prepare(ThreeLevels());
  const auto state = Start(true);
  EXPECT_FALSE(state->CurrentLevel()) << "the plan chooses the level";
  EXPECT_FALSE(state->View());
  // Both rounds run on one state, so made counts up from 1 to 2 and the second round begins with
  // level 2 already completed.
  for (const bool complete : {true, false}) {
    std::vector<bool> heard;
    state->StartLevel(state->LevelsForDifficulty()[1],
                      [&heard](bool completed) { heard.push_back(completed); });
    ASSERT_TRUE(state->NavigationPanel());
    EXPECT_FALSE(state->NavigationPanel()->GameObject()->ActiveSelf()) << "no strip in the plan";
    const auto controller = Running(*state);
    ASSERT_TRUE(controller);
    if (complete) controller->Complete();
    const auto circle = CreateWith<Platform::CircleCollider2D>("Target");
    controller->Leave(complete ? circle : Platform::Ref<Platform::CircleCollider2D>());
    // One entry exactly: the callback is heard once per level, and before Leave returns.
    EXPECT_EQ(heard, std::vector<bool>{complete});
    // Closed at once even when a circle was handed over, unlike outside the plan, where the level
    // stays until the circle has closed in.
    EXPECT_EQ(controller->closed, 1);
    EXPECT_FALSE(state->Controller());
    Step(5);
    EXPECT_FALSE(MenuIsNext()) << complete;
    EXPECT_EQ(FakeNumbersLevel::made.size(), complete ? 1u : 2u) << "nothing opened by itself";
  }
  // The second round ended in back, and it neither clears the completed flag nor goes uncounted as
  // a start.
  EXPECT_TRUE(Record(2)->Complited);
  EXPECT_EQ(Record(2)->LevelStartCount, 2u);
}

}  // namespace
}  // namespace Velmoor::App::Numbers::Testing
