#pragma once
// A sprite button's press animation: pressed, its root shrinks to 95 % and its icon darkens to
// 80 % in 0.1 s; released, both come back (the scale in 0.2 s with a small overshoot, the colour
// in 0.1 s), from wherever the press had got to. Disabling the component stops the animation.

#include <vector>

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class SpriteRenderer;
class Transform;
}  // namespace Platform
namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class AnimatedButtonComponent : public Platform::MonoBehaviour {
 public:
  AnimatedButtonComponent() = default;

  // Set in the template; each may be missing.
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> _pointerEventProxy;
  Platform::Ref<Platform::Transform> _buttonRootTransform;
  Platform::Ref<Platform::SpriteRenderer> _buttonIconSpriteRenderer;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Press();
  void Release();
  void Animate(const Platform::Vector3& scale, float scaleSeconds, bool overshoot,
               const Platform::Color& colour);

  Platform::Vector3 _savedScale{1, 1, 1};
  Platform::Color _savedColor{1, 1, 1, 1};
  Platform::Sequence _animationSequence;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Wordvale
