/*
 * Walks the transform hierarchy to connect masks with what they affect. Upward walks count stencil
 * masks or collect rect masks, and the two notify methods go downward so that maskables and
 * clippables repeat those upward walks. Nothing is cached here; callers keep the results and must
 * ask again after a hierarchy or mask change.
 */
#include "platform/ui/graphics/MaskUtilities.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Mask.h"
#include "platform/ui/graphics/MaskableGraphic.h"
#include "platform/ui/graphics/RectMask2D.h"

namespace Platform {

namespace {
bool IsDescendantOrSelf(const Ref<Transform>& father, const Ref<Transform>& child) {
  for (Ref<Transform> t = child; t; t = t->Parent())
    if (t == father) return true;
  return false;
}

// A sorting-override canvas between `from` and `mask` cuts the mask off.
bool CutOffByCanvas(const Ref<Transform>& from, const Ref<Transform>& mask) {
  // A canvas on the mask's own object does not cut it off, since the mask is then at or below that
  // canvas. One on `from` itself cuts off the masks on all objects above it.
  for (Ref<Transform> t = from; t; t = t->Parent()) {
    for (const Ref<Canvas>& canvas : t->GetComponents<Canvas>()) {
      if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->OverrideSorting()) continue;
      if (!IsDescendantOrSelf(t, mask)) return true;
    }
  }
  return false;
}
}  // namespace

void MaskUtilities::NotifyStencilStateChanged(const Component& mask) {
  for (const Ref<IMaskable>& maskable : mask.GetComponentsInChildren<IMaskable>()) {
    auto* component = dynamic_cast<Component*>(maskable.Get());
    // Graphics on the mask's own object are skipped: a mask never counts for its own object.
    if (component == nullptr || component->GameObject() == mask.GameObject()) continue;
    maskable->RecalculateMasking();
  }
}

void MaskUtilities::Notify2DMaskStateChanged(const Component& mask) {
  for (const Ref<IClippable>& clippable : mask.GetComponentsInChildren<IClippable>()) {
    auto* component = dynamic_cast<Component*>(clippable.Get());
    if (component == nullptr || component->GameObject() == mask.GameObject()) continue;
    clippable->RecalculateClipping();
  }
}

int MaskUtilities::GetStencilDepth(const Ref<Transform>& transform,
                                   const Ref<Transform>& stopAfter) {
  int depth = 0;
  if (!transform || transform == stopAfter) return 0;
  // The walk starts at the parent and includes stopAfter's object. With Masks on the parent and
  // grandparent and stopAfter the grandparent, the depth is 2. A null stopAfter lets it run to the
  // top.
  for (Ref<Transform> t = transform->Parent(); t; t = t->Parent()) {
    for (const Ref<Mask>& mask : t->GetComponents<Mask>()) {
      // MaskEnabled has already checked that a graphic exists, so Graphic() can be dereferenced
      // here.
      if (mask && mask->MaskEnabled() && mask->Graphic()->IsActive()) {
        ++depth;
        break;
      }
    }
    if (t == stopAfter) break;
  }
  return depth;
}

Ref<RectMask2D> MaskUtilities::GetRectMaskForClippable(const Ref<Transform>& transform) {
  if (!transform) return {};
  for (Ref<Transform> t = transform->Parent(); t; t = t->Parent()) {
    for (const Ref<RectMask2D>& mask : t->GetComponents<RectMask2D>()) {
      if (!mask || !mask->IsActiveAndEnabled()) continue;
      // A canvas that cuts off the nearest mask also cuts off those higher up, so the search can
      // end.
      if (CutOffByCanvas(transform, t)) return {};
      return mask;
    }
  }
  return {};
}

void MaskUtilities::GetRectMasksForClip(const RectMask2D& clipper,
                                        std::vector<Ref<RectMask2D>>& masks) {
  masks.clear();
  Ref<Transform> from = clipper.Transform();
  for (Ref<Transform> t = from; t; t = t->Parent()) {
    for (const Ref<RectMask2D>& mask : t->GetComponents<RectMask2D>()) {
      if (!mask || !mask->IsActive()) continue;
      if (CutOffByCanvas(from, t)) continue;
      masks.push_back(mask);
    }
  }
}

Rect MaskUtilities::RectInRoot(const std::array<Vector3, 4>& worldCorners,
                               const Ref<Transform>& root) {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  for (std::size_t i = 0; i < worldCorners.size(); ++i) {
    const Vector3 p = root ? root->InverseTransformPoint(worldCorners[i]) : worldCorners[i];
    // The first corner seeds the bounds; starting from 0 would stretch corners spanning 10..20 to
    // 0..20. A rotated rect yields its larger axis-aligned bounds.
    if (i == 0) {
      xMin = xMax = p.x;
      yMin = yMax = p.y;
    } else {
      xMin = std::min(xMin, p.x);
      yMin = std::min(yMin, p.y);
      xMax = std::max(xMax, p.x);
      yMax = std::max(yMax, p.y);
    }
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace Platform
