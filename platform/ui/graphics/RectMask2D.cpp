/*
 * Clips and culls registered graphics to the intersection of this mask's rect with those of the
 * masks above it. Graphics register through AddClippable, CullAll runs PerformClipping on each
 * enabled mask, and the results go back through SetClipRect, Cull and SetClipSoftness. Rects are
 * compared in the root canvas's space. The last clip rect is remembered so that it is sent again
 * only when it changes or forceClip_ is set, which any change to the targets or settings must do.
 */
#include "platform/ui/graphics/RectMask2D.h"

#include <algorithm>
#include <array>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/detail/UiWorld.h"
#include "platform/ui/graphics/MaskUtilities.h"
#include "platform/ui/graphics/MaskableGraphic.h"

namespace Platform {

namespace {
Ref<Canvas> NearestCanvas(const Ref<Transform>& from) {
  for (Ref<Transform> t = from; t; t = t->Parent())
    for (const Ref<Canvas>& canvas : t->GetComponents<Canvas>())
      if (canvas && canvas->IsActiveAndEnabled()) return canvas;
  return {};
}

Platform::Rect PaddedLocalRect(const Platform::Rect& r, const Vector4& padding) {
  // Padding x, y, z and w move the left, bottom, right and top edges inward; negative values move
  // them outward. A rect spanning 0..100 in x with x = 10 and z = 20 becomes 10..80.
  return Platform::Rect::MinMaxRect(r.XMin() + padding.x, r.YMin() + padding.y,
                                    r.XMax() - padding.z, r.YMax() - padding.w);
}
}  // namespace

void RectMask2D::SetPadding(const Vector4& padding) {
  padding_ = padding;
  forceClip_ = true;
}

void RectMask2D::SetSoftness(const Vector2Int& softness) {
  // Negative softness becomes 0, so (-3, 4) is stored as (0, 4).
  softness_ = {std::max(0, softness.x), std::max(0, softness.y)};
  forceClip_ = true;
}

Ref<Platform::RectTransform> RectMask2D::RectTransform() const {
  return Ref<Platform::RectTransform>(OwnRect());
}

Platform::Rect RectMask2D::CanvasRect() const {
  Platform::RectTransform* rect = OwnRect();
  if (rect == nullptr) return {};
  Ref<Canvas> canvas = NearestCanvas(Transform());
  Ref<Platform::Transform> root =
      canvas ? canvas->RootCanvas()->Transform() : Ref<Platform::Transform>();
  const Platform::Rect local = PaddedLocalRect(rect->Rect(), padding_);
  // Padding is applied in local space before the transform, so it scales and rotates with the
  // mask. Without a canvas the result is in world space.
  const std::array<Vector3, 4> corners = {rect->TransformPoint({local.XMin(), local.YMin(), 0.0f}),
                                          rect->TransformPoint({local.XMin(), local.YMax(), 0.0f}),
                                          rect->TransformPoint({local.XMax(), local.YMax(), 0.0f}),
                                          rect->TransformPoint({local.XMax(), local.YMin(), 0.0f})};
  return MaskUtilities::RectInRoot(corners, root);
}

void RectMask2D::AddClippable(IClippable* clippable) {
  if (clippable == nullptr) return;
  if (std::find(clipTargets_.begin(), clipTargets_.end(), clippable) == clipTargets_.end())
    clipTargets_.push_back(clippable);
  // A newcomer has not received the clip rect yet, and an unchanged rect would otherwise not be
  // sent.
  forceClip_ = true;
}

void RectMask2D::RemoveClippable(IClippable* clippable) {
  if (clippable == nullptr) return;
  // Clipping is switched off even if the target is no longer in the list, as happens after
  // OnDisable has cleared it.
  clippable->SetClipRect({}, false);
  std::erase(clipTargets_, clippable);
  forceClip_ = true;
}

void RectMask2D::PerformClipping() {
  Ref<Canvas> canvas = NearestCanvas(Transform());
  if (!canvas) return;
  std::vector<Ref<RectMask2D>> clippers;
  MaskUtilities::GetRectMasksForClip(*this, clippers);

  bool validRect = !clippers.empty();
  Platform::Rect clip;
  if (validRect) {
    Platform::Rect first = clippers.front()->CanvasRect();
    float xMin = first.XMin(), yMin = first.YMin(), xMax = first.XMax(), yMax = first.YMax();
    for (std::size_t i = 1; i < clippers.size(); ++i) {
      Platform::Rect r = clippers[i]->CanvasRect();
      // The largest minimum and smallest maximum give the intersection: 0..100 and 50..200 leave
      // 50..100.
      xMin = std::max(xMin, r.XMin());
      yMin = std::max(yMin, r.YMin());
      xMax = std::min(xMax, r.XMax());
      yMax = std::min(yMax, r.YMax());
    }
    // Masks that do not overlap, or only touch, leave no area; validRect is then false and Cull
    // hides every target.
    validRect = xMax > xMin && yMax > yMin;
    if (validRect) clip = Platform::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
  }

  // A screen-space mask outside its root canvas shows nothing.
  Ref<Canvas> root = canvas->RootCanvas();
  if (validRect && root->RenderMode() != RenderMode::WorldSpace) {
    auto* rootRect = detail::KindCast<Platform::RectTransform>(root->Transform().Get());
    // The root's own rect is in its local space, the same space as clip, so the two compare
    // directly.
    if (rootRect != nullptr && !clip.Overlaps(rootRect->Rect(), true)) {
      clip = {};
      validRect = false;
    }
  }

  const bool changed = !hasLastClipRect_ || !(clip == lastClipRect_) || forceClip_;
  // Cull raises an event whose handlers can change clipTargets_, so the loop runs over a copy.
  std::vector<IClippable*> targets = clipTargets_;
  for (IClippable* target : targets) {
    if (changed) target->SetClipRect(clip, validRect);
    // Done on every pass, because a target can move in or out of an unchanged clip rect.
    target->Cull(clip, validRect);
    target->SetClipSoftness({static_cast<float>(softness_.x), static_cast<float>(softness_.y)});
  }
  lastClipRect_ = clip;
  hasLastClipRect_ = true;
  forceClip_ = false;
}

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint,
                                        const Ref<Camera>& eventCamera) {
  if (!IsActiveAndEnabled()) return true;
  Ref<Platform::RectTransform> rect = RectTransform();
  if (!rect) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera,
                                                                local))
    return false;
  // The test is made in local space, so it follows the padded rect even when the mask is rotated,
  // where CanvasRect would give larger bounds.
  return PaddedLocalRect(rect->Rect(), padding_).Contains(local);
}

