// The in-menu tutorial on the app's own services and its generated window: the status decision
// and the server's value, when the window opens, its page list with the push variant, the
// status it stores on the way, the answers written at the end (not after a skip), the masks and
// the train moves, and the menu that opens it over the train.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "framework/math/geometry/CameraUtil.h"
#include "onboarding/tutorial/OnBoardingTutorialMaskItem.h"
#include "onboarding/tutorial/OnBoardingTutorialPageBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugControlGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/backend/account/UserServerData.h"
#include "shell/menu/ContentSelectionItem.h"
#include "shell/menu/MainMenuControllerTrain.h"
#include "shell/menu/MenuStartNeighbours.h"
#include "shell/menu/MenuState.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/skills/TrainSkillsController.h"
#include "tests/onboarding/tutorial/TutorialViewFixture.h"

namespace Velmoor::Onboarding::Testing {
namespace {

using App::GameContentId;
using Names = std::vector<std::string>;

// The page order without a push variant. Tests rely on the positions: Age is at index 2, Start at
// 3 and Ending at 4.
const Names kPages{"Hello", "Skills", "Age", "Start", "Ending"};

TEST_F(TutorialViewTest, TheAppsSectionDecidesOnceByTheExactOption) {
  const struct {
    std::optional<std::string> option;
    TutorialStatus status;
  } cases[] = {{"enabled", TutorialStatus::Show},
               {"Enabled", TutorialStatus::Pass},
               {"enabled_2", TutorialStatus::Pass},
               {std::nullopt, TutorialStatus::Pass}};
  // Reset brings the status back to Initialize so that each case can decide afresh. The option
  // must match as a whole and by case, so Enabled and enabled_2 both give Pass.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option.value_or("(none)"));
    service->Reset(std::nullopt);
    ASSERT_EQ(service->Status(), TutorialStatus::Initialize);
    Decide(c.option);
    EXPECT_EQ(service->Status(), c.status);
    EXPECT_EQ(StoredStatus(), c.status) << "stored at once";
    EXPECT_EQ(App::MainMenu::MenuStartNeighbours().IsTutorialShowing(),
              c.status == TutorialStatus::Show);
    // Sends an option that would lead to the opposite result: off after Show, enabled after Pass.
    // An unchanged status then proves that the first decision holds.
    Decide(c.status == TutorialStatus::Show ? "off" : "enabled");
    EXPECT_EQ(service->Status(), c.status) << "decided once";
  }
}

TEST_F(TutorialViewTest, TheServersStatusCountsOnlyAsADefinedValue) {
  const struct {
    std::optional<std::string> property;
    TutorialStatus status;
  } cases[] = {{"Completed", TutorialStatus::Completed},
               {"666", TutorialStatus::Completed},
               {"2", TutorialStatus::Pass},
               {"Pass", TutorialStatus::Pass},
               {"7", TutorialStatus::Show},
               {"pass", TutorialStatus::Show},
               {"", TutorialStatus::Show},
               {" 1", TutorialStatus::Show},
               {std::nullopt, TutorialStatus::Show}};
  auto& record = dynamic_cast<Rarerar::Account::AccountBaseOf<App::UserServerData>&>(*account);
  // Each case first reaches Show locally, so a refused server value is seen as Show left in place.
  // A value counts when it is a status's exact name or number: 666 gives Completed and 2 gives
  // Pass. An undefined number such as 7, a lower-case name, an empty string or a leading space
  // changes nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.property.value_or("(none)"));
    service->Reset(std::nullopt);
    Decide("enabled");
    auto user = std::make_shared<App::UserServerData>();
    if (c.property) user->UserProperties = {{{TutorialService::StatusKey, *c.property}}};
    record.UserServerData().SetValue(user);
    service->UpdateStatusAfterUserLoad();
    EXPECT_EQ(service->Status(), c.status);
    EXPECT_EQ(StoredStatus(), c.status);
  }
}

TEST_F(TutorialViewTest, PassWithoutForceOpensNothingWhileForceOpensTheFirstPage) {
  Decide(std::nullopt);
  EXPECT_FALSE(Open({}, false));

  ASSERT_TRUE(Open({}, true));
  EXPECT_EQ(controller->PageIndex(), 0);
  EXPECT_EQ(DialogNames(), kPages);
  ASSERT_TRUE(Part("Hello"));
  EXPECT_TRUE(Part("Hello")->ActiveSelf());
  EXPECT_FALSE(Part("Skills")->ActiveSelf());
  EXPECT_TRUE(Part("Cat")->ActiveSelf());
  // Compares the whole list, so a second train move during opening would fail as well as a wrong
  // one.
  EXPECT_EQ(trainMoves, (std::vector<std::pair<GameContentId, float>>{{GameContentId::Train, -1}}));
  EXPECT_EQ(service->Status(), TutorialStatus::Pass) << "the first page completes nothing";
}

