// The account deletion request from the "Account" tab: nothing on cancel; on confirmation the
// request event waits in the upload queue until the development backend accepts it (the notice
// is shown at once), and that packet deletes the account's data on the backend.
#include <gtest/gtest.h>

#include "devserver/Backend.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/ScriptableObject.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/accountwindow/AccountSignInWidgets.h"
#include "tests/shell/analytics/AnalyticsFixture.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Brisola::Analytics::AnalyticService;
using Brisola::Analytics::NewBrisolaAnalyticLogger;
using Platform::Testing::ScriptedReply;

// Drives a deletion request from the window's button through the analytics logger to a development
// backend on a loopback server. AddServices first fills the backend's folder with two accounts,
// then builds the analytics hub whose logger posts to that server. The test follows the request in
// the logger's lists, counts the packets received, and opens the backend's folder again to see
// what is left.
constexpr const char* kEmail = "parent@example.com";
// The logger's connection, the scripted refusal and Packets all use this path; if one differed,
// the waits would not end as expected.
constexpr const char* kEvents = "/analytics/v1/events";
constexpr const char* kRequest = "client_user_delete_account_request_telvane";

class AccountDeletionTest : public AccountWindowTest {
 protected:
  void AddServices() override {
    // The backend knows the parent's account and another one, each with a server save.
    backendDir = TempFolder() / "devserver";
    {
      // The inner scope ends this backend before the server attaches to the same folder, so the
      // two do not hold it at once.
      Devserver::Backend seed(backendDir, {});
      parent = seed.Accounts().UserForInstall("install-parent");
      other = seed.Accounts().UserForInstall("install-other");
      seed.Accounts().SetEmail(parent, kEmail);
      seed.Accounts().SetCustomProperty(parent, "Save_Dino", std::string("{}"));
      // The second account has the same kind of save, which lets the test show that a deletion
      // stops at the parent's data.
      seed.Accounts().SetCustomProperty(other, "Save_Dino", std::string("{}"));
    }
    server.AttachBackend(backendDir);

    const auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    analyticsAccount = std::make_shared<Brisola::Analytics::Testing::FakeAccount>();
    // Ties the analytics user to the seeded parent, whose data the request is expected to delete.
    analyticsAccount->userId = parent;
    layer->Add<Brisola::Analytics::IAnalyticsAccount>(analyticsAccount);
    own = Platform::ScriptableObject::CreateInstance<NewBrisolaAnalyticLogger>();
    own->_connectionDatas.push_back(
        {"Default", server.BaseUrl() + kEvents, "funvale-dev-analytics-key"});
    own->_storedAnalyicEventsFileName = "queue.json";
    own->_source = "funvale";
    own->_sendPeriod = 1.0f;
    auto telvane =
        Platform::ScriptableObject::CreateInstance<Brisola::Analytics::TelvaneAnalyticTracker>();
    // The tracker and the logger get different file names, so their stored events stay apart.
    telvane->_storedAnalyicEventsFileName = "telvane.json";
    hub = Platform::GameObject::Create("hub")->AddComponent<AnalyticService>();
    Platform::Object::DontDestroyOnLoad(hub->GameObject());
    // Trackers go in the first list and the logger in the second. The logger is also kept as a
    // member, because Pending reads its lists.
    hub->SetLists({Platform::ScriptableObject::CreateInstance<
                       Brisola::Analytics::NewBrisolaAnalyticTracker>(),
                   telvane},
                  {own});
    hub->SetUserInfo(analyticsAccount);
    layer->Add<AnalyticService>(AnalyticService::AsService(hub));
  }
  void SetUp() override {
    AccountWindowTest::SetUp();
    // The hub is made in AddServices, so the base SetUp has to come before this call.
    hub->Start();
    Quarn::Service::IService::Get<Account::AuthInfoProvider>()->SetAccountEmail(kEmail);
  }
  Platform::Ref<Account::AccountSignOutAndDeleteWidgetHierarchy> SignOutView() {
    auto view = WidgetView("AccountSignOutAndDeleteWidget");
    // Null when the widget is not shown, so the test asserts the view once before it clicks
    // through it.
    return view ? view->GetComponent<Account::AccountSignOutAndDeleteWidgetHierarchy>() : nullptr;
  }
  // The deletion requests waiting in the upload queue or in the packet in flight.
  int Pending() const {
    int count = 0;
    // Both lists count, because an event that is being sent would otherwise look as if it had left
    // the queue.
    for (const auto* list : {&own->LoggedEvents(), &own->EventsInSending()})
      for (const auto& event : *list) count += (*event).Name == kRequest ? 1 : 0;
    return count;
  }
  std::size_t Packets() const {
    std::size_t count = 0;
    // Counts what arrived at the path whatever the answer was, so the refused packet is included.
    for (const auto& request : server.Requests()) count += request.path == kEvents ? 1 : 0;
    return count;
  }

