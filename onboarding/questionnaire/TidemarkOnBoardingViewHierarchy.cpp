/*
 * Connects the questionnaire's view to its logic: the root forwards button presses to callbacks,
 * and each page kind prepares its bound values in Init and turns them into answers in
 * GetAnalyticData. Page Inits call the base first, which takes the options and the completion
 * callback. The time page keeps a moving range of minutes in step with the items its endless list
 * repositions. The program page alternates fill tweens with yes/no answers until its items run
 * out, then completes itself.
 */
#include "onboarding/questionnaire/TidemarkOnBoardingViewHierarchy.h"

#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "framework/widgets/ui/ToggleLimit.h"
#include "onboarding/questionnaire/QuestionnaireLinks.h"
#include "platform/device/Vibration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "shell/analytics/StandardAnalyticTracker.h"

namespace Velmoor::Onboarding {

namespace {

// These flags travel as capitalized text, not as booleans, so the spelling is part of the stored
// answer.
const char* AsTrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void TidemarkOnBoardingViewHierarchy::OnContinuePressed() {
  // The callback is empty until a controller sets it; a press before that does nothing. The two
  // handlers below work alike.
  if (OnContinue) OnContinue();
}

void TidemarkOnBoardingViewHierarchy::OnSkipPressed() {
  if (OnSkip) OnSkip();
}

void TidemarkOnBoardingViewHierarchy::OnAnswered(bool yes) {
  if (OnYesNo) OnYesNo(yes);
}

// ---- welcome ----

void TidemarkOnBoardingWelcomePageView::Init(const std::vector<std::string>& options,
                                             Base::Action<> completed) {
  TidemarkOnBoardingBasePageView::Init(options, std::move(completed));
  // The option is looked up only after the base Init has received the list.
  IsExplicitLoginVariant->SetValue(HasOption("ExplicitLogin"));
}

void TidemarkOnBoardingWelcomePageView::OnContinuePressed() {
  Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingStageContinueClicked(
      AnaliticsName, TimeTillPageShowen(), true, false);
  // This does not complete the page. IsLoginShow also serves as the record behind
  // "continue_clicked", so resetting it before the page is left would change that answer.
  IsLoginShow->SetValue(true);
  CanSkip->SetValue(true);
}

void TidemarkOnBoardingWelcomePageView::OnLoginPressed() {
  // Set before the window opens, so "login_clicked" records the press and not whether signing in
  // succeeded.
  IsLoginPressed = true;
  // The page goes on when the window closes, signed in or not.
  QuestionnaireLinks::Login(*this, IsLoginShow->Value(), LoginReference, [](bool) { return true; });
}

void TidemarkOnBoardingWelcomePageView::OnPrivacyPolicyClicked() {
  QuestionnaireLinks::OpenPrivacyPolicy();
}

void TidemarkOnBoardingWelcomePageView::OnTermsOfUseClicked() {
  QuestionnaireLinks::OpenTermsOfUse();
}

void TidemarkOnBoardingWelcomePageView::OnDisable() {
  // Disabling the page withdraws the skip offer but leaves IsLoginShow as it was.
  CanSkip->SetValue(false);
  TidemarkOnBoardingBasePageView::OnDisable();
}

OnboardingAnswers TidemarkOnBoardingWelcomePageView::GetAnalyticData() const {
  return {{"skip_clicked", Base::Any::From(std::string(AsTrueFalse(IsSkipPressed)))},
          {"continue_clicked", Base::Any::From(std::string(AsTrueFalse(IsLoginShow->Value())))},
          {"login_clicked", Base::Any::From(std::string(AsTrueFalse(IsLoginPressed)))}};
}

// ---- age, name ----

OnboardingAnswers TidemarkOnboardingAgeSelectPage::GetAnalyticData() const {
  // Index 0 stands for age 2, so the default index 2 gives 4. The cast fixes the boxed type as
  // int, which code unpacking the value has to match.
  return {{"ChildAge", Base::Any::From(static_cast<int>(SelectedAgeIndex->Value() + 2))}};
}

void TidemarkOnboardingNameSelectPage::Init(const std::vector<std::string>& options,
                                            Base::Action<> completed) {
  TidemarkOnBoardingBasePageView::Init(options, std::move(completed));
  IsWithLockWarning->SetValue(HasOption("Nickname"));
}

OnboardingAnswers TidemarkOnboardingNameSelectPage::GetAnalyticData() const {
  // A name that was never entered is sent as empty text, so the key is present either way.
  return {{"ChildName", Base::Any::From(SelectedName->Value().value_or(""))}};
}

// ---- areas, cases, goals ----

void TidemarkOnboardingChoicePage::Init(const std::vector<std::string>& options,
                                        Base::Action<> completed) {
  // The shared part of the choice pages: subclasses supply the names, the list and the answer key
  // through the three virtual methods, so a new kind needs no answer code of its own.
  TidemarkOnBoardingBasePageView::Init(options, std::move(completed));
  for (const std::string& name : ChoiceNames()) SelectableNames::Add(Choices(), name);
}

OnboardingAnswers TidemarkOnboardingChoicePage::GetAnalyticData() const {
  return {{AnswerKey(), Base::Any::From(SelectableNames::SelectedJoined(Choices()))}};
}

void TidemarkOnboardingAreasPage::Init(const std::vector<std::string>& options,
                                       Base::Action<> completed) {
  TidemarkOnboardingChoicePage::Init(options, std::move(completed));
  // Called here and again from OnShowedFully, because the rows may be laid out before their texts
  // are in place.
  RebuildLayoutSoon();
}

void TidemarkOnboardingAreasPage::RebuildLayoutSoon() {
  // Cancelling the pending call means that two requests within 0.1 seconds cause one rebuild,
  // timed from the later request.
  rebuild_.Kill();
  const Platform::Ref<TidemarkOnboardingAreasPage> self(this);
  rebuild_ = Platform::Tweens::DelayedCall(0.1f, [self] {
    // The page or its layout group may be gone when the delay ends.
    if (!self || !self->_layoutGroup) return;
    const Platform::Ref<Platform::Transform> group = self->_layoutGroup->Transform();
    // Rebuilds the group's direct children one by one, not the group itself. Children without a
    // RectTransform are passed over.
    for (int i = 0; i < group->ChildCount(); ++i)
      if (const auto child = group->GetChild(i).As<Platform::RectTransform>())
        Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(child);
  });
}

void TidemarkOnboardingGoalsPage::Init(const std::vector<std::string>& options,
                                       Base::Action<> completed) {
  TidemarkOnboardingChoicePage::Init(options, std::move(completed));
  // The limit is attached after the base Init has added the choices. A template without one leaves
  // the number of goals uncapped.
  if (const auto limit = GameObject()->GetComponentInChildren<Quarn::Engine::UI::ToggleLimit>(true))
    limit->AttachToToggles();
}

// ---- yes/no question ----

OnboardingAnswers TidemarkOnboardingQuestionPage::GetAnalyticData() const {
  // The key ends in a space: the stored analytics expect it so.
  return {{"chosen_answer ", Base::Any::From(std::string(YesAnswered ? "yes" : "no"))}};
}

// ---- time ----

std::int32_t TidemarkOnBoardingTimePage::EffectivenessOf(std::int32_t minutes) {
  // Rises, stays level, then falls: 1 minute gives 16, 15 gives 30, 16 gives 32, 29 gives 58, 30
  // to 40 give 60, 41 gives 58, 59 gives 22, and 60 or more gives 0. The tests rely on their
  // order, since each checks only its upper bound.
  if (minutes <= 15) return minutes + 15;
  if (minutes <= 29) return 2 * minutes;
  if (minutes <= 40) return 60;
  if (minutes <= 59) return 140 - 2 * minutes;
  return 0;
}

void TidemarkOnBoardingTimePage::Init(const std::vector<std::string>& options,
                                      Base::Action<> completed) {
  TidemarkOnBoardingBasePageView::Init(options, std::move(completed));
  if (_scrollViewElementSnapper)
    scroll_ = _scrollViewElementSnapper->GameObject()->GetComponent<Platform::ScrollRect>();
  selectedMinutes_ = StartMinute;
  // The range 10 to 20 fits a list of eleven items, with StartMinute on the sixth. With another
  // number of children highest_ would not match the last item, because the loop below numbers them
  // from lowest_ upward.
  lowest_ = 10;
  highest_ = 20;
  sources_.clear();
  Platform::Ref<Platform::RectTransform> start;
  if (_infiniteScroll) {
    const Platform::Ref<Platform::Transform> list = _infiniteScroll->Transform();
    // Both directions are opened again, since reaching an end of the minute range closes one of
    // them.
    _infiniteScroll->DisableRepositioningBefore = false;
    _infiniteScroll->DisableRepositioningAfter = false;
    for (int i = 0; i < list->ChildCount(); ++i) {
      const auto item = list->GetChild(i).As<Platform::RectTransform>();
      if (!item) continue;
      // Each item gets its own source. When the list moves an item, only the number in its source
      // changes, and the binding stays in place.
      auto source = UIBinding::Base::Bindit::Create<NumberBindingSource>();
      source->Minute->SetValue(lowest_ + i);
      if (const auto context =
              item->GameObject()->GetComponent<UIBinding::Base::DynamicContextBehaviour>())
        context->SetTarget(source);
      if (lowest_ + i == StartMinute) start = item;
      sources_.emplace_back(item, std::move(source));
    }
  }
  // Gives the page a valid answer even if the list is never scrolled.
  SetMinutes(StartMinute);
  // Subscribing follows the filling of sources_, so that SourceOf can match items, and precedes
  // the centring, so that events raised by it are heard.
  Subscribe();
  if (start && _scrollViewElementSnapper) _scrollViewElementSnapper->CenterToItem(start);
}

void TidemarkOnBoardingTimePage::Subscribe() {
  // A second Init must not add the listeners again: with two sets, one list move would shift the
  // minute range by two.
  if (subscribed_) return;
  subscribed_ = true;
  const Platform::Ref<TidemarkOnBoardingTimePage> self(this);
  if (_infiniteScroll) {
    _infiniteScroll->OnRepositionBefore().AddListener(
        [self](Platform::Ref<Platform::RectTransform> item) {
          if (self) self->OnRepositionBefore(item);
        });
    _infiniteScroll->OnRepositionAfter().AddListener(
        [self](Platform::Ref<Platform::RectTransform> item) {
          if (self) self->OnRepositionAfter(item);
        });
  }
  if (_scrollViewElementSnapper) {
    _scrollViewElementSnapper->SnapCandidateChanged().AddListener(
        [self](Platform::Ref<Platform::RectTransform> item) {
          if (self) self->OnItemUnderSnap(item);
        });
    _scrollViewElementSnapper->OnItemCentered().AddListener(
        [self](Platform::Ref<Platform::RectTransform> item) {
          if (self) self->OnItemUnderSnap(item);
        });
  }
}

// Matches by item identity. The result is null for an item that was given no source in Init, so
// callers test it.
std::shared_ptr<TidemarkOnBoardingTimePage::NumberBindingSource>
TidemarkOnBoardingTimePage::SourceOf(const Platform::Ref<Platform::RectTransform>& item) {
  for (const auto& [rect, source] : sources_)
    if (rect == item) return source;
  return nullptr;
}

std::int32_t TidemarkOnBoardingTimePage::MinuteOf(
    const Platform::Ref<Platform::RectTransform>& item) const {
  for (const auto& [rect, source] : sources_)
    if (rect == item) return source->Minute->Value();
  // Zero lies below LowestMinute, so it cannot be taken for a minute within the page's range.
  return 0;
}

// An item has moved to the front of the list, so the range slides down by one and that item takes
// the new lowest minute. From 10 to 20, the range becomes 9 to 19 and the moved item shows 9.
void TidemarkOnBoardingTimePage::OnRepositionBefore(
    const Platform::Ref<Platform::RectTransform>& item) {
  if (!_infiniteScroll) return;
  // Moving away from the upper end makes room there again, so that direction reopens.
  _infiniteScroll->DisableRepositioningAfter = false;
  --lowest_;
  --highest_;
  // The list stops extending downward once its first item shows minute 1, which leaves the range
  // at 1 to 11.
  if (lowest_ <= LowestMinute) _infiniteScroll->DisableRepositioningBefore = true;
  if (const auto source = SourceOf(item)) source->Minute->SetValue(lowest_);
}

// The mirror case: 10 to 20 becomes 11 to 21 and the moved item shows 21. Extension stops at 110
// to 120.
void TidemarkOnBoardingTimePage::OnRepositionAfter(
    const Platform::Ref<Platform::RectTransform>& item) {
  if (!_infiniteScroll) return;
  _infiniteScroll->DisableRepositioningBefore = false;
  ++lowest_;
  ++highest_;
  if (highest_ >= HighestMinute) _infiniteScroll->DisableRepositioningAfter = true;
  if (const auto source = SourceOf(item)) source->Minute->SetValue(highest_);
}

void TidemarkOnBoardingTimePage::OnItemUnderSnap(
    const Platform::Ref<Platform::RectTransform>& item) {
  // Serves both the candidate and the centred event, so the selection follows the scrolling and is
  // confirmed at rest. An unknown item keeps the last selection.
  if (const auto source = SourceOf(item)) SetMinutes(source->Minute->Value());
}

// Keeps the minute and both bound values consistent, so changes of the selection should pass
// through here. The value is stored without clamping. 59 is still recommended with effectiveness
// 22, while 60 is not recommended and has 0.
void TidemarkOnBoardingTimePage::SetMinutes(std::int32_t minutes) {
  selectedMinutes_ = minutes;
  IsNotRecommended->SetValue(minutes >= 60);
  Effectiveness->SetValue(EffectivenessOf(minutes));
}

void TidemarkOnBoardingTimePage::Update() {
  if (!scroll_ || !_scrollViewElementSnapper) return;
  // Undoes the disabling below, so a stop at the end of the list lasts only until the next Update.
  if (!scroll_->Enabled()) scroll_->SetEnabled(true);
  const auto candidate = _scrollViewElementSnapper->GetPointerCandidate();
  // Everything after this runs only when the item under the pointer changes, which gives one
  // vibration per change and not one per frame.
  if (candidate == lastPointerItem_) return;
  Platform::Device::Vibration::Vibrate();
  lastPointerItem_ = candidate;
  if (candidate) return;
  // Past the end of the list: hold it at the first or last minute.
  const float velocity = scroll_->Velocity().y;
  // Movement is stopped only if it leads further out. At range 1 to 11 a vertical velocity of -50
  // or 0 is stopped, while +50 leads back into the list and may go on. The upper end uses the
  // opposite sign.
  if ((lowest_ <= LowestMinute && velocity <= 0.0f) ||
      (highest_ >= HighestMinute && velocity >= 0.0f)) {
    scroll_->StopMovement();
    scroll_->SetScrollSensitivity(0.0f);
    scroll_->SetEnabled(false);
  } else {
    scroll_->SetScrollSensitivity(1.0f);
  }
}

OnboardingAnswers TidemarkOnBoardingTimePage::GetAnalyticData() const {
  return {{"chosen_time", Base::Any::From(static_cast<int>(selectedMinutes_))}};
}

// ---- reminders ----

void TidemarkOnboardingBellPage::Init(const std::vector<std::string>& options,
                                      Base::Action<> completed) {
  TidemarkOnBoardingBasePageView::Init(options, std::move(completed));
  IsRegularityOfEducation->SetValue(true);
  IsStayingMotivated->SetValue(true);
  IsAppUpdates->SetValue(true);
}

// ---- creating program ----

void TidemarkOnboardingCreatingProgramPage::Init(const std::vector<std::string>& options,
                                                 Base::Action<> completed) {
  TidemarkOnBoardingBasePageView::Init(options, std::move(completed));
  // AddNewItem takes the list's count as its next index, so the list has to be empty for the
  // program to begin with the first item.
  CreatingItems->Clear();
  CurrentItem->SetValue(nullptr);
}

void TidemarkOnboardingCreatingProgramPage::AddNewItem() {
  // The count is read before the item is added, so it is the index of the next entry in _items.
  const auto index = static_cast<std::size_t>(CreatingItems->Count());
  if (index >= _items.size()) return;
  const auto item = CreatingProgramSteps::Add(*CreatingItems, *CurrentItem, _items[index]);
  const Platform::Ref<TidemarkOnboardingCreatingProgramPage> self(this);
  tweens_.push_back(
      CreatingProgramSteps::Fill(self, item, 0.0f, 0.5f, _progressSpeed * 0.5f, [self] {
        if (self) self->IsQuestionShowed->SetValue(true);
      }));
}

void TidemarkOnboardingCreatingProgramPage::OnAnswered(bool yes) {
  const auto item = CurrentItem->Value();
  // Answers count only while a question is showing. Clearing IsQuestionShowed below makes a second
  // press during the remaining fill do nothing.
  if (!item || !IsQuestionShowed->Value()) return;
  // Stored on the item itself, because GetAnalyticData later builds the answers from the whole
  // list.
  item->Answer = yes;
  IsQuestionShowed->SetValue(false);
  Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingQuestionAnswered(
      AnaliticsName, CreatingProgramSteps::QuestionKey(item->Question->Value().value_or("")), yes);
  const Platform::Ref<TidemarkOnboardingCreatingProgramPage> self(this);
  tweens_.push_back(
      CreatingProgramSteps::Fill(self, item, 0.5f, 1.0f, _progressSpeed * 0.5f, [self] {
        if (!self) return;
        // With three items, the first two answers each lead to another item. After the third, the
        // count equals the size and the page moves on to its end.
        if (static_cast<std::size_t>(self->CreatingItems->Count()) < self->_items.size()) {
          self->AddNewItem();
          return;
        }
        // The last full item stays visible for half an item's time before the page completes
        // itself.
        self->tweens_.push_back(Platform::Tweens::DelayedCall(self->_progressSpeed * 0.5f, [self] {
          if (self) self->CompletePage();
        }));
      }));
}

OnboardingAnswers TidemarkOnboardingCreatingProgramPage::GetAnalyticData() const {
  return CreatingProgramSteps::Answers(*CreatingItems);
}

void TidemarkOnboardingCreatingProgramPage::OnDestroy() {
  // Stops the chain of fills as well as the delayed completion, so a destroyed page adds no
  // further items.
  for (const Platform::Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
}

}  // namespace Velmoor::Onboarding
