/*
 * Splits the work of a scrolling list between GUI events. On a Layout event Draw measures the
 * items, picks the range to show and settles the scroll position; on other events it reuses that
 * range, the spaces and the sizes, so the same controls are issued as were laid out. Manual
 * scrolling, by touch or scroll view, is noted in a flag that a Layout event reads to decide
 * whether to keep following the bottom.
 */
#pragma once
// GuiListView<T>: a list for the immediate-mode GUI (the on-screen log overlay). Every layout
// event measures each item's height through a callback; only the items that meet the visible
// window are drawn, with empty space standing in for the rest (and 10 units at the end). While
// the user has not scrolled away from the bottom it follows the bottom (log console behaviour);
// a touch drag on its last drawn rectangle scrolls it. Main thread only, inside a GUI callback.

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Delegate.h"
#include "framework/math/geometry/Vector2Util.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/Touch.h"

namespace Quarn::Engine::UI {

// One item's place, handed to the draw callback: its top and bottom and the visible window's,
// in list coordinates (y down), despite the names.
struct DrawArea {
  // StartX and EndX are the item's top and bottom, AreaStartX and AreaEndX those of the window. An
  // item with StartX 40 and AreaStartX 50 has its first 10 units scrolled out of sight.
  float StartX = 0.0f;
  float EndX = 0.0f;
  float AreaStartX = 0.0f;
  float AreaEndX = 0.0f;
  bool DrawedPartially() const noexcept { return drawedPartially_; }
  // Records where the callback stopped drawing. Draw still steps on by the measured height, so a
  // smaller EndX does not pull up the items below.
  void DrawPartially(float endX) {
    EndX = endX;
    drawedPartially_ = true;
  }

 private:
  bool drawedPartially_ = false;
};

template <class T>
class GuiListView {
 public:
  using LayoutCallback = Base::Func<float, const T&>;
  using DrawCallback = Base::Action<const T&, DrawArea&>;

  GuiListView() = default;

  // Gives direct access to the list. Items added or removed this way leave _itemSizes at its old
  // length until the next layout resizes it.
  std::vector<T>& Items() noexcept { return _items; }
  // The caller may set this to follow the bottom; a manual scroll overwrites it with whether the
  // list then stood at the bottom.
  bool ScrollingToBottom = false;
  bool ScrollChangedManually() const noexcept { return _scrollChangedManually; }
  Platform::Vector2 ScrollPosition() const noexcept { return _scrollPosition; }
  float TotalHeight() const noexcept { return _totalHeight; }
  int StartItem() const noexcept { return _startItem; }
  int EndItem() const noexcept { return _endItem; }
  LayoutCallback LayoutItem;
  DrawCallback DrawItem;

  void Add(T item) {
    _items.push_back(std::move(item));
    // A new item has height 0 until the next layout measures it.
    _itemSizes.push_back(0.0f);
  }
  void Clear() {
    _items.clear();
    _itemSizes.clear();
  }
  void Set(const std::vector<T>& items) {
    _items = items;
    _itemSizes.assign(items.size(), 0.0f);
  }
  template <class Compare>
  void Sort(Compare compare) {
    // Heights are not sorted along; they match the items again after the next layout, which
    // measures every item.
    std::sort(_items.begin(), _items.end(), compare);
  }

  void Draw(float height, const Platform::GuiStyle* horizontalScrollbar = nullptr,
            const Platform::GuiStyle* verticalScrollbar = nullptr,
            const std::vector<Platform::GuiLayoutOption>& options = {}) {
    Draw(LayoutItem, DrawItem, height, horizontalScrollbar, verticalScrollbar, options);
  }

  void Draw(const LayoutCallback& layoutItem, const DrawCallback& drawItem, float height,
            const Platform::GuiStyle* horizontalScrollbar = nullptr,
            const Platform::GuiStyle* verticalScrollbar = nullptr,
            const std::vector<Platform::GuiLayoutOption>& options = {});

 private:
  void _updateLayout(const LayoutCallback& layoutItem, float viewHeight);
  void TouchScroll();

