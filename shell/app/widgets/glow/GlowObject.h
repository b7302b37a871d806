#pragma once
// GlowObject: an object whose materials receive a glow colour ("_GlowColor"), which the glow
// camera's replacement shader draws. After every frame's updates it writes opaque blue into the
// material instances of every renderer under it (collected when it is created). The target
// colour that flips between GlowColor and black, and LerpFactor, are kept for a glow that moves
// between them; nothing reads them yet.

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Material;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class GlowObject : public Platform::MonoBehaviour {
 public:
  GlowObject() = default;

  const Platform::Color& CurrentColor() const noexcept { return _currentColor; }
  const Platform::Color& TargetColor() const noexcept { return _targetColor; }
  const std::vector<Platform::Ref<Platform::Material>>& Materials() const noexcept {
    return _materials;
  }

  Platform::Color GlowColor = Platform::Color::Blue();
  float LerpFactor = 10.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  std::vector<Platform::Ref<Platform::Material>> _materials;
  Platform::Color _currentColor = Platform::Color::Black();
  Platform::Color _targetColor = Platform::Color::Black();
};

}  // namespace Velmoor::App
