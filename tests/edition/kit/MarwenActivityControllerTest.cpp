// The activity contract: a run succeeds within MaxMistakes, the pass button completes it once
// with the mistakes so far, a disposed activity sends nothing, the mistake counters, and the
// heroes' reactions.

#include "edition/kit/MarwenActivityController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edition/core/MarwenSignals.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "edition/kit/MarwenHeroController.h"
#include "platform/tween/Tweens.h"
#include "tests/edition/level/LevelFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using Platform::Ref;

// A hero that writes down its triggers.
class RecordingHero final : public MarwenHeroController {
 public:
  // The hero keeps a pointer to the caller's vector, not a copy, so that vector must outlive it.
  // Heroes built on one vector write into one list, which makes the order between them visible.
  RecordingHero(std::string name, std::vector<std::string>& played)
      : MarwenHeroController({}), name_(std::move(name)), played_(&played) {}
  // Each trigger is written down as name, colon, trigger, for example "a:WrongAnswer_1". The hero
  // test cuts the first two characters off to get the trigger back, so it relies on names of one
  // character.
  void PlayAnimation(const std::string& animationName) override {
    played_->push_back(name_ + ":" + animationName);
  }

 private:
  std::string name_;
  std::vector<std::string>* played_;
};

// Each test starts with an activity already running: SetUp builds a level of one activity, starts
// its state and records each completion the provider's signals announce. The tests then act on the
// controller or on the context's signals and read the outcome from results.
class MarwenActivityControllerTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    activity = Platform::Object::CreateAsset<TestActivity>();
    activity->Id = "count_1";
    // The limit the success cases rest on: two mistakes still pass, three do not.
    activity->MaxMistakes = 2;
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
    state = std::dynamic_pointer_cast<TestActivityState>(
        context->MarwenActivityStateFactory().CreateState(activity));
    // Changing to the state starts it, and starting is what gives it a controller. Controller()
    // dereferences that pointer unchecked, so it can be used from here on and not before.
    context->StateMachine().ChangeState(state);
    // The completion is heard on the provider's signals, while the ready and pass button signals
    // belong to the context. The handler also checks that each result names this level and this
    // activity, so tests need to look at the result alone.
    completions = provider->Signals().ActivityCompleted.Subscribe(
        [this](const SectionRef&, const LevelRef& level, const ActivityRef& done,
               const MarwenActivityCompleteResult& result) {
          EXPECT_EQ(level, context->LevelDescription());
          EXPECT_EQ(done, ActivityRef(activity));
          results.push_back(result);
        });
  }
  // The subscription goes first because its handler captures this fixture and reads context; a
  // completion sent during the disposal below is then no longer recorded. A test may have disposed
  // the context itself, hence the check. The base comes last, as the context was built on its
  // provider.
  void TearDown() override {
    completions.Dispose();
    if (context && !context->IsDisposed()) context->Dispose();
    LevelTest::TearDown();
  }
  TestActivityController& Controller() { return *state->controller; }

  Ref<TestActivity> activity;
  std::shared_ptr<LevelMarwenStateContext> context;
  std::shared_ptr<TestActivityState> state;
  Base::Subscription completions;
  std::vector<MarwenActivityCompleteResult> results;
};

TEST_F(MarwenActivityControllerTest, StartingTheStateInitialisesItsControllerOnce) {
  ASSERT_TRUE(state->controller);
  EXPECT_EQ(Controller().initialized, 1);
  EXPECT_EQ(Controller().ActivityDescription, activity);
  EXPECT_EQ(Controller().Heroes, state.get());
  EXPECT_TRUE(Controller().IsOfflineOrMaster()) << "nothing here sets the mirrored mode";
  EXPECT_FALSE(Controller().IsMaster());
}

