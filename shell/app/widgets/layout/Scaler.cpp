#include "shell/app/widgets/layout/Scaler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace Velmoor::App {

void Scaler::Awake() {
  UIBehaviour::Awake();
  if (!_transform) _transform = Transform().As<Platform::RectTransform>();
  if (!_parentTransform && Transform()->Parent())
    _parentTransform = Transform()->Parent().As<Platform::RectTransform>();
  Schedule();
}

void Scaler::OnRectTransformDimensionsChange() { Schedule(); }

void Scaler::Schedule() {
  if (!GameObject()->ActiveInHierarchy() || !_parentTransform) return;
  StartCoroutine(Fit());
}

Platform::Routine Scaler::Fit() {
  co_await Platform::EndOfFrame{};
  co_await Platform::EndOfFrame{};
  if (!_transform || !_parentTransform) co_return;
  const Platform::Rect own = _transform->Rect();
  if (own.Width() < 1.0f || own.Height() < 1.0f) co_return;
  const Platform::Rect parent = _parentTransform->Rect();
  const float sx = std::min(1.0f, parent.Width() * _maxWidth / own.Width());
  const float sy = std::min(1.0f, parent.Height() * _maxHeight / own.Height());
  const float s = std::min(sx, sy);
  _transform->SetLocalScale({s, s, 1.0f});
}

}  // namespace Velmoor::App
