/*
 * Holds the current orientation and turns the screen through one delayed call. SwitchOrientation
 * replaces the pending call, and Apply, run by it, sets the canvas scaler, the rotation flags and
 * the screen before it publishes the new value. Initialize publishes landscape without touching
 * the screen or the scaler.
 */
#include "shell/app/ui/orientation/UiOrientationService.h"

#include <algorithm>

#include "base/Format.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::App {

const char* UiOrientationService::NameOf(Orientation orientation) {
  return orientation == Orientation::Portrait ? "Portrait" : "Landscape";
}

// Compares the long side with the short one, so the answer is the same in both orientations. 2048
// by 1536 gives 1.33 and counts as a tablet; 1920 by 1080 gives 1.78 and does not. A screen
// without a size is no tablet, which also avoids a division by zero.
bool UiOrientationService::IsTablet() {
  const int w = Platform::Screen::Width();
  const int h = Platform::Screen::Height();
  const int shortSide = std::min(w, h);
  if (shortSide <= 0) return false;
  return static_cast<float>(std::max(w, h)) / static_cast<float>(shortSide) < 1.6777778f;
}

void UiOrientationService::Initialize() {
  _uiController = IService::Get<IUIController>();
  SetCurrentOrientation(Orientation::Landscape);
}

void UiOrientationService::SetCurrentOrientation(Orientation orientation) {
  // Stored before the event, so handlers that read CurrentOrientation see the new value.
  _currentOrientation = orientation;
  orientationChanged_.Raise(orientation);
}

void UiOrientationService::SwitchOrientation(Orientation orientation) {
  Platform::Debug::Log(
      Base::Format("[ScreenOrientation] - try to switch: {0}", NameOf(orientation)));
  if (orientation == _currentOrientation) return;
  // Restarts the wait: requests for portrait at 0 s and 0.05 s give one switch, at 0.15 s.
  StopChangeOrientationTween();
  _changeOrientationTween = Platform::Tweens::DelayedCall(
      0.1f, [this, orientation] { Apply(orientation); }, true);
}

void UiOrientationService::StopChangeOrientationTween() {
  if (_changeOrientationTween) _changeOrientationTween.Kill(false);
  _changeOrientationTween = nullptr;
}

float UiOrientationService::ChangeCanvasScalerMatchWidthOrHeight(float value) {
  const auto scaler = _uiController ? _uiController->CanvasScaler() : nullptr;
  // Without a scaler the given value comes back, so a caller can still pass the result in later to
  // restore it. A value set here lasts until Apply sets its own.
  if (!scaler) return value;
  const float previous = scaler->MatchWidthOrHeight();
  scaler->SetMatchWidthOrHeight(value);
  return previous;
}

void UiOrientationService::Apply(Orientation orientation) {
  const bool tablet = IsTablet();
  const auto scaler = _uiController ? _uiController->CanvasScaler() : nullptr;
  using Platform::Screen::SetAutorotateToLandscapeLeft;
  using Platform::Screen::SetAutorotateToLandscapeRight;
  using Platform::Screen::SetAutorotateToPortrait;
  using Platform::Screen::SetAutorotateToPortraitUpsideDown;
  const bool portrait = orientation == Orientation::Portrait;
  if (scaler) {
    scaler->SetReferenceResolution(portrait ? Platform::Vector2(2048, 4435)
                                            : Platform::Vector2(4435, 2048));
    // A match of 0 scales by width and 1 by height. On phones both orientations therefore scale by
    // the short side, 2048 units; tablets mix the two and lean towards the long side, by 0.7 in
    // either orientation.
    scaler->SetMatchWidthOrHeight(portrait ? (tablet ? 0.7f : 0.0f) : (tablet ? 0.3f : 1.0f));
  }
  SetAutorotateToPortrait(portrait);
  SetAutorotateToPortraitUpsideDown(portrait);
  SetAutorotateToLandscapeLeft(!portrait);
  SetAutorotateToLandscapeRight(!portrait);
  Platform::Screen::SetOrientation(portrait ? Platform::ScreenOrientation::Portrait
                                            : Platform::ScreenOrientation::LandscapeLeft);
  // Raised after the scaler and the screen have been set, so handlers can read the new scaler
  // values.
  SetCurrentOrientation(orientation);
  _changeOrientationTween = nullptr;
  Platform::Debug::Log(
      Base::Format("[ScreenOrientation] - orientation changed: {0}", NameOf(orientation)));
}

}  // namespace Velmoor::App
