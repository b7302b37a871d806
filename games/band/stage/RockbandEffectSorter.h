#pragma once
// On the correct-tap effect's template: each time the effect is enabled with a scene component as
// its context (the tapped musician), its first particle renderer draws right behind the first
// mesh renderer of that component's object.

#include "framework/widgets/effects/VisualEffect.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::Rockband {

class RockbandEffectSorter final : public Platform::MonoBehaviour {
 public:
  RockbandEffectSorter() = default;

  const Platform::Ref<Quarn::VisualEffect>& EffectContainer() const noexcept {
    return _effectContainer;
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Platform::Ref<Quarn::VisualEffect> _effectContainer;
};

}  // namespace Velmoor::App::Rockband
