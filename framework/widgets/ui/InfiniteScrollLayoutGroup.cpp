/*
 * Recycles the children of a scrolling row or column: a child that has left the viewport, which is
 * the parent's rect, is placed beyond the opposite end. layoutChildren_ is collected and sorted
 * afresh on each pass, while _arranged keeps the active children in their current order from one
 * pass to the next. Rearrange fills _arranged and places everything; the two scroll handlers then
 * move single items and keep it in step. They run from the layout passes and from Update, which
 * also delivers the events queued during layout.
 */
#include "framework/widgets/ui/InfiniteScrollLayoutGroup.h"

#include <algorithm>

#include "framework/collections/ArrayExtSorting.h"
#include "framework/engine/RectTransformUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/layout/LayoutUtility.h"

using Platform::Rect;
using Platform::RectTransform;
using Platform::Vector2;
using Quarn::Engine::RectTransformUtil;

void InfiniteScrollLayoutGroup::Awake() {
  LayoutGroup::Awake();
  Rearrange();
}

void InfiniteScrollLayoutGroup::SetChildForceExpandWidth(bool value) {
  SetProperty(m_ChildForceExpandWidth, value);
}

void InfiniteScrollLayoutGroup::CollectAndSort(int axis) {
  // The base call gathers the children that RectChildren returns, so it is needed for a column as
  // well as for a row.
  LayoutGroup::CalculateLayoutInputHorizontal();
  layoutChildren_.clear();
  for (RectTransform* child : RectChildren()) layoutChildren_.emplace_back(child);
  // Top first in a column, left first in a row; less than a unit apart counts as equal.
  Quarn::Collections::ArrayExt::Quicksort(
      layoutChildren_, [axis](const RectRef& a, const RectRef& b) {
        return axis == 1 ? static_cast<int>(b->LocalPosition().y - a->LocalPosition().y)
                         : static_cast<int>(a->LocalPosition().x - b->LocalPosition().x);
      });
}

void InfiniteScrollLayoutGroup::CalculateLayoutInputHorizontal() {
  CollectAndSort(_isVertical ? 1 : 0);
}

void InfiniteScrollLayoutGroup::CalculateLayoutInputVertical() {
  CollectAndSort(_isVertical ? 1 : 0);
}

void InfiniteScrollLayoutGroup::SetLayoutHorizontal() {
  // While this is set, Moved queues its events, so listeners run from Update and not in the middle
  // of a layout pass.
  _isRebuildingLayout = true;
  HandleHorizontalScroll();
  _isRebuildingLayout = false;
}

void InfiniteScrollLayoutGroup::SetLayoutVertical() {
  _isRebuildingLayout = true;
  HandleVerticalScroll();
  _isRebuildingLayout = false;
}

// Used for columns. With a positive factor the bottom edge lands on pos: height 100, pivot 0.5 and
// pos 20 give an anchored y of 70, so the item spans 20 to 120. Only the factor's sign counts, not
// its size.
void InfiniteScrollLayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, float pos,
                                                           float scaleFactor) {
  // Both anchors sit at the parent's top left corner, so the size delta is the item's real size
  // and the position does not depend on the parent's height.
  rect->SetAnchorMin(Vector2::Up());
  rect->SetAnchorMax(Vector2::Up());
  const float pivot = scaleFactor > 0.0f ? rect->Pivot().y : 1.0f - rect->Pivot().y;
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, rect->SizeDelta().y * pivot + pos});
  if (!m_ChildForceExpandWidth) return;
  const float groupWidth = RectSize(0);
  const float minimum = Platform::LayoutUtility::GetMinSize(rect, 0);
  const float preferred = Platform::LayoutUtility::GetPreferredSize(rect, 0);
  const float flexible = Platform::LayoutUtility::GetFlexibleSize(rect, 0);
  const float available = groupWidth - static_cast<float>(padding_.Horizontal());
  const float target = flexible > 0.0f ? groupWidth : preferred;
  // The minimum wins over the space available. With group width 300 and padding 20, 280 is
  // available: a preferred width of 200 gives 200, a flexible item gets 280, and a minimum of 320
  // gives 320.
  const float width = available < minimum ? minimum : std::min(available, target);
  rect->SetSizeDelta({width, rect->SizeDelta().y});
}

void InfiniteScrollLayoutGroup::Place(RectTransform* rect, float pos, float scaleFactor) {
  if (_isVertical) {
    SetChildAlongAxisWithScale(rect, pos, scaleFactor);
  } else {
    LayoutGroup::SetChildAlongAxisWithScale(rect, 0, pos, scaleFactor);
  }
}

void InfiniteScrollLayoutGroup::Rearrange() {
  const int axis = _isVertical ? 1 : 0;
  CollectAndSort(axis);
  if (layoutChildren_.empty()) return;
  _arranged.clear();
  float p = GetStartOffset(axis, m_startOffset);
  for (const RectRef& child : layoutChildren_) {
    // Inactive children take no place and do not enter _arranged.
    if (!child->GameObject()->ActiveInHierarchy()) continue;
    Place(child.Get(), p + m_Spacing, -1.0f);
    if (_isVertical) {
      // A column runs downwards, against the y axis, so its position falls while a row's rises.
      p -= child->SizeDelta().y + m_Spacing;
    } else {
      p += child->SizeDelta().x + m_Spacing;
    }
    _arranged.push_back(child);
  }
}

// Expects the item to be at the end it leaves, as that entry is removed without a look at which it
// is. The item must not refer to an element of _arranged itself, because that element is removed
// before the item is inserted again.
void InfiniteScrollLayoutGroup::Moved(const RectRef& item, bool toStart) {
  if (_isRebuildingLayout) {
    (toStart ? _onPositionBeforeCallbackQueue : _onPositionAfterCallbackQueue).push_back(item);
  } else {
    (toStart ? _onRepositionedBefore : _onRepositionedAfter).Invoke(item);
  }
  if (toStart) {
    _arranged.pop_back();
    _arranged.insert(_arranged.begin(), item);
  } else {
    _arranged.erase(_arranged.begin());
    _arranged.push_back(item);
  }
}

