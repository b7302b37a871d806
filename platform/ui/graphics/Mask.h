#pragma once
// Limits the graphics below it to the shape of the graphic on its own object, through the
// stencil: the mask graphic raises the stencil by one where it draws (drawing its colour only
// with showMaskGraphic), the graphics below draw where the stencil equals their depth, and after
// them the mask graphic lowers it again. Nested masks stack. Raycasts outside its rect miss the
// graphics below.

#include "platform/ui/graphics/ICanvasRaycastFilter.h"
#include "platform/ui/graphics/MaskableGraphic.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform {

class Graphic;

class Mask final : public UIBehaviour, public ICanvasRaycastFilter, public IMaterialModifier {
 public:
  Mask() = default;

  bool ShowMaskGraphic() const noexcept { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value);
  Ref<Platform::Graphic> Graphic() const;
  Ref<Platform::RectTransform> RectTransform() const;
  // Active, enabled and with a graphic.
  bool MaskEnabled() const;

  bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) override;
  // Keeps the material (the stencil state travels in the CanvasRenderer).
  Ref<Platform::Material> GetModifiedMaterial(const Ref<Platform::Material>& baseMaterial) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void NotifyChildren();
  bool showMaskGraphic_ = true;
};

}  // namespace Platform
