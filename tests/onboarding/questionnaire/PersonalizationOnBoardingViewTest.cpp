// The personalization questionnaire on the content's own template: the pages it picks, how it
// moves, what it collects, when analytics hears of it and what reaches the child's profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/storage/localization/LocalizedRichText.h"
#include "onboarding/questionnaire/OnboardingReviewsSlider.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewController.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewHierarchy.h"
#include "platform/engine/ComponentQueries.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/app/widgets/slider/UIPaginator.h"
#include "tests/onboarding/questionnaire/PortraitQuestionnaireTest.h"

namespace Velmoor::Onboarding::Testing {
namespace {

using PersonalizationView = PersonalizationOnBoardingViewController;

// One view is open at a time and held in view_. Tests move it through its click handlers and
// advance its slides and timed pages with StepSeconds.
class PersonalizationViewTest : public PortraitQuestionnaireTest {
 protected:
  void TearDown() override {
    // The view goes before the base class disposes the subscriptions and takes down the services.
    // Tests that dispose the view in a loop leave view_ set, so the last view is disposed a second
    // time here and Dispose has to allow that.
    if (view_) view_->Dispose();
    PortraitQuestionnaireTest::TearDown();
  }

  // Replaces view_ without disposing the previous view, so a test that opens several must dispose
  // each one first.
  std::shared_ptr<PersonalizationView> Open(std::vector<std::string> pages) {
    view_ = std::make_shared<PersonalizationView>();
    view_->Init(Args(std::move(pages)));
    // Subscribed before Show, so that hiding the last page is recorded however early it happens.
    // The fixture keeps the subscription until TearDown.
    subscriptions.push_back(
        view_->LastPageHidden().Subscribe([this] { events.push_back("last hidden"); }));
    view_->Show();
    return view_;
  }
  std::vector<std::string> PageNames() const {
    std::vector<std::string> names;
    for (const auto& page : view_->SelectedPages()) names.push_back(page->GameObject()->Name());
    return names;
  }
  template <class T>
  Platform::Ref<T> Current() const {
    return view_->CurrentPage().As<T>();
  }
  // Continue, then past the slide.
  void Continue() {
    // A click during a slide is ignored, so the wait belongs to the move: without it a second
    // Continue in a row would do nothing.
    view_->ContinueClicked();
    StepSeconds(0.4f);
  }
  std::string Collected(const std::string& key) const {
    return AnswerText(view_->CollectedData(), key);
  }

