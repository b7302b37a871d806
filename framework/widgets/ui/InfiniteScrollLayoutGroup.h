#pragma once
// InfiniteScrollLayoutGroup: the layout group of a scroll view's content that shows a long list
// with a small, fixed pool of item views. It lays its children out one after another (a column
// from the top, or a row from the left) and, while the content moves, moves the item that left
// the viewport on one side to the other end (recycling), raising OnRepositionBefore (moved to the
// start) or OnRepositionAfter (moved to the end) with it so that a listener can bind the view to
// the next data item. Listeners stop the recycling at the ends of their data with the two
// Disable flags.
//
// A column moves as many items per step as needed; a row moves at most one. Moves made while the
// layout system runs this group wait in queues and are raised at the start of its next frame, so
// listeners never change views during a layout pass. A children list that no longer matches the
// placed items is laid out again from the start. Main thread only.

#include <deque>
#include <vector>

#include "framework/widgets/WidgetsTypes.h"
#include "framework/widgets/ui/EngineRectEvent.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/layout/LayoutGroup.h"

class InfiniteScrollLayoutGroup : public Platform::LayoutGroup {
 public:
  using RectRef = Platform::Ref<Platform::RectTransform>;

  InfiniteScrollLayoutGroup() = default;

  // Lays every layout child out from the start and rebuilds the placement order.
  void Rearrange();

  float Spacing() const noexcept { return m_Spacing; }
  bool ChildForceExpandWidth() const noexcept { return m_ChildForceExpandWidth; }
  void SetChildForceExpandWidth(bool value);
  Quarn::Engine::UI::EngineRectEvent& OnRepositionBefore() noexcept {
    return _onRepositionedBefore;
  }
  Quarn::Engine::UI::EngineRectEvent& OnRepositionAfter() noexcept { return _onRepositionedAfter; }
  bool DisableRepositioningBefore = false;
  bool DisableRepositioningAfter = false;

  // The placed items, first (top or left) first.
  const std::vector<RectRef>& Arranged() const noexcept { return _arranged; }
  // The layout children as the last input step sorted them.
  const std::vector<RectRef>& LayoutChildren() const noexcept { return layoutChildren_; }

  // The layout system's steps: the inputs collect and sort the children; the layouts recycle.
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

  // The recycling steps of each axis (each does nothing in the other mode).
  void HandleVerticalScroll();
  void HandleHorizontalScroll();

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  void CollectAndSort(int axis);
  // The column's own placement: anchors at the parent's top left, no negation of the position.
  void SetChildAlongAxisWithScale(Platform::RectTransform* rect, float pos, float scaleFactor);
  void Place(Platform::RectTransform* rect, float pos, float scaleFactor);
  void Moved(const RectRef& item, bool toStart);
  // The input step of the axis; false when there is nothing to recycle (no children, no parent,
  // or placed items that no longer match the children, which are laid out afresh instead).
  bool PrepareRecycling();
  // The viewport (the parent's rect) and the two end items, in the group's local space.
  struct Ends {
    Platform::Rect viewport;
    Platform::Rect first;
    Platform::Rect last;
  };
  Ends Measure(const RectRef& first, const RectRef& last) const;
  // False when moves toward that end are disabled.
  bool MoveItem(const RectRef& moved, bool toStart, float pos, float scaleFactor);

  float m_startOffset = 0.0f;
  float m_Spacing = 0.0f;
  bool _isVertical = false;
  bool m_ChildForceExpandWidth = true;
  Quarn::Engine::UI::EngineRectEvent _onRepositionedBefore;
  Quarn::Engine::UI::EngineRectEvent _onRepositionedAfter;

  std::vector<RectRef> _arranged;
  std::deque<RectRef> _onPositionBeforeCallbackQueue;
  std::deque<RectRef> _onPositionAfterCallbackQueue;
  bool _isRebuildingLayout = false;
  std::vector<RectRef> layoutChildren_;
};
