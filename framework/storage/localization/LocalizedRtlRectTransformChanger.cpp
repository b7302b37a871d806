#include "framework/storage/localization/LocalizedRtlRectTransformChanger.h"

#include <cmath>

#include "platform/engine/RectTransform.h"

namespace Quarn::Engine::Localization {
namespace {

float Wrap360(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

void LocalizedRtlRectTransformChanger::LateUpdate() {
  if (!initialized_) {
    initialized_ = true;
    if (!targetRectTransform_) targetRectTransform_ = Transform().As<Platform::RectTransform>();
    if (targetRectTransform_) {
      savedScale_ = targetRectTransform_->LocalScale();
      savedPosition_ = targetRectTransform_->LocalPosition();
      minAnchor_ = targetRectTransform_->AnchorMin();
      maxAnchor_ = targetRectTransform_->AnchorMax();
      savedPivot_ = targetRectTransform_->Pivot();
      savedAnchoredPosition_ = targetRectTransform_->AnchoredPosition();
    }
  }
  if (!TakeLanguageDirection() || !targetRectTransform_) return;
  Platform::RectTransform& rect = *targetRectTransform_;
  if (flipHorizontalScale_) rect.SetLocalScale(FlipVector3(savedScale_));
  if (flipHorizontalPivot_) rect.SetPivot(FlipPivot(savedPivot_));
  if (flipHorizontalAnchors_) {
    rect.SetAnchorMin(FlipAnchor(minAnchor_, maxAnchor_));
    rect.SetAnchorMax(FlipAnchor(maxAnchor_, minAnchor_));
  }
  if (flipHorizontalPosition_) rect.SetLocalPosition(FlipVector3(savedPosition_));
  if (flipHorizontalAnchoredPosition_)
    rect.SetAnchoredPosition(FlipVector2(savedAnchoredPosition_));
  if (flipZRotation_) {
    const Platform::Vector3 euler = rect.LocalEulerAngles();
    rect.SetLocalEulerAngles({Wrap360(euler.x), Wrap360(euler.y), -Wrap360(euler.z)});
  }
}

}  // namespace Quarn::Engine::Localization