  std::shared_ptr<PersonalizationView> view_;
};

TEST_F(PersonalizationViewTest, ThePageListPicksTemplatePagesByNameAndThePushTestItsVariantPage) {
  struct Case {
    const char* name;
    std::vector<std::string> pages;
    std::string pushOption;
    std::vector<std::string> expected;
  };
  // An empty pushOption means that none is set. Those cases must stay first, because an option set
  // for one case remains in the shared account for the cases after it.
  const std::vector<Case> cases = {
      {"empty list",
       {},
       "",
       {"PortraitWelcome", "PortraitTopics", "PortraitAge", "PortraitFrequency",
        "PortraitPushVariant2", "PortraitPushVariant3", "PortraitPushVariant4",
        "CreatingLearningPlanPage"}},
      {"names in list order, unknown skipped, twice twice",
       {"PortraitAge", "Nope", "PortraitWelcome", "PortraitAge"},
       "",
       {"PortraitAge", "PortraitWelcome", "PortraitAge"}},
      {"variant C", {"PortraitFrequency"}, "OnBoardingC", {"PortraitPushVariant3"}},
      {"variant A keeps the frequency page",
       {"PortraitFrequency"},
       "OnBoardingA",
       {"PortraitFrequency"}},
      {"no push test on the onboarding", {"PortraitFrequency"}, "Loading", {"PortraitFrequency"}},
  };
  for (const Case& c : cases) {
    // The option has to be known before the view opens, since it decides which page stands in for
    // the frequency page: "OnBoardingC" turns PortraitFrequency into PortraitPushVariant3.
    if (!c.pushOption.empty()) SetPushOption(c.pushOption);
    Open(c.pages);
    EXPECT_EQ(PageNames(), c.expected) << c.name;
    EXPECT_EQ(view_->CurrentPageIndex(), 0) << c.name;
    view_->Dispose();
  }
}

TEST_F(PersonalizationViewTest, TheAnsweredAgeReachesTheProfileAtCompletionAlsoBeforeAnalytics) {
  // Makes sure the test really runs without analytics, so the age can't have reached the profile
  // through it.
  ASSERT_FALSE(Brisola::Analytics::AnalyticTracker::Initialized());
  struct Case {
    std::int32_t index;
    float profileAge;
    std::string collected;
  };
  // Read before the loop because the unanswered case must leave exactly this value in the profile.
  const float before = account->ChildsAge();
  // The collected age is the chosen index plus 2, so index 3 gives 5. With no choice the index is
  // -1 and the answer becomes 1, but that number must not be written to the profile.
  for (const Case& c : {Case{-1, before, "1"}, Case{3, 5.0f, "5"}}) {
    Open({"PortraitAge"});
    if (c.index >= 0)
      Current<PersonalizationOnboardingVariantSelectPage>()->SetSelectedIndex(c.index);
    // The list has a single page, so this click completes the questionnaire at once and no slide
    // has to be waited for.
    view_->ContinueClicked();
    EXPECT_TRUE(view_->IsCompleted()) << c.index;
    EXPECT_EQ(Collected("child_age"), c.collected) << "index " << c.index;
    EXPECT_FLOAT_EQ(account->ChildsAge(), c.profileAge) << "index " << c.index;
    view_->Dispose();
  }
  // One entry per run: the unanswered questionnaire also counts as completed.
  EXPECT_EQ(flow_->reports, (std::vector<std::string>{"completed", "completed"}));
  EXPECT_EQ(events, (std::vector<std::string>{"last hidden", "last hidden"}));
}

TEST_F(PersonalizationViewTest, StageEventsWaitForAnalyticsAndGoOutInOrderWithTheNextMove) {
  Open({"PortraitWelcome", "PortraitAge", "PortraitTopics"});
  Continue();
  // The capital F shows that the answer is stored as text, because AnswerText would turn a bool
  // into "false".
  EXPECT_EQ(Collected("skip_clicked"), "False") << "the answers are there at once";
  // Analytics starts only after the welcome page has been left, so that page's event has to be
  // kept until it can be sent.
  StartAnalytics();
  // Starting analytics doesn't send the waiting event by itself; the next move does.
  EXPECT_TRUE(Events("OnBoardingStageCompleted").empty());
  Current<PersonalizationOnboardingVariantSelectPage>()->SetSelectedIndex(0);
  Continue();
  const auto completed = Events("OnBoardingStageCompleted");
  // Leaving the age page sends two events, the waiting welcome event first and then its own.
  ASSERT_EQ(completed.size(), 2u);
  std::vector<std::string> stages;
  for (const auto& call : completed)
    stages.push_back(Brisola::Analytics::ToText(*call.properties->Find("Stage")));
  EXPECT_EQ(stages, (std::vector<std::string>{"welcome", "age"}));
  EXPECT_EQ(Collected("child_age"), "2");
}

TEST_F(PersonalizationViewTest, SkipOnTheWelcomePageIsItsSkipAnswer) {
  Open({"PortraitWelcome", "PortraitAge"});
  // Skip both records the answer and moves on to the next page; it doesn't end the questionnaire.
  view_->SkipClicked();
  StepSeconds(0.4f);
  EXPECT_EQ(view_->CurrentPageIndex(), 1);
  EXPECT_EQ(Collected("skip_clicked"), "True");
  EXPECT_EQ(Collected("login_clicked"), "False");
}

TEST_F(PersonalizationViewTest, BackSlidesThePreviousPageInAndTheItemsPageKeepsOrderAndChoices) {
  Open({"PortraitTopics", "PortraitAge"});
  const auto topics = Current<PersonalizationOnboardingItemsPage>();
  ASSERT_TRUE(topics);
  ASSERT_EQ(topics->Items->Count(), 4);
  // The items are shuffled, so the item itself is remembered and compared later, not an expected
  // name.
  const auto first = topics->Items->GetByIndex(0);
  first->IsSelected->SetValue(true);
  view_->OnBackClicked();
  EXPECT_EQ(view_->CurrentPageIndex(), 0) << "no way back from the first page";

  // Two clicks with no time between them: the first starts the slide and moves to page 1, the
  // second falls into the slide and is dropped. If it counted, the questionnaire would already be
  // past its last page.
  view_->ContinueClicked();
  view_->ContinueClicked();
  EXPECT_EQ(view_->CurrentPageIndex(), 1) << "a move during the slide is ignored";
  EXPECT_EQ(view_->Steps()->ProgressStep->Value(), 1);
  EXPECT_TRUE(view_->Steps()->IsProgressShowed->Value());
  StepSeconds(0.4f);

  // The index and the step bar change at once, while the page is still sliding. That is why x is
  // checked before time is stepped, and again once the slide is over.
  view_->OnBackClicked();
  EXPECT_EQ(view_->CurrentPageIndex(), 0);
  EXPECT_EQ(view_->Steps()->ProgressStep->Value(), 0);
  EXPECT_LT(topics->Transform()->LocalPosition().x, 0.0f) << "comes in from the left";
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(topics->Transform()->LocalPosition().x, 0.0f);
  EXPECT_EQ(topics->Items->Count(), 4);
  EXPECT_EQ(topics->Items->GetByIndex(0), first) << "the shuffled order stays";
  EXPECT_TRUE(first->IsSelected->Value());
  Continue();
  // A single item was selected, so the answer is just its name with no separator.
  EXPECT_EQ(Collected("chosen_topics"), first->Name->Value().value_or(""));
}

TEST_F(PersonalizationViewTest, APageNamedTwiceInARowStaysShownForBothTurnsAndBack) {
  Open({"PortraitAge", "PortraitAge"});
  // Both turns share one page object, so the view slides from a page to itself. Hiding the
  // outgoing page or leaving it shifted would also hide or shift the incoming one.
  const auto age = Current<PersonalizationOnboardingVariantSelectPage>();
  Continue();
  EXPECT_EQ(view_->CurrentPageIndex(), 1);
  EXPECT_TRUE(age->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(age->Transform()->LocalPosition().x, 0.0f);
  view_->OnBackClicked();
  StepSeconds(0.4f);
  EXPECT_EQ(view_->CurrentPageIndex(), 0);
  EXPECT_TRUE(age->GameObject()->ActiveSelf());
}

TEST_F(PersonalizationViewTest, OnlyTheFirstCreatingItemStopsForItsQuestion) {
  Open({"PortraitWelcome", "CreatingLearningPlanPage"});
  Continue();
  const auto page = Current<PersonalizationOnboardingCreatingProgramPage>();
  ASSERT_TRUE(page);
  EXPECT_FALSE(view_->Steps()->IsProgressShowed->Value()) << "no step bar on the creating page";
  // The first item takes 2 seconds and stops halfway for its question, at 1.0.
  StepSeconds(1.1f);  // half of the first item over speed 2 x 0.5
  ASSERT_EQ(page->CreatingItems->Count(), 1);
  EXPECT_TRUE(page->IsQuestionShowed->Value());
  // More than the rest of the item's time passes, so only the open question can be holding the
  // second item back.
  StepSeconds(3.0f);
  EXPECT_EQ(page->CreatingItems->Count(), 1) << "waits for the answer";
  // The answer releases the remaining second of the first item. Counted from here, the second item
  // appears at 1.0, the third at 3.0 and is full at 5.0, and the page completes at 6.0. The checks
  // fall at 1.1, 3.1, 5.1 and 6.2 seconds.
  page->OnAnswered(true);
  StepSeconds(1.1f);
  EXPECT_EQ(page->CreatingItems->Count(), 2);
  EXPECT_FALSE(page->IsQuestionShowed->Value()) << "later items fill without a question";
  StepSeconds(2.0f);
  EXPECT_EQ(page->CreatingItems->Count(), 3);
  StepSeconds(2.0f);
  EXPECT_FALSE(view_->IsCompleted()) << "completes a further half speed after the last item";
  StepSeconds(1.1f);
  EXPECT_TRUE(view_->IsCompleted());
  // The answer given through OnAnswered is stored as a real bool, under a key that carries the
  // question.
  EXPECT_TRUE(view_->CollectedData().at("answer_doesYourChildLikeLetters?").Cast<bool>());
}

// The reviews go onto the page's paged slider: one slide each, the left page showing the first.
TEST_F(PersonalizationViewTest, TheReviewsOfTheChosenAgeAreTheSlidesOfThePagesSlider) {
  // Age 3 lies in the older review's range and gives one slide. With no age chosen there is a
  // slide for each age, two young and three older, so the same review repeats.
  struct Case {
    std::int32_t age;  // the age page's choice, -1 for none
    std::vector<std::string> messages;
  };
  // The template's reviews: ages 0 and 1 the young one, 2 to 4 the older one.
  for (const Case& c : {Case{3, {"Onboarding_Review_Older"}},
                        Case{-1,
                             {"Onboarding_Review_Young", "Onboarding_Review_Young",
                              "Onboarding_Review_Older", "Onboarding_Review_Older",
                              "Onboarding_Review_Older"}}}) {
    SCOPED_TRACE(c.age);
    Open({"PortraitAge", "CreatingLearningPlanPage"});
    if (c.age >= 0)
      Current<PersonalizationOnboardingVariantSelectPage>()->SetSelectedIndex(c.age);
    Continue();
    const auto page = Current<PersonalizationOnboardingCreatingProgramPage>();
    ASSERT_TRUE(page);
    const auto slider = page->GetComponentInChildren<OnboardingReviewsSlider>(true);
    const auto paginator = page->GetComponentInChildren<App::UIPaginator>(true);
    ASSERT_TRUE(slider && paginator);
    std::vector<std::string> messages;
    for (const auto& review : slider->Reviews()) {
      messages.push_back(review.MessageTid);
      EXPECT_EQ(review.AuthorTid, "Onboarding_Review_Author");
    }
    EXPECT_EQ(messages, c.messages);
    // The slider's reviews, the paginator's slides and the page's own review items are separate
    // counts that have to agree.
    EXPECT_EQ(paginator->SlideCount(), static_cast<int>(c.messages.size()));
    EXPECT_EQ(page->ReviewItems->Count(), static_cast<int>(c.messages.size()));
    // The left page is looked at directly, as matching counts alone wouldn't show that the first
    // review's text was put on it.
    ASSERT_TRUE(paginator->LeftPage());
    const auto shown = paginator->LeftPage()->Find("Message");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GameObject()
                  ->GetComponent<Quarn::Engine::Localization::LocalizedRichText>()
                  ->Key(),
              c.messages.front());
    view_->Dispose();
    // Dropped after Dispose, so the next round starts without a view and TearDown has none left to
    // dispose.
    view_.reset();
  }
}

TEST_F(PersonalizationViewTest, AMissingTemplateIsLoggedAndHoldsNothing) {
  App::OnBoardingViewInitArgs args = Args({"PortraitWelcome"});
  // A freshly created config has no view template set, while the page list and the panel stay
  // usable. The missing template is thus the only reason to stop.
  args.OnBoardingConfig = Platform::ScriptableObject::CreateInstance<App::OnBoardingConfig>();
  view_ = std::make_shared<PersonalizationView>();
  view_->Init(args);
  view_->Show();
  EXPECT_EQ(CountLog("no onboarding view template", Platform::LogType::Error), 1);
  // The view must report itself completed even though it showed nothing, otherwise whoever waits
  // for it would wait forever.
  EXPECT_TRUE(view_->IsCompleted());
  EXPECT_TRUE(flow_->reports.empty()) << "the stored outcome is left alone";
}

}  // namespace
}  // namespace Velmoor::Onboarding::Testing
