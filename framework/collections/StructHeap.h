#pragma once
// StructHeap<T>: Heap<T> for value items, with callbacks that take the items by reference so
// that the comparisons between children read the storage itself instead of copies. Same
// operations and the same sift order as Heap<T>.

#include <cstdint>
#include <utility>

#include "base/Delegate.h"
#include "framework/collections/detail/BinaryHeap.h"
#include "framework/core/utilities/Pointer.h"

namespace Quarn::Collections {

template <class T>
using StructEqualComparer = Base::Func<bool, T&, T&>;
template <class T>
using StructComparer = Base::Func<std::int32_t, T&, T&>;

template <class T>
class StructHeap : public detail::BinaryHeap<T, StructEqualComparer<T>, StructComparer<T>> {
  static_assert(!ReferenceType<T>, "StructHeap holds values; use Heap<T> for references");

 public:
  StructHeap(StructEqualComparer<T> comparer, StructComparer<T> sorter)
      : detail::BinaryHeap<T, StructEqualComparer<T>, StructComparer<T>>(std::move(comparer),
                                                                         std::move(sorter)) {}

  // As Heap<T>::UpdateItem; the comparer gets the stored position and the argument by
  // reference.
  void UpdateItem(T item) { this->Resift(item); }
};

}  // namespace Quarn::Collections
