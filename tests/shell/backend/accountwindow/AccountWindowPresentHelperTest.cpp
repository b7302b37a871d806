// The parents' account window: opened only through a solved gate, its tabs as the server's
// settings and A/B sets allow, the first tab or the first with news, and widgets drawn only
// when their tab gains or loses the selection.
#include <gtest/gtest.h>

#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/accountwindow/ProfileMenuItemWidgetPresenter.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::ProfileMenuItemDescription;
using Account::ProfileMenuItemSetDescription;
using nlohmann::json;

class AccountWindowPresentHelperTest : public AccountWindowTest {};

// A tab that reports something new.
class NewTabDescription final : public ProfileMenuItemDescription {
 public:
  bool HasSomethingNew() const override { return true; }
};

// The tests argument defaults to an empty array, so a document without A/B sets still carries
// "testSettings" as a list.
json Tabs(const json& tabsShowSettings, const json& tests = json::array()) {
  return {{"accountViewSettings", {{"tabsShowSettings", tabsShowSettings}}},
          {"testSettings", tests}};
}

// Open subscribes to both events before it starts the helper, so these counts cover the whole run:
// closing the gate unsolved raises the closed event once even though no window ever opened.
TEST_F(AccountWindowPresentHelperTest, AGateClosedUnsolvedOpensNoForm) {
  Open(false);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "AccountWindowClosed"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "AccountWindowOpened"), 0);
  EXPECT_FALSE(helper->IsGateSolved());
  EXPECT_FALSE(Window());
}

TEST_F(AccountWindowPresentHelperTest, ASolvedGateOpensTheViewInTheForegroundOnTheFirstTab) {
  Open();
  ASSERT_TRUE(Window());
  EXPECT_TRUE(helper->IsGateSolved());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "AccountWindowOpened"), 1);
  const auto view = Window()->Informer();
  EXPECT_EQ(view->Transform()->Parent(),
            App::AppContext::UI()->PanelOf(App::FormShowParams{App::FormShowMode::Foreground}));
  // Without account view settings only the tabs the settings do not decide are there.
  EXPECT_EQ(TabButtons(), (std::vector<std::string>{"Account", "Settings", "Progress"}));
  // Presenters is in button order, so front() is the "Account" button; the cast gives access to
  // its hierarchy, where the selected colour can be compared with the one drawn.
  auto first = std::dynamic_pointer_cast<Account::ProfileMenuItemWidgetPresenter>(
      Window()->Context().MenuPresenter->Context().Presenters.front());
  EXPECT_EQ(first->TabSelected(), true);
  EXPECT_EQ(first->Hierarchy()->Background->Color(), first->Hierarchy()->ColorSelected.Background);

  // The view was taken before the close, so its handle turning false after the step shows that the
  // view object itself is gone and not just that the helper dropped its window.
  Window()->CommandClose();
  Step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "AccountWindowClosed"), 1);
  EXPECT_FALSE(Window());
  EXPECT_FALSE(view);
}

TEST_F(AccountWindowPresentHelperTest, TabsFollowTheServersSettingsAndTheirAbSets) {
  struct Case {
    json settings;
    std::vector<std::string> tabs;
  };
  // The second and third cases differ only in the option their set offers: "Show" brings the News
  // tab in at the end of the row, while "Hide" keeps it out although "enabled" is true.
  const std::vector<Case> cases = {
      {Tabs({{"Apps", {{"enabled", true}}}, {"News", {{"enabled", false}}}}),
       {"Account", "Settings", "Apps", "Progress"}},
      {Tabs({{"News", {{"enabled", true}, {"enabledAbTest", "NewsTabTests"}}}},
            {{{"testSetName", "NewsTabTests"}, {"tests", {{{"testOptions", {"Show"}}}}}}}),
       {"Account", "Settings", "Progress", "News"}},
      {Tabs({{"News", {{"enabled", true}, {"enabledAbTest", "NewsTabTests"}}}},
            {{{"testSetName", "NewsTabTests"}, {"tests", {{{"testOptions", {"Hide"}}}}}}}),
       {"Account", "Settings", "Progress"}},
  };
  for (const Case& c : cases) {
    // A set's option is stored at its first check and then stands. Without this removal the "Show"
    // picked in the second case would still hold in the third, and News would be listed where only
    // "Hide" is offered.
    account->RemoveAbTest("NewsTabTests");
    SetServerSettings(c.settings);
    std::vector<std::string> names;
    // GetActiveTabs works from the settings alone, so the cases need neither a gate nor an open
    // window.
    for (const auto& tab : Account::AccountWindowPresentHelper::GetActiveTabs())
      names.push_back(tab->TabName);
    EXPECT_EQ(names, c.tabs) << c.settings.dump();
  }
  // The first check stored the option; the tab stays hidden on later checks.
  EXPECT_EQ(account->GetAbTestSelectedOptionBySetName("NewsTabTests"), "Hide");
}

