#pragma once
// Heap<T>: an array-backed binary min-heap ordered by a sort callback; Pop returns the item that
// sorts first (a negative sorter result means the first argument sorts first). The comparer is
// the identity test UpdateItem uses to find a stored item. Ties are not popped in insertion
// order: the sift steps below fix which of equal items comes first, and callers rely on it.
// Positions at and above Count keep what they held last.

#include <cstdint>
#include <utility>

#include "base/Delegate.h"
#include "base/Errors.h"
#include "framework/collections/Array.h"
#include "framework/collections/detail/Call.h"

namespace Quarn::Collections {

template <class T>
class Heap {
 public:
  using Comparer = Base::Func<bool, T, T>;
  using Sorter = Base::Func<std::int32_t, T, T>;

  // Neither callback is checked here: an empty one raises NullReferenceException when first
  // called.
  Heap(Comparer comparer, Sorter sorter)
      : array_(16), comparer_(std::move(comparer)), sorter_(std::move(sorter)) {}

  std::int32_t Count() const { return array_.Count; }

  void Push(T item) {
    array_.Add(std::move(item));
    SiftDown(0, array_.Count - 1);
  }

  // The item that sorts first, removed; the default value when the heap is empty.
  T Pop() {
    T last = array_.Pop();
    if (array_.Count > 0) {
      T result = std::move(array_.Items[0]);
      array_.Items[0] = std::move(last);
      SiftUp(0);
      return result;
    }
    return last;
  }

  // Count 0; the storage keeps its capacity and contents.
  void Clear() { array_.Count = 0; }

  // Re-sifts the stored item the comparer matches with `item` (stored item first), after the
  // caller changed its priority in place. An item the heap does not hold raises
  // ArgumentException and leaves the heap unchanged.
  void UpdateItem(const T& item) {
    std::int32_t pos = 0;
    while (pos < array_.Count &&
           !detail::Call(comparer_, array_.Items[static_cast<std::size_t>(pos)], item)) {
      ++pos;
    }
    if (pos >= array_.Count) throw Base::ArgumentException("The item is not in the heap.", "item");
    SiftDown(0, pos);
    SiftUp(pos);
  }

 private:
  T& At(std::int32_t i) { return array_.Items[static_cast<std::size_t>(i)]; }

  // Moves the item at pos toward the root, never above startpos; an equal parent stops it.
  void SiftDown(std::int32_t startpos, std::int32_t pos) {
    T newitem = At(pos);
    while (pos > startpos) {
      const std::int32_t parentpos = (pos - 1) >> 1;
      T parent = At(parentpos);
      if (detail::Call(sorter_, newitem, parent) < 0) {
        At(pos) = std::move(parent);
        pos = parentpos;
        continue;
      }
      break;
    }
    At(pos) = std::move(newitem);
  }

  // Drives the hole at pos down to a leaf along the children that sort first (of two equal
  // children the right one), then lets the moving item rise from there.
  void SiftUp(std::int32_t pos) {
    const std::int32_t endpos = array_.Count;
    const std::int32_t startpos = pos;
    T newitem = At(pos);
    std::int32_t childpos = 2 * pos + 1;
    while (childpos < endpos) {
      const std::int32_t rightpos = childpos + 1;
      if (rightpos < endpos && detail::Call(sorter_, At(childpos), At(rightpos)) >= 0) {
        childpos = rightpos;
      }
      At(pos) = At(childpos);
      pos = childpos;
      childpos = 2 * pos + 1;
    }
    At(pos) = std::move(newitem);
    SiftDown(startpos, pos);
  }

  Array<T> array_;
  Comparer comparer_;
  Sorter sorter_;
};

}  // namespace Quarn::Collections
