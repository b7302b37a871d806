// The count-items activity on a play field built here and found through the level's asset
// look-up: the hint's schedule (6 s, then every 7.5 s; at once after a wrong tap; right items
// only after a run of mistakes), several targets of which only the last finishes, the finale and
// the completion, re-armed items, a play field without the target count, and disposal.

#include "edition/math/count_items/MarwenCountItemsActivity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "edition/core/MarwenSignals.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/edition/kit/KitFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::CountItems;
using Platform::GameObject;
using Platform::Ref;

// A test calls Run first, since Controller, Item, Tap and HandShown reach through a state that is
// null until then. The subscriptions gather what comes out: results for completions, readies for
// each offer of the pass.
class MarwenCountItemsActivityTest : public KitTest {
 protected:
  static constexpr const char* FieldPath = "Assets/AssetBundle/Marwen/CountItems/Field.prefab";
  static constexpr const char* EnvironmentPath = "Assets/AssetBundle/Marwen/CountItems/Room.prefab";

  void SetUp() override {
    KitTest::SetUp();
    commonPack->Put(EnvironmentPath, CreateObject("Room"));
    completions = provider->Signals().ActivityCompleted.Subscribe(
        [this](const SectionRef&, const LevelRef&, const ActivityRef&,
               const MarwenActivityCompleteResult& result) { results.push_back(result); });
  }
  void TearDown() override {
    completions.Dispose();
    ready.Dispose();
    // A test may have disposed the context already, hence the check. The subscriptions go first,
    // so that nothing raised during the disposal reaches the fixture's counters.
    if (context && !context->IsDisposed()) context->Dispose();
    context = nullptr;
    Platform::Random::ClearScript();
    KitTest::TearDown();
  }
  // A play field of items of these counts, with an animator of the parameters the activity sets
  // and one reactor tagged "Again".
  Ref<GameObject> MakeField(const std::vector<int>& counts, bool rearm = false) {
    const Ref<GameObject> root = CreateObject("Field");
    const auto hierarchy = root->AddComponent<MarwenCountItemsHierarchy>();
    hierarchy->Animator = root->AddComponent<Platform::Animator>();
    hierarchy->Animator->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(nlohmann::json::parse(R"({"parameters": [
            {"name": "Objects_count", "type": "Int"}, {"name": "Finale", "type": "Bool"},
            {"name": "RightAnswer", "type": "Trigger"}, {"name": "WrongAnswer", "type": "Trigger"}],
            "layers": [{"name": "Base", "states": [{"name": "Idle", "behaviours": [
              {"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
               "fields": {"_tag": "Again"}}]}]}]})"),
                                               "Field"));
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    for (std::size_t i = 0; i < counts.size(); ++i) {
      const auto item =
          CreateWith<MarwenCountItemsItemHierarchy>("Item" + std::to_string(i), root->Transform());
      item->Count = counts[i];
      item->Button =
          item->GameObject()->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      item->Transform()->SetPosition(Platform::Vector3(static_cast<float>(i), 0.0f, 0.0f));
      item->RecoverActiveAfterAnimation = rearm;
      item->RecoverActiveTag = "Again";
      hierarchy->Items.push_back(item);
    }
    return root;
  }
  // The default threshold of 100 is far above the mistakes a test makes, so hints draw from all
  // untapped items unless a test asks for less. One mistake is the most a successful run may have.
  Ref<MarwenCountItemsActivity> MakeActivity(int threshold = 100) {
    const auto activity = Platform::Object::CreateAsset<MarwenCountItemsActivity>();
    activity->Id = "count_1";
    activity->MaxMistakes = 1;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(EnvironmentPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(FieldPath)};
    activity->TargetNumber = 3;
    activity->ContinuousMistakesBeforeShowCorrectAnswer = threshold;
    activity->NextLevelTimeout = 2.0f;
    return activity;
  }
  void Run(const std::vector<int>& counts, int threshold = 100, bool rearm = false) {
    commonPack->Put(FieldPath, MakeField(counts, rearm));
    const auto activity = MakeActivity(threshold);
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
    // Subscribed before the state starts, because a field without the target count offers the pass
    // during ChangeState itself.
    ready = context->Signals().ActivityReadyToComplete.Subscribe([this] { ++readies; });
    state = std::dynamic_pointer_cast<MarwenCountItemsActivityState>(
        context->MarwenActivityStateFactory().CreateState(activity));
    ASSERT_TRUE(state);
    context->StateMachine().ChangeState(state);
  }
  MarwenCountItemsController& Controller() { return *state->Controller(); }
  // AllItems keeps the order in which the field was built, so an index stays valid after taps,
  // while Items shrinks to the untapped ones. An index outside the field throws.
  MarwenCountItemsItemController& Item(std::size_t i) { return *Controller().AllItems().at(i); }
  // A tap through the item's button, as the pointer delivers it.
  void Tap(std::size_t i) {
    Platform::PointerEventData data({});
    Item(i).Hierarchy()->Button->PointerClick.Raise(data);
  }
  bool HandShown() {
    const auto& hint = Controller().TutorialHand();
    return hint && hint->Hand();
  }

  std::shared_ptr<LevelMarwenStateContext> context;
  std::shared_ptr<MarwenCountItemsActivityState> state;
  std::vector<MarwenActivityCompleteResult> results;
  Base::Subscription completions, ready;
  int readies = 0;
};

