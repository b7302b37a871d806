#pragma once
// The questionnaire tests' fixture: the app shell's (the content, the entry's permanent services)
// with a recording onboarding flow, whose decision the test sets and which records what the views
// report, and the onboarding module's view factory; an analytics hub with a recording logger that
// a test starts when it wants analytics running.

#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "onboarding/questionnaire/OnBoardingViewFactory.h"
#include "platform/engine/GameObject.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/loading/IOnboardingFlow.h"
#include "tests/shell/analytics/AnalyticsFixture.h"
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
    App::PermanentServicesCreator::ModuleServices = [this] {
      App::PermanentServicesCreator::Add<App::IOnboardingFlow>(flow_);
      App::PermanentServicesCreator::Add<App::IOnBoardingViewFactory>(
          std::make_shared<OnBoardingViewFactory>());
      AddModuleServices();
    };
    LoadEntry();
  }
  void TearDown() override {
    App::PermanentServicesCreator::ModuleServices = {};
    ShellAppTest::TearDown();
  }

  // More services where the app adds its module services.
  virtual void AddModuleServices() {}

  // Starts a hub whose logger records every event.
  void StartAnalytics() {
    using Brisola::Analytics::AnalyticService;
    hub = Platform::GameObject::Create("hub")->AddComponent<AnalyticService>();
    logger =
        Platform::ScriptableObject::CreateInstance<Brisola::Analytics::Testing::RecordingLogger>();
    hub->SetLists(
        {Platform::ScriptableObject::CreateInstance<Brisola::Analytics::StandardAnalyticTracker>()},
        {logger});
    hub->Start();
  }
  // The recorded events of that name, in order (none before StartAnalytics).
  std::vector<Brisola::Analytics::Testing::LoggedCall> Events(const std::string& name) const {
    std::vector<Brisola::Analytics::Testing::LoggedCall> found;
    if (logger)
      for (const auto& call : logger->Events())
        if (call.name == name) found.push_back(call);
    return found;
  }

  Platform::Ref<Brisola::Analytics::AnalyticService> hub;
  Platform::Ref<Brisola::Analytics::Testing::RecordingLogger> logger;
  std::shared_ptr<RecordingFlow> flow_;
};

}  // namespace Velmoor::Onboarding::Testing