TEST_F(TutorialViewTest, APushVariantOfTheTestGoesRightAfterTheStartPage) {
  const struct {
    const char* option;
    Names pages;
  } cases[] = {
      {"OnBoardingB", {"Hello", "Skills", "Age", "Start", "PushB", "Ending"}},
      {"OnBoardingA", {"Hello", "Skills", "Age", "Start", "PushA", "Ending"}},
      {"OnBoardingD", kPages},  // beyond the two variants the window has
      {"Loading", kPages},
  };
  // The option is set before Open so that the push service has its variant when the page list is
  // read. Closing the window and stepping a frame ends one case before the next opens its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    SetPushOption(c.option);
    ASSERT_TRUE(Open());
    EXPECT_EQ(DialogNames(), c.pages);
    controller->Close();
    Step();
  }
}

TEST_F(TutorialViewTest, ReachingTheSecondPageAlreadyCompletesTheTutorial) {
  Decide("enabled");
  ASSERT_TRUE(Open({}, false));
  EXPECT_EQ(service->Status(), TutorialStatus::Show);
  Next();
  EXPECT_EQ(controller->PageIndex(), 1);
  EXPECT_EQ(StoredStatus(), TutorialStatus::Completed);
  EXPECT_FALSE(App::MainMenu::MenuStartNeighbours().IsTutorialShowing());
  EXPECT_FALSE(Part("Hello")->ActiveSelf()) << "faded out and put away";
  // Going back is a page change with its own fade, hence the wait. The second press finds index 0
  // and must leave it there.
  controller->BackClicked();
  StepSeconds(0.4f);
  EXPECT_EQ(controller->PageIndex(), 0);
  controller->BackClicked();
  EXPECT_EQ(controller->PageIndex(), 0) << "nothing before the first page";
}

TEST_F(TutorialViewTest, TheUntouchedAgeIsWrittenAtTheEndAfterTheEndingsProgress) {
  // Starts from 9 so that the write shows: the age page was passed without a choice, and its value
  // of 4 replaces the 9.
  account->SetChildsAge(9.0f);
  ASSERT_TRUE(Open());
  Next(4);
  ASSERT_EQ(controller->PageIndex(), 4);
  EXPECT_EQ(trainMoves.back(), std::make_pair(GameContentId::Numbers, -0.5f));
  const auto ending = Part("Ending")->GetComponent<OnBoardingTutorialPageEnding>();
  ASSERT_TRUE(ending);
  // 0.5 s before, 2 s of progress, 0.5 s after; 0.4 s of it passed in Next.
  StepSeconds(1.1f);
  // By now 0.4 + 1.1 = 1.5 s of the ending have passed. Less the 0.5 s lead, that is 1 s of the 2
  // s progress, or 0.5. The next wait reaches 2.9 s, just short of the full 3 s, and the last one
  // reaches 3.1 s.
  EXPECT_NEAR(ending->Progress(), 0.5f, 0.03f);
  StepSeconds(1.4f);
  EXPECT_FALSE(controller->IsClosed());
  StepSeconds(0.2f);
  EXPECT_TRUE(controller->IsClosed()) << "the ending continues by itself, past the last page";
  EXPECT_FLOAT_EQ(account->ChildsAge(), 4.0f);
  EXPECT_EQ(service->Status(), TutorialStatus::Completed);
}

TEST_F(TutorialViewTest, ASkipAfterAnsweringTheAgeWritesNothing) {
  account->SetChildsAge(9.0f);
  ASSERT_TRUE(Open());
  Next(2);
  // Two presses have led to the Age page. The choice of 6 is collected as the page is left, yet it
  // stays in the controller: the skip completes the tutorial but leaves the account's 9 alone.
  Part("Age")->GetComponent<OnBoardingTutorialPageAge>()->OnAgeSelectedHandler(6);
  Next();
  EXPECT_EQ(controller->CollectedAge(), 6);
  controller->SkipClicked();
  EXPECT_TRUE(controller->IsClosed());
  EXPECT_FLOAT_EQ(account->ChildsAge(), 9.0f);
  EXPECT_EQ(service->Status(), TutorialStatus::Completed);
}

TEST_F(TutorialViewTest, AMaskTakesTheMenusRectangleWhileItsPageShows) {
  const auto menuRect = CreateObject("Filter", {}, true)->GetComponent<Platform::RectTransform>();
  menuRect->SetSizeDelta({300, 50});
  // The key ties the menu's rectangle to the window's mask of the same name. The mask is still off
  // on the first page, and the second page lights it at the given 300 by 50.
  ASSERT_TRUE(Open({{"SkillsFilter", menuRect}}));
  const auto mask = Part("Masks/SkillsFilter");
  ASSERT_TRUE(mask);
  EXPECT_FALSE(mask->ActiveSelf());
  Next();
  EXPECT_TRUE(mask->ActiveSelf());
  EXPECT_EQ(mask->GetComponent<Platform::RectTransform>()->SizeDelta(), Platform::Vector2(300, 50));
  EXPECT_FLOAT_EQ(mask->GetComponent<Platform::CanvasGroup>()->Alpha(), 1.0f);
  Next();
  EXPECT_FALSE(mask->ActiveSelf()) << "faded out with the page";
}

