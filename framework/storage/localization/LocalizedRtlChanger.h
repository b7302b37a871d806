#pragma once
// The base of the components that mirror one aspect of a view authored left to right while the
// localiser's current language reads right to left, and restore it for a left-to-right one. A
// component keeps the direction it applied last (left to right at first) and acts only when the
// current language's direction differs from it; every flip is computed from values saved before
// the first change, so that switching back and forth never drifts.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/RectOffset.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Quarn::Engine::Localization {

class LocalizedRtlChanger : public Platform::MonoBehaviour {
 public:
  bool IsRightToLeft() const noexcept { return isRightToLeft_; }

  // Each gives its input unchanged while the applied direction is left to right.
  Platform::Vector2 FlipVector2(const Platform::Vector2& value) const;
  Platform::Vector3 FlipVector3(const Platform::Vector3& value) const;
  bool FlipAlign(bool left) const;
  // x becomes 1 - x.
  Platform::Vector2 FlipPivot(const Platform::Vector2& pivot) const;
  // (1 - second's x, base's y).
  Platform::Vector2 FlipAnchor(const Platform::Vector2& baseAnchor,
                               const Platform::Vector2& secondAnchor) const;
  // Left and right exchanged.
  Platform::RectOffset FlipRectOffset(const Platform::RectOffset& rectOffset) const;

 protected:
  LocalizedRtlChanger() = default;

  // Takes the current language's direction when it differs from the applied one; false (and
  // nothing changed) otherwise or without a current language.
  bool TakeLanguageDirection();

 private:
  bool isRightToLeft_ = false;
};

}  // namespace Quarn::Engine::Localization
