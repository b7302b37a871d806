/*
 * Turns the sizes of two rectangles into one uniform scale; the base class consults CanSchedule
 * before its wait and runs Apply after it.
 */
#include "shell/app/widgets/layout/Scaler.h"

#include <algorithm>

namespace Velmoor::App {

Platform::Ref<Platform::RectTransform> Scaler::OwnRect() const {
  return _transform ? _transform : Transform().As<Platform::RectTransform>();
}

Platform::Ref<Platform::RectTransform> Scaler::ParentRect() const {
  if (_parentTransform) return _parentTransform;
  const auto parent = Transform()->Parent();
  return parent ? parent.As<Platform::RectTransform>() : nullptr;
}

bool Scaler::CanSchedule() const { return static_cast<bool>(ParentRect()); }

void Scaler::Apply() {
  const auto own = OwnRect();
  const auto parent = ParentRect();
  // Checked again here because the parent may have gone during the wait.
  if (!own || !parent) return;
  const Platform::Rect size = own->Rect();
  if (size.Width() < 1.0f || size.Height() < 1.0f) return;
  const Platform::Rect space = parent->Rect();
  const float sx = std::min(1.0f, space.Width() * _maxWidth / size.Width());
  const float sy = std::min(1.0f, space.Height() * _maxHeight / size.Height());
  // The tighter axis wins: 1000 x 1200 in an 800 x 600 parent gives sx 0.8 and sy 0.5, so both
  // axes use 0.5.
  const float s = std::min(sx, sy);
  own->SetLocalScale({s, s, 1.0f});
}

}  // namespace Velmoor::App
