/*
 * Polls the parent's size once per frame and passes it, scaled, to the layout element. The setters
 * and OnEnable only raise isDirty, so several changes made between two frames end in a single
 * write by the next Update. X and Y are plain fields that raise nothing; a change to them shows at
 * the next write.
 */
#include "framework/widgets/ui/LayoutElementAspectRelative.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"

namespace Quarn::Engine::UI {

using Platform::Vector2;

void LayoutElementAspectRelative::SetAspectRatio(float value) {
  aspectRatio = value;
  isDirty = true;
}

void LayoutElementAspectRelative::SetUpdateMin(bool value) {
  updateMin = value;
  isDirty = true;
}

void LayoutElementAspectRelative::SetUpdatePreferred(bool value) {
  updatePreferred = value;
  isDirty = true;
}

void LayoutElementAspectRelative::Awake() {
  _contentSizeFitter = GetComponent<Platform::ContentSizeFitter>();
}

void LayoutElementAspectRelative::OnEnable() {
  transform = Transform().As<Platform::RectTransform>();
  layoutElement = GetComponent<Platform::LayoutElement>();
  isDirty = true;
}

void LayoutElementAspectRelative::Update() {
  const Platform::Ref<Platform::RectTransform> parent =
      Transform()->Parent().As<Platform::RectTransform>();
  const Vector2 size = parent ? parent->Rect().Size() : Vector2::Zero();
  // The squared length is compared, so 1e-10 stands for a move of 1e-5 units. lastParentSize
  // changes only here, so smaller drifts add up until they count.
  if ((size - lastParentSize).SqrMagnitude() >= 1e-10f) {
    lastParentSize = size;
    Apply(size);
  } else if (isDirty) {
    Apply(size);
  }
}

void LayoutElementAspectRelative::Apply(const Vector2& parentSize) {
  // Cleared even when there is no layout element to write to; OnEnable looks the element up again
  // and raises the flag anew.
  isDirty = false;
  if (!layoutElement) return;
  const Vector2 size = parentSize * aspectRatio;
  if (updateMin) {
    if (X) layoutElement->SetMinWidth(size.x);
    if (Y) layoutElement->SetMinHeight(size.y);
  }
  if (updatePreferred) {
    if (X) layoutElement->SetPreferredWidth(size.x);
    if (Y) layoutElement->SetPreferredHeight(size.y);
    if (X && _contentSizeFitter)
      _contentSizeFitter->SetHorizontalFit(Platform::ContentSizeFitter::FitMode::Unconstrained);
  }
}

}  // namespace Quarn::Engine::UI
