#pragma once
// Helpers shared by the collections: checked element access that raises the runtime's
// IndexOutOfRangeException instead of reading outside a vector, storage allocation with the
// runtime's overflow error for impossible sizes, and 32-bit arithmetic that wraps.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>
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

// A new array of `length` elements (length ≥ count) whose first `count` are taken from `from`
// (copied in bulk when trivially copyable; otherwise moved where moving cannot throw, so that a
// failing copy leaves the source whole) and the rest default. Each slot is written once, where
// a default storage filled afterwards would write the first `count` twice.
template <class T>
std::vector<T> GrownStorage(std::vector<T>& from, std::int32_t count, std::int64_t length) {
  if (length < 0 || length > INT32_MAX) throw Base::OverflowException();
  std::vector<T> fresh;
  fresh.reserve(static_cast<std::size_t>(length));
  if constexpr (std::is_trivially_copyable_v<T> || !std::is_nothrow_move_constructible_v<T> ||
                std::is_same_v<T, bool>) {
    fresh.insert(fresh.end(), from.begin(), from.begin() + count);
  } else {
    fresh.insert(fresh.end(), std::make_move_iterator(from.begin()),
                 std::make_move_iterator(from.begin() + count));
  }
  fresh.resize(static_cast<std::size_t>(length));
  return fresh;
}

// Out of line, so that the checks below stay a compare and a branch where they are inlined.
[[noreturn]] void ThrowIndexOutOfRange();

template <class V>
void CheckIndex(const V& items, std::int64_t index) {
  // One unsigned compare covers negative indexes too.
  if (static_cast<std::uint64_t>(index) >= items.size()) [[unlikely]]
    ThrowIndexOutOfRange();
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
