// Cross-promotion: apps by region, A/B option and install state; the top bar; launching another
// app through the package manager.
#include <gtest/gtest.h>

#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/device/DeviceLocale.h"
#include "platform/device/PackageManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "shell/analytics/crosspromo/CrossPromoActionManager.h"
#include "shell/analytics/crosspromo/CrossPromoTopBarController.h"
#include "shell/backend/gate/ParentalGateViewController.h"
#include "tests/shell/backend/parents/ParentsTest.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::CrossPromoApp;
using CrossPromo::CrossPromoTopBarController;
using CrossPromo::CrossPromoTopBarHierarchy;
using CrossPromo::ExternalAppOperationResult;
using CrossPromo::ExternalAppsOperations;
using Platform::Device::RecordingPackageManager;

// Drives the cross-promotion service, the top bar and the launching of other apps with a recording
// package manager in place of the device's. The fixture seeds the account with four apps and two
// region entries; the tests then vary the locale, the A/B option or the installed packages and
// read the outcome from app ids, opened addresses, the journal or the log. The short id ties these
// together, since the bundle id, store address and text keys are all built from it. Package
// manager, locale and the top bar's used mark outlive a fixture, so TearDown puts them back.
CrossPromoApp App(const std::string& id) {
  CrossPromoApp app;
  app.AppId = id;
  app.BundleId = "com.maker." + id;
  app.AppURLInPlayMarket = "https://play.invalid/" + id;
  app.TopBarTid = "TopBar_" + id;
  app.TopBarButtonTid = "TopBarButton_" + id;
  return app;
}

class CrossPromoTest : public ParentsTest {
 protected:
  void SetUp() override {
    // The base runs first because the inherited account is dereferenced below.
    ParentsTest::SetUp();
    packages = std::make_shared<RecordingPackageManager>();
    // The setter hands back the manager it replaces, which TearDown needs to restore it.
    previous = Platform::Device::SetPackageManager(packages);
    account->CrossPromoApps().SetValue(std::make_shared<std::vector<CrossPromoApp>>(
        std::vector<CrossPromoApp>{App("A"), App("B"), App("C"), App("onlinelessons")}));
    // The regions are in lower case while the test locales write theirs in upper case, so a lookup
    // that minded case would miss the first entry. The app "onlinelessons" stands in neither
    // entry, so no region brings it up.
    account->crossPromoSettings =
        std::vector<Account::CrossPromoSettings>{{{"de", "at"}, {"A", "B"}}, {{"default"}, {"C"}}};
    // The used mark belongs to the class and not to a controller, so a bar used in an earlier test
    // would otherwise stay hidden here.
    CrossPromoTopBarController::ResetUsed();
  }
  void TearDown() override {
    Platform::Device::SetPackageManager(previous);
    Platform::Device::DeviceLocale::SetLocale("");
    CrossPromoTopBarController::ResetUsed();
    ParentsTest::TearDown();
  }
  // Keeps the order of the apps, so one comparison of the result checks both which apps came and
  // in what sequence.
  static std::vector<std::string> Ids(const std::vector<CrossPromoApp>& apps) {
    std::vector<std::string> ids;
    for (const CrossPromoApp& app : apps) ids.push_back(app.AppId);
    return ids;
  }
  // Only the container is parented to the bar. The controller shows and hides that container,
  // which is why the tests read its active flag and not the bar's.
  Platform::Ref<CrossPromoTopBarHierarchy> MakeBar() {
    auto root = Platform::GameObject::Create("Bar");
    auto bar = root->AddComponent<CrossPromoTopBarHierarchy>();
    bar->CrossPromoContainer = Platform::GameObject::Create("Container");
    bar->CrossPromoContainer->Transform()->SetParent(root->Transform(), false);
    auto text = Platform::GameObject::Create("Text");
    bar->CrossPromoText = text->AddComponent<Quarn::Engine::Localization::LocalizedRichText>();
    auto buttonText = Platform::GameObject::Create("ButtonText");
    bar->CrossPromoButtonText =
        buttonText->AddComponent<Quarn::Engine::Localization::LocalizedRichText>();
    bar->CrossPromoButton = Platform::GameObject::Create("Button")->AddComponent<AdvancedButton>();
    return bar;
  }

  std::shared_ptr<RecordingPackageManager> packages;
  std::shared_ptr<Platform::Device::IPackageManager> previous;
};