  Platform::Testing::LoopbackServer server;
  std::filesystem::path backendDir;
  std::int64_t parent = 0;
  std::int64_t other = 0;
  std::shared_ptr<Brisola::Analytics::Testing::FakeAccount> analyticsAccount;
  Platform::Ref<NewBrisolaAnalyticLogger> own;
  Platform::Ref<AnalyticService> hub;
};

TEST_F(AccountDeletionTest, TheRequestWaitsUntilTheBackendTakesItAndThenItsDataIsGone) {
  // Set before the window opens, so that the first packet is refused whenever it is sent.
  server.Script("POST", kEvents, {ScriptedReply::Answer(503, "{}")});
  Open();
  ASSERT_TRUE(SignOutView());
  SignOutView()->DeleteButton->OnClick().Invoke();
  Step();
  ASSERT_TRUE(OpenForm("DeleteAccountView"));
  OpenForm("DeleteAccountView")->CommandCancel();
  Step();
  EXPECT_EQ(Pending(), 0) << "a cancelled question sends nothing";
  EXPECT_FALSE(OpenForm("DeleteAccountSentView"));

  SignOutView()->DeleteButton->OnClick().Invoke();
  Step();
  OpenForm("DeleteAccountView")->CommandConfirm();
  Step();
  EXPECT_TRUE(OpenForm("DeleteAccountSentView"));
  EXPECT_EQ(Pending(), 1);

  // Refused: the request stays queued and the backend still holds the account.
  ASSERT_TRUE(StepUntil([&] { return Packets() >= 1 && own->SendTries() >= 1; }));
  EXPECT_EQ(Pending(), 1);
  {
    // A new backend on the same folder reads the stored state, and the scope closes it before
    // sending goes on.
    Devserver::Backend look(backendDir, {});
    EXPECT_EQ(look.Accounts().EmailOf(parent), kEmail);
  }

  // Accepted: the packet reaches the backend, which deletes that account's data only.
  server.ClearScripts();
  ASSERT_TRUE(StepUntil([&] { return Pending() == 0; }));
  const auto lines = server.BackendLog();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "analytics: deleted the data of account " + std::to_string(parent)),
            lines.end());
  Devserver::Backend look(backendDir, {});
  EXPECT_EQ(look.Accounts().EmailOf(parent), "");
  EXPECT_TRUE(look.Accounts().CustomProperties(parent).empty());
  EXPECT_EQ(look.Accounts().CustomProperties(other).size(), 1u);
  // Stored events hold the user id as text, hence the conversion. The parent's earlier events must
  // be gone too, not just the email and the properties.
  for (const auto& event : look.Analytics().Stored())
    EXPECT_NE(event.userId, std::to_string(parent)) << event.name;
  // Neither the app nor the backend logs the address.
  EXPECT_EQ(CountLog(kEmail), 0);
  for (const std::string& line : lines) EXPECT_EQ(line.find(kEmail), std::string::npos) << line;
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
