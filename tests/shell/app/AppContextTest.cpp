/*
 * Checks how a content object leads to a running app state: the registry pairs content types with
 * state types, StartContent creates and schedules the matching state, and the app's own machine
 * runs it. Further tests cover timed transitions, fades between states and a state's debug menu
 * group. The sample states write their steps to a shared journal, which the tests read to see what
 * was initialised, started or stopped. Time moves only when a test steps it, so states that wait
 * can be observed in between.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Module.h"
#include "base/reflection/TypeOf.h"
#include "framework/core/types/TypeRegistry.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/states/TransitionState.h"
#include "shell/app/ui/root/UIController.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/shell/app/gamestates/SampleGame.h"

namespace Velmoor::App::Testing {
namespace {

using Base::Reflection::TypeOf;

// A state that takes a frame to end, so that states scheduled meanwhile wait in the queue.
class LingeringState final : public AppStateBase {
 protected:
  void OnStart() override {}
  void OnStop() override {}
  // Returning false makes the machine wait for EndFinally before it goes on to the next state.
  bool IsImmediateEnd() override { return false; }
  void OnEnding(bool) override {
    // Even a delay of zero fires on a later frame, not inside this call, and that gives the frame
    // of waiting.
    Platform::Tweens::DelayedCall(0.0f, [this] { EndFinally(false); });
  }
};

class AppContextTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
  }
  template <class T>
  static Platform::Ref<Platform::ScriptableObject> Content() {
    return Platform::ScriptableObject::CreateInstance<T>();
  }
  static std::shared_ptr<Quarn::States::IState> Current() {
    return AppContext::SM()->CurrentState();
  }
  static int Count(const std::string& entry) {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
  }
};

// Marks are paired within a module. A module with several marked types still adds one pair, and
// modules that are not games add none.
TEST_F(AppContextTest, TheRegistryHoldsOnePairPerGameModule) {
  const auto& registry = AppContext::StatesByContent();
  EXPECT_EQ(registry.at(TypeOf<PuzzleContent>()), TypeOf<PuzzleState>()) << "first marks win";
  EXPECT_EQ(registry.at(TypeOf<RivalContent>()), TypeOf<RivalState>());
  EXPECT_EQ(registry.at(TypeOf<LessonsContent>()), TypeOf<LessonsState>());
  EXPECT_EQ(registry.count(TypeOf<IgnoredContent>()), 0u) << "one pair per module";
  EXPECT_EQ(registry.count(TypeOf<ToolsContent>()), 0u) << "not a game module";
  EXPECT_EQ(registry.at(TypeOf<SampleContent>()), TypeOf<SampleState>());
  const auto fixedState = [&](const char* content) {
    return registry.at(Base::Reflection::Registry::Global().FindType(content))->FullName();
  };
  EXPECT_EQ(fixedState("Velmoor.App.AppURLContent"), "Velmoor.App.AppURLState") << "a fixed pair";
  EXPECT_EQ(fixedState("Velmoor.App.CrossPromoContent"), "Velmoor.App.CrossPromoAppState")
      << "a fixed pair";
  // Besides the fixed pairs, the app's own game modules add theirs; no other module does.
  for (const auto& [content, state] : registry) {
    // The fixed pairs do not come from module marks, so the rule below does not apply to them.
    if (state->FullName() == "Velmoor.App.AppURLState" ||
        state->FullName() == "Velmoor.App.CrossPromoAppState")
      continue;
    EXPECT_TRUE(Quarn::TypeRegistry::IsGameModule(content->Module())) << content->FullName();
    EXPECT_NE(content->Module()->FullName(), "App_Assembly")
        << "the app module's marks are not read";
  }
}

// A game module registered after a test ran, and the fixture of the next test in that process.
class LateContent final : public Platform::ScriptableObject {};
class LateState final : public JournalState {
 public:
  LateState() : JournalState("Late") {}
};
// A fixture that a test can create and drive itself: Begin and End open up the protected SetUp and
// TearDown, and the empty TestBody makes the class concrete.
class FixtureRun final : public ShellAppTest {
 public:
  void Begin() { SetUp(); }
  void End() { TearDown(); }

 private:
  void TestBody() override {}
};

// A plain TEST, because the test needs two fixture lifetimes of its own with a registration
// between them.
TEST(ContentRegistryReset, ASecondFixtureInOneProcessSeesAGameModuleRegisteredAfterTheFirst) {
  auto& types = Base::Reflection::Registry::Global();
  {
    FixtureRun first;
    first.Begin();
    ASSERT_EQ(types.FindModule("Late_Game_Assembly"), nullptr);
    // This read makes the registry get built before the late module exists, so a copy kept from
    // here would lack the new pair.
    EXPECT_EQ(AppContext::StatesByContent().count(TypeOf<LateContent>()), 0u);
    first.End();
  }
  auto m = types.AddModule({.fullName = "Late_Game_Assembly"});
  // The content mark and the state mark in the same module are what makes the pair.
  m.Class<LateContent>("Late.LateContent")
      .Base<Platform::ScriptableObject>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor();
  m.Class<LateState>("Late.LateState")
      .Base<JournalState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  FixtureRun second;
  // The second SetUp has to lead to a registry that includes the types added since.
  second.Begin();
  const auto& registry = AppContext::StatesByContent();
  ASSERT_EQ(registry.count(TypeOf<LateContent>()), 1u);
  EXPECT_EQ(registry.at(TypeOf<LateContent>()), TypeOf<LateState>());
  EXPECT_EQ(registry.at(TypeOf<PuzzleContent>()), TypeOf<PuzzleState>()) << "and the earlier pairs";
  second.End();
}

TEST_F(AppContextTest, StartContentInitialisesAndSchedulesTheStateWithItsLaunchMode) {
  const auto content = Content<PuzzleContent>();
  // The whole chain runs inside this call, without a frame: the start service first, then the
  // state's Init, then OnStart.
  AppContext::StartContent(content, LaunchMode::SkillsMenu);
  auto state = std::dynamic_pointer_cast<PuzzleState>(Current());
  ASSERT_TRUE(state);
  EXPECT_EQ(state->LaunchMode(), LaunchMode::SkillsMenu);
  EXPECT_EQ(state->Content(), content);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"PuzzleStartService.Initialize", "Puzzle.Init",
                                                 "Puzzle.OnStart"}));
}

TEST_F(AppContextTest, UnregisteredContentFailsAndNoContentDoesNothing) {
  // Empty content is accepted quietly and leaves no current state, unlike unregistered content,
  // which throws.
  AppContext::StartContent({}, LaunchMode::GameIcon);
  EXPECT_FALSE(Current());
  EXPECT_FALSE(AppContext::CreateStateForContent({}));
  // The lookup goes by exact type, so inheritance from PuzzleContent does not help.
  EXPECT_THROW(AppContext::StartContent(Content<DerivedPuzzleContent>(), LaunchMode::GameIcon),
               Base::KeyNotFoundException)
      << "a subclass of a registered content is not registered";
  EXPECT_THROW(AppContext::StartContent(Content<ToolsContent>(), LaunchMode::GameIcon),
               Base::KeyNotFoundException);
  // The failed starts have left the machine as it was.
  EXPECT_FALSE(Current());
}

TEST_F(AppContextTest, TwoStartsInOneFrameStartOnlyTheSecond) {
  // The lingering state is still ending when both contents arrive, so they meet in the queue
  // instead of starting directly.
  AppContext::SM()->ScheduleState(std::make_shared<LingeringState>(), true);
  AppContext::StartContent(Content<PuzzleContent>(), LaunchMode::GameIcon);
  AppContext::StartContent(Content<RivalContent>(), LaunchMode::GameIcon);
  Step(2);
  EXPECT_TRUE(std::dynamic_pointer_cast<RivalState>(Current()));
  // Init runs as soon as the content is started, so the replaced state was initialised although it
  // never got to OnStart.
  EXPECT_EQ(Count("Puzzle.Init"), 1);
  EXPECT_EQ(Count("Puzzle.OnStart"), 0);
  EXPECT_EQ(Count("Rival.OnStart"), 1);
}

TEST_F(AppContextTest, AStateRunOutsideTheAppMachineIsRefused) {
  // A second machine of the same type; what counts is that it is not the one AppContext owns.
  AppStateMachine other;
  other.ScheduleState(std::make_shared<PuzzleState>());
  EXPECT_TRUE(ExpectLog("Use AppContext to call start on IState"));
  EXPECT_EQ(Count("Puzzle.OnStart"), 0);
  // Scheduling another state makes the first one stop, and that step is refused in the same way.
  other.ScheduleState(std::make_shared<RivalState>());
  EXPECT_TRUE(ExpectLog("Use AppContext to call Stop on IState"));
  EXPECT_EQ(Count("Puzzle.OnStop"), 0);
  auto learning = std::make_shared<PuzzleState>();
  // The learning-plan mode lifts the refusal. The count below is 1 because the first PuzzleState
  // never started.
  learning->SetLaunchMode(LaunchMode::LearningPlan);
  other.ScheduleState(learning);
  EXPECT_EQ(Count("Puzzle.OnStart"), 1) << "a learning-plan sub-state runs anywhere";
}

TEST_F(AppContextTest, ATransitionSwitchesAfterOneSecondOfRealTimeAtTimeScaleZero) {
  // Scaled time stands still at zero, so a transition that still ends must run on real time.
  Platform::Time::SetTimeScale(0.0f);
  AppContext::SM()->ScheduleState(
      std::make_shared<TransitionState>(std::make_shared<PuzzleState>()), true);
  EXPECT_TRUE(ExpectLog("TransitionState.State to PuzzleState"));
  // After 0.95 seconds the transition is still current; the 0.1 added below makes 1.05 and passes
  // the one-second mark.
  StepSeconds(0.95f);
  EXPECT_TRUE(std::dynamic_pointer_cast<TransitionState>(Current()));
  StepSeconds(0.1f);
  EXPECT_TRUE(std::dynamic_pointer_cast<PuzzleState>(Current()));
}

TEST_F(AppContextTest, AReplacedTransitionSchedulesNothingLater) {
  AppContext::SM()->ScheduleState(
      std::make_shared<TransitionState>(std::make_shared<PuzzleState>()), true);
  AppContext::SM()->ScheduleState(std::make_shared<RivalState>(), true);
  // Twice the transition's length, so a switch still pending would have shown by now.
  StepSeconds(2.0f);
  EXPECT_TRUE(std::dynamic_pointer_cast<RivalState>(Current()));
  EXPECT_EQ(Count("Puzzle.OnStart"), 0);
}

TEST_F(AppContextTest, FadeInAndStartNextStateOnlyFromTheCurrentState) {
  auto first = std::make_shared<PuzzleState>();
  AppContext::SM()->ScheduleState(first, true);
  AppContext::SM()->ScheduleState(std::make_shared<RivalState>(), true);
  // The first state has already been replaced, so its request must be ignored, or it would push
  // out the state that is running.
  first->FadeInAndStartNextState(std::make_shared<PuzzleState>());
  StepSeconds(1.0f);
  EXPECT_TRUE(std::dynamic_pointer_cast<RivalState>(Current()));
  EXPECT_FALSE(AppContext::UI()->IsFadedIn()) << "no fade either";
  auto rival = std::dynamic_pointer_cast<RivalState>(Current());
  // The same call from the current state takes effect: within a second the next state runs and the
  // screen is faded in.
  rival->FadeInAndStartNextState(std::make_shared<PuzzleState>());
  StepSeconds(1.0f);
  EXPECT_TRUE(std::dynamic_pointer_cast<PuzzleState>(Current()));
  EXPECT_TRUE(AppContext::UI()->IsFadedIn());
}

TEST_F(AppContextTest, AStatesDebugGroupGoesWithClearDebugMenu) {
  auto state = std::make_shared<PuzzleState>();
  // Clearing before a group was made is allowed and does nothing.
  EXPECT_NO_THROW(state->ClearDebugMenu());
  state->InitDebugMenu("Puzzle");
  state->ContentDebugMenuGroup()->AddButton("Skip", [](DebugButtonController&) {});
  const auto menu = Quarn::Service::IService::Get<DebugMenuController>();
  EXPECT_EQ(menu->Groups().count("Puzzle"), 1u);
  state->ClearDebugMenu();
  EXPECT_EQ(menu->Groups().count("Puzzle"), 0u);
  // Clearing also disposes the group. The state still returns it afterwards, so callers can see
  // that it is disposed.
  EXPECT_TRUE(state->ContentDebugMenuGroup()->IsDisposed());
}

}  // namespace
}  // namespace Velmoor::App::Testing
