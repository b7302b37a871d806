#pragma once
// The listeners a list item callback has put on the widgets of item views: at most one per
// widget, so that a view reported again (recycled for another element) is rewired instead of
// wired twice, and all of them removable when the callback goes.

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/Object.h"

namespace UIBinding::Lists::detail {

template <class T, class... Args>
class ItemListeners {
 public:
  using Listener = ::Base::Delegate<void(Args...)>;
  using EventOf = Platform::InspectorEvent<Args...>& (T::*)();

  explicit ItemListeners(EventOf event) : event_(event) {}

  // `listener` becomes the widget's only listener from here.
  void Set(const Platform::Ref<T>& widget, Listener listener) {
    Prune();
    for (Entry& entry : entries_) {
      if (entry.widget == widget) {
        ((*widget).*event_)().RemoveListener(entry.listener);
        entry.listener = std::move(listener);
        ((*widget).*event_)().AddListener(entry.listener);
        return;
      }
    }
    ((*widget).*event_)().AddListener(listener);
    entries_.push_back({widget, std::move(listener)});
  }
  // Removes every listener from the widgets that still live.
  void RemoveAll() {
    for (Entry& entry : entries_) {
      if (T* live = entry.widget.Get()) (live->*event_)().RemoveListener(entry.listener);
    }
    entries_.clear();
  }
  std::size_t Count() const noexcept { return entries_.size(); }

 private:
  struct Entry {
    Platform::Ref<T> widget;
    Listener listener;
  };
  void Prune() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& entry) { return !entry.widget; }),
                   entries_.end());
  }

  EventOf event_;
  std::vector<Entry> entries_;
};

}  // namespace UIBinding::Lists::detail