TEST_F(MarwenCountItemsActivityTest, TheHandShowsSixSecondsAfterTheStartThenEverySevenAndAHalf) {
  Run({1, 3, 4});
  EXPECT_EQ(Controller().Hierarchy()->Animator->GetInteger("Objects_count"), 3);
  struct Moment {
    float at;
    bool shown;
  };
  float now = 0.0f;
  for (const Moment& moment :
       {Moment{5.9f, false}, Moment{6.1f, true}, Moment{7.4f, true}, Moment{7.6f, false},
        Moment{13.4f, false}, Moment{13.6f, true}, Moment{15.1f, false}}) {
    // Moments are absolute and must ascend, as each step is the difference to the one before: 5.9
    // s, then 0.2 s, then 1.3 s. The hand appears at 6 s, goes at 7.5 s after 1.5 s on show,
    // returns at 13.5 s (6 + 7.5) and goes again at 15 s.
    StepSeconds(moment.at - now);
    now = moment.at;
    EXPECT_EQ(HandShown(), moment.shown) << "at " << moment.at << " s";
  }
}

TEST_F(MarwenCountItemsActivityTest, AfterAWrongTapTheHandMovesAtOnceAndComesBackEveryOneAndAHalf) {
  Run({1, 3, 4});
  StepSeconds(1.0f);
  Tap(0);
  Step();
  EXPECT_TRUE(HandShown()) << "at once";
  EXPECT_EQ(Controller().Mistakes, 1);
  StepSeconds(1.45f);
  EXPECT_TRUE(HandShown());
  // About 1.55 s after the tap the first hand's 1.5 s are over, so a hand seen here is a new one
  // and not the old one lingering.
  StepSeconds(0.1f);
  EXPECT_TRUE(HandShown()) << "re-created at once";
  Tap(2);
  EXPECT_EQ(Controller().Mistakes, 2);
  Tap(1);
  // Half a second is shorter than a hand's 1.5 s, so the hand is gone because item 1, the only
  // target, finished the activity and not because its time ran out.
  StepSeconds(0.5f);
  EXPECT_FALSE(HandShown()) << "the finish disposes the hint";
}

TEST_F(MarwenCountItemsActivityTest,
       WithThresholdTwoTheHintTurnsToTargetsOnTheThirdWrongTapInARow) {
  // The targets are items 1 and 3. Each hint draws an index among its candidates (the untapped
  // items, or only the untapped targets), read before the tap's mistake or reset is counted.
  Run({1, 3, 4, 3, 5, 2, 6}, 2);
  struct Case {
    std::size_t tap;
    // An index into the candidates, not an item number: draw 4 among items 1, 3, 4, 5, 6 gives
    // item 6. Were that second tap's mistake counted before the hint is chosen, the run would be
    // 2, the candidates only 1 and 3, and draw 4 out of range.
    int draw;
    std::size_t hinted;
  };
  for (const Case& step : {Case{0, 5, 6},     // run 0: any of 1..6
                           Case{2, 4, 6},     // run 1: any of 1, 3, 4, 5, 6
                           Case{4, 1, 3},     // run 2: targets 1, 3
                           Case{1, 0, 3},     // right, run 3 before its reset: target 3
                           Case{5, 1, 6}}) {  // run 0 again: any of 3, 6
    // Scripted after Run, whose own first hint has already drawn, and just before the tap, which
    // picks the next hint at once without a step.
    Platform::Random::Script({step.draw});
    Tap(step.tap);
    ASSERT_EQ(Controller().HintedItem(), &Item(step.hinted)) << "after the tap on " << step.tap;
  }
  EXPECT_EQ(Controller().Mistakes, 4);
  EXPECT_EQ(Controller().ContinuousMistakes, 1);
}

