#pragma once
// Helpers shared by the collections: checked element access that raises the runtime's
// IndexOutOfRangeException instead of reading outside a vector, storage allocation with the
// runtime's overflow error for impossible sizes, and 32-bit arithmetic that wraps.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Errors.h"

namespace Quarn::Collections::detail {

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// A new array of `length` default elements; a negative length is the runtime's overflow error.
template <class T>
std::vector<T> NewStorage(std::int64_t length) {
  if (length < 0 || length > INT32_MAX) throw Base::OverflowException();
  return std::vector<T>(static_cast<std::size_t>(length));
}

template <class V>
void CheckIndex(const V& items, std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(items.size())) {
    throw Base::IndexOutOfRangeException();
  }
}

template <class V>
decltype(auto) At(V& items, std::int64_t index) {
  CheckIndex(items, index);
  return items[static_cast<std::size_t>(index)];
}

template <class V>
std::int32_t Length(const V& items) {
  return static_cast<std::int32_t>(items.size());
}

}  // namespace Quarn::Collections::detail