void RectMask2D::CullAll() {
  detail::UiWorld* world = detail::UiWorld::Existing();
  if (world == nullptr) return;
  std::vector<RectMask2D*> masks = world->rectMasks;
  for (RectMask2D* mask : masks) {
    // Clipping one mask can run handlers that disable another, so each mask from the copy is used
    // only if it is still registered.
    if (std::find(world->rectMasks.begin(), world->rectMasks.end(), mask) != world->rectMasks.end())
      mask->PerformClipping();
  }
}

void RectMask2D::NotifyChildren() { MaskUtilities::Notify2DMaskStateChanged(*this); }

void RectMask2D::OnEnable() {
  UIBehaviour::OnEnable();
  detail::UiWorld::Add(detail::UiWorld::Current().rectMasks, this);
  forceClip_ = true;
  NotifyChildren();
}

void RectMask2D::OnDisable() {
  UIBehaviour::OnDisable();
  if (auto* world = detail::UiWorld::Existing()) detail::UiWorld::Remove(world->rectMasks, this);
  std::vector<IClippable*> targets = clipTargets_;
  // The list is emptied before the children are told, so that they can look for another mask and
  // register there.
  clipTargets_.clear();
  // Forgetting the last rect makes the first pass after enabling send it again.
  hasLastClipRect_ = false;
  for (IClippable* target : targets) target->SetClipRect({}, false);
  NotifyChildren();
}

void RectMask2D::OnTransformParentChanged() {
  // A new parent can bring other masks above or another root canvas, which changes both the
  // intersection and the space it is measured in.
  forceClip_ = true;
  NotifyChildren();
}

void RectMask2D::OnCanvasHierarchyChanged() {
  forceClip_ = true;
  NotifyChildren();
}

}  // namespace Platform
