/*
 * Builds and drives the toasts and the top bar of the notification window. The window controller
 * clones a fresh hierarchy for each toast but hands the same bar hierarchy to each top
 * notification, so a bar must be disposed before the next one is created. A toast's life is one
 * tween sequence started by Show, which ends by disposing the toast. A bar's life is a timer
 * started in its constructor, a close button, or a Dispose call from outside, all ending in
 * OnDispose.
 */
#include "shell/app/ui/notifications/UiNotificationWindow.h"

#include <algorithm>

#include "framework/engine/EngineUtil.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App {

namespace {
constexpr float kStepSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kTopNotificationSeconds = 5.0f;
}  // namespace

// Plays the whole life of the toast as one sequence, so it is meant to be called once per
// controller. The text is set and the panel made transparent and zero-sized before the tweens
// start, so the toast does not flash at full size.
void ToastNotificationController::Show() {
  const Platform::Ref<Platform::GameObject> object = _hierarchy->GameObject();
  object->SetActive(true);
  if (_hierarchy->Text) _hierarchy->Text->SetText(_data.Text);
  const auto panel = _hierarchy->PanelCanvasGroup;
  panel->SetAlpha(0.0f);
  object->Transform()->SetLocalScale({0, 0, 0});
  AddDisposable(object);
  auto alpha = [panel](float to, float seconds) {
    return Platform::Tweens::To([panel] { return panel->Alpha(); },
                                [panel](float a) { panel->SetAlpha(a); }, to, seconds);
  };
  // Below 0.8 s the wait would be negative: the toast then does not wait at all.
  const float wait = std::max(0.0f, _data.Duration - 0.8f);
  // The appended steps run one after another. A Duration of 2 gives 0.3 + 0.3 + 1.2 + 0.5 = 2.3 s,
  // while a Duration of 0.5 gives no wait and 1.1 s in all.
  _showTween = Platform::Tweens::Sequence()
                   .Append(alpha(1.0f, kStepSeconds))
                   .Append(Platform::Tweens::Scale(object->Transform(), 1.0f, kStepSeconds)
                               .SetEase(Platform::Ease::OutBack))
                   .AppendInterval(wait)
                   .Append(alpha(0.0f, kFadeOutSeconds))
                   .AppendCallback([this] { Dispose(); });
  // The sequence's callbacks use this controller and its panel, so disposing the toast early must
  // kill the sequence. Kill(false) stops it where it is, without jumping to the end.
  AddDisposable([sequence = _showTween] { sequence.Kill(false); });
}

TopNotificationController::TopNotificationController(
    Platform::Ref<TopNotificationHierarchy> hierarchy, const std::string& messageTid, bool isError)
    : _hierarchy(std::move(hierarchy)) {
  const TopNotificationStyle& style = isError ? _hierarchy->ErrorStyle : _hierarchy->MessageStyle;
  if (_hierarchy->BackImage) _hierarchy->BackImage->SetColor(style.BackColor);
  if (_hierarchy->IconImage) _hierarchy->IconImage->SetSprite(style.Icon);
  // The button can outlive this controller. The weak pointer is tested first, so a click that
  // arrives after lifetime_ is gone never touches the captured controller.
  if (_hierarchy->CloseButton)
    _hierarchy->CloseButton->OnClick().AddListener([this, alive = std::weak_ptr<int>(lifetime_)] {
      if (!alive.expired() && !IsDisposed()) Dispose();
    });
  if (_hierarchy->Message) _hierarchy->Message->SetKey(messageTid);
  // The countdown starts here, at construction, and not in Show.
  _hideTweener = Platform::Tweens::DelayedCall(
      kTopNotificationSeconds,
      [this] {
        if (!IsDisposed()) Dispose();
      },
      true);
}

void TopNotificationController::Show() { _hierarchy->GameObject()->SetActive(true); }

// Gives the shared hierarchy back in a state the next bar can use: no listeners and inactive.
// RemoveAllListeners clears the button for whoever holds it, so disposing an old bar after
// creating a new one would take away the new bar's click handler and hide it.
void TopNotificationController::OnDispose() {
  lifetime_.reset();
  if (_hierarchy) {
    if (_hierarchy->CloseButton) _hierarchy->CloseButton->OnClick().RemoveAllListeners();
    _hierarchy->GameObject()->SetActive(false);
  }
  _hierarchy = {};
  // Stops the countdown when the bar was closed earlier, so that the callback does not run on a
  // disposed controller.
  if (_hideTweener) _hideTweener.Kill(false);
  _hideTweener = nullptr;
}

UiNotificationWindowController::UiNotificationWindowController(
    Platform::Ref<UiNotificationWindowInformer> informer)
    : WindowController(std::move(informer)) {
  if (informer_->ToastTemplate) informer_->ToastTemplate->GameObject()->SetActive(false);
  if (informer_->TopNotification) informer_->TopNotification->GameObject()->SetActive(false);
  if (informer_->Canvas) informer_->Canvas->SetEnabled(true);
}

void UiNotificationWindowController::SwitchVisualParameters(bool portrait, bool isTablet) {
  const auto& top = informer_->TopNotification;
  // ApplyVisualParameters uses TopNotification without a check of its own, so a window with no bar
  // has to stop here.
  if (!top) return;
  if (portrait)
    ApplyVisualParameters(isTablet ? top->PortraitTabletVisualParameters
                                   : top->PortraitPhoneVisualParameters);
  else
    ApplyVisualParameters(isTablet ? top->LandscapeTabletVisualParameters
                                   : top->LandscapePhoneVisualParameters);
}

void UiNotificationWindowController::ApplyVisualParameters(
    const TopNotificationVisualParameters& parameters) {
  const auto rect = informer_->TopNotification->Transform().As<Platform::RectTransform>();
  if (!rect) return;
  rect->SetPivot(parameters.Pivot);
  rect->SetAnchorMin(parameters.AnchorMin);
  rect->SetAnchorMax(parameters.AnchorMax);
  // The parameters carry just a horizontal position and a width; the current y and height are read
  // back and kept.
  rect->SetAnchoredPosition({parameters.PosX, rect->AnchoredPosition().y});
  rect->SetSizeDelta({parameters.Width, rect->SizeDelta().y});
  rect->SetLocalScale({parameters.Scale.x, parameters.Scale.y, 0.0f});
}

std::shared_ptr<ToastNotificationController>
UiNotificationWindowController::CreateToastNotification(ToastNotificationData data) {
  const auto& toastTemplate = informer_->ToastTemplate;
  Platform::Ref<ToastNotificationHierarchy> clone =
      Quarn::Engine::EngineUtil::Clone(toastTemplate, toastTemplate->Transform()->Parent(), false);
  // A copy of an inactive template is inactive too, so the clone has to be switched on.
  clone->GameObject()->SetActive(true);
  return std::make_shared<ToastNotificationController>(clone, std::move(data));
}

std::shared_ptr<TopNotificationController> UiNotificationWindowController::CreateTopNotification(
    const std::string& tid, bool isError) {
  return std::make_shared<TopNotificationController>(informer_->TopNotification, tid, isError);
}

}  // namespace Velmoor::App
