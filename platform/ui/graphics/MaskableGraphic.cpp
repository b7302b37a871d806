/*
 * Keeps a graphic's stencil depth and its clipping RectMask2D in step with the hierarchy.
 * Enabling, reparenting and canvas changes recompute both; the depth reaches the renderer through
 * UpdateMaterial, while the clip parent calls back into SetClipRect, SetClipSoftness and Cull. The
 * graphic must be unregistered from its old mask before it forgets it, because the mask keeps a
 * plain pointer to it.
 */
#include "platform/ui/graphics/MaskableGraphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/MaskUtilities.h"
#include "platform/ui/graphics/RectMask2D.h"

namespace Platform {

namespace {
// Masks count up to the first sorting-override canvas above, else up to the root canvas.
Ref<Platform::Transform> StencilStop(const Ref<Platform::Transform>& from) {
  Ref<Platform::Transform> stop;
  for (Ref<Platform::Transform> t = from; t; t = t->Parent()) {
    for (const Ref<Platform::Canvas>& canvas : t->GetComponents<Platform::Canvas>()) {
      if (!canvas || !canvas->IsActiveAndEnabled()) continue;
      // Overwritten at each enabled canvas on the way up, so without a sorting override the
      // topmost one remains. If the graphic's own object has the overriding canvas, the stop is
      // that object and the depth becomes 0.
      stop = t;
      if (canvas->OverrideSorting()) return stop;
    }
  }
  return stop;
}
}  // namespace

void MaskableGraphic::SetMaskable(bool value) {
  if (maskable_ == value) return;
  maskable_ = value;
  RecalculateClipping();
  RecalculateMasking();
}

void MaskableGraphic::SetIsMaskingGraphic(bool value) {
  if (isMaskingGraphic_ == value) return;
  isMaskingGraphic_ = value;
  SetMaterialDirty();
}

Ref<Platform::Material> MaskableGraphic::GetModifiedMaterial(
    const Ref<Platform::Material>& baseMaterial) {
  return baseMaterial;
}

void MaskableGraphic::RecalculateClipping() { UpdateClipParent(); }

void MaskableGraphic::RecalculateMasking() {
  stencilValue_ =
      maskable_ ? MaskUtilities::GetStencilDepth(Transform(), StencilStop(Transform())) : 0;
  SetMaterialDirty();
}

void MaskableGraphic::SetClipRect(const Platform::Rect& clipRect, bool validRect) {
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  if (!renderer) return;
  if (validRect) {
    renderer->EnableRectClipping(clipRect);
  } else {
    renderer->DisableRectClipping();
  }
}

void MaskableGraphic::SetClipSoftness(const Vector2& softness) {
  if (Ref<Platform::CanvasRenderer> renderer = CanvasRenderer())
    renderer->SetClippingSoftness(softness);
}

void MaskableGraphic::Cull(const Platform::Rect& clipRect, bool validRect) {
  // Both rects are in the root canvas's space. An invalid clip rect means that nothing is visible,
  // so it culls too.
  const bool cull = !validRect || !clipRect.Overlaps(RootCanvasRect(), true);
  UpdateCull(cull);
}

void MaskableGraphic::UpdateCull(bool cull) {
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  // Returning on an unchanged state keeps the event from being raised on every clipping pass.
  if (!renderer || renderer->Cull() == cull) return;
  renderer->SetCull(cull);
  onCullStateChanged_.Raise(cull);
  OnCullingChanged();
}

Platform::Rect MaskableGraphic::RootCanvasRect() const {
  Platform::RectTransform* rect = OwnRect();
  if (rect == nullptr) return {};
  Ref<Platform::Canvas> canvas = Canvas();
  Ref<Platform::Transform> root =
      canvas ? canvas->RootCanvas()->Transform() : Ref<Platform::Transform>();
  return MaskUtilities::RectInRoot(rect->GetWorldCorners(), root);
}

void MaskableGraphic::UpdateClipParent() {
  Ref<RectMask2D> newParent = (maskable_ && IsActive())
                                  ? MaskUtilities::GetRectMaskForClippable(Transform())
                                  : Ref<RectMask2D>();
  // When the parent is unchanged, newParent equals the non-null parentMask_, so the IsActive call
  // never meets a null reference.
  if (parentMask_ && (parentMask_ != newParent || !newParent->IsActive())) {
    parentMask_->RemoveClippable(this);
    // The old mask may have culled this graphic; without this it would stay hidden after leaving
    // the mask.
    UpdateCull(false);
  } else if (!parentMask_ && !newParent) {
    SetClipRect({}, false);
  }
  // This also runs for an unchanged parent: the mask adds no duplicate but sends its clip rect
  // again on the next pass.
  if (newParent && newParent->IsActive()) newParent->AddClippable(this);
  parentMask_ = newParent;
}

void MaskableGraphic::OnEnable() {
  Graphic::OnEnable();
  stencilValue_ =
      maskable_ ? MaskUtilities::GetStencilDepth(Transform(), StencilStop(Transform())) : 0;
  UpdateClipParent();
  SetMaterialDirty();
  // GetStencilDepth counts a Mask only while its graphic is active, so enabling or disabling this
  // graphic changes the depth of everything below.
  if (Ref<Mask> mask = GetComponent<Mask>()) MaskUtilities::NotifyStencilStateChanged(*mask);
}

void MaskableGraphic::OnDisable() {
  Graphic::OnDisable();
  if (parentMask_) parentMask_->RemoveClippable(this);
  parentMask_ = {};
  UpdateCull(false);
  if (Ref<Mask> mask = GetComponent<Mask>()) MaskUtilities::NotifyStencilStateChanged(*mask);
}

void MaskableGraphic::OnTransformParentChanged() {
  Graphic::OnTransformParentChanged();
  // An inactive graphic can skip this because OnEnable recomputes both values.
  if (!IsActive()) return;
  RecalculateMasking();
  UpdateClipParent();
}

void MaskableGraphic::OnCanvasHierarchyChanged() {
  Graphic::OnCanvasHierarchyChanged();
  if (!IsActive()) return;
  RecalculateMasking();
  UpdateClipParent();
}

void MaskableGraphic::UpdateMaterial() {
  Graphic::UpdateMaterial();
  Ref<Platform::CanvasRenderer> renderer = CanvasRenderer();
  if (!renderer) return;
  StencilState stencil;
  Ref<Mask> mask = GetComponent<Mask>();
  // The mask graphic draws at its own depth and raises the stencil for its children. An outermost
  // mask has depth 0, needs no test and raises 0 to 1; a Mask nested in it tests for 1 and raises
  // it to 2, which a graphic inside both tests for.
  if (mask && mask->MaskEnabled() && mask->Graphic().Get() == this) {
    stencil.test = stencilValue_ > 0;
    stencil.reference = stencilValue_;
    stencil.operation = StencilOperation::Increment;
    stencil.colorWrite = mask->ShowMaskGraphic();
  } else if (maskable_ && stencilValue_ > 0) {
    stencil.test = true;
    stencil.reference = stencilValue_;
  }
  // Set even when no mask applies, so that the default state replaces one left from an earlier
  // mask.
  renderer->SetStencil(stencil);
}

}  // namespace Platform
