// The menu state on the app's own entry services: the worksheets open behind a fade from their
// template and a changed account restarts the menu when they close; a cross-promoted app's store
// page opens only once the gate is solved; the call-your-parents voice plays from the menu's
// bundle.

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/services/IService.h"
#include "platform/audio/AudioSource.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/states/TransitionState.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/CrossPromoApp.h"
#include "shell/backend/gate/CallParentsService.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "shell/menu/MenuState.h"
#include "shell/parents/PrintoutsView.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::MainMenu::Testing {
namespace {

// Runs MenuState over the services that LoadEntry brings up and follows what a user would see:
// worksheets, the parental gate, a store page and a voice. StartMenu schedules a menu and steps
// half a second, after which the tests call the menu directly and step on through its fades.
// Addresses that would leave the app are caught by the ExternalLinks hook and collected in opened,
// so the tests can check both what was opened and that nothing was.
class MenuInAppTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    LoadEntry();
    ExternalLinks::Opener = [this](const std::string& url) { opened.push_back(url); };
  }
  void TearDown() override {
    // The hook is static and its lambda holds this fixture's address, so it is emptied before the
    // fixture goes away.
    ExternalLinks::Opener = {};
    ShellAppTest::TearDown();
  }
  std::shared_ptr<MenuState> StartMenu() {
    auto menu = std::make_shared<MenuState>();
    AppContext::SM()->ScheduleState(menu, true);
    StepSeconds(0.5f);
    return menu;
  }
  std::shared_ptr<Quarn::States::IState> Current() const {
    return AppContext::SM()->CurrentState();
  }

  std::vector<std::string> opened;
};

TEST_F(MenuInAppTest, TheWorksheetsOpenBehindAFadeAndOnlyAChangedAccountRestartsTheMenu) {
  auto menu = StartMenu();
  ASSERT_EQ(Current(), menu);
  menu->OpenPrintouts("mainMenu");
  // Checked before any frame has run, while the fade is still to come.
  EXPECT_FALSE(menu->PrintoutsView()) << "made once the screen is covered";
  StepSeconds(1.0f);
  Platform::Ref<Parents::PrintoutsView> view = menu->PrintoutsView();
  ASSERT_TRUE(view);
  EXPECT_FALSE(AppContext::UI()->IsFadedIn()) << "uncovered again";

  view->OnClosePressed();
  StepSeconds(1.0f);
  EXPECT_FALSE(menu->PrintoutsView());
  EXPECT_EQ(Current(), menu) << "nothing changed: the menu stays";

  menu->OpenPrintouts("push");
  StepSeconds(1.0f);
  view = menu->PrintoutsView();
  ASSERT_TRUE(view);
  const auto accountV3 = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountV3>();
  ASSERT_TRUE(accountV3);
  auto data = std::make_shared<Rarerar::Account::AccountV3ServerData>();
  // A newly made data object, set while the worksheets are open, is the one difference from the
  // first round, where closing them left the menu in place.
  accountV3->SetServerData(data);
  view->OnClosePressed();
  StepSeconds(2.0f);
  const auto next = std::dynamic_pointer_cast<MenuState>(Current());
  ASSERT_TRUE(next) << "a new menu over the new account data";
  // The old menu is still held by this test, so a different pointer really means a different menu.
  EXPECT_NE(next, menu);
}

TEST_F(MenuInAppTest, StoppingTheMenuClosesTheWorksheets) {
  auto menu = StartMenu();
  menu->OpenPrintouts("mainMenu");
  StepSeconds(1.0f);
  // The reference is const and nobody clears it. It turns false below because the object it points
  // to has been destroyed.
  const Platform::Ref<Parents::PrintoutsView> view = menu->PrintoutsView();
  ASSERT_TRUE(view);
  AppContext::SM()->ScheduleState(std::make_shared<MenuState>(), true);
  StepSeconds(0.2f);
  EXPECT_FALSE(view) << "the view's object is gone with the menu";
}

TEST_F(MenuInAppTest, ACrossPromotedAppsPageOpensOnlyAfterASolvedGate) {
  auto menu = StartMenu();
  // Looked up by the interface and cast to the service's own class, because the test needs Gate()
  // to see the question and its answers.
  const auto callParents = std::dynamic_pointer_cast<Rarerar::CallParents::CallParentsService>(
      Quarn::Service::IService::GetOrNull<IParentalGate>());
  ASSERT_TRUE(callParents);
  Rarerar::Account::CrossPromoApp app;
  app.AppId = "other-app";
  // Both store addresses are filled in and the result is compared with GetUrl, so the test holds
  // whichever store is picked.
  app.AppURLInPlayMarket = "https://play.google.com/store/apps/details?id=example.other";
  app.AppURLInAmazonStore = "https://www.amazon.com/dp/EXAMPLE";

  menu->ShowCrossPromoApp(app);
  StepSeconds(0.6f);
  ASSERT_TRUE(callParents->Gate()) << "the gate asks first";
  callParents->CloseParentalGate();
  StepSeconds(0.6f);
  EXPECT_TRUE(opened.empty()) << "a gate closed unsolved opens nothing";

  // Asking again after the unsolved gate shows that closing it does not block a later request.
  menu->ShowCrossPromoApp(app);
  StepSeconds(0.6f);
  const auto gate = callParents->Gate();
  ASSERT_TRUE(gate);
  const auto& variants = gate->Variants();
  const auto answer = std::find(variants.begin(), variants.end(), gate->Answer());
  // Without this check an answer missing from the variants would give an index one past the last.
  ASSERT_NE(answer, variants.end());
  // The command takes the position of the answer, not its value: with variants 4, 7, 9 and the
  // answer 7 it is given 1.
  gate->CommandCheckAnswer(static_cast<int>(answer - variants.begin()));
  StepSeconds(0.6f);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], app.GetUrl());

  // Both fields are replaced so that GetUrl cannot fall back on a good address.
  app.AppURLInPlayMarket = app.AppURLInAmazonStore = "javascript:alert(1)";
  menu->ShowCrossPromoApp(app);
  StepSeconds(0.6f);
  EXPECT_FALSE(callParents->Gate()) << "a refused address asks nothing";
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(MenuInAppTest, TheCallYourParentsVoiceComesFromTheMenusBundle) {
  // The returned pointer is dropped, as the state machine keeps the menu running and the voice is
  // asked for through a static call.
  StartMenu();
  const Quarn::Sound::AudioInfo playing = MenuState::PlayCallYourParentsVoice();
  ASSERT_TRUE(playing.Source());
  EXPECT_TRUE(playing.Source()->IsPlaying());
  EXPECT_TRUE(playing.Clip());
}

}  // namespace
}  // namespace Velmoor::App::MainMenu::Testing
