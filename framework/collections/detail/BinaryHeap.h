#pragma once
// What Heap<T> and StructHeap<T> share: an array-backed binary min-heap ordered by a sort
// callback (a negative result means the first argument sorts first), with an identity callback
// that finds a stored item for a re-sift. The two differ only in how their callbacks take the
// items. Ties are not popped in insertion order: the sift steps below fix which of equal items
// comes first, and callers rely on it. Positions at and above Count keep what they held last.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "base/Errors.h"
#include "framework/collections/Array.h"
#include "framework/collections/detail/Call.h"

namespace Quarn::Collections::detail {

template <class T, class Comparer, class Sorter>
class BinaryHeap {
 public:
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

 protected:
  // Neither callback is checked here: an empty one raises NullReferenceException when first
  // called.
  BinaryHeap(Comparer comparer, Sorter sorter)
      : array_(16), comparer_(std::move(comparer)), sorter_(std::move(sorter)) {}

  // Re-sifts the stored item the comparer matches with `item` (stored item first), after the
  // caller changed its priority in place. An item the heap does not hold raises
  // ArgumentException and leaves the heap unchanged.
  template <class Item>
  void Resift(Item& item) {
    std::int32_t pos = 0;
    while (pos < array_.Count && !Call(comparer_, At(pos), item)) ++pos;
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
      if (Call(sorter_, newitem, parent) >= 0) break;
      At(pos) = std::move(parent);
      pos = parentpos;
    }
    At(pos) = std::move(newitem);
  }

  // Drives the hole at pos down to a leaf along the children that sort first (of two equal
  // children the right one), then lets the moving item rise from there. The children are
  // compared where they are stored.
  void SiftUp(std::int32_t pos) {
    const std::int32_t endpos = array_.Count;
    const std::int32_t startpos = pos;
    T newitem = At(pos);
    std::int32_t childpos = 2 * pos + 1;
    while (childpos < endpos) {
      const std::int32_t rightpos = childpos + 1;
      if (rightpos < endpos && Call(sorter_, At(childpos), At(rightpos)) >= 0) {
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

}  // namespace Quarn::Collections::detail
