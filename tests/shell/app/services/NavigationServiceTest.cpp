// Actions from a tapped push or a deep link change the app state while the app runs.
#include "shell/app/services/FunvaleNavigationService.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/Resources.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/notifications/FunvaleNotificationService.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/states/LoadingState.h"
#include "shell/app/states/TransitionState.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/shell/app/TestAppContents.h"

namespace Velmoor::App::Testing {
namespace {

using Rarerar::ScheduledActions::ScheduledActionsService;

// Records the gate's commanded closes.
class ClosingGate final : public Quarn::Service::ServiceBase, public IParentalGate {
 public:
  // Calls nothing back, so a gate that is shown stays unanswered.
  void ShowParentalGate(Base::Action<>, Base::Action<>, Base::Action<>,
                        CallParentsReference) override {}
  void CloseParentalGate() override { ++closes; }
  int closes = 0;
};

class NavigationServiceTest : public ShellAppTest {
 protected:
  // The contents, the debug buttons and the module services are all set up before LoadEntry, which
  // starts the app with them. The two services are looked up only afterwards.
  void SetUp() override {
    ShellAppTest::SetUp();
    // The app's contents: a classroom that the test module runs.
    UseAppContents(TempFolder(), "Lessons.LessonsContent",
                   {{"Lessons", {{"_id", 16}, {"_analyticName", "Classroom"}}}}, ContentDir());
    UseDebugButtons(true);
    PermanentServicesCreator::ModuleServices = [this] {
      PermanentServicesCreator::Add(std::make_shared<ScheduledActionsService>());
      PermanentServicesCreator::Add<IParentalGate>(gate);
    };
    LoadEntry();
    navigation = Quarn::Service::IService::Get<FunvaleNavigationService>();
    actions = Quarn::Service::IService::Get<ScheduledActionsService>();
  }
  void TearDown() override {
    PermanentServicesCreator::ModuleServices = {};
    // The text is static, so it would otherwise still be there for the next test.
    FunvaleNotificationService::LastReceivedActionInNotification.clear();
    ShellAppTest::TearDown();
  }
  // Plays a tapped push: the action text is put where the notification service keeps it, then the
  // navigation reads it and reacts at once.
  void Push(const std::string& actionsText) {
    FunvaleNotificationService::LastReceivedActionInNotification = actionsText;
    navigation->ParseAndReact();
  }
  // Schedules the state and steps one frame, so that it is the current one before a test pushes an
  // action.
  void Run(const std::shared_ptr<AppStateBase>& state) {
    AppContext::SM()->ScheduleState(state, true);
    Step();
  }
  static std::shared_ptr<Quarn::States::IState> Current() {
    return AppContext::SM()->CurrentState();
  }

