/*
 * Holds authored layout values and asks for a rebuild when they change. The setters write through
 * Store and call SetDirty when it returns true; enabling, reparenting and animation call SetDirty
 * as well.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/detail/Store.h"

namespace Platform {

using detail::Store;

void LayoutElement::SetDirty() {
  // An inactive element contributes no sizes, so its edits need no rebuild; OnEnable marks the
  // layout once it counts again.
  if (!IsActive()) return;
  LayoutRebuilder::MarkLayoutForRebuild(Ref<RectTransform>(OwnRect()));
}

void LayoutElement::SetIgnoreLayout(bool value) {
  if (Store(ignoreLayout_, value)) SetDirty();
}
void LayoutElement::SetMinWidth(float value) {
  if (Store(minWidth_, value)) SetDirty();
}
void LayoutElement::SetMinHeight(float value) {
  if (Store(minHeight_, value)) SetDirty();
}
void LayoutElement::SetPreferredWidth(float value) {
  if (Store(preferredWidth_, value)) SetDirty();
}
void LayoutElement::SetPreferredHeight(float value) {
  if (Store(preferredHeight_, value)) SetDirty();
}
void LayoutElement::SetFlexibleWidth(float value) {
  if (Store(flexibleWidth_, value)) SetDirty();
}
void LayoutElement::SetFlexibleHeight(float value) {
  if (Store(flexibleHeight_, value)) SetDirty();
}
void LayoutElement::SetLayoutPriority(int value) {
  if (Store(layoutPriority_, value)) SetDirty();
}

void LayoutElement::OnEnable() {
  UIBehaviour::OnEnable();
  SetDirty();
}

void LayoutElement::OnDisable() {
  UIBehaviour::OnDisable();
  // Marks directly, because the IsActive check in SetDirty could swallow the request now, and the
  // groups above still have to lay out again without these sizes.
  LayoutRebuilder::MarkLayoutForRebuild(Ref<RectTransform>(OwnRect()));
}

void LayoutElement::OnTransformParentChanged() { SetDirty(); }

void LayoutElement::OnDidApplyAnimationProperties() { SetDirty(); }

}  // namespace Platform
