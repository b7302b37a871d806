/*
 * Walks the items in order and keeps only the first that fits the rectangle's ratio.
 */
#include "shell/app/widgets/layout/GameObjectScaleActivator.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App {

void GameObjectScaleActivator::Apply() {
  const auto rect = _transform ? _transform : Transform().As<Platform::RectTransform>();
  if (!rect) return;
  const Platform::Rect size = rect->Rect();
  const float ratio = size.Width() / size.Height();
  Quarn::LogUtil::Log(*this, Base::Format("{0}x{1}={2:F2}", size.Width(), size.Height(), ratio));
  bool chosen = false;
  for (const ScaleActivatorItem& item : _items) {
    // A size of 800 x 1000 gives 0.8: with limits 0.6, 1 and 2 the second item is chosen. The loop
    // runs on to switch the others off.
    const bool active = !chosen && ratio < item.MaxRatioScale;
    chosen = chosen || active;
    if (item.GameObject) item.GameObject->SetActive(active);
  }
}

}  // namespace Velmoor::App
