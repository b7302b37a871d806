/*
 * Has the graphic on the same object rebuild its vertices when the effect is enabled, disabled or
 * animated, and does nothing when the object has no graphic.
 */
#include "platform/ui/graphics/BaseMeshEffect.h"

#include "platform/ui/graphics/Graphic.h"

namespace Platform {

Ref<Platform::Graphic> BaseMeshEffect::Graphic() const { return GetComponent<Platform::Graphic>(); }

void BaseMeshEffect::Changed() {
  if (Ref<Platform::Graphic> graphic = Graphic()) graphic->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() {
  UIBehaviour::OnEnable();
  Changed();
}

void BaseMeshEffect::OnDisable() {
  UIBehaviour::OnDisable();
  Changed();
}

void BaseMeshEffect::OnDidApplyAnimationProperties() { Changed(); }

}  // namespace Platform
