// The Tidemark questionnaire on the content's own template: one question per page, forward only,
// the step bar, the answers it collects and the time page's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"
#include "onboarding/questionnaire/OnboardingPageInformerWithPolicy.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewController.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewHierarchy.h"
#include "onboarding/questionnaire/TidemarkOnBoardingViewController.h"
#include "onboarding/questionnaire/TidemarkOnBoardingViewHierarchy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "shell/app/services/CallParentsReference.h"
#include "tests/onboarding/questionnaire/PortraitQuestionnaireTest.h"

namespace Velmoor::Onboarding::Testing {
namespace {

using TidemarkView = TidemarkOnBoardingViewController;

// Drives the view page by page on the engine's clock. A test calls Open first, because the other
// helpers use view_ without checking it for null.
class TidemarkViewTest : public PortraitQuestionnaireTest {
 protected:
  // Disposes the view before the base teardown, while the fixture it was built on still stands.
  // view_ is null when a test never called Open.
  void TearDown() override {
    if (view_) view_->Dispose();
    PortraitQuestionnaireTest::TearDown();
  }

  std::shared_ptr<TidemarkView> Open(std::vector<std::string> options = {}) {
    // The view is kept for the helpers and for TearDown, which disposes only the latest one, so a
    // test opens one view. Init already makes the first page current; Show comes after it.
    view_ = std::make_shared<TidemarkView>();
    view_->Init(Args(std::move(options)));
    view_->Show();
    return view_;
  }
  std::string PageName() const {
    const auto page = view_->CurrentPage();
    return page ? page->GameObject()->Name() : "<none>";
  }
  // Continue, then past the slide.
  void Continue() {
    // This is the view's own continue, which leaves even the welcome page at once, unlike that
    // page's OnContinuePressed. The 0.4 s lets the slide finish, since a press during it does not
    // turn the page.
    view_->ContinueClicked();
    StepSeconds(0.4f);
  }
  // Continues until the page of that name is current.
  void GoTo(const std::string& name) {
    // Does nothing when the page is already current. The limit of 12 presses turns a misspelt or
    // already passed page into a failure instead of an endless loop. The assertion leaves only
    // this helper, so the calling test runs on after it fails.
    for (int i = 0; i < 12 && PageName() != name; ++i) Continue();
    ASSERT_EQ(PageName(), name);
  }
  template <class T>
  Platform::Ref<T> Current() const {
    // The caller names the type that belongs to the current page, so go to that page first.
    return view_->CurrentPage().As<T>();
  }
  std::string Collected(const std::string& key) const {
    return AnswerText(view_->CollectedData(), key);
  }