TEST_F(AccountWindowPresentHelperTest, ATabWithSomethingNewIsOpenedFirstAndOthersMakeNoView) {
  SetServerSettings(Tabs({{"News", {{"enabled", true}}}}));
  auto set = Platform::Resources::Load<ProfileMenuItemSetDescription>(
      ProfileMenuItemSetDescription::ResourcePath);
  ASSERT_TRUE(set);
  // This copy of the item list is needed because the code below changes the loaded set in place,
  // and the helper reads its tabs from that same set.
  const auto original = set->Items;
  auto news = Platform::Object::CreateAsset<NewTabDescription>();
  news->TabName = "News";
  // A newly created asset has none of the real tab's values, so the button template is borrowed
  // from the last item, which this one replaces.
  news->ButtonTemplate = original.back()->ButtonTemplate;
  news->EnabledFromSettings = true;
  set->Items.back() = news;
  EXPECT_TRUE(Account::AccountWindowPresentHelper::HasSomethingNew());

  Open();
  // The list is put back before the next ASSERT, which would leave the test on failure and let the
  // changed set reach later tests.
  set->Items = original;
  ASSERT_TRUE(Window());
  // News is the last button in the row, so its view being there and active shows that the window
  // passed over the first tab.
  EXPECT_TRUE(WidgetView("AccountNewsWidget"));
  EXPECT_TRUE(WidgetView("AccountNewsWidget")->ActiveSelf());

  // Reselecting the open tab draws nothing again.
  auto newsButton = std::dynamic_pointer_cast<Account::ProfileMenuItemWidgetPresenter>(
      Window()->Context().MenuPresenter->Context().Presenters.back());
  // Black serves as a marker: a redraw of the selected button would paint its own colour over it,
  // so black surviving the tap on News proves that nothing was drawn.
  newsButton->Hierarchy()->Background->SetColor(Platform::Color(0, 0, 0, 1));
  SelectTab("News");
  EXPECT_EQ(newsButton->Hierarchy()->Background->Color(), Platform::Color(0, 0, 0, 1));

  // The tabs never selected made no views.
  for (const char* widget :
       {"AccountSettingWidget", "AccountProgressWidget", "AccountSupportWidget"})
    EXPECT_FALSE(WidgetView(widget)) << widget;
  // Selecting another tab makes that tab's view on first use and deactivates the News view without
  // destroying it. The News button loses the selection and is redrawn, which replaces the black
  // marker with the deselected colour.
  SelectTab("Settings");
  EXPECT_TRUE(WidgetView("AccountSettingWidget"));
  EXPECT_FALSE(WidgetView("AccountProgressWidget"));
  EXPECT_FALSE(WidgetView("AccountNewsWidget")->ActiveSelf());
  EXPECT_EQ(newsButton->Hierarchy()->Background->Color(),
            newsButton->Hierarchy()->ColorDeselected.Background);
}

class AccountWindowUserUpdateTest : public AccountWindowTest {
 protected:
  // The test service is registered under the RemoteService type, so code asking for that service
  // gets this one, while the typed pointer lets the test read its count of forced updates.
  void AddServices() override {
    remote = std::make_shared<TestRemoteService>();
    Quarn::Service::ServiceContainer::PermanentServices()->Add<Remote::RemoteService>(remote);
  }
  std::shared_ptr<TestRemoteService> remote;
};

TEST_F(AccountWindowUserUpdateTest, OnlyTheFirstCheckOfATabsAbSetSchedulesAUserUpdate) {
  Quarn::Service::IService::Get<Account::AuthInfoProvider>()->SetAccessTokens(
      Account::AccessTokensCollection{"access-1", "id-1", 3600});
  remote->ProcessUploadToServerUserDataAsync();
  SetServerSettings(
      Tabs({{"News", {{"enabled", true}, {"enabledAbTest", "NewsTabTests"}}}},
           {{{"testSetName", "NewsTabTests"}, {"tests", {{{"testOptions", {"Show"}}}}}}}));
  // Time passes before the baseline is read, so that updates set going by the steps above are not
  // mistaken for one caused by the tab check.
  StepSeconds(2.5f);
  const int before = remote->forcedUserUpdates;
  // The returned tabs are ignored; the call is made for its side effect of choosing and storing
  // the set's option.
  Account::AccountWindowPresentHelper::GetActiveTabs();
  StepSeconds(2.5f);
  EXPECT_EQ(remote->forcedUserUpdates, before + 1);
  // The stored option stands: later checks change nothing and schedule nothing.
  Account::AccountWindowPresentHelper::GetActiveTabs();
  // Opening the window checks the tabs once more. The count must stay at one above the baseline,
  // and News as the last button shows that the stored "Show" is still in use.
  Open();
  StepSeconds(2.5f);
  EXPECT_EQ(remote->forcedUserUpdates, before + 1);
  EXPECT_EQ(TabButtons().back(), "News");
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
