#pragma once
// The questionnaire tests' fixture: the app shell's (the content, the entry's permanent services)
// with a recording onboarding flow, whose decision the test sets and which records what the views
// report, and the onboarding module's view factory.

#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "onboarding/questionnaire/OnBoardingViewFactory.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/loading/IOnboardingFlow.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Onboarding::Testing {

class RecordingFlow final : public Quarn::Service::ServiceBase, public App::IOnboardingFlow {
 public:
  App::OnBoardingStatus Status() const override { return App::OnBoardingStatus::Show; }
  bool UsePortrait() const override { return false; }
  App::OnBoardingStyle Style() const override { return style; }
  std::vector<std::string> PagesOrSettings() const override { return pages; }
  bool PlayWelcomeSound() const override { return !welcomeSound.empty(); }
  std::string WelcomeSoundName() const override { return welcomeSound; }
  std::shared_ptr<App::IOnBoardingViewController> CurrentOverrideController() override {
    return nullptr;
  }
  void ReportCompleted() override { reports.push_back("completed"); }
  void ReportClosed() override { reports.push_back("closed"); }

  App::OnBoardingStyle style = App::OnBoardingStyle::Standard;
  std::vector<std::string> pages;
  std::string welcomeSound;
  std::vector<std::string> reports;
};

class QuestionnaireTest : public App::Testing::ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    flow_ = std::make_shared<RecordingFlow>();
    App::PermanentServicesCreator::ModuleServices = [flow = flow_] {
      App::PermanentServicesCreator::Add<App::IOnboardingFlow>(flow);
      App::PermanentServicesCreator::Add<App::IOnBoardingViewFactory>(
          std::make_shared<OnBoardingViewFactory>());
    };
    LoadEntry();
  }
  void TearDown() override {
    App::PermanentServicesCreator::ModuleServices = {};
    ShellAppTest::TearDown();
  }

  std::shared_ptr<RecordingFlow> flow_;
};

}  // namespace Velmoor::Onboarding::Testing
