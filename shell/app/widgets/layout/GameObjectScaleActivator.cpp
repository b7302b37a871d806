#include "shell/app/widgets/layout/GameObjectScaleActivator.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App {

void GameObjectScaleActivator::Awake() {
  UIBehaviour::Awake();
  if (!_transform) _transform = Transform().As<Platform::RectTransform>();
  Schedule();
}

void GameObjectScaleActivator::OnRectTransformDimensionsChange() { Schedule(); }

void GameObjectScaleActivator::Schedule() {
  if (_items.empty() || !GameObject()->ActiveInHierarchy()) return;
  StartCoroutine(Apply());
}

Platform::Routine GameObjectScaleActivator::Apply() {
  co_await Platform::EndOfFrame{};
  co_await Platform::EndOfFrame{};
  if (!_transform) co_return;
  const Platform::Rect rect = _transform->Rect();
  const float ratio = rect.Width() / rect.Height();
  Quarn::LogUtil::Log(*this, Base::Format("{0}x{1}={2:F2}", rect.Width(), rect.Height(), ratio));
  bool chosen = false;
  for (const ScaleActivatorItem& item : _items) {
    const bool active = !chosen && ratio < item.MaxRatioScale;
    chosen = chosen || active;
    if (item.GameObject) item.GameObject->SetActive(active);
  }
}

}  // namespace Velmoor::App
