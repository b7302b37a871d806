/*
 * Gives the tutorial pages their answers and their timed effects. Answers are built from the
 * page's state when ClaimAnalytics is called. The start page queues delayed calls, while the
 * ending page runs a coroutine for its items beside a per-frame Update for the percentage. Both
 * call the base Show to store the callback and then Dispose, so a repeated Show drops what the
 * last one left pending.
 */
#include "onboarding/tutorial/OnBoardingTutorialPageBase.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/SkeletonProgressBar.h"

namespace Velmoor::Onboarding {

namespace {
constexpr float kItemFade = 0.3f;
}  // namespace

std::optional<OnBoardingTutorialPageBase::Answers> OnBoardingTutorialPageAge::ClaimAnalytics() {
  return Answers{{ChildAgeKey, Base::Any::From(_age)}};
}

std::optional<OnBoardingTutorialPageBase::Answers> OnBoardingTutorialPageName::ClaimAnalytics() {
  const std::string name = _nameInput ? _nameInput->Text() : std::string();
  return Answers{{ChildNameKey, name.empty() ? Base::Any() : Base::Any::From(name)}};
}

std::optional<OnBoardingTutorialPageBase::Answers> OnBoardingTutorialPagePush::ClaimAnalytics() {
  using Rarerar::Firebase::FirebaseService;
  // Comes before the early return, so the request is made even when the page has no property to
  // answer with.
  if (const auto firebase = Quarn::Service::IService::GetOrNull<FirebaseService>())
    firebase->ShowPushRequestIfNeeded(Rarerar::Firebase::PushRequestSource::Tutorial, false);
  if (AnalyticsPropertyName.empty()) return std::nullopt;
  return Answers{{AnalyticsPropertyName, Base::Any::From(_variant)}};
}

void OnBoardingTutorialPageStart::Show(Base::Action<> continueCallback) {
  OnBoardingTutorialPageBase::Show(std::move(continueCallback));
  Dispose();
  for (std::size_t i = 0; i < Emiters.size(); ++i) {
    const Platform::Ref<Platform::GameObject> emitter = Emiters[i];
    const Platform::Ref<Platform::AudioClip> sound = EmitterSound;
    // The first emitter has a delay of 0; at the default spacing of 0.5 s the third comes on after
    // 1 s.
    pending_.push_back(Platform::Tweens::DelayedCall(
        static_cast<float>(i) * EmitersDelay,
        [emitter, sound] {
          if (emitter) emitter->SetActive(true);
          if (const auto ui = App::AppContext::UI(); ui && sound) ui->PlaySound(sound);
        },
        true));
  }
}

void OnBoardingTutorialPageStart::Dispose() {
  for (const Platform::Tween& tween : pending_) tween.Kill();
  pending_.clear();
}

void OnBoardingTutorialPageEnding::Show(Base::Action<> continueCallback) {
  OnBoardingTutorialPageBase::Show(std::move(continueCallback));
  Dispose();
  // An empty start time means the opening wait is still running; Update shows progress 0 for it.
  startTime_.reset();
  progress_ = 0.0f;
  for (const OnBoardingTutorialEndingItem& item : _items) {
    if (item.Group) item.Group->SetAlpha(0.0f);
    if (item.Toggle) item.Toggle->SetIsOn(false);
  }
  running_ = true;
  if (GameObject()->ActiveInHierarchy()) routine_ = StartCoroutine(Run());
}

void OnBoardingTutorialPageEnding::Dispose() {
  running_ = false;
  if (routine_.IsRunning()) StopCoroutine(routine_);
  routine_ = {};
  for (const Platform::Tween& tween : fades_) tween.Kill();
  fades_.clear();
}

Platform::Routine OnBoardingTutorialPageEnding::Run() {
  co_await Platform::WaitSeconds{_waitBefore};
  startTime_ = Platform::Time::Time();
  // With 4 items over 2 s each gets 0.5 s: its group starts to fade in at the beginning of that
  // slot and its toggle ticks at the end, so the last tick falls at about the full duration.
  const float perItem = _items.empty() ? 0.0f : _duration / static_cast<float>(_items.size());
  for (const OnBoardingTutorialEndingItem& item : _items) {
    if (const Platform::Ref<Platform::CanvasGroup> group = item.Group)
      fades_.push_back(Platform::Tweens::ToTarget(
          group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
          kItemFade));
    co_await Platform::WaitSeconds{perItem};
    if (item.Toggle) item.Toggle->SetIsOn(true);
  }
  // Only emission stops; particles already alive play out.
  if (_particles) _particles->Stop(true, Platform::ParticleSystemStopBehavior::StopEmitting);
  co_await Platform::WaitSeconds{_waitAfter};
  running_ = false;
  Continue();
}

void OnBoardingTutorialPageEnding::Update() {
  if (!running_) return;
  // Once the start time is set, a duration of 0 or less gives 1 at once instead of being divided
  // by. Otherwise 0.5 s into 2 s gives 0.25, and the cap holds 1 through the closing wait.
  const float p = !startTime_ || _duration <= 0.0f
                      ? (startTime_ ? 1.0f : 0.0f)
                      : std::min(1.0f, (Platform::Time::Time() - *startTime_) / _duration);
  // A curve without keys means linear progress, so 0.25 shows as 25%.
  progress_ = _progressCurve.Length() > 0 ? _progressCurve.Evaluate(p) : p;
  if (_progressText) _progressText->SetText(Base::Format("{0:F0}%", progress_ * 100.0f));
  if (_progressBar) _progressBar->progressFill = progress_;
}

}  // namespace Velmoor::Onboarding
