#pragma once
// Finding the masks that affect an object.

#include <array>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

class Transform;
class RectMask2D;
class Mask;
class Component;

struct MaskUtilities {
  // Tells the maskables and clippables below `mask` (the object itself included) to recompute.
  static void NotifyStencilStateChanged(const Component& mask);
  static void Notify2DMaskStateChanged(const Component& mask);
  // The number of active Masks above `transform` (its own object excluded) up to
  // `stopAfter`'s object or a sorting-override canvas, whichever comes first.
  static int GetStencilDepth(const Ref<Transform>& transform, const Ref<Transform>& stopAfter);
  // The nearest active RectMask2D on the object or above it, up to its canvas.
  static Ref<RectMask2D> GetRectMaskForClippable(const Ref<Transform>& transform);
  // The active RectMask2Ds from `clipper` up, the clipper first.
  static void GetRectMasksForClip(const RectMask2D& clipper, std::vector<Ref<RectMask2D>>& masks);
  // The rect around four world points in `root`'s local space (world space without a root):
  // clip rects and the rects culled against them are compared there.
  static Rect RectInRoot(const std::array<Vector3, 4>& worldCorners, const Ref<Transform>& root);
};

}  // namespace Platform