// Returns true only when single items can be moved: there are children, _arranged matches them in
// number, and the parent is a rect that can serve as the viewport.
bool InfiniteScrollLayoutGroup::PrepareRecycling() {
  CollectAndSort(_isVertical ? 1 : 0);
  if (layoutChildren_.empty()) return false;
  // A different count means that children came or went. Everything is placed anew, and recycling
  // waits for a later call.
  if (_arranged.empty() || _arranged.size() != layoutChildren_.size()) {
    Rearrange();
    return false;
  }
  return static_cast<bool>(Transform()->Parent().As<RectTransform>());
}

// Expresses all three rects in this group's local space, so that their edges can be compared
// directly.
InfiniteScrollLayoutGroup::Ends InfiniteScrollLayoutGroup::Measure(const RectRef& first,
                                                                   const RectRef& last) const {
  const RectRef self(OwnRect());
  return {RectTransformUtil::GetLocalRect(self, Transform()->Parent().As<RectTransform>()),
          RectTransformUtil::GetLocalRect(self, first),
          RectTransformUtil::GetLocalRect(self, last)};
}

bool InfiniteScrollLayoutGroup::MoveItem(const RectRef& moved, bool toStart, float pos,
                                         float scaleFactor) {
  // A false result tells the vertical loop to stop; it would otherwise find the same item outside
  // again and never end.
  if (toStart ? DisableRepositioningBefore : DisableRepositioningAfter) return false;
  Place(moved.Get(), pos, scaleFactor);
  Moved(moved, toStart);
  return true;
}

void InfiniteScrollLayoutGroup::HandleVerticalScroll() {
  if (!_isVertical || !PrepareRecycling()) return;
  // Repeats because a fast scroll can carry several items out at once. The ends are read and
  // measured anew each time, since a move changes both.
  for (;;) {
    const RectRef first = _arranged.front();
    const RectRef last = _arranged.back();
    const Ends e = Measure(first, last);
    // An item is out only when the whole of it is. With the viewport's top at 0 and no padding, a
    // first item spanning 10 to 110 is out; one spanning -5 to 95 is not.
    const bool firstOut = e.viewport.YMax() - static_cast<float>(padding_.top) < e.first.YMin();
    const bool lastOut = e.viewport.YMin() + static_cast<float>(padding_.bottom) >= e.last.YMax();
    // If neither end is out, there is nothing to recycle. If both are, the items reach past the
    // viewport on both sides, so neither end needs another.
    if (firstOut == lastOut) return;
    // The first item still reaches above the viewport's top, so there is no gap there for the last
    // one to fill.
    if (lastOut && e.first.YMax() > e.viewport.YMax()) return;
    const Rect reference = RectTransformUtil::GetLocalRect(firstOut ? last : first);
    const RectRef moved = firstOut ? first : last;
    const Vector2 before = moved->AnchoredPosition();
    const bool done = lastOut ? !MoveItem(moved, true, reference.YMax() + m_Spacing, 1.0f)
                              : !MoveItem(moved, false, reference.YMin() - m_Spacing, -1.0f);
    // Items without height and spacing would be moved onto themselves for ever.
    if (done || moved->AnchoredPosition() == before) return;
  }
}

// Mirrors the vertical handler along x, but moves at most one item per call and takes the ends
// from the freshly sorted children.
void InfiniteScrollLayoutGroup::HandleHorizontalScroll() {
  if (_isVertical || !PrepareRecycling()) return;
  const RectRef first = layoutChildren_.front();
  const RectRef last = layoutChildren_.back();
  const Ends e = Measure(first, last);
  const bool firstOut = e.viewport.XMin() + static_cast<float>(padding_.left) >= e.first.XMax();
  const bool lastOut = e.viewport.XMax() - static_cast<float>(padding_.right) < e.last.XMin();
  if (firstOut == lastOut) return;
  if (lastOut && e.first.XMin() <= e.viewport.XMin()) return;
  const Rect reference = RectTransformUtil::GetLocalRect(firstOut ? last : first);
  if (lastOut) {
    MoveItem(last, true, reference.XMin() - m_Spacing, -1.0f);
  } else {
    // With no padding, a viewport from 0 to 500 and a first item from -120 to -10, the first item
    // is out. If the last one ends at 480 and the spacing is 10, the item goes to 490.
    MoveItem(first, false, reference.XMax() + m_Spacing, 1.0f);
  }
}

void InfiniteScrollLayoutGroup::Update() {
  while (!_onPositionBeforeCallbackQueue.empty()) {
    const RectRef item = _onPositionBeforeCallbackQueue.front();
    // Removed before the listener runs, so anything the listener causes to be queued is handled by
    // this same loop. The item is held in a copy, which outlives its queue entry.
    _onPositionBeforeCallbackQueue.pop_front();
    _onRepositionedBefore.Invoke(item);
  }
  while (!_onPositionAfterCallbackQueue.empty()) {
    const RectRef item = _onPositionAfterCallbackQueue.front();
    _onPositionAfterCallbackQueue.pop_front();
    _onRepositionedAfter.Invoke(item);
  }
  // Scrolling moves this transform, so an unmoved group skips the measuring. Moves made from here
  // are outside a layout pass and raise their events at once.
  if (!Transform()->HasChanged()) return;
  if (_isVertical) {
    HandleVerticalScroll();
  } else {
    HandleHorizontalScroll();
  }
}
