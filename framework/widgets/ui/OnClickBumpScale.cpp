/*
 * Pointer handlers play punch tweens on the scale, and a separate one triggers haptics. Both scale
 * handlers first set a scale computed from the one captured in Awake, so rapid input does not
 * build on a half-finished bump.
 */
#include "framework/widgets/ui/OnClickBumpScale.h"

#include "framework/engine/TweenUtil.h"
#include "platform/device/DeviceHaptics.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Quarn::Engine::UI {

void OnClickBumpScale::Awake() { _initialScale = Transform()->LocalScale(); }

void OnClickBumpScale::OnPointerClick(Platform::PointerEventData& /*eventData*/) {
  Transform()->SetLocalScale(_initialScale);
  TweenUtil::TryKill(_tween);
  const float f = AfterClickBumpFactor;
  _tween = Platform::Tweens::PunchScale(Transform(), {f, f, f}, 0.1f, 10, 1.0f)
               .SetEase(Platform::Ease::OutElastic);
}

void OnPointerDownBumpScale::Awake() { _initialScale = Transform()->LocalScale(); }

void OnPointerDownBumpScale::OnPointerDown(Platform::PointerEventData& /*eventData*/) {
  Transform()->SetLocalScale(_initialScale * ScaleFactor);
  TweenUtil::TryKill(_tween);
  // ScaleFactor 1.2 gives 0.2, the amount by which the jump above exceeds the recorded scale.
  const float f = ScaleFactor - 1.0f;
  // The tween starts from the enlarged scale, so the completion callback is what puts the recorded
  // one back.
  _tween = Platform::Tweens::PunchScale(Transform(), {f, f, f}, AfterClickBumpDuration, 10, 1.0f)
               .SetEase(AfterClickBumpEase)
               .OnComplete([this] { Transform()->SetLocalScale(_initialScale); });
}

// Releasing early does not cut the bump short; the restore depends on the tween completing.
void OnPointerDownBumpScale::OnPointerUp(Platform::PointerEventData& /*eventData*/) {}

void OnPointerDownHandheldVibrate::OnPointerDown(Platform::PointerEventData& /*eventData*/) {
  Platform::Device::Haptics().Tap();
}

}  // namespace Quarn::Engine::UI
