/*
 * Each Enable call schedules one delayed callback, which marks the object's rect and rebuilds it
 * in the same step.
 */
#include "framework/widgets/ui/DelayedLayoutRebuilder.h"

#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Quarn::Engine::UI {

void DelayedLayoutRebuilder::Enable() {
  const Platform::Ref<Platform::RectTransform> rect = Transform().As<Platform::RectTransform>();
  Platform::Tweens::DelayedCall(0.3f, [rect] {
    // The rect may be destroyed during the wait.
    if (!rect) return;
    Platform::LayoutRebuilder::MarkLayoutForRebuild(rect);
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  });
}

}  // namespace Quarn::Engine::UI
