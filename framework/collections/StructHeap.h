#pragma once
// StructHeap<T>: Heap<T> for value items, with callbacks that take the items by reference so
// that the comparisons between children read the storage itself instead of copies.

#include <cstdint>
#include <utility>

#include "base/Delegate.h"
#include "base/Errors.h"
#include "framework/collections/Array.h"
#include "framework/collections/detail/Call.h"
#include "framework/core/Pointer.h"

namespace Quarn::Collections {

template <class T>
using StructEqualComparer = Base::Func<bool, T&, T&>;
template <class T>
using StructComparer = Base::Func<std::int32_t, T&, T&>;

template <class T>
class StructHeap {
  static_assert(!ReferenceType<T>, "StructHeap holds values; use Heap<T> for references");

 public:
  StructHeap(StructEqualComparer<T> comparer, StructComparer<T> sorter)
      : array_(16), comparer_(std::move(comparer)), sorter_(std::move(sorter)) {}

  std::int32_t Count() const { return array_.Count; }

  void Push(T item) {
    array_.Add(std::move(item));
    SiftDown(0, array_.Count - 1);
  }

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

  void Clear() { array_.Count = 0; }

  // As Heap<T>::UpdateItem; the comparer gets the stored position and the argument by
  // reference.
  void UpdateItem(T item) {
    std::int32_t pos = 0;
    while (pos < array_.Count && !detail::Call(comparer_, At(pos), item)) ++pos;
    if (pos >= array_.Count) throw Base::ArgumentException("The item is not in the heap.", "item");
    SiftDown(0, pos);
    SiftUp(pos);
  }

 private:
  T& At(std::int32_t i) { return array_.Items[static_cast<std::size_t>(i)]; }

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
  StructEqualComparer<T> comparer_;
  StructComparer<T> sorter_;
};

}  // namespace Quarn::Collections
