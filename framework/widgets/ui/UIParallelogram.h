#pragma once
// UIParallelogram: a UI graphic drawing its rect as a parallelogram leaning right by _offset of
// the width (0: the plain rectangle), textured with _texture.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/ui/graphics/MaskableGraphic.h"

namespace Velmoor::App::Components::UI {

class UIParallelogram : public Platform::MaskableGraphic {
 public:
  UIParallelogram() = default;

  Platform::Ref<Platform::Texture> MainTexture() const override;
  void OnPopulateMesh(Platform::VertexHelper& vh) override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  float _offset = 0.0f;
  Platform::Ref<Platform::Texture> _texture;
};

}  // namespace Velmoor::App::Components::UI