// Runs the tutorial from the real main menu, where the train opens the window itself and the
// fixture's Open is not used. A test must put the train's window into `controller` before it calls
// Next or Part.
class TutorialMenuTest : public TutorialViewTest {
 protected:
  // One second of frames lets the scheduled state start and create its controller. The result is
  // null if that controller is not the train one, so callers assert it.
  std::shared_ptr<App::MainMenu::MainMenuControllerTrain> StartMenu() {
    menu = std::make_shared<App::MainMenu::MenuState>();
    App::AppContext::SM()->ScheduleState(menu, true);
    StepSeconds(1.0f);
    return std::dynamic_pointer_cast<App::MainMenu::MainMenuControllerTrain>(menu->Controller());
  }
  std::shared_ptr<App::MainMenu::MenuState> menu;
};

// The menu opens the tutorial over the train when it is due, lights its skills filter and
// scrolls the train as the pages ask.
TEST_F(TutorialMenuTest, TheMenuOpensTheDueTutorialOverItsTrain) {
  // The decision has to come before StartMenu, because the menu opens the window on its own when
  // the status is already Show.
  Decide("enabled");
  const auto train = StartMenu();
  ASSERT_TRUE(train);
  const auto tutorial =
      std::dynamic_pointer_cast<OnBoardingTutorialViewController>(train->OnBoardingTutorial());
  ASSERT_TRUE(tutorial);
  controller = tutorial;
  Next();
  const auto filter = menu->Context()->TrainSkillsController->FilterRectTransform();
  ASSERT_TRUE(filter);
  EXPECT_EQ(Part("Masks/SkillsFilter")->GetComponent<Platform::RectTransform>()->SizeDelta(),
            filter->Rect().Size());

  const auto camera = train->MenuCamera();
  // Taken while the second page is up, before the start page asks for the numbers wagon, so that
  // the later difference measures the scroll.
  const float before = camera->Transform()->Position().x;
  Next(2);  // the start page: the numbers wagon half a unit from the left edge
  StepSeconds(1.2f);
  const auto wagon = train->WagonOf(GameContentId::Numbers);
  ASSERT_TRUE(wagon);
  EXPECT_GT(std::abs(camera->Transform()->Position().x - before), 0.1f) << "the train scrolled";
  // The camera's x less half its view width is the left edge of the view. With a wagon at 20 and a
  // half width of 8, the camera should stop at 27.5: its left edge is then 19.5, half a unit
  // before the wagon.
  const float halfWidth = Quarn::Engine::CameraUtil::GetOrthographicBounds(camera).Extents().x;
  EXPECT_NEAR(camera->Transform()->Position().x - halfWidth,
              wagon->Transform()->Position().x - 0.5f, 0.01f);
  // Letting go of the window here makes TearDown skip its Close and leaves the window to the menu
  // that opened it.
  controller.reset();
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing

namespace Velmoor::Onboarding::Testing {
namespace {

TEST_F(TutorialMenuTest, TheTrainsDebugButtonShowsTheTutorialWhenItIsNotDue) {
  // No option gives Pass, so the menu starts without a tutorial and a window seen later must come
  // from the button.
  Decide(std::nullopt);
  const auto train = StartMenu();
  ASSERT_TRUE(train);
  EXPECT_FALSE(train->OnBoardingTutorial());
  const auto debug = Quarn::Service::IService::GetOrNull<App::DebugMenuController>();
  ASSERT_TRUE(debug);
  const auto& controls = debug->Groups().at("Train")->Controls;
  ASSERT_FALSE(controls.empty());
  // The title is refreshed before its text is read. The button is taken as the first control of
  // the Train group, so the title check also catches another control being placed ahead of it.
  controls.front()->UpdateTitle();
  EXPECT_EQ(controls.front()->Text->Value(), "Show Tutorial");
  const auto button = std::dynamic_pointer_cast<App::DebugButtonController>(controls.front());
  ASSERT_TRUE(button);
  button->HandleButtonClick();
  controller =
      std::dynamic_pointer_cast<OnBoardingTutorialViewController>(train->OnBoardingTutorial());
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->PageIndex(), 0);
  // Showing the window by the button leaves the status at Pass, as a forced opening does.
  EXPECT_EQ(service->Status(), TutorialStatus::Pass);
  controller.reset();
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
