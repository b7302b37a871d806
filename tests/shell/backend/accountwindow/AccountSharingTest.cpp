// Sharing, support and e-mail sharing: the share menu's order over the device's share targets,
// the support page (the default one, and only allowed addresses), and the e-mail's cleaning and
// validity rules.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/core/services/ServiceContainer.h"
#include "platform/device/SendIntents.h"
#include "platform/engine/Application.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/accountwindow/AccountSharingWidgets.h"
#include "shell/backend/accountwindow/AccountWindowLinks.h"
#include "shell/backend/accountwindow/EmailSharingUtil.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using nlohmann::json;
using Platform::Device::LocalSendIntents;

// The open messages with this title.
std::vector<std::shared_ptr<App::ConfirmWindowController>> MessagesTitled(
    const std::string& titleTid) {
  // Informers without a controller and windows already closed are passed over, so a dismissed
  // message that is still in the scene is not counted.
  std::vector<std::shared_ptr<App::ConfirmWindowController>> open;
  for (const auto& informer : Platform::Object::FindObjectsOfType<App::ConfirmWindowInformer>())
    if (const auto window = informer->Controller();
        window && !window->IsClosed() && window->ConfirmCaptionTid == titleTid)
      open.push_back(window);
  return open;
}

class AccountSharingTest : public AccountWindowTest {
 protected:
  // The base set-up runs first, then the device's share intents and the link opener are replaced
  // by recorders, so a test can read what would have been opened.
  void SetUp() override {
    AccountWindowTest::SetUp();
    intents = std::make_shared<LocalSendIntents>();
    Platform::Device::SetSendIntents(intents);
    App::ExternalLinks::Opener = [this](const std::string& url) { opened.push_back(url); };
  }
  void TearDown() override {
    // The opener is static and its lambda captures this fixture, so it must be dropped before the
    // fixture is destroyed. The intents are released in the same way, ahead of the base tear-down.
    App::ExternalLinks::Opener = nullptr;
    Platform::Device::SetSendIntents(nullptr);
    AccountWindowTest::TearDown();
  }
  // Replaces the whole settings file on each call. The temporary stream closes at the end of its
  // statement, so the file is complete before the share menu is shown.
  void Targets(const json& targets) {
    const auto path = Platform::Application::PersistentDataPath() / LocalSendIntents::SettingsFile;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << json{{"targets", targets}}.dump();
  }
  int OpenMessages(const std::string& titleTid) {
    return static_cast<int>(MessagesTitled(titleTid).size());
  }

  std::shared_ptr<LocalSendIntents> intents;
  std::vector<std::string> opened;
};

TEST_F(AccountSharingTest, TheChooserListsThePreferredMessengerFirst) {
  Targets({{{"name", "com.mail.Compose"}, {"package", "com.mail"}},
           {{"name", "com.whatsapp.ContactPicker"}, {"package", "com.whatsapp"}},
           {{"name", "com.notes.Share"}, {"package", "com.notes"}}});
  Account::ShareMenu::Show("https://play.google.com/store/apps/details?id=funvale");
  ASSERT_EQ(intents->Choosers().size(), 1u);
  const auto& chooser = intents->Choosers().front();
  // Of the three targets, the messenger moves ahead of the mail app although it was listed second,
  // and the last one, the notes app, becomes the chooser's own intent instead of a third initial
  // one.
  ASSERT_EQ(chooser.InitialIntents.size(), 2u);
  EXPECT_EQ(chooser.InitialIntents[0].Package, "com.whatsapp");
  EXPECT_EQ(chooser.InitialIntents[1].Package, "com.mail");
  EXPECT_EQ(chooser.Intent.Package, "com.notes");
  EXPECT_EQ(chooser.Intent.Action, "android.intent.action.SEND");
  EXPECT_EQ(chooser.Intent.Type, "text/plain");
  EXPECT_EQ(chooser.Intent.Extras.at("android.intent.extra.TEXT"),
            "https://play.google.com/store/apps/details?id=funvale");
}

