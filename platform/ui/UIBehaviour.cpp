/*
 * Follows the object's parent and rect size while the component is enabled. OnEnable records the
 * parent and subscribes to the rect's event; each event compares parents, raises the parent and
 * canvas hooks if they differ, then the size hook. Disabling or destroying ends the subscription.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

RectTransform* UIBehaviour::OwnRect() const {
  return detail::KindCast<RectTransform>(Transform().Get());
}

void UIBehaviour::OnEnable() {
  lastParent_ = Transform()->Parent().Get();
  if (RectTransform* rect = OwnRect()) {
    // Drops any earlier subscription first, so that one change is not reported twice.
    dimensionsSubscription_.Dispose();
    dimensionsSubscription_ = rect->DimensionsChanged().Subscribe([this] { DimensionsChanged(); });
  }
}

void UIBehaviour::OnDisable() { dimensionsSubscription_.Dispose(); }

void UIBehaviour::OnDestroy() {
  destroyedFlag_ = true;
  dimensionsSubscription_.Dispose();
}

// A parent change also raises the rect's dimensions event; a changed parent tells them apart.
void UIBehaviour::DimensionsChanged() {
  const Platform::Transform* parent = Transform()->Parent().Get();
  if (parent != lastParent_) {
    // Stored before the hooks run, so an event raised from inside them does not report the same
    // move again.
    lastParent_ = parent;
    OnTransformParentChanged();
    OnCanvasHierarchyChanged();
  }
  if (IsActiveAndEnabled()) OnRectTransformDimensionsChange();
}

void UIBehaviour::BroadcastCanvasHierarchyChanged(const Platform::GameObject& object) {
  for (const Ref<UIBehaviour>& behaviour : object.GetComponentsInChildren<UIBehaviour>()) {
    if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->OnCanvasHierarchyChanged();
  }
}

void UIBehaviour::BroadcastCanvasGroupChanged(const Platform::GameObject& object) {
  for (const Ref<UIBehaviour>& behaviour : object.GetComponentsInChildren<UIBehaviour>()) {
    if (behaviour && behaviour->IsActiveAndEnabled()) behaviour->OnCanvasGroupChanged();
  }
}

}  // namespace Platform
