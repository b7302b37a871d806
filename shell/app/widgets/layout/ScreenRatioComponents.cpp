/*
 * Matches the screen's ratio against a list of ranges and moves or resizes a rectangle to suit.
 * One component does so once, in Start; the other can be asked again through UpdateParams.
 */
#include "shell/app/widgets/layout/ScreenRatioComponents.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Screen.h"

namespace Velmoor::App {

void PortraitUIPositionChangerComponent::Start() {
  if (!RectTransform || UiOrientationService::IsTablet()) return;
  const auto orientation = Quarn::Service::IService::Get<UiOrientationService>();
  if (orientation->CurrentOrientation() != Orientation) return;
  const float ratio = static_cast<float>(Platform::Screen::Width()) /
                      static_cast<float>(Platform::Screen::Height());
  Quarn::LogUtil::Log(*this, Base::Format("CurrentRatio: {0}", ratio));
  Platform::Vector2 position = DefaultPositions;
  // Both ends count and the loop doesn't stop at a match, so a ratio on a bound shared by two
  // entries takes the later one.
  for (const Property& property : Properties)
    if (property.MinRatio <= ratio && ratio <= property.MaxRatio) position = property.Positions;
  RectTransform->SetAnchoredPosition(position);
}

void UIRectChangerComponent::UpdateParams() {
  if (!RectTransform) return;
  const auto w = static_cast<float>(Platform::Screen::Width());
  const auto h = static_cast<float>(Platform::Screen::Height());
  // Short over long makes the ratio independent of orientation: 1080 x 1920 and 1920 x 1080 both
  // give 0.5625.
  const float ratio = std::min(w, h) / std::max(w, h);
  if (_lastSelectedRatio.x < ratio && ratio <= _lastSelectedRatio.y) return;
  Quarn::LogUtil::Log(*this, Base::Format("CurrentRatio: {0}", ratio));
  for (const Property& property : Properties) {
    // The low end is excluded, so of (0.5, 0.6] and (0.6, 0.75] only the first holds 0.6.
    if (!(property.MinRatio < ratio && ratio <= property.MaxRatio)) continue;
    if (property.Mode == Mode::Size)
      RectTransform->SetSizeDelta(property.Value);
    else
      RectTransform->SetAnchoredPosition(property.Value);
    _lastSelectedRatio = {property.MinRatio, property.MaxRatio};
  }
}

}  // namespace Velmoor::App