TEST_F(CrossPromoTest, AppsComeByRegionIgnoringCaseElseTheDefaultEntry) {
  struct Case {
    const char* locale;
    bool checkInstall;
    std::vector<std::string> ids;
  };
  // With only A installed, the install check cuts the German pair {A, B} down to {B}; without the
  // check, A stays in the list.
  packages->Installed["com.maker.A"] = {};
  // The region decides, not the language: "pt_AT" gets the entry for "at". "fr_FR" has a region
  // that no entry names and "en" has no region at all, and both end at the default entry.
  for (const Case& c :
       {Case{"de_DE", false, {"A", "B"}}, Case{"de_DE", true, {"B"}},
        Case{"pt_AT", false, {"A", "B"}}, Case{"fr_FR", false, {"C"}}, Case{"en", false, {"C"}}}) {
    Platform::Device::DeviceLocale::SetLocale(c.locale);
    EXPECT_EQ(Ids(crossPromo->GetPromoApps(c.checkInstall, nullptr)), c.ids) << c.locale;
  }
  // A list of available ids narrows the region's entry: {A, B} limited to {B} leaves B.
  const std::vector<std::string> available{"B"};
  Platform::Device::DeviceLocale::SetLocale("de_DE");
  EXPECT_EQ(Ids(crossPromo->GetPromoApps(false, &available)), (std::vector<std::string>{"B"}));
  // The "default" entry is remembered once it was found: a fresh service sees none.
  account->crossPromoSettings = std::nullopt;
  CrossPromo::CrossPromoAppsService fresh;
  // Clears the lines logged by the calls above, so the count of 1 below belongs to the fresh
  // service alone.
  ClearLog();
  EXPECT_TRUE(fresh.GetPromoApps(false, nullptr).empty());
  EXPECT_EQ(CountLog("region: DE | apps count: 0"), 1);
}

// The ids stand between braces after the underscore, parted by semicolons. "variantA_{A;B;Z}"
// gives A and B because no app has the id Z, and "v_{B;A}" gives B before A, so the option's order
// wins over the account's. Missing or empty braces give an empty list.
TEST_F(CrossPromoTest, AnAbOptionNamesTheAppsInOrderSkippingUnknownOnes) {
  struct Case {
    const char* option;
    std::vector<std::string> ids;
  };
  for (const Case& c : {Case{"variantA_{A;B;Z}", {"A", "B"}}, Case{"variantA", {}},
                        Case{"v_{B;A}", {"B", "A"}}, Case{"v_{}", {}}})
    EXPECT_EQ(Ids(crossPromo->GetPromoAppsByAbTest(c.option)), c.ids) << c.option;
}

TEST_F(CrossPromoTest, TheTopBarPromotesTheOptionsFirstAppBehindTheGateOncePerRun) {
  account->SetAbTestSelectedOptionBySetName("CrossPromoTopBarTests", "Hide");
  auto bar = MakeBar();
  auto hidden = std::make_shared<CrossPromoTopBarController>();
  hidden->Init(bar, "TopBarOther");
  EXPECT_FALSE(bar->CrossPromoContainer->ActiveSelf());

  // The braces pick app B, while the part before the underscore, "variantB", is what the journal
  // entries below carry.
  account->SetAbTestSelectedOptionBySetName("CrossPromoTopBarTests", "variantB_{B}");
  auto shown = std::make_shared<CrossPromoTopBarController>();
  shown->Init(bar, "TopBarOther");
  EXPECT_TRUE(bar->CrossPromoContainer->ActiveSelf());
  EXPECT_EQ(bar->CrossPromoText->Key(), "TopBar_B");
  EXPECT_EQ(bar->CrossPromoButtonText->Key(), "TopBarButton_B");
  // The list of opened addresses is static and may already hold entries, so the test compares
  // against its length at this point.
  const std::size_t opened = Platform::Application::OpenedUrls().size();
  bar->CrossPromoButton->OnClick().Invoke();
  EXPECT_EQ(Platform::Application::OpenedUrls().size(), opened) << "the gate comes first";
  SolveGate();
  ASSERT_EQ(Platform::Application::OpenedUrls().size(), opened + 1);
  EXPECT_EQ(Platform::Application::OpenedUrls().back(), "https://play.invalid/B");
  EXPECT_FALSE(bar->CrossPromoContainer->ActiveSelf());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "top_bar_clicked TopBarOther B variantB"),
            journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "top_bar_opened TopBarOther B variantB"),
            journal.end());

  // A new controller with the same option still hides the container, so the used mark must be
  // shared between controllers.
  auto later = std::make_shared<CrossPromoTopBarController>();
  later->Init(bar, "TopBarOther");
  EXPECT_FALSE(bar->CrossPromoContainer->ActiveSelf()) << "hidden for the rest of the run";
}

