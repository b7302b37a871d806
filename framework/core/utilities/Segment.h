#pragma once
// Segment<T>: a window of Count elements of a shared array from index Start; the storage unit of
// the mesh buffers, which use Start as their fill position. The array is shared (copying a
// segment copies the reference, as a value holding an array does) and grows only by the missing
// room, never by doubling.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Errors.h"

namespace Quarn {

template <class T>
class Segment {
 public:
  std::shared_ptr<std::vector<T>> Array;
  std::int32_t Start = 0;
  std::int32_t Count = 0;

  Segment() = default;
  // A new array of `length` default elements; Start and Count 0.
  explicit Segment(std::int32_t length) : Array(NewArray(length)) {}
  // Over an existing array (shared, not copied): Start 0, Count its length.
  explicit Segment(std::shared_ptr<std::vector<T>> array)
      : Array(std::move(array)), Count(static_cast<std::int32_t>(Storage().size())) {}

  // The room from Start to the array's end, used or not.
  std::int32_t CountFromStart() const {
    return static_cast<std::int32_t>(Storage().size()) - Start;
  }

  // Makes the array at least `count` long, keeping its contents; Start and Count stay.
  void EnsureCapacity(std::int32_t count) {
    if (static_cast<std::int64_t>(Storage().size()) < count) Regrow(count);
  }

  // When fewer than `count` slots remain from Start, a new array of Start + count slots with
  // the whole old array copied from index 0; Start and Count stay.
  void EnsureCapacityFromStart(std::int32_t count) {
    if (CountFromStart() < count) Regrow(static_cast<std::int64_t>(Start) + count);
  }

  // A new array of the Count elements from Start.
  std::vector<T> ToArray() const {
    const std::vector<T>& items = Storage();
    if (Start < 0 || Count < 0) throw Base::ArgumentOutOfRangeException();
    if (static_cast<std::int64_t>(Start) + Count > static_cast<std::int64_t>(items.size())) {
      throw Base::ArgumentException(
          "Offset and length were out of bounds for the array or count is greater than the "
          "number of elements from index to the end of the source collection.");
    }
    return std::vector<T>(items.begin() + Start, items.begin() + Start + Count);
  }

 private:
  static std::shared_ptr<std::vector<T>> NewArray(std::int64_t length) {
    if (length < 0 || length > INT32_MAX) throw Base::OverflowException();
    return std::make_shared<std::vector<T>>(static_cast<std::size_t>(length));
  }
  const std::vector<T>& Storage() const {
    if (!Array) throw Base::NullReferenceException();
    return *Array;
  }
  void Regrow(std::int64_t length) {
    auto fresh = NewArray(length);
    std::copy(Array->begin(), Array->end(), fresh->begin());
    Array = std::move(fresh);
  }
};

}  // namespace Quarn
