// The onboarding decision in whole start-ups against the development backend: the backend
// client's user load decides it, by the server settings' "Onboarding" and "OnboardingOverride"
// options.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "onboarding/questionnaire/OnBoardingService.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "tests/shell/app/startup/AppStartupTest.h"

namespace Velmoor::App::Testing {
namespace {

using Onboarding::OnBoardingService;

// Adds the questionnaire service to each start-up and reads its decision both from the service and
// from the stored preferences.
class OnboardingStartupTest : public AppStartupTest {
 protected:
  void SetUp() override {
    AppStartupTest::SetUp();
    // The hook stays set for the whole test, so Restart builds a new service too. What the second
    // start knows of the first comes from stored data, not from the old object.
    PermanentServicesCreator::ModuleServices = [] {
      OnBoardingService::PageIds pages;
      for (const auto& [id, name] : PermanentServicesCreator::OnboardingPages())
        pages.emplace(id, name);
      PermanentServicesCreator::Add(std::make_shared<OnBoardingService>(std::move(pages)));
    };
  }
  void TearDown() override {
    // The hook is static, so start-ups in other tests would otherwise get the questionnaire
    // service as well.
    PermanentServicesCreator::ModuleServices = {};
    AppStartupTest::TearDown();
  }
  // The development backend with these server settings.
  void Serve(const std::filesystem::path& settings) {
    server.AttachBackend(PrefsFile().parent_path() / "devserver", settings, PackedBundles());
  }
  // Null until the start-up has registered the service, so waits that begin right after Launch
  // test the pointer first. Fetch it again after a restart.
  static std::shared_ptr<OnBoardingService> Service() {
    return Quarn::Service::IService::GetOrNull<OnBoardingService>();
  }
  // The number a new run reads (Installation, 0, when nothing was written).
  static std::string StoredType() {
    // Read from the preferences rather than from the service, since this is what decides the next
    // start.
    return Platform::PlayerPrefs::GetString("OnBoardingType", "0");
  }
};

// The default is the tutorial style: no questionnaire, and the install counts as having had its
// onboarding, so it is not asked again.
TEST_F(OnboardingStartupTest, TheDevelopmentBackendsDefaultPassesToTheMenu) {
  Online();
  Launch();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  EXPECT_EQ(Service()->Status(), OnBoardingStatus::Pass);
  EXPECT_EQ(Service()->Style(), OnBoardingStyle::Tutorial);
  EXPECT_TRUE(ExpectLog("OnBoardingStatus Wait -> Pass"));
  EXPECT_EQ(StoredType(), "1") << "NoOnBoarding";

  // The first start's lines must go, or the count of A/B lines below would include them.
  ClearLog();
  Restart();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }));
  EXPECT_EQ(Service()->Status(), OnBoardingStatus::Pass);
  EXPECT_EQ(CountLog("onboardingabtest"), 0) << "decided: the A/B step does not run again";
  EXPECT_EQ(StoredType(), "1");
}

TEST_F(OnboardingStartupTest, TheOnboardingSettingsShowTheStandardQuestionnaire) {
  Serve(std::filesystem::path(FUNVALE_CONTENT_DIR).parent_path() / "tests" / "app" /
        "onboarding-settings.json");
  Launch();
  // Waits for the decision and not for the menu, which a shown questionnaire holds back.
  ASSERT_TRUE(
      StepUntil([&] { return Service() && Service()->Status() != OnBoardingStatus::Wait; }));
  EXPECT_EQ(Service()->Status(), OnBoardingStatus::Show);
  EXPECT_EQ(Service()->Style(), OnBoardingStyle::Standard);
  EXPECT_EQ(Service()->PagesOrSettings(), (std::vector<std::string>{"Welcome", "Age", "Ending"}));
  EXPECT_FALSE(Service()->UsePortrait());
  EXPECT_TRUE(ExpectLog("OnBoardingStatus Wait -> Show"));
}

TEST_F(OnboardingStartupTest, TheVideoOverrideEndsInTheMenuAndRepeatsAtTheNextStart) {
  nlohmann::json settings = nlohmann::json::parse(
      std::ifstream(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Server" / "ServerSettings.json"));
  // Taken by reference, so the change lands in the settings that are written out below. Only the
  // first test of the matching set is changed.
  for (auto& set : settings["testSettings"])
    if (set["testSetName"] == "OnboardingOverride") set["tests"][0]["testOptions"] = {"Youtube"};
  const auto file = PrefsFile().parent_path() / "settings.json";
  std::ofstream(file) << settings.dump();
  Serve(file);
  Launch();
  ASSERT_TRUE(
      StepUntil([&] { return Service() && Service()->Status() != OnBoardingStatus::Wait; }));
  EXPECT_EQ(Service()->Style(), OnBoardingStyle::Override);
  // The test does nothing to end the override; it must finish by itself, so the limit is longer
  // than the default.
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 160.0));
  EXPECT_EQ(Service()->Status(), OnBoardingStatus::Pass);
  EXPECT_EQ(StoredType(), "3");

  ClearLog();
  Restart();
  // A new service begins at Wait again, so leaving Wait means that this start has made its own
  // decision.
  ASSERT_TRUE(StepUntil([&] { return Service()->Status() != OnBoardingStatus::Wait; }));
  EXPECT_EQ(Service()->Status(), OnBoardingStatus::Show) << "shown again while it is active";
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 160.0));
  // The stored type is the same after the second showing, so the repeat does not depend on it
  // having been reset.
  EXPECT_EQ(StoredType(), "3");
}

}  // namespace
}  // namespace Velmoor::App::Testing
