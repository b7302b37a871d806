// The standard questionnaire view on the content's own templates, through the loading screen's
// contract: the pages it picks, how it moves between them, what it collects and reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/Localizator.h"
#include "onboarding/questionnaire/OnBoardingViewController.h"
#include "onboarding/questionnaire/OnBoardingViewHierarchy.h"
#include "onboarding/questionnaire/OnboardingPageInformerAges.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "tests/onboarding/questionnaire/QuestionnaireTest.h"

namespace Velmoor::Onboarding::Testing {
namespace {

// Drives the controller through its handlers and simulated time, not through real clicks. Reports
// to the service end up in `flow_`, the view's own events in `events_`.
class OnBoardingViewTest : public QuestionnaireTest {
 protected:
  void SetUp() override {
    QuestionnaireTest::SetUp();
    panel_ = CreateObject("Panel", {}, true)->Transform();
  }
  void TearDown() override {
    // The view goes first, while the panel and the services it uses still exist. The check covers
    // a test that opened no view.
    if (view_) view_->Dispose();
    QuestionnaireTest::TearDown();
  }

  // Builds a view, listens to it and shows it, in that order. The listeners must be in place
  // before Show, because a first page that is no welcome page fires its event while the view is
  // being shown.
  std::shared_ptr<OnBoardingViewController> Open(std::vector<std::string> pages) {
    App::OnBoardingViewInitArgs args;
    args.OnBoardingConfig =
        Platform::Resources::Load<App::OnBoardingConfig>("Configs/OnBoardingConfig");
    args.OnBoardingViewPanel = panel_;
    args.PageIdsOrSettings = std::move(pages);
    view_ = std::make_shared<OnBoardingViewController>();
    view_->Init(args);
    subscriptions_.push_back(view_->OnHideAdditionalCanvas().Subscribe([this] {
      // The page index is noted at the moment of the event. Leaving Welcome for Age records "@0",
      // which shows that the event comes before the index moves on.
      events_.push_back("hide canvas @" + std::to_string(view_->CurrentPageIndex()));
    }));
    subscriptions_.push_back(view_->LastPageShown().Subscribe(
        [this](float seconds) { events_.push_back("last shown " + std::to_string(seconds)); }));
    subscriptions_.push_back(
        view_->LastPageHidden().Subscribe([this] { events_.push_back("last hidden"); }));
    view_->Show();
    return view_;
  }
  // Opens with a welcome sound; the volumes the view asked for.
  std::vector<float> OpenWithWelcomeSound(const std::string& name) {
    App::OnBoardingViewInitArgs args;
    args.OnBoardingConfig =
        Platform::Resources::Load<App::OnBoardingConfig>("Configs/OnBoardingConfig");
    args.OnBoardingViewPanel = panel_;
    args.NeedPlayWelcomeSound = true;
    args.WelcomeSoundName = name;
    // Shared with the callback, which the view keeps after this method has returned; a reference
    // to a local vector would dangle.
    auto volumes = std::make_shared<std::vector<float>>();
    args.SetBackgroundSoundVolume = [volumes](float volume) { volumes->push_back(volume); };
    view_ = std::make_shared<OnBoardingViewController>();
    view_->Init(args);
    view_->Show();
    // Long enough for the shipped clip to end, so the returned list covers both the lowering and
    // the return of the volume.
    StepSeconds(1.5f);
    return *volumes;
  }
  std::vector<std::string> PageNames() const {
    std::vector<std::string> names;
    for (const auto& page : view_->SelectedPages()) names.push_back(page->PType());
    return names;
  }
  std::string CounterText() const {
    auto counter = view_->Hierarchy()->PageCounter.As<OnBoardingPageCounter>();
    return counter->OnBoardingPagesCounterText->Text();
  }
  // Past the 0.3 s fade of the page shown last.
  void AfterFade() { StepSeconds(0.35f); }

