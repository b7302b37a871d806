#pragma once
// FixedArray3<T>: exactly three reference slots held inline in a value (T is how the object is
// held, e.g. std::shared_ptr<U>). Searches compare by identity.

#include <cstdint>

#include "base/Errors.h"
#include "framework/core/utilities/Pointer.h"

namespace Quarn::Collections {

template <ReferenceType T>
class FixedArray3 {
 public:
  // 0, 1 and 2; any other index raises IndexOutOfRangeException and changes nothing.
  T& operator[](std::int32_t index) { return Slot(index); }
  const T& operator[](std::int32_t index) const {
    return const_cast<FixedArray3*>(this)->Slot(index);
  }

  // Whether a slot holds this very object (an empty value: whether a slot is empty).
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  std::int32_t IndexOf(const T& value) const {
    if (slot0_ == value) return 0;
    if (slot1_ == value) return 1;
    if (slot2_ == value) return 2;
    return -1;
  }
  void Clear() {
    slot0_ = T{};
    slot1_ = T{};
    slot2_ = T{};
  }

 private:
  T& Slot(std::int32_t index) {
    switch (index) {
      case 0:
        return slot0_;
      case 1:
        return slot1_;
      case 2:
        return slot2_;
      default:
        throw Base::IndexOutOfRangeException();
    }
  }

  T slot0_{};
  T slot1_{};
  T slot2_{};
};

}  // namespace Quarn::Collections
