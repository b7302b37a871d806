#pragma once
// The transform of UI objects: a rectangle placed by anchors in its parent's rectangle. The stored
// values are the anchors, pivot, anchored position and size delta; the local position follows
// from them and the parent's rect, so resizing a parent moves and resizes anchored children. A
// RectTransform without a RectTransform parent uses its size delta as its size and its anchored
// position as its local position.

#include <array>
#include <cstdint>
#include <memory>

#include "base/Event.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {

namespace detail {
struct LayoutFacts;
}

class RectTransform final : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  Vector2 AnchorMin() const noexcept { return anchorMin_; }
  void SetAnchorMin(const Vector2& value);
  Vector2 AnchorMax() const noexcept { return anchorMax_; }
  void SetAnchorMax(const Vector2& value);
  Vector2 Pivot() const noexcept { return pivot_; }
  void SetPivot(const Vector2& value);
  Vector2 AnchoredPosition() const noexcept { return anchoredPosition_; }
  void SetAnchoredPosition(const Vector2& value);
  Vector3 AnchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
  void SetAnchoredPosition3D(const Vector3& value);
  Vector2 SizeDelta() const noexcept { return sizeDelta_; }
  void SetSizeDelta(const Vector2& value);
  // The lower-left / upper-right corner relative to the anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& value);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& value);

  // The rectangle in local space (relative to the pivot).
  Platform::Rect Rect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Rects are always current here; kept for callers that force an update before reading.
  void ForceUpdateRectTransforms() {}

  // Raised when this rect's size or placement in its parent may have changed (its own values or
  // its parent's size); layout code subscribes.
  Base::Event<>& DimensionsChanged() { return dimensionsChanged_; }

  // What the UI's layout found on this rect's object, kept here until the object's components
  // change (GameObject::ComponentsVersion). UI use.
  struct LayoutFactsSlot {
    std::shared_ptr<const detail::LayoutFacts> facts;
    std::uint64_t componentsVersion = 0;
  };
  LayoutFactsSlot& LayoutFactsCache() const noexcept { return layoutFacts_; }

 protected:
  Vector3 ComputeLocalPosition() const override;
  void StoreLocalPosition(const Vector3& position) override;
  void OnParentChanged() override { Changed(); }

 private:
  friend class Platform::GameObject;
  Platform::Rect ParentRect() const;
  Vector2 AnchorReference(const Platform::Rect& parent) const;
  void Changed();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  float z_ = 0.0f;
  Base::Event<> dimensionsChanged_;
  mutable LayoutFactsSlot layoutFacts_;
};

}  // namespace Platform