TEST_F(MarwenCountItemsActivityTest, WithThresholdZeroTheFirstHintPointsOnlyAtTargets) {
  Run({1, 3, 4}, 0);
  // A run of 0 already meets a threshold of 0. Item 1 is the only target, so the result holds for
  // any draw and needs no script.
  EXPECT_EQ(Controller().HintedItem(), &Item(1));
}

TEST_F(MarwenCountItemsActivityTest, OnlyTheLastOfSeveralTargetsFinishesAndCompletesLater) {
  Run({3, 1, 3});
  Tap(0);
  EXPECT_FALSE(Controller().IsFinished());
  EXPECT_EQ(readies, 0);
  EXPECT_EQ(Controller().Items().size(), 2u);
  Tap(2);
  EXPECT_TRUE(Controller().IsFinished());
  EXPECT_EQ(readies, 1);
  EXPECT_FALSE(Item(1).IsArmed()) << "the rest is blocked";
  EXPECT_FALSE(Item(1).Hierarchy()->Button->Enabled());
  const auto animator = Controller().Hierarchy()->Animator;
  // Times from the last tap: the finale flag is set at 0.5 s (off at 0.45, on at 0.55) and the
  // result follows NextLevelTimeout, 2 s, later at 2.5 s (none at 2.45, there at 2.55).
  StepSeconds(0.45f);
  EXPECT_FALSE(animator->GetBool("Finale"));
  StepSeconds(0.1f);
  EXPECT_TRUE(animator->GetBool("Finale"));
  StepSeconds(1.9f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.1f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  EXPECT_EQ(results[0].Mistakes, 0);
}

TEST_F(MarwenCountItemsActivityTest, AReArmedItemIsJudgedAgainNeverHintedAndIgnoredAfterTheFinish) {
  Run({1, 3, 3}, 100, true);
  Tap(0);
  EXPECT_FALSE(Item(0).IsArmed());
  Tap(0);
  EXPECT_EQ(Controller().Mistakes, 1) << "not re-armed: nothing";
  // Raising InRange by hand stands for the animator reaching its tagged state, so re-arming is
  // tested without playing an animation.
  for (const auto& reactor :
       Controller()
           .Hierarchy()
           ->Animator->GetBehaviours<Velmoor::Lib::Animation::AnimatorStateReactorBehaviour>())
    reactor->InRange().Raise(Platform::AnimatorStateInfo());
  EXPECT_TRUE(Item(0).IsArmed());
  Tap(0);
  EXPECT_EQ(Controller().Mistakes, 2);
  // Items 1 and 2 are the two. Hints draw from the untapped items, so item 0 can be judged wrong
  // again but not hinted.
  EXPECT_EQ(Controller().Items().size(), 2u) << "never back among the untapped";
  Tap(1);
  Tap(2);
  ASSERT_TRUE(Controller().IsFinished());
  for (const auto& reactor :
       Controller()
           .Hierarchy()
           ->Animator->GetBehaviours<Velmoor::Lib::Animation::AnimatorStateReactorBehaviour>())
    reactor->InRange().Raise(Platform::AnimatorStateInfo());
  Tap(0);
  Tap(1);
  EXPECT_EQ(Controller().Mistakes, 2);
  EXPECT_EQ(readies, 1);
  StepSeconds(2.6f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].Successful) << "2 mistakes over a maximum of 1";
}

TEST_F(MarwenCountItemsActivityTest, APlayFieldWithoutTheTargetCountLogsAndOffersThePassAtOnce) {
  Run({1, 2, 4});
  EXPECT_TRUE(ExpectLog("has no item of count 3", Platform::LogType::Error));
  EXPECT_EQ(readies, 1);
  // At 7 s the regular schedule would have its first hand out (6 to 7.5 s), so this moment shows
  // that no hint was started.
  StepSeconds(7.0f);
  EXPECT_FALSE(HandShown());
  context->Signals().PassButtonClicked.Raise();
  ASSERT_EQ(results.size(), 1u);
}

TEST_F(MarwenCountItemsActivityTest, DisposalLeavesNoTweenHandOrObject) {
  Run({3, 1, 3});
  const auto clone = Controller().Hierarchy()->GameObject();
  // The wrong tap brings a hand out at once, so there is one to keep a reference to; tapping both
  // targets then leaves the finale and the completion pending when the state is disposed.
  Tap(1);
  Step();
  ASSERT_TRUE(HandShown());
  const auto hand = Controller().TutorialHand()->Hand();
  Tap(0);
  Tap(2);
  state->Dispose();
  Step();
  EXPECT_FALSE(clone) << "the play field is destroyed";
  EXPECT_FALSE(hand);
  // Longer than the 2.5 s after which the completion would have come.
  StepSeconds(3.0f);
  EXPECT_TRUE(results.empty()) << "the pending completion died with it";
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
