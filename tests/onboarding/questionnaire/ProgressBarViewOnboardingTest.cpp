// The loading screen's progress view runs the questionnaire view of the onboarding's style.
#include <gtest/gtest.h>

#include "onboarding/questionnaire/OnBoardingViewController.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ProgressBarView.h"
#include "tests/onboarding/questionnaire/QuestionnaireTest.h"

namespace Velmoor::Onboarding::Testing {
namespace {

class ProgressBarViewOnboardingTest : public QuestionnaireTest {
 protected:
  void TearDown() override {
    if (controller_) controller_->CommandClose();
    QuestionnaireTest::TearDown();
  }
  void OpenProgressView() {
    App::AppContext::UI()->BeginCreateForm<App::ProgressBarViewInformer>(
        [this](const Platform::Ref<App::ProgressBarViewInformer>& informer) {
          controller_ = App::ControllerFactory::Create<App::ProgressBarViewController>(informer);
          controller_->Initialize();
          controller_->Init(true);
        },
        App::FormShowParams{App::FormShowMode::Usual},
        std::string(App::ProgressBarViewInformer::DefaultPath));
    ASSERT_TRUE(controller_);
  }

  std::shared_ptr<App::ProgressBarViewController> controller_;
};

TEST_F(ProgressBarViewOnboardingTest, TheStandardStyleRunsTheStandardViewWithTheFlowsPages) {
  flow_->pages = {"Welcome", "Age"};
  OpenProgressView();
  const auto view =
      std::dynamic_pointer_cast<OnBoardingViewController>(controller_->OnBoardingViewController());
  ASSERT_TRUE(view);
  ASSERT_EQ(view->SelectedPages().size(), 2u);
  EXPECT_EQ(view->SelectedPages()[1]->PType(), "Age");
  EXPECT_FALSE(controller_->Informer()->ProgressBarVisible()) << "the view covers the bar";
  EXPECT_TRUE(controller_->Informer()->AdditionalCanvasVisible()) << "the welcome page keeps it";
  StepSeconds(0.35f);
  view->HandleContinue();
  EXPECT_FALSE(controller_->Informer()->AdditionalCanvasVisible()) << "gone past the welcome";
  EXPECT_FALSE(controller_->OnBoardingFinished());
}

TEST_F(ProgressBarViewOnboardingTest, ALocalizedWelcomeSoundIsTheClipOfTheGameLanguage) {
  flow_->pages = {"Welcome"};
  flow_->welcomeSound = "Localized";
  OpenProgressView();
  EXPECT_EQ(CountLog("welcome sound Welcome_English.wav"), 1);
}

TEST_F(ProgressBarViewOnboardingTest, AStyleWithoutAViewCountsAsFinished) {
  flow_->style = App::OnBoardingStyle::Tidemark;
  OpenProgressView();
  EXPECT_FALSE(controller_->IsOnBoardingPresent());
  EXPECT_TRUE(controller_->OnBoardingFinished());
  EXPECT_TRUE(flow_->reports.empty()) << "nothing stored: the next start decides again";
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
