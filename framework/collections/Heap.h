#pragma once
// Heap<T>: an array-backed binary min-heap ordered by a sort callback; Pop returns the item that
// sorts first (a negative sorter result means the first argument sorts first). The comparer is
// the identity test UpdateItem uses to find a stored item. Ties are not popped in insertion
// order: the sift steps (detail/BinaryHeap.h) fix which of equal items comes first, and callers
// rely on it. Positions at and above Count keep what they held last.
//
//   Count(), Push(item), Pop() (the default value when empty), Clear() (Count 0 only).

#include <cstdint>
#include <utility>

#include "base/Delegate.h"
#include "framework/collections/detail/BinaryHeap.h"

namespace Quarn::Collections {

template <class T>
class Heap : public detail::BinaryHeap<T, Base::Func<bool, T, T>, Base::Func<std::int32_t, T, T>> {
 public:
  using Comparer = Base::Func<bool, T, T>;
  using Sorter = Base::Func<std::int32_t, T, T>;

  // Neither callback is checked here: an empty one raises NullReferenceException when first
  // called.
  Heap(Comparer comparer, Sorter sorter)
      : detail::BinaryHeap<T, Comparer, Sorter>(std::move(comparer), std::move(sorter)) {}

  // Re-sifts the stored item the comparer matches with `item` (stored item first), after the
  // caller changed its priority in place. An item the heap does not hold raises
  // ArgumentException and leaves the heap unchanged.
  void UpdateItem(const T& item) { this->Resift(item); }
};

}  // namespace Quarn::Collections