TEST_F(AccountSharingTest, OneOtherTargetOrNoneOpensNoChooser) {
  // The arrays are spelled out because a braced list holding one element is ambiguous to the JSON
  // library, and an empty pair of braces would give null rather than an empty array.
  for (const json& targets :
       {json::array({{{"name", "com.notes.Share"}, {"package", "com.notes"}}}), json::array()}) {
    Targets(targets);
    Account::ShareMenu::Show("link");
    EXPECT_TRUE(intents->Choosers().empty());
  }
  // Counted after the loop, so the two entries cover both passes: the single target and the empty
  // list.
  EXPECT_EQ(CountLog("ShowSharingMenuAndroid Could not find any app for sharing."), 2);
}

TEST_F(AccountSharingTest, SupportOpensTheServersPageOrTheHelpDeskAndOnlyAllowedAddresses) {
  Account::AccountSupportWidgetPresenter::OpenSupport();
  // The first call ran before this setting and took the default page. The second finds an address
  // that isn't allowed and opens nothing, not even the default, so the list of opened pages keeps
  // one entry.
  SetServerSettings({{"accountViewSettings", {{"supportUrl", "https://evil.example/steal"}}}});
  Account::AccountSupportWidgetPresenter::OpenSupport();
  EXPECT_EQ(opened, std::vector<std::string>{Account::AccountWindowLinks::DefaultSupportUrl});
  EXPECT_TRUE(ExpectLog("[AccountWindow] refused to open 'https://evil.example/steal'",
                        Platform::LogType::Error));
  EXPECT_NE(
      std::string(Account::AccountWindowLinks::DefaultSupportUrl).find("/hc/en-us/requests/new"),
      std::string::npos);
}

TEST_F(AccountSharingTest, EmailsAreCleanedAndInvalidOnesFollowTheRequiredFlag) {
  // The bytes E2 80 8B are the UTF-8 form of the zero-width space, placed once inside the address
  // and once after it. The letter after the first one must not be a hex digit, or the compiler
  // would read it as part of the escape.
  EXPECT_EQ(Account::EmailSharingUtil::Clean(" pa\xE2\x80\x8Brent@example.com \xE2\x80\x8B"),
            "parent@example.com");
  bool completed = false;
  // The last argument is the required flag. Without it a bad address returns true and shows no
  // message; with it the call returns false and the message opens. The callback runs in neither
  // case.
  EXPECT_TRUE(Account::EmailSharingUtil::ShareEmail(
      "not an address", "onboarding", [&] { completed = true; }, true, false));
  Step();
  EXPECT_EQ(OpenMessages("Settings_WrongEMailTitle"), 0);
  EXPECT_FALSE(Account::EmailSharingUtil::ShareEmail(
      "not an address", "onboarding", [&] { completed = true; }, true, true));
  Step();
  EXPECT_EQ(OpenMessages("Settings_WrongEMailTitle"), 1);
  EXPECT_FALSE(completed);
}

// The e-mail sharing request against the loopback server.
class EmailSharingRequestTest : public AccountWindowTest {
 protected:
  // The window name in this path is the second argument the tests pass to ShareEmail, so the two
  // must match.
  static constexpr const char* kMails = "/funvale/userservice/api/user/42/window/onboarding/mails";

  void AddServices() override {
    // The backend address is switched to the loopback server before the remote service is created
    // and registered.
    App::Config::Instance()->EnvConfig()->UseBackend(server.BaseUrl() + "/api/");
    remote = std::make_shared<TestRemoteService>();
    Quarn::Service::ServiceContainer::PermanentServices()->Add<Remote::RemoteService>(remote);
  }
  void SetUp() override {
    AccountWindowTest::SetUp();
    // The tokens are stored before the token and command loops start, so the loops find them on
    // their first run.
    Quarn::Service::IService::Get<Account::AuthInfoProvider>()->SetAccessTokens(
        Account::AccessTokensCollection{"access-1", "id-1", 3600});
    remote->ProcessAccessTokenAsync();
    remote->ProcessCommandQueueV3Async();
    remote->ProcessDelayedCommandsAsync();
  }
  std::shared_ptr<App::ConfirmWindowController> Message(const std::string& titleTid) {
    const auto open = MessagesTitled(titleTid);
    return open.empty() ? nullptr : open.front();
  }
  std::size_t Requests() const {
    std::size_t count = 0;
    // Other paths are ignored, so unrelated traffic to the same server does not disturb the count.
    for (const auto& request : server.Requests()) count += request.path == kMails ? 1 : 0;
    return count;
  }