  std::vector<T> _items;
  // Runs parallel to _items: the entry at i is the last measured height of item i.
  std::vector<float> _itemSizes;
  int _startItem = 0;
  int _endItem = 0;
  float _startSpace = 0.0f;
  float _endSpace = 0.0f;
  float _totalHeight = 0.0f;
  Platform::Vector2 _scrollPosition;
  // Stays set once the bottom has been reached, so that new items keep the list there; only a
  // manual scroll clears it.
  bool _isScrollingToBottom = false;
  bool _scrollChangedManually = false;
  // The screen rectangle in which a drag counts, stored on Repaint and read by TouchScroll on a
  // later Layout.
  Platform::Vector2 _areaMin;
  Platform::Vector2 _areaMax;
};

template <class T>
void GuiListView<T>::TouchScroll() {
  if (Platform::Input::TouchCount() < 1) return;
  const Platform::Touch touch = Platform::Input::GetTouch(0);
  if (touch.phase != Platform::TouchPhase::Moved) return;
  // Touches count y up from the bottom of the screen, the GUI down from the top: on a screen 1000
  // high, a touch at y 900 becomes 100.
  const Platform::Vector2 gui(touch.position.x,
                              static_cast<float>(Platform::Screen::Height()) - touch.position.y);
  if (!Vector2Util::AABRContains(_areaMin, _areaMax, gui)) return;
  // Scales the movement from the touch's own time step to the frame's: a delta gathered over 0.02
  // s in a frame of 0.01 s counts half. A zero step would give infinity or NaN, so the factor is
  // then 1.
  float k = Platform::Time::DeltaTime() / touch.deltaTime;
  if (touch.deltaTime == 0.0f || !std::isfinite(k)) k = 1.0f;
  _scrollPosition.x -= k * touch.deltaPosition.x;
  // An upward drag has a positive y delta and moves on down the list. Only the top is limited
  // here.
  _scrollPosition.y = std::max(0.0f, _scrollPosition.y + k * touch.deltaPosition.y);
  _scrollChangedManually = true;
}

// Finds the visible range. Ten items of 20, scroll 50 and a view of 60 give start item 2 with 40
// of space above. The second loop passes 110 at item 5, with total 120. Items 6 to 9 and the
// margin make 90 of space below, so the total height is 210.
template <class T>
void GuiListView<T>::_updateLayout(const LayoutCallback& layoutItem, float viewHeight) {
  TouchScroll();
  const int count = static_cast<int>(_items.size());
  _itemSizes.resize(_items.size(), 0.0f);
  auto measure = [&](int i) {
    const float h = layoutItem ? layoutItem(_items[static_cast<std::size_t>(i)]) : 0.0f;
    _itemSizes[static_cast<std::size_t>(i)] = h;
    return h;
  };
  float total = 0.0f;
  // Stays at count if the position lies past the last item; the range is then empty and the space
  // above holds the full height.
  _startItem = count;
  _startSpace = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float h = measure(i);
    if (_scrollPosition.y < total + h) {
      _startItem = i;
      break;
    }
    total += h;
  }
  _startSpace = total;
  _endItem = _startItem;
  // Measures the start item a second time, so the layout callback must be able to run repeatedly
  // for one item.
  for (int i = _startItem; i < count; ++i) {
    total += measure(i);
    _endItem = i;
    if (total > _scrollPosition.y + viewHeight) break;
  }
  // An empty list gives -1 here, which keeps the draw loop from running.
  _endItem = std::min(_endItem, count - 1);
  _endSpace = 0.0f;
  // Items below the window are measured too, as the scroll range needs the full height.
  for (int i = _endItem + 1; i < count; ++i) _endSpace += measure(i);
  _endSpace += 10.0f;
  _totalHeight = total + _endSpace;
}

template <class T>
void GuiListView<T>::Draw(const LayoutCallback& layoutItem, const DrawCallback& drawItem,
                          float height, const Platform::GuiStyle* horizontalScrollbar,
                          const Platform::GuiStyle* verticalScrollbar,
                          const std::vector<Platform::GuiLayoutOption>& options) {
  Platform::ImmediateGui* gui = Platform::ImmediateGui::Current();
  if (gui == nullptr) return;
  const Platform::RectOffset& padding = gui->ScrollViewStyle().padding;
  const float viewHeight = height - static_cast<float>(padding.top + padding.bottom);
  const bool layout = gui->EventType() == Platform::GuiEventType::Layout;
  if (layout) {
    const float scrollY = _scrollPosition.y;
    _updateLayout(layoutItem, viewHeight);
    bool following = ScrollingToBottom;
    // The new position decides whether to go on following. With total height 210 and a view of 60,
    // position 150 is the bottom and follows; 149 does not.
    if (_scrollChangedManually) {
      following = _totalHeight <= viewHeight + _scrollPosition.y;
      ScrollingToBottom = following;
      _isScrollingToBottom = following;
      _scrollChangedManually = false;
    }
    if (following || _isScrollingToBottom) {
      _isScrollingToBottom = true;
      _scrollPosition.y = _totalHeight - viewHeight;
      // The first pass chose its range for the old position, so the range is worked out again for
      // the bottom.
      _updateLayout(layoutItem, viewHeight);
    } else if (_totalHeight <= viewHeight + scrollY) {
      _isScrollingToBottom = true;
      _updateLayout(layoutItem, viewHeight);
    }
  }
  const Platform::Vector2 returned =
      horizontalScrollbar != nullptr
          ? gui->BeginScrollView(_scrollPosition, horizontalScrollbar, verticalScrollbar, options)
          : gui->BeginScrollView(_scrollPosition, nullptr, nullptr, options);
  // A returned position at least 0.00001 away means the scroll view was moved by hand. The flag is
  // taken up by the next Layout event.
  if (layout && (returned - _scrollPosition).SqrMagnitude() >= 1e-10f) {
    _scrollPosition = returned;
    _scrollChangedManually = true;
  }
  if (_scrollPosition.y >= viewHeight + _totalHeight) _scrollPosition.y = viewHeight + _totalHeight;
  // Empty space stands in for the items above, so the drawn ones land at their true offsets and
  // the scroll bar keeps its range.
  if (_startSpace > 0.0f) gui->Space(_startSpace);
  float top = _startSpace;
  const int count = static_cast<int>(_items.size());
  // The second test covers a list that has shrunk since the layout that set _endItem.
  for (int i = _startItem; i <= _endItem && i < count; ++i) {
    DrawArea area;
    area.StartX = top;
    area.EndX = top + _itemSizes[static_cast<std::size_t>(i)];
    area.AreaStartX = _scrollPosition.y;
    area.AreaEndX = _scrollPosition.y + viewHeight;
    if (drawItem) drawItem(_items[static_cast<std::size_t>(i)], area);
    top += _itemSizes[static_cast<std::size_t>(i)];
  }
  if (_endSpace > 0.0f) gui->Space(_endSpace);
  gui->EndScrollView();
  if (gui->EventType() == Platform::GuiEventType::Repaint) {
    const Platform::Rect last = gui->GetLastRect();
    _areaMin = gui->GuiToScreenPoint(last.Min());
    _areaMax = gui->GuiToScreenPoint(last.Max());
  }
}

}  // namespace Quarn::Engine::UI
