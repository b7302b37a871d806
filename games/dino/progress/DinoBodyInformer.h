#pragma once
// On each body template of a dinosaur: where the wish bubble hangs (and the experience hearts of
// a reached target start) and which animator drives the body.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Animator;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Dino {

namespace detail {
void RegisterDinoProgressTypes(Base::Reflection::ModuleBuilder& module);
}

class DinoBodyInformer final : public Platform::MonoBehaviour {
 public:
  DinoBodyInformer() = default;

  const Platform::Ref<Platform::Transform>& TooltipAnchor() const noexcept {
    return _tooltipAnchor;
  }
  const Platform::Ref<Platform::Animator>& DinoAnimator() const noexcept { return _dinoAnimator; }

 private:
  friend void detail::RegisterDinoProgressTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<Platform::Transform> _tooltipAnchor;
  Platform::Ref<Platform::Animator> _dinoAnimator;
};

}  // namespace Velmoor::App::Dino
