/*
 * Holds the applied reading direction and the mirror arithmetic that depends on it.
 * TakeLanguageDirection updates the direction, and the flips read it, so a component calls it
 * first and then flips its saved values.
 */
#include "framework/storage/localization/LocalizedRtlChanger.h"

#include "framework/storage/localization/Localizator.h"

namespace Quarn::Engine::Localization {

Platform::Vector2 LocalizedRtlChanger::FlipVector2(const Platform::Vector2& value) const {
  return isRightToLeft_ ? Platform::Vector2{-value.x, value.y} : value;
}

Platform::Vector3 LocalizedRtlChanger::FlipVector3(const Platform::Vector3& value) const {
  return isRightToLeft_ ? Platform::Vector3{-value.x, value.y, value.z} : value;
}

bool LocalizedRtlChanger::FlipAlign(bool left) const { return isRightToLeft_ ? !left : left; }

Platform::Vector2 LocalizedRtlChanger::FlipPivot(const Platform::Vector2& pivot) const {
  // Mirrors around the middle: 0.2 becomes 0.5 - (0.2 - 0.5) = 0.8.
  return isRightToLeft_ ? Platform::Vector2{0.5f - (pivot.x - 0.5f), pivot.y} : pivot;
}

Platform::Vector2 LocalizedRtlChanger::FlipAnchor(const Platform::Vector2& baseAnchor,
                                                  const Platform::Vector2& secondAnchor) const {
  // Mirroring swaps the roles of the two anchors. For x from 0.1 to 0.4, the minimum becomes 1 -
  // 0.4 = 0.6 and the maximum 1 - 0.1 = 0.9, so the minimum stays the smaller.
  return isRightToLeft_ ? Platform::Vector2{1.0f - secondAnchor.x, baseAnchor.y} : baseAnchor;
}

Platform::RectOffset LocalizedRtlChanger::FlipRectOffset(
    const Platform::RectOffset& rectOffset) const {
  if (!isRightToLeft_) return rectOffset;
  return {rectOffset.right, rectOffset.left, rectOffset.top, rectOffset.bottom};
}

bool LocalizedRtlChanger::TakeLanguageDirection() {
  const std::shared_ptr<LanguageInfo> language = Localizator::CurrentLanguage();
  // True comes once per change of direction, not per change of language: switching between two
  // left-to-right languages gives false.
  if (!language || language->IsRightToLeft() == isRightToLeft_) return false;
  isRightToLeft_ = language->IsRightToLeft();
  return true;
}

}  // namespace Quarn::Engine::Localization
