#pragma once
// A first-in first-out queue of at most `limit` items: adding past the limit drops the oldest.

#include <deque>

namespace Velmoor::App::Safari {

template <class T>
class FixedSizeQueue {
 public:
  explicit FixedSizeQueue(int limit = 0) : limit(limit) {}

  void Enqueue(T item) {
    items_.push_back(std::move(item));
    while (static_cast<int>(items_.size()) > limit && !items_.empty()) items_.pop_front();
  }
  bool isFull() const noexcept { return static_cast<int>(items_.size()) >= limit; }
  const std::deque<T>& Items() const noexcept { return items_; }

  int limit = 0;

 private:
  std::deque<T> items_;
};

}  // namespace Velmoor::App::Safari