  // Created with the fixture, ahead of SetUp, because the module services function registers this
  // same object.
  std::shared_ptr<ClosingGate> gate = std::make_shared<ClosingGate>();
  std::shared_ptr<FunvaleNavigationService> navigation;
  std::shared_ptr<ScheduledActionsService> actions;
};

TEST_F(NavigationServiceTest, ClassroomDuringAGameClosesTheGateFadesAndGoesThroughTheTransition) {
  Run(std::make_shared<PuzzleState>());
  Push("open_mode=classroom");
  EXPECT_EQ(gate->closes, 1);
  EXPECT_FALSE(actions->HasActions()) << "the classroom clears the pending actions";
  // At 0.6 seconds the screen is faded in and the transition is current; after another 1.1 seconds
  // the classroom has taken over.
  StepSeconds(0.6f);
  EXPECT_TRUE(AppContext::UI()->IsFadedIn());
  EXPECT_TRUE(std::dynamic_pointer_cast<TransitionState>(Current()));
  StepSeconds(1.1f);
  EXPECT_TRUE(std::dynamic_pointer_cast<LessonsState>(Current()));
  // Exactly one entry: the classroom must not be started a second time by the same action.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Lessons.Init"), 1);
}

TEST_F(NavigationServiceTest, WorksheetsDuringAGameStartAMenuThatStillHasTheAction) {
  Run(std::make_shared<PuzzleState>());
  Push("open_mode=worksheets");
  // Checked before any frame is stepped: unlike the classroom mode, this one leaves its action
  // pending.
  ASSERT_TRUE(actions->HasAction("open_mode"));
  StepSeconds(0.6f);
  auto transition = std::dynamic_pointer_cast<TransitionState>(Current());
  EXPECT_TRUE(transition);
  Rarerar::ScheduledActions::NotificationAction pending;
  // Asks with the menu's own place, as the menu would, so it shows that the action is still there
  // for the menu to take.
  EXPECT_TRUE(actions->GetAction("open_mode", std::string(MainMenu::MenuState::Place), pending))
      << "the menu takes it itself";
}

TEST_F(NavigationServiceTest, NothingHappensWhileLoadingOrForAModeNobodyKnows) {
  // A wagon action would normally start a menu, but while loading is current there is neither a
  // fade nor a change of state.
  Run(std::make_shared<LoadingState>());
  Push("open_wagon=Alphabet");
  StepSeconds(0.6f);
  EXPECT_FALSE(AppContext::UI()->IsFadedIn());
  EXPECT_TRUE(std::dynamic_pointer_cast<LoadingState>(Current()));

  // The second half runs from a game, where navigation is possible, so the unknown mode alone is
  // the reason that nothing happens.
  Run(std::make_shared<PuzzleState>());
  Push("open_mode=somewhere");
  StepSeconds(0.6f);
  EXPECT_FALSE(AppContext::UI()->IsFadedIn());
  EXPECT_TRUE(std::dynamic_pointer_cast<PuzzleState>(Current()));
}

TEST_F(NavigationServiceTest, AWagonOrPopupActionStartsANewMenu) {
  Run(std::make_shared<PuzzleState>());
  // The text carries two pairs joined by an ampersand; the popup action must survive the move to
  // the transition.
  Push("open_popup=custdev&type=we_choose_you");
  StepSeconds(0.6f);
  ASSERT_TRUE(std::dynamic_pointer_cast<TransitionState>(Current()));
  EXPECT_TRUE(actions->HasAction("open_popup")) << "left for the menu";
}

TEST_F(NavigationServiceTest, AContentNoModuleRunsIsALoggedErrorAndNothingChanges) {
  Run(std::make_shared<PuzzleState>());
  // This mode leads to a content named Marwen, while SetUp configured only Lessons. The lookup
  // fails with an error log before any fade begins, so the game stays current.
  Push("open_mode=marwen_english");
  EXPECT_TRUE(ExpectLog("No content Marwen in the app configuration", Platform::LogType::Error));
  StepSeconds(0.6f);
  EXPECT_FALSE(AppContext::UI()->IsFadedIn());
  EXPECT_TRUE(std::dynamic_pointer_cast<PuzzleState>(Current()));
}

TEST_F(NavigationServiceTest, ThePushTestButtonsStayInTheTestGroupAndReact) {
  Run(std::make_shared<PuzzleState>());
  const auto menu = Quarn::Service::IService::Get<DebugMenuController>();
  std::vector<std::string> titles;
  std::shared_ptr<DebugButtonController> classroom;
  for (const auto& control : menu->Groups().at("Test")->Controls) {
    // The title is refreshed first because the text is read straight afterwards.
    control->UpdateTitle();
    titles.push_back(control->Text->Value());
    if (control->Text->Value() == "Push: Classroom")
      classroom = std::dynamic_pointer_cast<DebugButtonController>(control);
  }
  // A count of one rules out both a lost button and one added twice.
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Push: Worksheets"), 1)
      << "added after the debug tools rebuilt the group";
  ASSERT_TRUE(classroom);
  classroom->HandleButtonClick();
  // Covers the whole path in one go: the classroom test above needs 0.6 and then 1.1 seconds, 1.7
  // together.
  StepSeconds(1.8f);
  EXPECT_TRUE(std::dynamic_pointer_cast<LessonsState>(Current()));
}

}  // namespace
}  // namespace Velmoor::App::Testing