TEST_F(MarwenActivityControllerTest, UpToMaxMistakesTheRunSucceeds) {
  struct Case {
    int mistakes;
    bool successful;
  };
  // The cases stand on both sides of the limit of 2. One controller serves all three, so results
  // and Mistakes are reset each time. ContinuousMistakes is left to run on (0, 2, then 5), which
  // does not touch the result.
  for (const Case& c : std::vector<Case>{{0, true}, {2, true}, {3, false}}) {
    SCOPED_TRACE(c.mistakes);
    results.clear();
    Controller().Mistakes = 0;
    for (int i = 0; i < c.mistakes; ++i) Controller().AddMistake();
    Controller().InvokeCompleted();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (MarwenActivityCompleteResult{c.successful, c.mistakes}));
  }
}

// Traced through: one mistake and a reset give 1 in total and 0 in a row; two more give 3 and 2.
// The reset must leave the total alone, since the total decides success.
TEST_F(MarwenActivityControllerTest, MistakesAndContinuousMistakesCountApart) {
  Controller().AddMistake();
  Controller().ResetContinuousMistakes();
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_EQ(Controller().ContinuousMistakes, 0);
  Controller().AddMistake();
  Controller().AddMistake();
  EXPECT_EQ(Controller().Mistakes, 3);
  EXPECT_EQ(Controller().ContinuousMistakes, 2);
}

TEST_F(MarwenActivityControllerTest, ThePassButtonCompletesOnceWithTheMistakesSoFar) {
  int ready = 0;
  const Base::Subscription readySubscription =
      context->Signals().ActivityReadyToComplete.Subscribe([&] { ++ready; });
  Controller().AddMistake();
  // Being ready announces itself on the context but completes nothing; the result arrives with the
  // pass button. One mistake against a limit of 2 gives {true, 1}.
  Controller().InvokeReadyToComplete();
  EXPECT_EQ(ready, 1);
  context->Signals().InvokePassButtonClicked();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (MarwenActivityCompleteResult{true, 1}));
}

TEST_F(MarwenActivityControllerTest, ADisposedActivitySendsNothing) {
  // An activity's own completion timer, owned by its controller.
  Controller().AddDisposable(Platform::Tweens::DelayedCall(
      1.0f, [controller = &Controller()] { controller->InvokeCompleted(); }));
  // Stopping the machine disposes the state, and the timer has to go with it: its callback holds a
  // bare pointer to the controller. Both routes to a completion are then tried, the pass button at
  // once and the 1 s timer by stepping 2 s.
  context->StateMachine().Stop();
  EXPECT_TRUE(state->IsDisposed());
  context->Signals().InvokePassButtonClicked();
  StepSeconds(2.0f);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenActivityControllerTest, HeroesReactInTheOrderTheyCameWithRightOrWrongTriggers) {
  std::vector<std::string> played;
  state->AddHeroes(std::make_shared<RecordingHero>("a", played));
  state->AddHeroes(std::make_shared<RecordingHero>("b", played));
  Controller().PlayHeroesAnimation(false);
  EXPECT_EQ(played, (std::vector<std::string>{"a:WrongAnswer_1", "b:WrongAnswer_1"}));
  // A right answer has two possible triggers, so a single run could miss a fault in one of them;
  // twenty runs make it very likely that both turn up. Within a run, both heroes must get the same
  // one.
  for (int i = 0; i < 20; ++i) {
    played.clear();
    Controller().PlayHeroesAnimation(true);
    ASSERT_EQ(played.size(), 2u);
    const std::string trigger = played[0].substr(2);
    EXPECT_TRUE(trigger == "RightAnswer_1" || trigger == "RightAnswer_2") << trigger;
    EXPECT_EQ(played[1], "b:" + trigger) << "one draw for every hero";
  }
  played.clear();
  // The string overload plays exactly the trigger it is given, with no draw. The explicit
  // std::string matters if the constant is a plain character pointer, because C++ would rather
  // convert a pointer to bool and would pick the right-or-wrong overload.
  Controller().PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
  EXPECT_EQ(played, (std::vector<std::string>{"a:RightAnswer_Short", "b:RightAnswer_Short"}));
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
