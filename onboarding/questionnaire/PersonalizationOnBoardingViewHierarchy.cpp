/*
 * Runs the pages of the personalization questionnaire and passes the view's bottom buttons on to
 * callbacks. Init hands a page its controller and completion callback and prepares its bound
 * properties, the user's choices change those properties, and GetAnalyticData turns them into
 * named answers. The creating-program page drives itself instead: OnShowedFully starts a chain of
 * tweens in which AddNewItem, OnAnswered and GoOn take turns until CompletePage ends it. Init may
 * run again on the same page object, so each page decides there what to reset and what to keep.
 */
#include "onboarding/questionnaire/PersonalizationOnBoardingViewHierarchy.h"

#include <algorithm>
#include <cctype>

#include "framework/core/services/IService.h"
#include "onboarding/questionnaire/OnboardingReviewsSlider.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewController.h"
#include "onboarding/questionnaire/QuestionnaireLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/push/FirebaseService.h"

namespace Velmoor::Onboarding {

namespace {

// Answers carry flags as the words "True" and "False" rather than as bool values.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// A press with no callback assigned does nothing; the same holds for the two handlers below.
void PersonalizationOnBoardingViewHierarchy::OnBackPressed() {
  if (OnBack) OnBack();
}

void PersonalizationOnBoardingViewHierarchy::OnContinuePressed() {
  if (OnContinue) OnContinue();
}

void PersonalizationOnBoardingViewHierarchy::OnSkipPressed() {
  if (OnSkip) OnSkip();
}

void PersonalizationOnBoardingBasePageView::Init(ControllerRef controller,
                                                 const std::vector<std::string>& options,
                                                 Base::Action<> completed) {
  // Stored before StartPage so that anything it runs can already reach Controller(). The reference
  // is weak, so Controller() returns null once the controller is gone.
  controller_ = std::move(controller);
  StartPage(options, std::move(completed));
}

// ---- welcome ----

void PersonalizationOnBoardingWelcomePageView::Init(ControllerRef controller,
                                                    const std::vector<std::string>& options,
                                                    Base::Action<> completed) {
  PersonalizationOnBoardingBasePageView::Init(std::move(controller), options, std::move(completed));
  // Worked out again on each Init, so a user who signed in and comes back no longer gets the
  // offer.
  IsLoginShow->SetValue(!QuestionnaireLinks::SignedIn());
}

void PersonalizationOnBoardingWelcomePageView::OnLoginPressed() {
  // Set before the window opens, so the answer records the press whether or not the login
  // succeeds.
  IsLoginPressed = true;
  // The page completes only when the window closes with the user signed in.
  QuestionnaireLinks::Login(*this, IsLoginShow->Value(), LoginReference,
                            [](bool signedIn) { return signedIn; });
}

void PersonalizationOnBoardingWelcomePageView::OnPrivacyPolicyClicked() {
  QuestionnaireLinks::OpenPrivacyPolicy();
}

void PersonalizationOnBoardingWelcomePageView::OnTermsOfUseClicked() {
  QuestionnaireLinks::OpenTermsOfUse();
}

void PersonalizationOnBoardingWelcomePageView::OnDisable() {
  // The skip permission lasts for one showing only; the next one starts without it.
  CanSkip->SetValue(false);
  PersonalizationOnBoardingBasePageView::OnDisable();
}

OnboardingAnswers PersonalizationOnBoardingWelcomePageView::GetAnalyticData() const {
  return {{"skip_clicked", Base::Any::From(std::string(TrueFalse(IsSkipPressed)))},
          {"continue_clicked", Base::Any::From(std::string(TrueFalse(IsLoginShow->Value())))},
          {"login_clicked", Base::Any::From(std::string(TrueFalse(IsLoginPressed)))}};
}

// ---- items ----

void PersonalizationOnboardingItemsPage::Init(ControllerRef controller,
                                              const std::vector<std::string>& options,
                                              Base::Action<> completed) {
  PersonalizationOnBoardingBasePageView::Init(std::move(controller), options, std::move(completed));
  // The base Init above must run every time to take the new callback, but the list is built only
  // once. Filling it again would add each name twice and lose the order the user saw.
  if (initialised_) return;
  initialised_ = true;
  std::vector<std::string> names = _itemNames;
  // Fisher-Yates shuffle of a copy, leaving _itemNames in its configured order. The upper bound of
  // Range is exclusive, so i + 1 lets an element stay in place: with three names, i = 2 draws from
  // 0 to 2, then i = 1 from 0 to 1. The cast to int makes an empty list start at -1 and skip the
  // loop.
  for (int i = static_cast<int>(names.size()) - 1; i > 0; --i)
    std::swap(names[static_cast<std::size_t>(i)],
              names[static_cast<std::size_t>(Platform::Random::Range(0, i + 1))]);
  for (const std::string& name : names) SelectableNames::Add(*Items, name);
}

OnboardingAnswers PersonalizationOnboardingItemsPage::GetAnalyticData() const {
  return {{_itemsAnalyticAttributeName, Base::Any::From(SelectableNames::SelectedJoined(*Items))}};
}

// ---- variant select ----

void PersonalizationOnboardingVariantSelectPage::CompletePage() {
  // The result of the request is not used, so the page completes whatever the user decides, and
  // also when the service is not registered.
  if (ShowPushRequest)
    if (const auto push = Quarn::Service::IService::GetOrNull<Rarerar::Firebase::FirebaseService>())
      push->ShowPushRequestIfNeeded(Rarerar::Firebase::PushRequestSource::OnBoarding, false);
  PersonalizationOnBoardingBasePageView::CompletePage();
}

OnboardingAnswers PersonalizationOnboardingVariantSelectPage::GetAnalyticData() const {
  // Index 0 is sent as 2 and index 3 as 5; with nothing chosen, -1 is sent as 1.
  return {{_analyticName, Base::Any::From(static_cast<int>(SelectedIndex->Value() + 2))}};
}

OnboardingAnswers PersonalizationOnboardingVariantPushPage::GetAnalyticData() const {
  // No offset here, so a page without a choice sends -1.
  return {{AnalyticName(), Base::Any::From(static_cast<int>(SelectedIndex->Value()))}};
}

// ---- creating program ----

void PersonalizationOnboardingCreatingProgramPage::Init(ControllerRef controller,
                                                        const std::vector<std::string>& options,
                                                        Base::Action<> completed) {
  PersonalizationOnBoardingBasePageView::Init(std::move(controller), options, std::move(completed));
  // Tweens left from an earlier showing must stop before the state is reset, or their callbacks
  // would add items to the list just cleared.
  for (const Platform::Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
  CreatingItems->Clear();
  CurrentItem->SetValue(nullptr);
  IsQuestionShowed->SetValue(false);
  FillReviews();
}

void PersonalizationOnboardingCreatingProgramPage::FillReviews() {
  // Negative means no age is known. SelectedIndex also starts at -1, so an unanswered page leads
  // to the same branch as a missing one.
  std::int32_t ageIndex = -1;
  if (const auto controller = Controller(); controller && controller->Hierarchy())
    for (const auto& page : controller->Hierarchy()->Pages) {
      std::string name = page ? page->GameObject()->Name() : "";
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (name.find("AGE") == std::string::npos) continue;
      if (const auto age = page.As<PersonalizationOnboardingVariantSelectPage>())
        ageIndex = age->SelectedIndex->Value();
      break;
    }
  // Points into _reviewItems, which must not change until the loop below has copied the texts.
  std::vector<const ReviewItemDescriptor*> taken;
  if (ageIndex < 0) {
    // One review of each age, in the order the ages first appear.
    std::vector<std::int32_t> ages;
    for (const auto& review : _reviewItems)
      if (std::find(ages.begin(), ages.end(), review.AgeIndex()) == ages.end())
        ages.push_back(review.AgeIndex());
    for (const std::int32_t age : ages) {
      // Never empty, because each age was read from the same list, so Range has at least one index
      // to draw. Reviews with ages 1, 0, 1 give ages {1, 0}: a random one of two, then the only
      // one.
      std::vector<const ReviewItemDescriptor*> group;
      for (const auto& review : _reviewItems)
        if (review.AgeIndex() == age) group.push_back(&review);
      taken.push_back(group[static_cast<std::size_t>(
          Platform::Random::Range(0, static_cast<int>(group.size())))]);
    }
  } else {
    // Keeps all reviews of the chosen age in configured order; if there are none, the list and the
    // slider are left empty.
    for (const auto& review : _reviewItems)
      if (review.AgeIndex() == ageIndex) taken.push_back(&review);
  }
  ReviewItems->Clear();
  std::vector<OnboardingReviewsSlider::Review> slides;
  for (const ReviewItemDescriptor* review : taken) {
    auto item = UIBinding::Base::Bindit::Create<ReviewItem>();
    item->AuthorTid->SetValue(review->AuthorId());
    item->MessageTid->SetValue(review->MessageTid());
    ReviewItems->Add(item);
    slides.push_back({review->AuthorId(), review->MessageTid()});
  }
  if (_reviewsSlider) _reviewsSlider->Show(std::move(slides));
}

void PersonalizationOnboardingCreatingProgramPage::AddNewItem() {
  // The number of items already added doubles as the index of the next one, so clearing the list
  // in Init restarts the sequence.
  const auto index = static_cast<std::size_t>(CreatingItems->Count());
  if (index >= _items.size()) return;
  const auto item = CreatingProgramSteps::Add(*CreatingItems, *CurrentItem, _items[index]);
  const Platform::Ref<PersonalizationOnboardingCreatingProgramPage> self(this);
  // The first item gets half the range in half the time, keeping the pace of a full one: with
  // _progressSpeed at 2, 1 for the half and 2 for the whole. This branch does not call GoOn;
  // OnAnswered resumes the chain.
  if (index == 0) {
    tweens_.push_back(
        CreatingProgramSteps::Fill(self, item, 0.0f, 0.5f, _progressSpeed * 0.5f, [self] {
          if (self) self->IsQuestionShowed->SetValue(true);
        }));
    return;
  }
  tweens_.push_back(CreatingProgramSteps::Fill(self, item, 0.0f, 1.0f, _progressSpeed, [self] {
    if (self) self->GoOn();
  }));
}

void PersonalizationOnboardingCreatingProgramPage::OnAnswered(bool yes) {
  const auto item = CurrentItem->Value();
  // Accepts an answer only while the question is up. The flag is cleared below, so a second tap
  // cannot start another fill.
  if (!item || !IsQuestionShowed->Value()) return;
  item->Answer = yes;
  IsQuestionShowed->SetValue(false);
  Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingQuestionAnswered(
      AnaliticsName, CreatingProgramSteps::QuestionKey(item->Question->Value().value_or("")), yes);
  const Platform::Ref<PersonalizationOnboardingCreatingProgramPage> self(this);
  tweens_.push_back(
      CreatingProgramSteps::Fill(self, item, 0.5f, 1.0f, _progressSpeed * 0.5f, [self] {
        if (self) self->GoOn();
      }));
}

void PersonalizationOnboardingCreatingProgramPage::GoOn() {
  // With three items, counts 1 and 2 add the next item, and count 3 leads to the closing pause and
  // CompletePage.
  if (static_cast<std::size_t>(CreatingItems->Count()) < _items.size()) {
    AddNewItem();
    return;
  }
  const Platform::Ref<PersonalizationOnboardingCreatingProgramPage> self(this);
  tweens_.push_back(Platform::Tweens::DelayedCall(_progressSpeed * 0.5f, [self] {
    if (self) self->CompletePage();
  }));
}

OnboardingAnswers PersonalizationOnboardingCreatingProgramPage::GetAnalyticData() const {
  return CreatingProgramSteps::Answers(*CreatingItems);
}

void PersonalizationOnboardingCreatingProgramPage::OnDestroy() {
  // Stops fills and the closing delay, so no callback is left pending for a destroyed page.
  for (const Platform::Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
}

}  // namespace Velmoor::Onboarding
