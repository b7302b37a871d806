#pragma once
// ArrayExt, growth and mutation: plain arrays that come back longer, shorter or resized, and
// lists and Array<T> changed in place.
//
// A std::vector<T> stands for both the managed plain array and the managed list. Where the two
// differ under one name (AddUnique, EnsureCapacity), the plain-array form takes the vector as
// const and returns a new vector, and the list form takes it as a mutable reference and
// changes it in place: `arr = AddUnique(std::as_const(arr), x)` against `AddUnique(list, x)`.
// Plain-array forms that may hand back "the receiver itself" take it by value and return it,
// so callers move it in and assign the result back: `buf = SetRange(std::move(buf), r, 4)`.
//
// Elements that know their position (IArrayElement, or any shared object with ArrayIndex() and
// SetArrayIndex()) are removed and swapped without searching by the operations ending in
// "Element", which keep ArrayIndex equal to the position.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/Array.h"
#include "framework/collections/ArrayExtAccess.h"
#include "framework/collections/detail/Call.h"
#include "framework/collections/detail/Storage.h"
#include "framework/core/utilities/ValueEquality.h"
#include "framework/math/MathUtil.h"

namespace Quarn::Collections {

namespace detail {
template <class T>
concept ArrayElement = requires(const T& element) {
  { element->ArrayIndex() } -> std::convertible_to<std::int32_t>;
  element->SetArrayIndex(std::int32_t{});
};

template <class T>
std::vector<T> Copied(const std::vector<T>& source, std::int64_t length) {
  std::vector<T> result = NewStorage<T>(length);
  std::copy_n(source.begin(),
              std::min<std::int64_t>(length, static_cast<std::int64_t>(source.size())),
              result.begin());
  return result;
}
}  // namespace detail

namespace ArrayExt {

// ---- plain arrays, returning an array --------------------------------------------------------

// A new array one longer: the elements, then value.
template <class T>
[[nodiscard]] std::vector<T> Add(const std::vector<T>& array, const Id<T>& value) {
  std::vector<T> result = detail::Copied(array, static_cast<std::int64_t>(array.size()) + 1);
  result.back() = value;
  return result;
}
// A new array one longer: value, then the elements.
template <class T>
[[nodiscard]] std::vector<T> InsertFirst(const std::vector<T>& array, const Id<T>& value) {
  std::vector<T> result = detail::NewStorage<T>(static_cast<std::int64_t>(array.size()) + 1);
  result.front() = value;
  std::copy(array.begin(), array.end(), result.begin() + 1);
  return result;
}
// A new array of both lengths.
template <class T>
[[nodiscard]] std::vector<T> AddRange(const std::vector<T>& array, const std::vector<T>& values) {
  std::vector<T> result =
      detail::NewStorage<T>(static_cast<std::int64_t>(array.size()) + values.size());
  std::copy(values.begin(), values.end(), std::copy(array.begin(), array.end(), result.begin()));
  return result;
}
// Plain-array form: the receiver when it holds an element equal to item, else Add of it.
template <class T>
[[nodiscard]] std::vector<T> AddUnique(const std::vector<T>& array, const Id<T>& item) {
  if (Contains(array, item)) return array;
  return Add(array, item);
}
// A new array one shorter: element i is the receiver's i below index, else i + 1. An index at
// or past the last position drops the last element, a negative one the first; an empty
// receiver raises OverflowException (no array of length -1).
template <class T>
[[nodiscard]] std::vector<T> RemoveAt(const std::vector<T>& array, std::int32_t index) {
  std::vector<T> result = detail::NewStorage<T>(static_cast<std::int64_t>(array.size()) - 1);
  for (std::int32_t i = 0; i < detail::Length(result); ++i) {
    result[static_cast<std::size_t>(i)] = array[static_cast<std::size_t>(i < index ? i : i + 1)];
  }
  return result;
}
// A new array without the `count` elements from startIndex; IndexOutOfRangeException when the
// range passes the end.
template <class T>
[[nodiscard]] std::vector<T> RemoveRange(const std::vector<T>& array, std::int32_t startIndex,
                                         std::int32_t count) {
  if (startIndex < 0 || count < 0 ||
      static_cast<std::int64_t>(startIndex) + count > static_cast<std::int64_t>(array.size())) {
    throw Base::IndexOutOfRangeException();
  }
  std::vector<T> result;
  result.reserve(array.size() - static_cast<std::size_t>(count));
  result.insert(result.end(), array.begin(), array.begin() + startIndex);
  result.insert(result.end(), array.begin() + startIndex + count, array.end());
  return result;
}
// A new array of the `count` elements from startIndex; IndexOutOfRangeException when the range
// passes the end.
template <class T>
[[nodiscard]] std::vector<T> GetRange(const std::vector<T>& array, std::int32_t startIndex,
                                      std::int32_t count) {
  if (startIndex < 0 || count < 0 ||
      static_cast<std::int64_t>(startIndex) + count > static_cast<std::int64_t>(array.size())) {
    throw Base::IndexOutOfRangeException();
  }
  return std::vector<T>(array.begin() + startIndex, array.begin() + startIndex + count);
}
// When the array holds startIndex + the range's length: the range copied over it from
// startIndex, and the array returned. Otherwise a new array of exactly that length with
// default values before startIndex and the range from there (the old elements are not
// carried over).
template <class T>
[[nodiscard]] std::vector<T> SetRange(std::vector<T> array, const std::vector<T>& range,
                                      std::int32_t startIndex) {
  if (startIndex < 0) throw Base::IndexOutOfRangeException();
  const std::int64_t needed = static_cast<std::int64_t>(startIndex) + range.size();
  if (static_cast<std::int64_t>(array.size()) >= needed) {
    std::copy(range.begin(), range.end(), array.begin() + startIndex);
    return array;
  }
  std::vector<T> result = detail::NewStorage<T>(needed);
  std::copy(range.begin(), range.end(), result.begin() + startIndex);
  return result;
}
// The range itself when it is longer than the array; otherwise the range copied over the
// array's first elements and the array returned.
template <class T>
[[nodiscard]] std::vector<T> SetRangeOrReturnIfBigger(std::vector<T> array,
                                                      const std::vector<T>& range) {
  if (range.size() > array.size()) return range;
  std::copy(range.begin(), range.end(), array.begin());
  return array;
}
// The array when it holds at least count elements; else a new array of exactly count with the
// elements at the front.
template <class T>
[[nodiscard]] std::vector<T> Reserve(std::vector<T> array, std::int32_t count) {
  if (detail::Length(array) >= count) return array;
  return detail::Copied(array, count);
}
// As Reserve, but the new array has NextPowerOfTwo(count) elements.
template <class T>
[[nodiscard]] std::vector<T> ReservePowerOfTwo(std::vector<T> array, std::int32_t count) {
  if (detail::Length(array) >= count) return array;
  return detail::Copied(array, MathUtil::NextPowerOfTwo(count));
}
// Plain-array form: the array when it holds at least capacity elements; else a new array of
// NextPowerOfTwo(capacity) default values (nothing is copied, unlike ReservePowerOfTwo).
template <class T>
[[nodiscard]] std::vector<T> EnsureCapacity(const std::vector<T>& array, std::int32_t capacity) {
  if (detail::Length(array) >= capacity) return array;
  return detail::NewStorage<T>(MathUtil::NextPowerOfTwo(capacity));
}
// The array when newsize is its length; else a new array of newsize with the first elements.
template <class T>
[[nodiscard]] std::vector<T> Resize(std::vector<T> array, std::int32_t newsize) {
  if (detail::Length(array) == newsize) return array;
  return detail::Copied(array, newsize);
}
// Resize to count when the array is shorter; a longer array is never shortened.
template <class T>
[[nodiscard]] std::vector<T> EnsureSize(std::vector<T> array, std::int32_t count) {
  if (detail::Length(array) < count) return Resize(std::move(array), count);
  return array;
}

// ---- plain arrays and lists, in place --------------------------------------------------------

template <class T>
void Fill(std::vector<T>& array, const Id<T>& value) {
  std::fill(array.begin(), array.end(), value);
}
template <class T>
void Swap(std::vector<T>& array, std::int32_t index0, std::int32_t index1) {
  detail::CheckIndex(array, index0);
  detail::CheckIndex(array, index1);
  if (index0 == index1) return;
  T value = array[static_cast<std::size_t>(index0)];
  array[static_cast<std::size_t>(index0)] = array[static_cast<std::size_t>(index1)];
  array[static_cast<std::size_t>(index1)] = std::move(value);
}
// Moves the element at oldIndex to newIndex; the others keep their relative order.
template <class T>
void Reorder(std::vector<T>& array, std::int32_t oldIndex, std::int32_t newIndex) {
  if (oldIndex == newIndex) return;
  detail::CheckIndex(array, oldIndex);
  detail::CheckIndex(array, newIndex);
  if (oldIndex - newIndex == 1 || newIndex - oldIndex == 1) {
    Swap(array, oldIndex, newIndex);
    return;
  }
  T moving = array[static_cast<std::size_t>(oldIndex)];
  if (newIndex < oldIndex) {
    std::move_backward(array.begin() + newIndex, array.begin() + oldIndex,
                       array.begin() + oldIndex + 1);
  } else {
    std::move(array.begin() + oldIndex + 1, array.begin() + newIndex + 1, array.begin() + oldIndex);
  }
  array[static_cast<std::size_t>(newIndex)] = std::move(moving);
}

// List form: false and no change when an equal item is present; else appends and gives true.
template <class T>
bool AddUnique(std::vector<T>& list, const Id<T>& item) {
  if (Contains(list, item)) return false;
  list.push_back(item);
  return true;
}
template <detail::ArrayElement T>
void AddElement(std::vector<T>& list, const Id<T>& element) {
  element->SetArrayIndex(detail::Length(list));
  list.push_back(element);
}
// List form: appends default items until Count is capacity (it grows the item count, not only
// the storage); nothing when Count is already at least capacity.
template <class T>
void EnsureCapacity(std::vector<T>& list, std::int32_t capacity) {
  if (detail::Length(list) < capacity) list.resize(static_cast<std::size_t>(capacity));
}
// The last item is written to index, then the last position removed (order not kept).
template <class T>
void SwapRemove(std::vector<T>& list, std::int32_t index) {
  detail::CheckIndex(list, index);
  list[static_cast<std::size_t>(index)] = list.back();
  list.pop_back();
}
// SwapRemove at the first item equal to element; absent: nothing. For a list of int32_t a
// number is always an index, as with the managed overloads.
template <class T>
requires(!std::same_as<T, std::int32_t>) void SwapRemove(std::vector<T>& list,
                                                         const Id<T>& element) {
  const std::int32_t index = IndexOf(list, element);
  if (index >= 0) SwapRemove(list, index);
}
// The element's ArrayIndex names the hole (no search); the last item fills it and learns its
// new position.
template <detail::ArrayElement T>
void SwapRemoveElement(std::vector<T>& list, const Id<T>& element) {
  const std::int32_t p = element->ArrayIndex();
  detail::CheckIndex(list, p);
  list[static_cast<std::size_t>(p)] = list.back();
  list.pop_back();
  if (p < detail::Length(list)) list[static_cast<std::size_t>(p)]->SetArrayIndex(p);
}
// Removes the first item satisfying the predicate, keeping the order; true when one was
// removed.
template <class T, class P>
requires std::predicate<P&, const T&>
bool RemoveFirst(std::vector<T>& list, P&& predicate) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (detail::Call(predicate, list[i])) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}
// Removes and returns the last item; empty: the default value.
template <class T>
T RemoveLast(std::vector<T>& list) {
  if (list.empty()) return T{};
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

// ---- Array<T>, in place ----------------------------------------------------------------------

template <class T>
bool AddUnique(Array<T>& array, const Id<T>& item) {
  if (array.Contains(item)) return false;
  array.Add(item);
  return true;
}
template <detail::ArrayElement T>
void AddElement(Array<T>& array, const Id<T>& element) {
  element->SetArrayIndex(array.Count);
  array.Add(element);
}
// Writes value to items 0 .. Count - 1; the storage beyond Count is untouched.
template <class T>
void Fill(Array<T>& array, const Id<T>& value) {
  for (std::int32_t i = 0; i < array.Count; ++i) array[i] = value;
}
// Swaps the two elements' slots and their ArrayIndex values.
template <detail::ArrayElement T>
void SwapElement(Array<T>& array, const Id<T>& elementA, const Id<T>& elementB) {
  const std::int32_t a = elementA->ArrayIndex();
  const std::int32_t b = elementB->ArrayIndex();
  array.Swap(a, b);
  elementA->SetArrayIndex(b);
  elementB->SetArrayIndex(a);
}
// Array<T>'s SwapRemove at the first equal item; absent: nothing.
template <class T>
void SwapRemove(Array<T>& array, const Id<T>& element) {
  const std::int32_t index = array.IndexOf(element);
  if (index >= 0) array.SwapRemove(index);
}
// The element's ArrayIndex names the hole; the last item fills it, the last slot is removed
// (RemoveAt clears it) and the moved item learns its position.
template <detail::ArrayElement T>
void SwapRemoveElement(Array<T>& array, const Id<T>& element) {
  const std::int32_t p = element->ArrayIndex();
  array[p] = array[array.Count - 1];
  array.RemoveAt(array.Count - 1);
  if (p < array.Count) array[p]->SetArrayIndex(p);
}
// Order-keeping removal at the element's ArrayIndex; the items from there on learn their new
// positions.
template <detail::ArrayElement T>
void RemoveElement(Array<T>& array, const Id<T>& element) {
  const std::int32_t p = element->ArrayIndex();
  array.RemoveAt(p);
  for (std::int32_t i = p; i < array.Count; ++i) array[i]->SetArrayIndex(i);
}
template <class T, class P>
requires std::predicate<P&, const T&>
bool RemoveFirst(Array<T>& array, P&& predicate) {
  const std::int32_t index = array.IndexOf(std::forward<P>(predicate));
  if (index < 0) return false;
  array.RemoveAt(index);
  return true;
}
template <class T, class X, class P>
requires std::predicate<P&, const T&, X&>
bool RemoveFirst(Array<T>& array, X context, P&& predicate) {
  const std::int32_t index = array.IndexOf(std::move(context), std::forward<P>(predicate));
  if (index < 0) return false;
  array.RemoveAt(index);
  return true;
}

}  // namespace ArrayExt
}  // namespace Quarn::Collections
