// The application list's row: this app's own row offers only an available update, another app's
// row launches it when installed and otherwise opens its store page, and each action shows its
// own embedded picture.
#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/device/PackageManager.h"
#include "shell/analytics/news/INewsSettingsProvider.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/backend/accountwindow/AccountApplicationListItemController.h"
#include "tests/shell/backend/accountwindow/AccountWindowTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::AccountApplicationListItemController;
using Account::AccountApplicationListItemHierarchy;
using Account::AccountViewApplicationData;
using Account::ActionType;

// Builds list rows from application data, clicks their button and checks where the click went. The
// fixture replaces two process-wide hooks, the package manager and the link opener, with
// recorders, and puts them back in TearDown. Row makes a view from the template, hands it to a
// controller with a fixed update state and shows it. The tests then compare the row's action, its
// pictures and the recorded launches and addresses.
class UpdateState final : public News::INewsSettingsProvider {
 public:
  explicit UpdateState(bool available) : available_(available) {}
  bool IsUpdateAvailable() override { return available_; }
  Base::TimeSpan TimeToNextUpdate() override { return Base::TimeSpan::FromDays(1); }
  std::int32_t MaxDayTillUpdateShown() override { return 1; }
  // Empty, so the address that the update case expects to be opened can come only from the row's
  // own store URL.
  std::string UpdateUrl() override { return {}; }

 private:
  bool available_;
};

class AccountApplicationListItemTest : public AccountWindowTest {
 protected:
  void SetUp() override {
    AccountWindowTest::SetUp();
    packages = std::make_shared<Platform::Device::RecordingPackageManager>();
    // The call returns the manager that was in place, which TearDown needs in order to restore it
    // for later tests.
    previous = Platform::Device::SetPackageManager(packages);
    // The lambda holds the fixture's address, so it must be removed before the fixture is
    // destroyed. A later click would otherwise write into a dead object.
    App::ExternalLinks::Opener = [this](const std::string& url) { opened.push_back(url); };
  }
  void TearDown() override {
    App::ExternalLinks::Opener = nullptr;
    Platform::Device::SetPackageManager(previous);
    // Reset here and not at the end of the test that sets it, so a failed test cannot leave the
    // flag on for the next one.
    Account::AccountWindowDebugFlags::AccountDebugMode = false;
    AccountWindowTest::TearDown();
  }
  std::unique_ptr<AccountApplicationListItemController> Row(const AccountViewApplicationData& data,
                                                            bool updateAvailable) {
    const auto row = Platform::Resources::Load<Platform::GameObject>(
        AccountApplicationListItemController::TemplatePath);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to return
    // a controller.
    EXPECT_TRUE(row);
    // Each call replaces the view member, so checks through it concern the latest row only. The
    // caller owns the returned controller and must keep it while it uses the row.
    view = Platform::Object::Instantiate(row)->GetComponent<AccountApplicationListItemHierarchy>();
    auto controller = std::make_unique<AccountApplicationListItemController>(
        view, data, std::make_shared<UpdateState>(updateAvailable));
    controller->Show();
    return controller;
  }
  Platform::Ref<Platform::Sprite> Picture(const std::string& name) const {
    // Searches the pictures embedded in the current view, so Row must have run first. An unknown
    // name gives null.
    for (const auto& image : view->EmbeddedImages)
      if (image.Name == name) return image.Image;
    return nullptr;
  }
  static AccountViewApplicationData App(const std::string& id, bool thisOne = false) {
    AccountViewApplicationData data;
    data.Id = id;
    data.IsThisApplication = thisOne;
    // The bundle id and the store address are both derived from the id: "stories" becomes
    // com.maker.stories, the name under which a test marks it installed.
    data.BundleId = "com.maker." + id;
    data.Icon = "embedded://funvale";
    data.Title = "Apps_" + id + "_Title";
    data.Message = "Apps_" + id + "_Message";
    data.StoreUrl = "https://play.google.com/store/apps/details?id=com.maker." + id;
    return data;
  }

