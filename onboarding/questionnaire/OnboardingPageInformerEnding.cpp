/*
 * Runs the timed sequences of the closing pages and asks for push permission. One page chains
 * delayed calls, each finishing an item and starting the next, and the item index doubles as its
 * completion state. The other runs a coroutine that sets flags, while Update derives the displayed
 * percentage from the same start time. The push page keeps one flag that decides whether leaving
 * it raises the request.
 */
#include "onboarding/questionnaire/OnboardingPageInformerEnding.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/services/IService.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/push/FirebaseService.h"
#include "shell/app/ui/windows/SkeletonProgressBar.h"

namespace Velmoor::Onboarding {

namespace {

using Rarerar::Firebase::FirebaseService;

constexpr float kCheckFade = 0.3f;

// The getter and setter hold their own reference to the layer and use it unchecked, so callers
// test the layer for null first.
Platform::Tween FadeLayer(const Platform::Ref<Platform::CanvasGroup>& layer, float alpha) {
  return Platform::Tweens::ToTarget(
      layer, [layer] { return layer->Alpha(); }, [layer](float a) { layer->SetAlpha(a); }, alpha,
      kCheckFade);
}

}  // namespace

// ---- Ending ----

float OnboardingPageInformerEnding::PageDuration() const {
  float total = 0.0f;
  for (const Item& item : _items) total += item.Duration;
  return total;
}

void OnboardingPageInformerEnding::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerBase::Show(params);
  itemIndex_ = 0;
  for (const Item& item : _items)
    if (item.CheckLayer) item.CheckLayer->SetAlpha(0.0f);
  if (_showPushRequest)
    if (const auto firebase = Quarn::Service::IService::GetOrNull<FirebaseService>())
      firebase->ShowPushRequestIfNeeded(Rarerar::Firebase::PushRequestSource::OnBoarding, true);
  // With no items this moves nothing but leaves the index equal to the item count, so the page can
  // continue at once.
  StartItem(0);
}

void OnboardingPageInformerEnding::StartItem(int index) {
  // The index is stored before the bounds check because reaching the item count is what
  // CanContinue waits for. With durations 1 and 2, the first check starts fading at 1 s (index 1)
  // and the second at 3 s (index 2), which completes the page.
  itemIndex_ = index;
  if (index >= static_cast<int>(_items.size())) return;
  const Platform::Ref<OnboardingPageInformerEnding> self(this);
  delay_ = Platform::Tweens::DelayedCall(_items[static_cast<std::size_t>(index)].Duration, [self,
                                                                                            index] {
             if (!self) return;
             const auto& layer = self->_items[static_cast<std::size_t>(index)].CheckLayer;
             if (layer) FadeLayer(layer, 1.0f);
             self->StartItem(index + 1);
           }).SetTarget(self);
}

void OnboardingPageInformerEnding::Hide() {
  // Stops the chain; otherwise the pending call would go on fading checks and advancing the index
  // on a hidden page.
  if (delay_) delay_.Kill();
  OnboardingPageInformerBase::Hide();
}

bool OnboardingPageInformerEnding::CanContinue() const {
  return itemIndex_ >= static_cast<int>(_items.size());
}

// ---- ProgressEnding ----

void OnboardingPageInformerProgressEnding::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerBase::Show(params);
  // Set after the base Show, so the unnamed text is used even when the params carry a child name.
  if (MessageText()) MessageText()->SetKey(UnnamedTextKey());
  complete_ = false;
  progressStarted_ = false;
  progressStartTime_ = 0.0f;
  for (const Item& item : _items) {
    if (item.Layer) item.Layer->SetAlpha(0.0f);
    // The reset is silent, while Progress ticks with SetIsOn, so toggle listeners hear about the
    // ticks but not about this clearing.
    if (item.Toggle) item.Toggle->SetIsOnWithoutNotify(false);
  }
  if (_showPushRequest)
    if (const auto firebase = Quarn::Service::IService::GetOrNull<FirebaseService>())
      firebase->ShowPushRequest(false);
  StartCoroutine(Progress());
}

Platform::Routine OnboardingPageInformerProgressEnding::Progress() {
  co_await Platform::WaitSeconds{_waitBefore};
  progressStartTime_ = Platform::Time::Time();
  progressStarted_ = true;
  // Splits the duration evenly: 2 s over four items gives 0.5 s each. An empty list avoids the
  // division and waits the full duration after the loop, so the total still matches PageDuration.
  const float perItem = _items.empty() ? _duration : _duration / static_cast<float>(_items.size());
  for (const Item& item : _items) {
    if (item.Layer) FadeLayer(item.Layer, 1.0f);
    co_await Platform::WaitSeconds{perItem};
    if (item.Toggle) item.Toggle->SetIsOn(true);
  }
  if (_items.empty()) co_await Platform::WaitSeconds{_duration};
  if (_particles) _particles->Stop(true);
  co_await Platform::WaitSeconds{_waitAfter};
  // Set last, since both CanContinue and CanCompletePage depend on it.
  complete_ = true;
}

void OnboardingPageInformerProgressEnding::Update() {
  float progress = 0.0f;
  // Stays at 0% during the first pause. Half a second into a 2 s duration gives 0.25, shown as
  // "25%"; the cap holds 100% through the final pause, and a zero duration jumps straight to 100%
  // instead of dividing by zero.
  if (progressStarted_)
    progress = _duration > 0.0f
                   ? std::min(1.0f, (Platform::Time::Time() - progressStartTime_) / _duration)
                   : 1.0f;
  if (_progressText) _progressText->SetText(Base::Format("{0:F0}%", progress * 100.0f));
  if (_skeletonProgressBar) _skeletonProgressBar->progressFill = progress;
}

// ---- Push ----

void OnboardingPageInformerPush::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerBase::Show(params);
  // Armed again on every Show, so a cancel from an earlier visit does not carry over.
  armed_ = true;
}

bool OnboardingPageInformerPush::CanCompletePage() {
  if (armed_)
    if (const auto firebase = Quarn::Service::IService::GetOrNull<FirebaseService>())
      firebase->ShowPushRequest(false);
  return true;
}

void OnboardingPageInformerPush::OnCancelClicked() {
  // Disarmed before the callback, because continuing can lead to CanCompletePage, which would
  // otherwise raise the request just declined.
  armed_ = false;
  if (ShowParams() && ShowParams()->ContinueClickCallback) ShowParams()->ContinueClickCallback();
}

}  // namespace Velmoor::Onboarding