TEST_F(CrossPromoTest, OnlineLessonsNeedsNoGateAndOpensNothing) {
  const CrossPromoApp lessons = App("onlinelessons");
  EXPECT_FALSE(CrossPromo::CrossPromoActionManager::IsParentalGateRequired(lessons));
  EXPECT_TRUE(CrossPromo::CrossPromoActionManager::IsParentalGateRequired(App("A")));
  const std::size_t opened = Platform::Application::OpenedUrls().size();
  // The app does carry a store address from App(), so an unchanged count shows that the address is
  // passed over for this id.
  CrossPromo::CrossPromoActionManager::OpenUrlOrWindow(lessons, "TopBarOther");
  EXPECT_EQ(Platform::Application::OpenedUrls().size(), opened);
}

TEST_F(CrossPromoTest, LaunchingAnswersByInstallStateAndRefusesMalformedPackageIds) {
  packages->Installed["com.maker.installed"] = {};
  // This package and the next are both installed, yet neither starts: the first answers Error, the
  // second NotSupported.
  packages->Installed["com.maker.noentry"] = {"", false, false};
  packages->Installed["com.maker.fails"] = {"", true, true};
  struct Case {
    const char* packageId;
    ExternalAppOperationResult result;
    bool started;
  };
  for (const Case& c :
       {Case{"com.maker.missing", ExternalAppOperationResult::Error, false},
        Case{"com.maker.installed", ExternalAppOperationResult::Ok, true},
        Case{"com.maker.noentry", ExternalAppOperationResult::Error, false},
        Case{"com.maker.fails", ExternalAppOperationResult::NotSupported, false},
        Case{"com.maker.installed;rm -rf", ExternalAppOperationResult::Error, false},
        Case{"../com.maker.installed", ExternalAppOperationResult::Error, false},
        Case{"single", ExternalAppOperationResult::Error, false},
        Case{"", ExternalAppOperationResult::Error, false}}) {
    // Both records are emptied for each case, otherwise a start or query from an earlier case
    // would be counted again.
    packages->Started.clear();
    packages->Queried.clear();
    EXPECT_EQ(ExternalAppsOperations::RunExternalApp({c.packageId, ""}), c.result) << c.packageId;
    EXPECT_EQ(packages->Started.size(), c.started ? 1u : 0u) << c.packageId;
    // A missing app and a malformed id both answer Error. Only the empty query list tells them
    // apart: a malformed id must be turned down before the package manager is asked.
    if (!ExternalAppsOperations::IsValidPackageId(c.packageId)) {
      EXPECT_TRUE(packages->Queried.empty()) << c.packageId;
    }
  }
  // Takes the app id, not the package name: "C" leads through its configured app to "com.maker.C",
  // whose installation flips the answer.
  EXPECT_FALSE(crossPromo->IsAppInstalledByUrlScheme("C"));
  packages->Installed["com.maker.C"] = {};
  EXPECT_TRUE(crossPromo->IsAppInstalledByUrlScheme("C"));
  EXPECT_EQ(crossPromo->GetConfigForApp("C").BundleId, "com.maker.C");
  // An unknown id yields an app with an empty bundle id instead of a failure, so callers have to
  // check for that.
  EXPECT_EQ(crossPromo->GetConfigForApp("Z").BundleId, "");
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing

namespace Velmoor::Rarerar::Testing {
namespace {

// The scheme decides, whatever its case: http, https, market and amzn open, while javascript, file
// and intent do not. A space refuses even an https address.
TEST_F(CrossPromoTest, AStoreAddressFromTheServerOpensOnlyAsAWebOrStoreAddress) {
  struct Case {
    const char* url;
    bool opens;
  };
  for (const Case& c : {Case{"https://play.google.com/store/apps/details?id=a", true},
                        Case{"HTTP://play.google.com/x", true}, Case{"market://details?id=a", true},
                        Case{"amzn://apps/android?p=a", true}, Case{"javascript:alert(1)", false},
                        Case{"file:///etc/passwd", false}, Case{"intent://x#Intent;end", false},
                        Case{"https://play.google.com/a b", false}, Case{"", false}}) {
    // Taken anew for each case because the list keeps growing: after the first address opens, the
    // second case starts from a length one higher.
    const std::size_t before = Platform::Application::OpenedUrls().size();
    CrossPromo::CrossPromoActionManager::OpenStoreUrl(c.url);
    EXPECT_EQ(Platform::Application::OpenedUrls().size(), before + (c.opens ? 1 : 0)) << c.url;
  }
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
