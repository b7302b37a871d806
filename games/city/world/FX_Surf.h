#pragma once
// Scrolls the textures of a water or surf surface: each frame the renderer's own material gets
// the texture offsets "_MainTex" = game time × scrollSpeed and "_MaskTex" = game time ×
// maskScrollSpeed, each component kept to the remainder of its division by 1. On an object
// without a renderer it does nothing. Main thread only.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Renderer;
}

namespace Velmoor::App::Citylife {

namespace detail {
void RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);
}

class FX_Surf final : public Platform::MonoBehaviour {
 public:
  FX_Surf() = default;

  // Component-wise remainder of v by f.
  static Platform::Vector2 VMod(const Platform::Vector2& v, float f);

  // In texture widths per second.
  Platform::Vector2 scrollSpeed{0.5f, 0.5f};
  Platform::Vector2 maskScrollSpeed{0.5f, 0.5f};

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void detail::RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<Platform::Renderer> _renderer;
};

}  // namespace Velmoor::App::Citylife
