// The loading screen's progress view runs the questionnaire view of the onboarding's style.
#include <gtest/gtest.h>

#include "onboarding/questionnaire/OnBoardingViewController.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewController.h"
#include "onboarding/questionnaire/TidemarkOnBoardingViewController.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ProgressBarView.h"
#include "shell/content/FunvaleConfig.h"
#include "tests/onboarding/questionnaire/QuestionnaireTest.h"

namespace Velmoor::Onboarding::Testing {
namespace {

// Opens the loading screen's form through the real UI controller and looks at which questionnaire
// view it created. The flow's style and pages must be set before the form is opened.
class ProgressBarViewOnboardingTest : public QuestionnaireTest {
 protected:
  void TearDown() override {
    // Closes the form while the services still exist. The pointer is empty if opening failed or
    // the test has already closed and released it.
    if (controller_) controller_->CommandClose();
    QuestionnaireTest::TearDown();
  }
  void OpenProgressView() {
    App::AppContext::UI()->BeginCreateForm<App::ProgressBarViewInformer>(
        [this](const Platform::Ref<App::ProgressBarViewInformer>& informer) {
          controller_ = App::ControllerFactory::Create<App::ProgressBarViewController>(informer);
          // Initialize comes before Init, which starts the screen's work; the questionnaire view
          // is expected to exist once both have run.
          controller_->Initialize();
          controller_->Init(true);
        },
        App::FormShowParams{App::FormShowMode::Usual},
        std::string(App::ProgressBarViewInformer::DefaultPath));
    // The controller is set inside the callback, so this check also demands that the form is
    // created before BeginCreateForm returns. A failure ends only this helper, not the test that
    // called it.
    ASSERT_TRUE(controller_);
  }

  std::shared_ptr<App::ProgressBarViewController> controller_;
};

TEST_F(ProgressBarViewOnboardingTest, TheStandardStyleRunsTheStandardViewWithTheFlowsPages) {
  flow_->pages = {"Welcome", "Age"};
  OpenProgressView();
  // The controller hands out a general view type, so the cast proves that the standard view was
  // chosen and gives access to its pages.
  const auto view =
      std::dynamic_pointer_cast<OnBoardingViewController>(controller_->OnBoardingViewController());
  ASSERT_TRUE(view);
  ASSERT_EQ(view->SelectedPages().size(), 2u);
  EXPECT_EQ(view->SelectedPages()[1]->PType(), "Age");
  EXPECT_FALSE(controller_->Informer()->ProgressBarVisible()) << "the view covers the bar";
  EXPECT_TRUE(controller_->Informer()->AdditionalCanvasVisible()) << "the welcome page keeps it";
  StepSeconds(0.35f);
  // Moving from Welcome to Age hides the additional canvas, but the onboarding goes on because a
  // page is left.
  view->HandleContinue();
  EXPECT_FALSE(controller_->Informer()->AdditionalCanvasVisible()) << "gone past the welcome";
  EXPECT_FALSE(controller_->OnBoardingFinished());
}

TEST_F(ProgressBarViewOnboardingTest, ALocalizedWelcomeSoundIsTheClipOfTheGameLanguage) {
  flow_->pages = {"Welcome"};
  flow_->welcomeSound = "Localized";
  OpenProgressView();
  // "Localized" is not a clip name itself: the language is put into the name, which gives
  // Welcome_English.wav here. The clip is recognised by its log line, which must appear exactly
  // once.
  EXPECT_EQ(CountLog("welcome sound Welcome_English.wav"), 1);
}

TEST_F(ProgressBarViewOnboardingTest, AStyleWithoutAViewCountsAsFinished) {
  flow_->style = App::OnBoardingStyle::Tutorial;
  OpenProgressView();
  // No view is created for this style, so loading must not wait for one.
  EXPECT_FALSE(controller_->IsOnBoardingPresent());
  EXPECT_TRUE(controller_->OnBoardingFinished());
  EXPECT_TRUE(flow_->reports.empty()) << "nothing stored: the next start decides again";
}

TEST_F(ProgressBarViewOnboardingTest,
       ThePortraitStylesRunTheirViewsAndAMissingTemplateEndsLoading) {
  using Reference = App::OnBoardingConfig::ViewReference;
  struct Case {
    App::OnBoardingStyle style;
    // Points to the config field that holds the style's template, so one loop can empty and
    // restore either of the two.
    Reference App::OnBoardingConfig::*view;
    bool missing;
  };
  const auto config = App::FunvaleConfig::Instance()->GetOnBoardingConfig();
  ASSERT_TRUE(config);
  for (const Case& c : {Case{App::OnBoardingStyle::Personalization,
                             &App::OnBoardingConfig::OnboardingViewPersonalizationPortrait, false},
                        Case{App::OnBoardingStyle::Tidemark,
                             &App::OnBoardingConfig::OnboardingViewTidemarkPortrait, false},
                        Case{App::OnBoardingStyle::Personalization,
                             &App::OnBoardingConfig::OnboardingViewPersonalizationPortrait, true},
                        Case{App::OnBoardingStyle::Tidemark,
                             &App::OnBoardingConfig::OnboardingViewTidemarkPortrait, true}}) {
    // The config is the shared instance, so the reference is copied before it is emptied and put
    // back at the end of the round. Otherwise later rounds and tests would find no template.
    const Reference kept = (*config).*c.view;
    if (c.missing) (*config).*c.view = Reference();
    // Style and template are settled before the form opens, because the view is created while it
    // opens.
    flow_->style = c.style;
    OpenProgressView();
    const auto view = controller_->OnBoardingViewController();
    const bool personalization =
        std::dynamic_pointer_cast<PersonalizationOnBoardingViewController>(view) != nullptr;
    const bool tidemark =
        std::dynamic_pointer_cast<TidemarkOnBoardingViewController>(view) != nullptr;
    // The view's type is expected even when its template is missing: the controller object is
    // still created, and only the finished state differs.
    EXPECT_EQ(personalization, c.style == App::OnBoardingStyle::Personalization);
    EXPECT_EQ(tidemark, c.style == App::OnBoardingStyle::Tidemark);
    EXPECT_EQ(controller_->OnBoardingFinished(), c.missing)
        << "a view without its template holds nothing";
    // Each round opens its own form, so the old one is closed and its controller released first. A
    // stale controller would also let the check in OpenProgressView pass when the next form failed
    // to open.
    controller_->CommandClose();
    controller_.reset();
    (*config).*c.view = kept;
  }
  // One error for each of the two rounds without a template; the rounds that have one must log
  // none.
  EXPECT_EQ(CountLog("no onboarding view template", Platform::LogType::Error), 2);
  EXPECT_TRUE(flow_->reports.empty());
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
