/*
 * Turns stencil masking on and off for the objects below by flagging the graphic on its own
 * object, dirtying that graphic's material and having the maskables below recount their depth. The
 * stencil state itself is built in MaskableGraphic::UpdateMaterial, which reads MaskEnabled and
 * ShowMaskGraphic. Raycasts are filtered by the rect alone, not by the graphic's shape.
 */
#include "platform/ui/graphics/Mask.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/graphics/MaskUtilities.h"

namespace Platform {

Ref<Platform::Graphic> Mask::Graphic() const { return GetComponent<Platform::Graphic>(); }

Ref<Platform::RectTransform> Mask::RectTransform() const {
  return Ref<Platform::RectTransform>(OwnRect());
}

bool Mask::MaskEnabled() const { return IsActive() && static_cast<bool>(Graphic()); }

void Mask::SetShowMaskGraphic(bool value) {
  if (showMaskGraphic_ == value) return;
  showMaskGraphic_ = value;
  // UpdateMaterial copies this flag into the stencil's colorWrite, so it takes effect only through
  // a material update.
  if (Ref<Platform::Graphic> graphic = Graphic()) graphic->SetMaterialDirty();
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) {
  // A disabled mask filters nothing, so points outside its rect stay valid.
  if (!IsActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(RectTransform(), screenPoint,
                                                            eventCamera);
}

Ref<Platform::Material> Mask::GetModifiedMaterial(const Ref<Platform::Material>& baseMaterial) {
  return baseMaterial;
}

void Mask::NotifyChildren() {
  if (Ref<Platform::Graphic> graphic = Graphic()) {
    if (auto* maskable = detail::KindCast<MaskableGraphic>(graphic.Get()))
      maskable->SetIsMaskingGraphic(IsActive());
    graphic->SetMaterialDirty();
  }
  MaskUtilities::NotifyStencilStateChanged(*this);
}

void Mask::OnEnable() {
  UIBehaviour::OnEnable();
  NotifyChildren();
}

void Mask::OnDisable() {
  UIBehaviour::OnDisable();
  NotifyChildren();
}

}  // namespace Platform