  std::shared_ptr<TidemarkView> view_;
};

TEST_F(TidemarkViewTest, TheDailyTimeGivesItsEffectivenessAndFromAnHourOnNoRecommendation) {
  struct Case {
    std::int32_t minutes;
    std::int32_t effectiveness;
    bool notRecommended;
  };
  Open();
  GoTo("Time");
  const auto time = Current<TidemarkOnBoardingTimePage>();
  EXPECT_EQ(time->SelectedMinutes(), 15) << "starts at a quarter of an hour";
  EXPECT_EQ(time->Effectiveness->Value(), 30);
  // The cases sit on both sides of each bend. The expected values fit 15 + minutes up to 15 (1
  // gives 16), twice the minutes up to 30 (29 gives 58), a flat 60 up to 40, then 2 less per
  // minute (59 gives 60 - 38 = 22), and 0 from 60 on.
  for (const Case& c :
       {Case{1, 16, false}, Case{15, 30, false}, Case{16, 32, false}, Case{29, 58, false},
        Case{30, 60, false}, Case{40, 60, false}, Case{41, 58, false}, Case{59, 22, false},
        Case{60, 0, true}, Case{120, 0, true}}) {
    time->SetMinutes(c.minutes);
    EXPECT_EQ(time->Effectiveness->Value(), c.effectiveness) << c.minutes;
    EXPECT_EQ(time->IsNotRecommended->Value(), c.notRecommended) << c.minutes;
  }
  // The loop left the page at its last case, 120 minutes, and that is the answer collected on
  // leaving.
  Continue();
  EXPECT_EQ(Collected("chosen_time"), "120");
}

TEST_F(TidemarkViewTest, TheTimeListStopsAtItsEndsAndNeverShowsZeroOr121) {
  Open();
  GoTo("Time");
  const auto time = Current<TidemarkOnBoardingTimePage>();
  const auto list = time->GetComponentInChildren<InfiniteScrollLayoutGroup>(true);
  ASSERT_TRUE(list);
  const auto item = list->Transform()->GetChild(0).As<Platform::RectTransform>();
  EXPECT_EQ(time->MinuteOf(item), 10) << "the 11 items show 10 to 20";
  // Each call gives the item the minute just below the lowest, so nine calls take it from 10 to 1
  // and the window from 10-20 to 1-11.
  for (int i = 0; i < 9; ++i) time->OnRepositionBefore(item);
  EXPECT_EQ(time->Lowest(), 1);
  EXPECT_EQ(time->MinuteOf(item), 1);
  EXPECT_TRUE(list->DisableRepositioningBefore) << "nothing moves above minute 1";
  // The highest minute is now 11, so 109 calls reach 11 + 109 = 120. A change to the nine calls
  // above or to the item count changes this number too.
  for (int i = 0; i < 109; ++i) time->OnRepositionAfter(item);
  EXPECT_EQ(time->Highest(), 120);
  EXPECT_EQ(time->MinuteOf(item), 120);
  EXPECT_TRUE(list->DisableRepositioningAfter) << "nothing moves below minute 120";
  // Leaving minute 1 has to lift the upper block again, or the list could no longer scroll back.
  EXPECT_FALSE(list->DisableRepositioningBefore);
}

TEST_F(TidemarkViewTest, ARunCollectsEveryAnswerAndCompletesAfterTheLastPage) {
  std::vector<std::string> seen;
  Open();
  // Copies the reports as they stand when the last page is hidden, so the order of the two events
  // can be checked at the end.
  subscriptions.push_back(view_->LastPageHidden().Subscribe([&] { seen = flow_->reports; }));
  ASSERT_EQ(PageName(), "Welcome");
  const auto welcome = Current<TidemarkOnBoardingWelcomePageView>();
  // Pressed on the page, not on the view: the first press only reveals the login and skip choices
  // and the page stays.
  welcome->OnContinuePressed();
  EXPECT_TRUE(welcome->IsLoginShow->Value());
  EXPECT_TRUE(welcome->CanSkip->Value()) << "the first continue offers login and skip";
  EXPECT_EQ(PageName(), "Welcome");
  view_->SkipClicked();
  StepSeconds(0.4f);
  EXPECT_FALSE(welcome->CanSkip->Value()) << "off once the page is hidden";
  EXPECT_EQ(Collected("skip_clicked"), "True");
  EXPECT_EQ(Collected("continue_clicked"), "True");

  Continue();  // the age untouched
  EXPECT_EQ(Collected("ChildAge"), "4");
  // From here each answer is set on its page and checked after leaving that page.
  Current<TidemarkOnboardingNameSelectPage>()->SetSelectedName("Mia");
  Continue();
  EXPECT_EQ(Collected("ChildName"), "Mia");
  // Two areas that are not neighbours show that the answer joins the chosen names in list order
  // with a comma.
  Current<TidemarkOnboardingAreasPage>()->Areas->GetByIndex(1)->IsSelected->SetValue(true);
  Current<TidemarkOnboardingAreasPage>()->Areas->GetByIndex(3)->IsSelected->SetValue(true);
  Continue();
  EXPECT_EQ(Collected("chosen_areas"), "Maths, Logic");
  // Nothing is chosen here, and the answer is an empty text.
  Continue();
  EXPECT_EQ(Collected("chosen_cases"), "");
  Continue();
  ASSERT_EQ(PageName(), "Question");
  view_->YesNoClicked(false);
  StepSeconds(0.4f);
  // The key ends with a space, and the lookup has to match it exactly.
  EXPECT_EQ(Collected("chosen_answer "), "no");
  GoTo("Creating");
  const auto creating = Current<TidemarkOnboardingCreatingProgramPage>();
  // Each item fills halfway (1 s), asks, and fills up after the answer (1 s).
  StepSeconds(1.1f);
  // Items come one at a time, so the count is item + 1 at each question. After an answer the wait
  // is 1 s to fill up plus 1 s for the next item's first half; the last item has no successor and
  // needs only the first second. The extra 0.1 s absorbs frame rounding.
  for (int item = 0; item < 3; ++item) {
    ASSERT_TRUE(creating->IsQuestionShowed->Value()) << "every item asks, item " << item;
    ASSERT_EQ(creating->CreatingItems->Count(), item + 1);
    // Only the second item is answered with false, so an answer stored under the wrong question
    // would show.
    creating->OnAnswered(item != 1);
    StepSeconds(item < 2 ? 2.1f : 1.1f);
  }
  EXPECT_FALSE(view_->IsCompleted()) << "a further half speed after the last item";
  StepSeconds(1.1f);
  EXPECT_TRUE(view_->IsCompleted());
  EXPECT_EQ(seen, std::vector<std::string>{}) << "LastPageHidden comes before the report";
  EXPECT_EQ(flow_->reports, (std::vector<std::string>{"completed"}));
  EXPECT_EQ(Collected("answer_doesYourChildCountToTen?"), "false");
  EXPECT_EQ(Collected("answer_doesYourChildSingAlong?"), "true");
}

TEST_F(TidemarkViewTest, TwoYesNoTapsWithinTheDelayCountOnceAndOffAQuestionPageTheyAreDropped) {
  Open();
  GoTo("Age");
  view_->YesNoClicked(true);
  StepSeconds(0.4f);
  EXPECT_EQ(PageName(), "Age") << "not a question page: dropped";
  GoTo("Question");
  // The second tap comes 0.1 s after the first with the opposite answer, so the collected text
  // tells which one counted.
  view_->YesNoClicked(true);
  StepSeconds(0.1f);
  view_->YesNoClicked(false);
  StepSeconds(0.3f);
  EXPECT_EQ(PageName(), "Time");
  EXPECT_EQ(Collected("chosen_answer "), "yes") << "the first tap counts";
  // Another full slide time passes, long enough for a queued tap to have turned the page.
  StepSeconds(0.4f);
  EXPECT_EQ(PageName(), "Time") << "the second tap was not kept for later";
}

TEST_F(TidemarkViewTest, TheStepBarFillsWithinASegmentAndJumpsToTheNextOne) {
  Open();
  // A page's progress is a whole number for the segment and a fraction for its fill: 0.8 fills the
  // first segment to 0.8, while 1.3 fills the first completely and the second to 0.3.
  const auto& steps = *view_->Steps();
  const auto bar = view_->Hierarchy()->ProgressBarTransform;
  EXPECT_FALSE(bar->GameObject()->ActiveSelf()) << "hidden on the welcome page";
  Continue();  // Age 0.4: a new segment
  EXPECT_TRUE(bar->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(steps.ProgressStepAboutYou->Value(), 0.4f);
  Continue();  // Name 0.8: the same segment, tweened
  EXPECT_NEAR(steps.ProgressStepAboutYou->Value(), 0.8f, 1e-4f);
  // Both are read before the next press, because the bar's later position is compared with where
  // it stood on the Name page.
  const float barX = bar->LocalPosition().x;
  const float halfPage = view_->CurrentPage()->RectWidth() * 0.5f;
  // Pressed without stepping the clock, so the checks below see the values set at once, before any
  // tween or slide has run.
  view_->ContinueClicked();  // Areas 1.3: the next segment at once
  EXPECT_FLOAT_EQ(steps.ProgressStepAboutYou->Value(), 1.0f);
  EXPECT_NEAR(steps.ProgressStepGoals->Value(), 0.3f, 1e-4f);
  EXPECT_FALSE(steps.IsContinueAllowed->Value()) << "the page still slides in";
  view_->ContinueClicked();
  StepSeconds(0.4f);
  EXPECT_EQ(PageName(), "Areas") << "the press during the slide waits";
  EXPECT_TRUE(steps.IsContinueAllowed->Value());
  EXPECT_NEAR(bar->LocalPosition().x, barX - halfPage, 0.5f);
  // One press leads to Cases and not beyond it, which also shows that the press made during the
  // slide was not kept.
  Continue();  // Cases 1.6
  EXPECT_NEAR(steps.ProgressStepGoals->Value(), 0.6f, 1e-4f);
  EXPECT_FLOAT_EQ(steps.ProgressStepPreferences->Value(), 0.0f);
}

TEST_F(TidemarkViewTest, OptionsReachThePages) {
  // Each option is read by a different page: the first by the welcome page, the second by the name
  // page, where it turns on the lock warning.
  Open({"ExplicitLogin", "Nickname"});
  EXPECT_TRUE(Current<TidemarkOnBoardingWelcomePageView>()->IsExplicitLoginVariant->Value());
  GoTo("Name");
  EXPECT_TRUE(Current<TidemarkOnboardingNameSelectPage>()->IsWithLockWarning->Value());
}

// Both portrait questionnaires' welcome pages: the policy links leave the app only for an adult.
TEST_F(PortraitQuestionnaireTest, TheWelcomePagesPolicyLinksOpenOnlyBehindTheParentalGate) {
  struct Case {
    bool tidemark;
    bool terms;
    bool solve;
    std::vector<std::string> opened;
  };
  const std::string privacy = OnboardingPageInformerWithPolicy::PrivacyPolicyUrl;
  const std::string terms = OnboardingPageInformerWithPolicy::TermsOfUseUrl;
  for (const Case& c : {Case{false, false, false, {}}, Case{false, true, true, {terms}},
                        Case{true, false, false, {}}, Case{true, false, true, {privacy}},
                        Case{true, true, true, {terms}}}) {
    // One fixture serves all cases, so both records are emptied each time; otherwise the exact
    // comparisons would see the previous case's entries.
    opened.clear();
    gate->references.clear();
    // Decides how the gate answers: unsolved, the click must open nothing.
    gate->solve = c.solve;
    std::shared_ptr<App::IOnBoardingViewController> view;
    if (c.tidemark) {
      auto tidemark = std::make_shared<TidemarkOnBoardingViewController>();
      // Init alone is enough here, as the welcome page is current before Show.
      tidemark->Init(Args());
      const auto welcome = tidemark->CurrentPage().As<TidemarkOnBoardingWelcomePageView>();
      c.terms ? welcome->OnTermsOfUseClicked() : welcome->OnPrivacyPolicyClicked();
      view = tidemark;
    } else {
      auto personalization = std::make_shared<PersonalizationOnBoardingViewController>();
      // This option makes the portrait welcome page the first one, which the cast below relies on.
      personalization->Init(Args({"PortraitWelcome"}));
      const auto welcome =
          personalization->CurrentPage().As<PersonalizationOnBoardingWelcomePageView>();
      c.terms ? welcome->OnTermsOfUseClicked() : welcome->OnPrivacyPolicyClicked();
      view = personalization;
    }
    const std::string name = std::string(c.tidemark ? "Tidemark" : "personalization") +
                             (c.terms ? " terms" : " privacy") + (c.solve ? " solved" : "");
    // The gate is asked exactly once whether or not it is solved, and for both links.
    EXPECT_EQ(gate->references,
              std::vector<App::CallParentsReference>{App::CallParentsReference::SignView})
        << name;
    EXPECT_EQ(opened, c.opened) << name;
    // This test uses the base fixture, which knows nothing of the view, so each case disposes its
    // own.
    view->Dispose();
  }
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