  std::shared_ptr<Platform::Device::RecordingPackageManager> packages;
  std::shared_ptr<Platform::Device::IPackageManager> previous;
  Platform::Ref<AccountApplicationListItemHierarchy> view;
  std::vector<std::string> opened;
};

TEST_F(AccountApplicationListItemTest, TheActionFollowsWhoseAppItIsAndItsState) {
  // The entry's content is left empty; its presence under the bundle id is what makes the row
  // offer a launch.
  packages->Installed["com.maker.stories"] = {};
  struct Case {
    const char* name;
    AccountViewApplicationData data;
    bool update;
    ActionType action;
    const char* picture;  // none: the action is hidden
  };
  // The first two cases show that either the flag or the id alone marks this app's own row. The
  // installed app is given an available update on purpose: it still launches, since the update
  // state matters only for this app's row.
  const std::vector<Case> cases = {
      {"this app, flagged, no update", App("other-id", true), false, ActionType::None, nullptr},
      {"this app by its id, no update", App("funvale-family"), false, ActionType::None, nullptr},
      {"this app with an update", App("funvale-family"), true, ActionType::Update, "update"},
      {"an installed app", App("stories"), true, ActionType::Launch, "launch"},
      {"an app not installed", App("puzzles"), false, ActionType::OpenStore, "openstore"},
  };
  for (const Case& c : cases) {
    // Both recorders are emptied so that each case sees only its own click.
    opened.clear();
    packages->Started.clear();
    const auto row = Row(c.data, c.update);
    EXPECT_EQ(row->Action(), c.action) << c.name;
    EXPECT_TRUE(view->GameObject()->ActiveSelf()) << c.name;
    EXPECT_EQ(view->Icon->Sprite(), Picture("funvale")) << c.name;
    EXPECT_EQ(view->Title->Key(), c.data.Title) << c.name;
    EXPECT_EQ(view->Message->Key(), c.data.Message) << c.name;
    EXPECT_EQ(view->ActionImage->GameObject()->ActiveSelf(), c.picture != nullptr) << c.name;
    if (c.picture) {
      EXPECT_EQ(view->ActionImage->Sprite(), Picture(c.picture)) << c.name;
    }

    // Clicked even when the action is hidden, to show that the button then opens and starts
    // nothing.
    view->Button->OnClick().Invoke();
    // An update and a missing app both lead to the store page; they differ only in action and
    // picture.
    const bool toStore = c.action == ActionType::Update || c.action == ActionType::OpenStore;
    EXPECT_EQ(opened,
              toStore ? std::vector<std::string>{c.data.StoreUrl} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(packages->Started, c.action == ActionType::Launch
                                     ? std::vector<std::string>{c.data.BundleId}
                                     : std::vector<std::string>{})
        << c.name;
    row->Dispose();
  }
  EXPECT_TRUE(ExpectLog("Try launch application"));
}

TEST_F(AccountApplicationListItemTest, AStorePageOffTheAllowListStaysClosed) {
  auto data = App("puzzles");
  // Only the address changes. The app is not installed, so the row would open this page, and the
  // refusal comes before the opener is called.
  data.StoreUrl = "https://evil.example/puzzles";
  const auto row = Row(data, false);
  view->Button->OnClick().Invoke();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(ExpectLog("[AccountWindow] refused to open 'https://evil.example/puzzles'",
                        Platform::LogType::Error));
}

TEST_F(AccountApplicationListItemTest, TheDebugModeDrawsAnotherAppsActionAtRandom) {
  Account::AccountWindowDebugFlags::AccountDebugMode = true;
  std::set<ActionType> seen;
  // If both actions are equally likely, 40 draws miss one of them with a chance of 2 in 2^40.
  // Nothing is installed here, so a launch can come only from the debug draw.
  for (int draw = 0; draw < 40; ++draw) {
    const auto row = Row(App("puzzles"), false);
    seen.insert(row->Action());
    row->Dispose();
  }
  EXPECT_EQ(seen, (std::set<ActionType>{ActionType::OpenStore, ActionType::Launch}));
  // This app's own row keeps its rule.
  EXPECT_EQ(Row(App("funvale-family"), false)->Action(), ActionType::None);
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