  // Declared before remote, so it is destroyed after the fixture's reference to the service.
  Platform::Testing::LoopbackServer server;
  std::shared_ptr<TestRemoteService> remote;
};

TEST_F(EmailSharingRequestTest, AnAcceptedAddressIsStoredAndCompletesAfterTheSuccessMessage) {
  server.Script("POST", kMails, {Platform::Testing::ScriptedReply::Answer(200, "{}")});
  int completed = 0;
  ASSERT_TRUE(Account::EmailSharingUtil::ShareEmail(
      " parent@example.com\xE2\x80\x8B ", "onboarding", [&] { ++completed; }, true, true));
  // The success message marks the point where the reply has been handled; the request and the
  // stored address are checked only after it.
  ASSERT_TRUE(StepUntil([&] { return Message("Settings_SubscriptionSuccessTitle") != nullptr; }));
  ASSERT_EQ(Requests(), 1u);
  // Searches the raw body for the character itself. An escaped spelling would slip past this
  // search, but the parsed comparison below would catch it.
  EXPECT_EQ(server.Requests().back().body.find("\u200b"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(server.Requests().back().body),
            nlohmann::json::array({"parent@example.com"}));
  ASSERT_TRUE(account->EMails().Value());
  EXPECT_EQ(*account->EMails().Value(), std::vector<std::string>{"parent@example.com"});
  EXPECT_EQ(completed, 0) << "not before the message is confirmed";
  // The callback waits for this confirmation: the count is 0 with the message open and 1 after it
  // closes.
  Message("Settings_SubscriptionSuccessTitle")->CommandConfirm();
  Step();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Message("Settings_SubscriptionSuccessTitle"));
  // The address never reaches the log.
  EXPECT_EQ(CountLog("parent@example.com"), 0);
}

TEST_F(EmailSharingRequestTest, AnInvalidAddressIsNeverSent) {
  // An optional bad address counts as handled and returns true, a required one returns false, so
  // the result is the opposite of the flag.
  for (const bool required : {false, true})
    EXPECT_EQ(Account::EmailSharingUtil::ShareEmail("parent@", "onboarding", {}, false, required),
              !required);
  // Gives a delayed send time to show up before the count is read.
  StepSeconds(1.0f);
  EXPECT_EQ(Requests(), 0u);
}

TEST_F(EmailSharingRequestTest, ARefusedRequestStoresNothingAndCompletesNothing) {
  server.Script("POST", kMails, {Platform::Testing::ScriptedReply::Answer(400, "{}")});
  int completed = 0;
  for (const bool successView : {true, false}) {
    // The server keeps its requests across passes, so the wait compares with the count taken
    // before this one.
    const std::size_t before = Requests();
    ASSERT_TRUE(Account::EmailSharingUtil::ShareEmail(
        "parent@example.com", "onboarding", [&] { ++completed; }, successView, true));
    // Arrival at the server is not enough: the remote service must also have nothing running, or
    // the checks could come before the refusal is handled. The extra half second leaves room for a
    // late callback.
    ASSERT_TRUE(StepUntil([&] { return Requests() > before && remote->StartedCount() == 0; }));
    StepSeconds(0.5f);
  }
  EXPECT_EQ(completed, 0);
  // An empty optional, not an empty list: no address was ever stored.
  EXPECT_FALSE(account->EMails().Value());
  EXPECT_FALSE(Message("Settings_SubscriptionSuccessTitle"));
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
