/*
 * Turns the recognition manager's events into the state of the microphone panel. Recording start
 * and finish each call Show, which replaces a running fade with a new one. An error event only
 * sets the no-voice flag, and the next Show(true) reads it to choose icon and prompt. The panel
 * and each of its parts may be missing.
 */
#include "english/speech/RecordingView.h"

#include "english/speech/IRecognitionManager.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/LocalizedTextBase.h"
#include "framework/widgets/ui/LayoutElementPreferedSizeFitter.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace Velmoor::App::Wordvale {

RecordingView::RecordingView(Base::Func<Platform::Ref<RecordingViewHierarchy>> createPanel)
    : createPanel_(std::move(createPanel)) {}

// The subscriptions are made before the check for a panel, so the no-voice flag is kept up even
// when the service runs without one.
void RecordingView::Initialize() {
  const auto manager = IService::Get<IRecognitionManager>(Layer());
  if (createPanel_) panel_ = createPanel_();
  const std::weak_ptr<RecordingView> weak = weak_from_this();
  subscriptions_.push_back(
      manager->Error().Subscribe([weak](const std::shared_ptr<RecognitionError>& error) {
        if (const auto self = weak.lock()) self->HandleError(error);
      }));
  subscriptions_.push_back(manager->RecordingStarted().Subscribe([weak] {
    const auto self = weak.lock();
    if (!self) return;
    Quarn::LogUtil::Log(*self, "RecordingStarted");
    self->Show(true);
  }));
  subscriptions_.push_back(manager->RecordingFinished().Subscribe([weak] {
    const auto self = weak.lock();
    if (!self) return;
    Quarn::LogUtil::Log(*self, "RecordingFinished");
    self->Show(false);
  }));
  if (!panel_) return;
  // Panel inactive, width ratio 0 and alpha 0 together form the hidden state from which the first
  // Show(true) fades in.
  if (panel_->Panel) panel_->Panel->SetActive(false);
  SetRatio(0);
  if (panel_->CanvasGroup) panel_->CanvasGroup->SetAlpha(0);
  panel_->Transform()->SetAsFirstSibling();
}

// Order matters: first the events, so none can start a new fade, then the running sequence, whose
// setters write to the panel, and last the panel itself.
void RecordingView::OnDispose() {
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  if (sequence_) sequence_.Kill();
  sequence_ = {};
  if (panel_) Platform::Object::Destroy(panel_->GameObject());
  panel_ = {};
}

// Only ever sets the flag; other errors leave it as it is. A panel already on screen keeps its
// icon until the next Show(true).
void RecordingView::HandleError(const std::shared_ptr<RecognitionError>& error) {
  if (error && error->ErrorType() == RecognitionErrorType::ServiceNoVoiceDetected) noVoice_ = true;
}

float RecordingView::Alpha() const {
  return panel_ && panel_->CanvasGroup ? panel_->CanvasGroup->Alpha() : 0.0f;
}

void RecordingView::SetRatio(float ratio) {
  if (panel_ && panel_->PreferedSizeAnimator) panel_->PreferedSizeAnimator->SetRatio(ratio);
}

// Starts from the current alpha, so a fade that is interrupted turns round without a jump: hiding
// at alpha 0.4 runs from 0.4 to 0, still over the full FadeSeconds.
void RecordingView::Show(bool visible) {
  // Without this a hide still running would go on beside the new fade and switch the panel off at
  // its end.
  if (sequence_) sequence_.Kill();
  sequence_ = {};
  if (!panel_) return;
  const float from = Alpha();
  const float to = visible ? 1.0f : 0.0f;
  if (visible) {
    // The object is activated before the fade in, and the icons and prompt are chosen while it is
    // still at its old alpha.
    if (panel_->Panel) panel_->Panel->SetActive(true);
    if (panel_->StandardIcon) panel_->StandardIcon->SetActive(!noVoice_);
    if (panel_->SpeakLouderIcon) panel_->SpeakLouderIcon->SetActive(noVoice_);
    if (panel_->Message)
      panel_->Message->SetKey(noVoice_ ? MicrophoneViewMessage_SpeakLoudly_Tid
                                       : MicrophoneViewMessage_Tid);
  }
  // The callbacks below hold this copy and not the view, so they don't depend on the view's
  // lifetime.
  const Platform::Ref<RecordingViewHierarchy> panel = panel_;
  sequence_ = Platform::Tweens::Sequence();
  if (panel->CanvasGroup) {
    const Platform::Ref<Platform::CanvasGroup> group = panel->CanvasGroup;
    sequence_.Join(Platform::Tweens::ToTarget(
        group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); },
        to, FadeSeconds));
  }
  // The width has no value of its own to read back, so it starts from the alpha; both run over 0
  // to 1 in the same time.
  sequence_.Join(Platform::Tweens::To(
      [panel](float ratio) {
        if (panel && panel->PreferedSizeAnimator) panel->PreferedSizeAnimator->SetRatio(ratio);
      },
      from, to, FadeSeconds));
  // Switching the panel off waits for the end of the fade; done at once, the fade out would not be
  // seen.
  if (!visible)
    sequence_.OnComplete([panel] {
      if (panel && panel->Panel) panel->Panel->SetActive(false);
    });
}

}  // namespace Velmoor::App::Wordvale
