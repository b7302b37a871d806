#pragma once
// Clips the maskable graphics below it to its rect (shrunk by padding: left, bottom, right, top;
// faded over softness units at the edges), intersected with the RectMask2Ds above it. A graphic
// wholly outside the clip rect is culled: its canvas renderer draws nothing and it is not
// rebuilt until it comes back. Clipping runs in the canvas update, between layout and graphics.

#include <vector>

#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector4.h"
#include "platform/ui/graphics/ICanvasRaycastFilter.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform {

class Canvas;
class IClippable;
class MaskableGraphic;

class RectMask2D final : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  RectMask2D() = default;

  Vector4 Padding() const noexcept { return padding_; }
  void SetPadding(const Vector4& padding);
  Vector2Int Softness() const noexcept { return softness_; }
  // Negative components become 0.
  void SetSoftness(const Vector2Int& softness);

  // Its rect (padded) in its root canvas's space.
  Platform::Rect CanvasRect() const;
  Ref<Platform::RectTransform> RectTransform() const;

  void AddClippable(IClippable* clippable);
  void RemoveClippable(IClippable* clippable);
  // Computes the clip rect and hands it to its clippables (the canvas update calls it).
  void PerformClipping();
  // Clippables get their rect again at the next clipping even if it did not change.
  void ForceClip() { forceClip_ = true; }

  bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) override;

  // Runs PerformClipping on every enabled RectMask2D (engine use).
  static void CullAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnCanvasHierarchyChanged() override;

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void NotifyChildren();

  Vector4 padding_;
  Vector2Int softness_;
  std::vector<IClippable*> clipTargets_;
  Platform::Rect lastClipRect_;
  bool hasLastClipRect_ = false;
  bool forceClip_ = false;
};

}  // namespace Platform
