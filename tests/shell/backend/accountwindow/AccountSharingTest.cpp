// Sharing, support and e-mail sharing: the share menu's order over the device's share targets,
// the support page (the default one, and only allowed addresses), and the e-mail's cleaning and
// validity rules.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/SendIntents.h"
#include "platform/engine/Application.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/accountwindow/AccountSharingWidgets.h"
#include "shell/backend/accountwindow/AccountWindowLinks.h"
#include "shell/backend/accountwindow/EmailSharingUtil.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using nlohmann::json;
using Platform::Device::LocalSendIntents;

class AccountSharingTest : public AccountWindowTest {
 protected:
  void SetUp() override {
    AccountWindowTest::SetUp();
    intents = std::make_shared<LocalSendIntents>();
    Platform::Device::SetSendIntents(intents);
    App::ExternalLinks::Opener = [this](const std::string& url) { opened.push_back(url); };
  }
  void TearDown() override {
    App::ExternalLinks::Opener = nullptr;
    Platform::Device::SetSendIntents(nullptr);
    AccountWindowTest::TearDown();
  }
  void Targets(const json& targets) {
    const auto path = Platform::Application::PersistentDataPath() / LocalSendIntents::SettingsFile;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << json{{"targets", targets}}.dump();
  }
  // The open messages with this title.
  int OpenMessages(const std::string& titleTid) {
    int count = 0;
    for (const auto& informer : Platform::Object::FindObjectsOfType<App::ConfirmWindowInformer>())
      if (const auto window = informer->Controller();
          window && !window->IsClosed() && window->ConfirmCaptionTid == titleTid)
        ++count;
    return count;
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
  for (const json& targets :
       {json::array({{{"name", "com.notes.Share"}, {"package", "com.notes"}}}), json::array()}) {
    Targets(targets);
    Account::ShareMenu::Show("link");
    EXPECT_TRUE(intents->Choosers().empty());
  }
  EXPECT_EQ(CountLog("ShowSharingMenuAndroid Could not find any app for sharing."), 2);
}

TEST_F(AccountSharingTest, SupportOpensTheServersPageOrTheHelpDeskAndOnlyAllowedAddresses) {
  Account::AccountSupportWidgetPresenter::OpenSupport();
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
  EXPECT_EQ(Account::EmailSharingUtil::Clean(" pa\xE2\x80\x8Brent@example.com \xE2\x80\x8B"),
            "parent@example.com");
  bool completed = false;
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

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
