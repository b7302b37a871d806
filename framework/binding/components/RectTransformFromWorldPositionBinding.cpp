/*
 * Keeps a rectangle over a world point by converting the property's value into the parent's local
 * space on an update. Without a rectangle, a canvas or a rectangle as parent it stays where it is.
 */
#include "framework/binding/components/RectTransformFromWorldPositionBinding.h"

#include "framework/engine/RectTransformUtil.h"

namespace UIBinding::Components {

void RectTransformFromWorldPositionBinding::Awake() {
  BindingBase::Awake();
  if (!rectTransform_) rectTransform_ = Transform().As<Platform::RectTransform>();
}

void RectTransformFromWorldPositionBinding::OnEnable() {
  // Looked up before the base enabling, so that an update made there already finds the canvas.
  canvas_ = GetComponentInParent<Platform::Canvas>();
  BindingBase::OnEnable();
}

void RectTransformFromWorldPositionBinding::OnUpdateValue() {
  if (!rectTransform_ || !canvas_) return;
  Platform::Ref<Platform::RectTransform> parent =
      rectTransform_->Parent().As<Platform::RectTransform>();
  if (!parent) return;
  rectTransform_->SetLocalPosition(
      Quarn::Engine::RectTransformUtil::WorldToLocalRectPos(canvas_, parent, Property()->Value()));
}

}  // namespace UIBinding::Components
