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
  _isRebuildingLayout = true;
  HandleHorizontalScroll();
  _isRebuildingLayout = false;
}

void InfiniteScrollLayoutGroup::SetLayoutVertical() {
  _isRebuildingLayout = true;
  HandleVerticalScroll();
  _isRebuildingLayout = false;
}

void InfiniteScrollLayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, float pos,
                                                           float scaleFactor) {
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
    if (!child->GameObject()->ActiveInHierarchy()) continue;
    Place(child.Get(), p + m_Spacing, -1.0f);
    if (_isVertical) {
      p -= child->SizeDelta().y + m_Spacing;
    } else {
      p += child->SizeDelta().x + m_Spacing;
    }
    _arranged.push_back(child);
  }
}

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

void InfiniteScrollLayoutGroup::HandleVerticalScroll() {
  if (!_isVertical) return;
  CalculateLayoutInputVertical();
  if (layoutChildren_.empty()) return;
  if (_arranged.empty() || _arranged.size() != layoutChildren_.size()) {
    Rearrange();
    return;
  }
  const RectRef self(OwnRect());
  const RectRef parent = Transform()->Parent().As<RectTransform>();
  if (!parent) return;
  for (;;) {
    const Rect viewport = RectTransformUtil::GetLocalRect(self, parent);
    const RectRef first = _arranged.front();
    const RectRef last = _arranged.back();
    const Rect firstRect = RectTransformUtil::GetLocalRect(self, first);
    const Rect lastRect = RectTransformUtil::GetLocalRect(self, last);
    const bool firstOut = viewport.YMax() - static_cast<float>(padding_.top) < firstRect.YMin();
    const bool lastOut = viewport.YMin() + static_cast<float>(padding_.bottom) >= lastRect.YMax();
    if (firstOut == lastOut) return;
    if (lastOut && firstRect.YMax() > viewport.YMax()) return;
    const Rect reference = RectTransformUtil::GetLocalRect(firstOut ? last : first);
    const RectRef moved = firstOut ? first : last;
    const Vector2 before = moved->AnchoredPosition();
    if (lastOut) {
      if (DisableRepositioningBefore) return;
      SetChildAlongAxisWithScale(moved.Get(), reference.YMax() + m_Spacing, 1.0f);
      Moved(moved, true);
    } else {
      if (DisableRepositioningAfter) return;
      SetChildAlongAxisWithScale(moved.Get(), reference.YMin() - m_Spacing, -1.0f);
      Moved(moved, false);
    }
    // Items without height and spacing would be moved onto themselves for ever.
    if (moved->AnchoredPosition() == before) return;
  }
}

void InfiniteScrollLayoutGroup::HandleHorizontalScroll() {
  if (_isVertical) return;
  CalculateLayoutInputHorizontal();
  if (layoutChildren_.empty()) return;
  if (_arranged.empty() || _arranged.size() != layoutChildren_.size()) {
    Rearrange();
    return;
  }
  const RectRef self(OwnRect());
  const RectRef parent = Transform()->Parent().As<RectTransform>();
  if (!parent) return;
  const Rect viewport = RectTransformUtil::GetLocalRect(self, parent);
  const RectRef first = layoutChildren_.front();
  const RectRef last = layoutChildren_.back();
  const Rect firstRect = RectTransformUtil::GetLocalRect(self, first);
  const Rect lastRect = RectTransformUtil::GetLocalRect(self, last);
  const bool firstOut = viewport.XMin() + static_cast<float>(padding_.left) >= firstRect.XMax();
  const bool lastOut = viewport.XMax() - static_cast<float>(padding_.right) < lastRect.XMin();
  if (firstOut == lastOut) return;
  if (lastOut && firstRect.XMin() <= viewport.XMin()) return;
  const Rect reference = RectTransformUtil::GetLocalRect(firstOut ? last : first);
  const RectRef moved = firstOut ? first : last;
  if (lastOut) {
    if (DisableRepositioningBefore) return;
    LayoutGroup::SetChildAlongAxisWithScale(moved.Get(), 0, reference.XMin() - m_Spacing, -1.0f);
    Moved(moved, true);
  } else {
    if (DisableRepositioningAfter) return;
    LayoutGroup::SetChildAlongAxisWithScale(moved.Get(), 0, reference.XMax() + m_Spacing, 1.0f);
    Moved(moved, false);
  }
}

void InfiniteScrollLayoutGroup::Update() {
  while (!_onPositionBeforeCallbackQueue.empty()) {
    const RectRef item = _onPositionBeforeCallbackQueue.front();
    _onPositionBeforeCallbackQueue.pop_front();
    _onRepositionedBefore.Invoke(item);
  }
  while (!_onPositionAfterCallbackQueue.empty()) {
    const RectRef item = _onPositionAfterCallbackQueue.front();
    _onPositionAfterCallbackQueue.pop_front();
    _onRepositionedAfter.Invoke(item);
  }
  if (!Transform()->HasChanged()) return;
  if (_isVertical) {
    HandleVerticalScroll();
  } else {
    HandleHorizontalScroll();
  }
}