  Platform::Ref<Platform::Transform> panel_;
  std::shared_ptr<OnBoardingViewController> view_;
  std::vector<std::string> events_;
  std::vector<Base::Subscription> subscriptions_;
};

TEST_F(OnBoardingViewTest, AnEmptyPageListShowsEveryTemplatePageInTemplateOrder) {
  Open({});
  EXPECT_EQ(PageNames(),
            (std::vector<std::string>{"Welcome", "Age", "Email", "EmailV2Required", "Skill", "Push",
                                      "Ending", "CreatingLearningPlanPage"}));
  EXPECT_EQ(view_->CurrentPageIndex(), 0);
  // The current page is counted from 1 and coloured, followed by the number of selected pages,
  // here the template's eight.
  EXPECT_EQ(CounterText(), "<color=#ffffff>1</color>/8");
  EXPECT_FALSE(view_->Hierarchy()->BackButton->GameObject()->ActiveSelf()) << "no back on page 0";
}

TEST_F(OnBoardingViewTest, PageNamesPickPagesInListOrderSkippingUnknownAndRepeatingTwice) {
  Open({"Age", "Nope", "Welcome", "Age"});
  // "Nope" matches no page and is dropped without leaving a gap; the second "Age" becomes a page
  // of its own.
  EXPECT_EQ(PageNames(), (std::vector<std::string>{"Age", "Welcome", "Age"}));
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.front(), "hide canvas @0") << "a first page that is no welcome page";
}

TEST_F(OnBoardingViewTest, WelcomeAgeEndingRunsToCompletionWithTheAnswers) {
  Open({"Welcome", "Age", "Ending"});
  EXPECT_TRUE(events_.empty()) << "the welcome page keeps the logo";
  // A press during the fade is ignored, so without this wait the first continue would do nothing.
  AfterFade();
  view_->HandleContinue();
  EXPECT_EQ(events_, (std::vector<std::string>{"hide canvas @0"}));
  EXPECT_EQ(view_->CurrentPageIndex(), 1);
  EXPECT_TRUE(view_->Hierarchy()->BackButton->GameObject()->ActiveSelf());
  EXPECT_FALSE(view_->Hierarchy()->ContinueButton->Interactable()) << "the age is required";

  AfterFade();
  auto age = view_->CurrentPage().As<OnboardingPageInformerAges>();
  // This selection is the required answer: it unlocks the continue button and is the 4 found under
  // "ChildAge" at the end.
  age->On4PlusSelected(true);
  EXPECT_TRUE(view_->Hierarchy()->ContinueButton->Interactable());
  view_->HandleContinue();
  ASSERT_EQ(view_->CurrentPageIndex(), 2);
  EXPECT_EQ(events_.back(), "last shown 3.000000");
  EXPECT_FALSE(view_->Hierarchy()->BackButton->GameObject()->ActiveSelf())
      << "no back on a closing page";
  EXPECT_FALSE(view_->IsCompleted());

  // The Nothing-mode ending moves on by itself once its three checks are in (3 s).
  StepSeconds(2.5f);
  EXPECT_TRUE(flow_->reports.empty());
  StepSeconds(1.0f);
  EXPECT_EQ(flow_->reports, (std::vector<std::string>{"completed"}));
  EXPECT_EQ(events_.back(), "last hidden");
  EXPECT_EQ(view_->CollectedData().at("ChildAge").Cast<int>(), 4);
}

TEST_F(OnBoardingViewTest, AMoveDuringAFadeIsIgnoredAndBackReturnsToTheFirstPage) {
  Open({"Welcome", "Age"});
  // Pressed with no wait after Open, so it falls into the fade of the first page.
  view_->HandleContinue();
  EXPECT_EQ(view_->CurrentPageIndex(), 0) << "page 0 still fades in";
  AfterFade();
  view_->HandleContinue();
  view_->HandleContinue();
  EXPECT_EQ(view_->CurrentPageIndex(), 1) << "the second press within 0.3 s is ignored";
  AfterFade();
  view_->HandleBack();
  EXPECT_EQ(view_->CurrentPageIndex(), 0);
  EXPECT_FALSE(view_->Hierarchy()->BackButton->GameObject()->ActiveSelf());
  EXPECT_TRUE(flow_->reports.empty());
}

TEST_F(OnBoardingViewTest, ARefusedContinueSendsOneFailedContinueEventAndStays) {
  // Has to come before the view is opened and used, so that the stage events of both presses are
  // recorded.
  StartAnalytics();
  Open({"Welcome", "EmailV2Required", "Ending"});
  AfterFade();
  view_->HandleContinue();
  AfterFade();
  // The argument true includes inactive children in the search.
  const auto input = view_->CurrentPage()->GetComponentInChildren<Platform::InputFieldBase>(true);
  ASSERT_TRUE(input);
  input->SetText("abc");
  view_->HandleContinue();
  EXPECT_EQ(view_->CurrentPageIndex(), 1) << "an invalid address keeps the page";
  const auto clicks = Events("OnBoardingStageContinueClicked");
  std::vector<std::string> sent;
  // Each recorded click is reduced to its stage and whether it succeeded, so one comparison checks
  // number, order and result of the presses.
  for (const auto& call : clicks)
    sent.push_back(Brisola::Analytics::ToText(*call.properties->Find("Stage")) + " " +
                   Brisola::Analytics::ToText(*call.properties->Find("Success")));
  EXPECT_EQ(sent, (std::vector<std::string>{"welcome True", "email False"}));
}

TEST_F(OnBoardingViewTest, CloseReportsClosedBeforeClosed) {
  Open({"Welcome", "Age"});
  std::vector<std::string> seen;
  // The reports are copied at the moment Closed fires. Looking at them only afterwards would not
  // show which of the two came first.
  auto closed = view_->Closed().Subscribe([&] { seen = flow_->reports; });
  view_->HandleClose();
  EXPECT_EQ(seen, (std::vector<std::string>{"closed"}));
  // The handler refers to the local `seen`, and the view lives on until TearDown, so the
  // subscription must end with this test body.
  closed.Dispose();
}

TEST_F(OnBoardingViewTest, DisposingOnACompleteLastPageCompletesUnlessTheUserClosed) {
  struct Case {
    bool close;
    std::vector<std::string> reports;
  };
  // A lone Welcome page is also the last one and asks for nothing, so disposing the view counts as
  // completing it. After a close the report stays at "closed" and disposing adds no second one.
  for (const Case& c : {Case{false, {"completed"}}, Case{true, {"closed"}}}) {
    flow_->reports.clear();
    Open({"Welcome"});
    if (c.close) view_->HandleClose();
    view_->Dispose();
    EXPECT_EQ(flow_->reports, c.reports) << (c.close ? "closed first" : "disposed");
  }
}

TEST_F(OnBoardingViewTest, AViewWithNothingToShowNeverHoldsTheLoading) {
  // The only name is unknown, so no page is left. The view is complete at once but reports
  // nothing.
  Open({"Nope"});
  EXPECT_TRUE(view_->SelectedPages().empty());
  EXPECT_TRUE(view_->IsCompleted());
  EXPECT_TRUE(flow_->reports.empty()) << "the stored outcome is left alone";

  App::OnBoardingViewInitArgs args;  // no config
  auto bare = std::make_shared<OnBoardingViewController>();
  bare->Init(args);
  bare->Show();
  EXPECT_TRUE(bare->IsCompleted());
  // Disposed here because TearDown only knows `view_`.
  bare->Dispose();
}

TEST_F(OnBoardingViewTest, TheWelcomeSoundLowersTheMusicWhileItPlays) {
  // The music goes to half volume when the clip starts and back to full when it ends, with no
  // other calls in between.
  EXPECT_EQ(OpenWithWelcomeSound("Welcome_English.wav"), (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(CountLog("OnBoardSound not loaded"), 0);
}

TEST_F(OnBoardingViewTest, AMissingWelcomeClipIsLoggedAndLeavesTheMusicAlone) {
  // No clip has this name, so the volume callback must not be called even once: music that was
  // lowered would have no clip end to restore it.
  EXPECT_TRUE(OpenWithWelcomeSound("Hello").empty());
  EXPECT_EQ(CountLog("OnBoardSound not loaded", Platform::LogType::Error), 1);
}

TEST_F(OnBoardingViewTest, TheBarShowsTheLoadingTextABlankAndTheRoundedPercent) {
  Open({"Welcome"});
  // 0.456 is 45.6 percent and must show as 46; cutting off the decimals would give 45.
  view_->SetProgress(0.456f);
  const auto text = view_->ViewObject()->Transform()->Find("ProgressBar/Text");
  ASSERT_TRUE(text);
  // The word is taken from the localisation, so the check does not depend on the language in use.
  EXPECT_EQ(text->GameObject()->GetComponent<Platform::RichTextUI>()->Text(),
            Quarn::Engine::Localization::Localizator::GetString("Loading") + " 46%");
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
