#pragma once
// ArrayExt, access and search: range tests; safe, clamped, shifted and looping indexing; first
// and last access; dequeueing; first-match, index and best-element searches (with and without a
// context value); counting, summing and a per-item loop.
//
// Receivers are references: a std::vector<T> stands for both the plain array and the list,
// Array<T> for the framework array and the indexable collection, any range for a sequence.
// Where an index walk reads Count, it reads it again before every step. Element equality is
// Quarn::ValueEquals. A callback's errors reach the caller unchanged; an empty std::function or
// Base::Delegate callback raises NullReferenceException at its first use.

#include <concepts>
#include <cstdint>
#include <deque>
#include <queue>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "framework/collections/Array.h"
#include "framework/collections/detail/Call.h"
#include "framework/collections/detail/Storage.h"
#include "framework/collections/detail/Traits.h"
#include "framework/core/events/Callbacks.h"
#include "framework/core/events/FuncCallback.h"
#include "framework/core/utilities/ValueEquality.h"
#include "framework/math/MathUtil.h"

namespace Quarn::Collections::ArrayExt {

template <class T>
using Id = std::type_identity_t<T>;

// ---- access by index -------------------------------------------------------------------------

// 0 ≤ index < Length.
template <class T>
bool IsInRange(const std::vector<T>& collection, std::int32_t index) {
  return index >= 0 && index < detail::Length(collection);
}

// The element at index clamped into 0 .. count - 1 (past the end: the last, negative: the
// first); an empty receiver gives the default value.
template <detail::Indexable C>
auto GetSafeWithClamp(const C& array, std::int32_t index) -> typename C::value_type {
  const std::int32_t count = detail::CountOf(array);
  if (count == 0) return {};
  return detail::ItemAt(array, MathUtil::Clamp(index, 0, count - 1));
}

// The element when 0 ≤ index < Count, else the default value.
template <detail::Indexable C>
auto GetSafeOrDefault(const C& array, std::int32_t index) -> typename C::value_type {
  if (index < 0 || index >= detail::CountOf(array)) return {};
  return detail::ItemAt(array, index);
}

// The element when index < Count, else the default value; a negative index reaches the list's
// own access and raises IndexOutOfRangeException.
template <class T>
T GetIndexOrDefault(const std::vector<T>& array, std::int32_t index) {
  if (index >= detail::Length(array)) return T{};
  return detail::At(array, index);
}

// The element at index + shift (32-bit, wrapping), or the default value outside the items.
template <detail::Indexable C>
auto GetShifted(const C& array, std::int32_t index, std::int32_t shift) -> typename C::value_type {
  const std::int32_t at = detail::WrapAdd(index, shift);
  if (at < 0 || at >= detail::CountOf(array)) return {};
  return detail::ItemAt(array, at);
}

// The element at lastIndex rem Length (the remainder keeps the dividend's sign, so a negative
// lastIndex raises IndexOutOfRangeException, as does an empty array).
template <class T>
T GetLooping(const std::vector<T>& array, std::int32_t lastIndex) {
  const std::int32_t length = detail::Length(array);
  if (length == 0) throw Base::IndexOutOfRangeException();
  return detail::At(array, lastIndex % length);
}

// The element after *lastIndex, wrapping from the last to the first: the new index
// (*lastIndex + 1) rem count is written back, then read (a start below -1 gives a negative
// index, written back before the read raises IndexOutOfRangeException). An empty receiver
// raises IndexOutOfRangeException and leaves *lastIndex alone.
template <detail::Indexable C>
auto GetNextLooping(const C& array, std::int32_t* lastIndex) -> typename C::value_type {
  if (lastIndex == nullptr) throw Base::NullReferenceException();
  const std::int32_t count = detail::CountOf(array);
  if (count <= 0) throw Base::IndexOutOfRangeException();
  *lastIndex = detail::WrapAdd(*lastIndex, 1) % count;
  return detail::ItemAt(array, *lastIndex);
}
// The same applied to a copy: the caller's index is not changed.
template <class T>
T GetNextLooping(const std::vector<T>& array, std::int32_t lastIndex) {
  return GetNextLooping(array, &lastIndex);
}

// The element before *lastIndex, wrapping from the first to the last: *lastIndex - 1, or
// Length - 1 when that is below 0, is written back and read (no remainder in this direction: a
// start above Length reads past the end and raises IndexOutOfRangeException after the write).
template <class T>
T GetPreviousLooping(const std::vector<T>& array, std::int32_t* lastIndex) {
  if (lastIndex == nullptr) throw Base::NullReferenceException();
  std::int32_t index = detail::WrapSub(*lastIndex, 1);
  if (index < 0) index = detail::Length(array) - 1;
  *lastIndex = index;
  return detail::At(array, index);
}
template <class T>
T GetPreviousLooping(const std::vector<T>& array, std::int32_t lastIndex) {
  return GetPreviousLooping(array, &lastIndex);
}

// The last element; empty: the default value.
template <class T>
T Last(const std::vector<T>& array) {
  if (array.empty()) return T{};
  return array.back();
}
// The element at Count - 1 - backShiftFromLast, or the default value outside the items.
template <class T>
T Last(const std::vector<T>& array, std::int32_t backShiftFromLast) {
  const std::int32_t index = detail::WrapSub(detail::Length(array) - 1, backShiftFromLast);
  if (index < 0 || index >= detail::Length(array)) return T{};
  return array[static_cast<std::size_t>(index)];
}
// Count - 1 (-1 for an empty list).
template <class T>
std::int32_t LastIndex(const std::vector<T>& array) {
  return detail::Length(array) - 1;
}
template <class T>
T LastOrDefault(const std::vector<T>& list) {
  return Last(list);
}

// Removes and returns the front element; an empty queue gives the default value.
template <class T, class Q>
T TryDequeue(std::queue<T, Q>& queue) {
  if (queue.empty()) return T{};
  T front = std::move(queue.front());
  queue.pop();
  return front;
}
template <class T, class Q>
bool TryDequeue(std::queue<T, Q>& queue, T& result) {
  if (queue.empty()) {
    result = T{};
    return false;
  }
  result = std::move(queue.front());
  queue.pop();
  return true;
}

// ---- searches --------------------------------------------------------------------------------

// Whether an item satisfies the predicate, walking from index 0 to the first match.
template <class T, class P>
requires std::predicate<P&, const T&>
bool Any(const Array<T>& list, P&& predicate) {
  for (std::int32_t i = 0; i < list.Count; ++i) {
    if (detail::Call(predicate, list[i])) return true;
  }
  return false;
}
template <detail::Indexable C, class X, class P>
requires std::predicate<P&, const typename C::value_type&, X&>
bool Any(const C& list, X context, P&& predicate) {
  for (std::int32_t i = 0; i < detail::CountOf(list); ++i) {
    if (detail::Call(predicate, detail::ItemAt(list, i), context)) return true;
  }
  return false;
}

template <class I>
bool Contains(const std::vector<I>& array, const Id<I>& item) {
  for (const auto& element : array) {
    if (ValueEquals<I>(element, item)) return true;
  }
  return false;
}

// The first element satisfying the predicate, else the default value.
template <class T, class P>
requires std::predicate<P&, const T&> T FirstOrDefault(const std::vector<T>& list, P&& predicate) {
  for (std::int32_t i = 0; i < detail::Length(list); ++i) {
    const T& item = list[static_cast<std::size_t>(i)];
    if (detail::Call(predicate, item)) return item;
  }
  return T{};
}
template <detail::Indexable C, class X, class P>
requires std::predicate<P&, const typename C::value_type&, X&>
auto FirstOrDefault(const C& list, X context, P&& predicate) -> typename C::value_type {
  for (std::int32_t i = 0; i < detail::CountOf(list); ++i) {
    const auto& item = detail::ItemAt(list, i);
    if (detail::Call(predicate, item, context)) return item;
  }
  return {};
}

// True with the first match in enumeration order; else false with the default value.
template <detail::Enumerable S, class P>
requires std::predicate < P&, const detail::ElementOf<S>
& > bool TryGetFirst(const S& array, P&& predicate, detail::ElementOf<S>& result) {
  for (const auto& item : array) {
    if (detail::Call(predicate, item)) {
      result = item;
      return true;
    }
  }
  result = {};
  return false;
}
template <class T, class X, class P>
requires std::predicate<P&, const T&, X&>
bool TryGetFirst(const std::vector<T>& list, X context, P&& predicate, Id<T>& result) {
  for (std::int32_t i = 0; i < detail::Length(list); ++i) {
    const T& item = list[static_cast<std::size_t>(i)];
    if (detail::Call(predicate, item, context)) {
      result = item;
      return true;
    }
  }
  result = T{};
  return false;
}

// The first match; when none matches, one new element from `constructor`, appended to the
// collection and returned.
template <class C, class P, class F>
requires(std::predicate<P&, const typename C::value_type&>&& std::invocable<F&>) auto FirstOrCreate(
    C& array, P&& predicate, F&& constructor) -> typename C::value_type {
  static_assert(detail::IsVector<C>::value || detail::FrameworkArray<C>, "a list or Array<T>");
  for (const auto& item : array) {
    if (detail::Call(predicate, item)) return item;
  }
  typename C::value_type created = detail::Call(constructor);
  if constexpr (detail::FrameworkArray<C>) {
    array.Add(created);
  } else {
    array.push_back(created);
  }
  return created;
}

// True with the index of the first match; else false with -1. `index` is always written.
template <class T, class P>
requires std::predicate<P&, const T&>
bool TryGetIndex(const std::vector<T>& array, P&& predicate, std::int32_t& index) {
  for (std::int32_t i = 0; i < detail::Length(array); ++i) {
    if (detail::Call(predicate, array[static_cast<std::size_t>(i)])) {
      index = i;
      return true;
    }
  }
  index = -1;
  return false;
}
template <class T, class X, class P>
requires std::predicate<P&, const T&, X&>
bool TryGetIndex(const std::vector<T>& array, X context, P&& predicate, std::int32_t& index) {
  for (std::int32_t i = 0; i < detail::Length(array); ++i) {
    if (detail::Call(predicate, array[static_cast<std::size_t>(i)], context)) {
      index = i;
      return true;
    }
  }
  index = -1;
  return false;
}
template <class T, class P>
requires std::predicate<P&, const T&>
bool TryIndexOf(const std::vector<T>& array, P&& predicate, std::int32_t& index) {
  return TryGetIndex(array, std::forward<P>(predicate), index);
}
template <class T, class X, class P>
requires std::predicate<P&, const T&, X&>
bool TryIndexOf(const std::vector<T>& array, X context, P&& predicate, std::int32_t& index) {
  return TryGetIndex(array, std::move(context), std::forward<P>(predicate), index);
}

// The index of the first equal element (or first match), else -1.
template <class T>
std::int32_t IndexOf(const std::vector<T>& array, const Id<T>& item) {
  for (std::int32_t i = 0; i < detail::Length(array); ++i) {
    if (ValueEquals<T>(array[static_cast<std::size_t>(i)], item)) return i;
  }
  return -1;
}
template <class T, class P>
requires std::predicate<P&, const T&> std::int32_t IndexOf(const std::vector<T>& array,
                                                           P&& predicate) {
  std::int32_t index = -1;
  TryGetIndex(array, std::forward<P>(predicate), index);
  return index;
}
template <class T, class X, class P>
requires std::predicate<P&, const T&, X&> std::int32_t IndexOf(const std::vector<T>& array,
                                                               X context, P&& predicate) {
  std::int32_t index = -1;
  TryGetIndex(array, std::move(context), std::forward<P>(predicate), index);
  return index;
}

// For each element of array2, in its order, the index of its first equal element in array1,
// or -1. An empty array2 gives an empty result without reading array1.
template <class T, class S>
requires(detail::Enumerable<S>) std::vector<std::int32_t> IndexesOf(const std::vector<T>& array1,
                                                                    const S& array2) {
  std::vector<std::int32_t> result;
  result.reserve(static_cast<std::size_t>(detail::CountOf(array2)));
  for (const auto& item : array2) result.push_back(IndexOf(array1, item));
  return result;
}

// The index of the last match, walking down from the end; else -1.
template <class T, class P>
requires std::predicate<P&, const T&> std::int32_t LastIndexOf(const std::vector<T>& array,
                                                               P&& predicate) {
  for (std::int32_t i = detail::Length(array) - 1; i >= 0; --i) {
    if (detail::Call(predicate, array[static_cast<std::size_t>(i)])) return i;
  }
  return -1;
}
// The last element satisfying the predicate, else the default value.
template <class T, class P>
requires std::predicate<P&, const T&> T LastOrDefault(const std::vector<T>& list, P&& predicate) {
  for (std::int32_t i = detail::Length(list) - 1; i >= 0; --i) {
    const T& item = list[static_cast<std::size_t>(i)];
    if (detail::Call(predicate, item)) return item;
  }
  return T{};
}

// The element after the first element equal to `current`; the first element when `current` is
// the last or absent. An empty sequence raises ArgumentException "collection", a none `current`
// ArgumentException "current". Enumerates the sequence up to three times.
template <detail::Enumerable S>
auto Next(const S& collection, const detail::ElementOf<S>& current) -> detail::ElementOf<S> {
  using E = detail::ElementOf<S>;
  bool empty = true;
  for (const auto& item : collection) {
    (void)item;
    empty = false;
    break;
  }
  if (empty) throw Base::ArgumentException("collection");
  if (detail::IsNone(current)) throw Base::ArgumentException("current");
  E first{};
  for (const auto& item : collection) {
    first = item;
    break;
  }
  bool previousMatched = false;
  for (const auto& item : collection) {
    if (previousMatched) return item;
    previousMatched = ValueEquals<E>(current, item);
  }
  return first;
}

// ---- best element ----------------------------------------------------------------------------
// By key: the first element is the best; each later element becomes the best when
// comparator(best key, its key) is true. The selector runs once per element, the comparator
// once per element after the first, so ties are the comparator's: "strictly better" keeps the
// earliest of equal keys, "better or equal" the latest. Empty: the default value, nothing
// called.

template <detail::Enumerable S, class Sel, class Cmp>
requires(std::invocable<Sel&, const detail::ElementOf<S>&>&& std::predicate<
         Cmp&, std::invoke_result_t<Sel&, const detail::ElementOf<S>&>&,
         std::invoke_result_t<Sel&, const detail::ElementOf<S>&>&>) auto FindBest(const S& source,
                                                                                  Sel&& selector,
                                                                                  Cmp&& comparator)
    -> detail::ElementOf<S> {
  using E = detail::ElementOf<S>;
  using K = std::remove_cvref_t<std::invoke_result_t<Sel&, const E&>>;
  E best{};
  K bestKey{};
  bool any = false;
  for (const auto& item : source) {
    K key = detail::Call(selector, item);
    if (!any) {
      any = true;
      best = item;
      bestKey = std::move(key);
    } else if (detail::Call(comparator, bestKey, key)) {
      best = item;
      bestKey = std::move(key);
    }
  }
  return best;
}
template <detail::Enumerable S, class X, class Sel, class Cmp>
requires(std::invocable<Sel&, const detail::ElementOf<S>&, X&>&&
             std::predicate<Cmp&, std::invoke_result_t<Sel&, const detail::ElementOf<S>&, X&>&,
                            std::invoke_result_t<Sel&, const detail::ElementOf<S>&,
                                                 X&>&>) auto FindBest(const S& source, X context,
                                                                      Sel&& selector,
                                                                      Cmp&& comparator)
    -> detail::ElementOf<S> {
  return FindBest(
      source,
      [&](const detail::ElementOf<S>& item) { return detail::Call(selector, item, context); },
      comparator);
}

// By callback: walks items 0 .. Count - 1 of the Array; every item for which Invoke answers
// true replaces the result, so the last such item wins (what "best" means lives in the
// callback's fields). None: the default value.
template <class A>
A FindBest(const Array<A>& array, FuncCallback<A, bool>& callback) {
  A result{};
  for (std::int32_t i = 0; i < array.Count; ++i) {
    const A& item = array[i];
    if (callback.Invoke(item)) result = item;
  }
  return result;
}
// The same over the items that are a T (the first template argument; none and other types are
// skipped without a call), with the caller's context by reference: what the callback writes is
// seen by its next call and by the caller.
template <class T, class A, class C>
T FindBest(const Array<A>& array, C& context, Id<FuncRefP2<T, C, bool>> callback) {
  T result{};
  for (std::int32_t i = 0; i < array.Count; ++i) {
    T item = detail::TryAs<T>(array[i]);
    if (detail::IsNone(item)) continue;
    if (detail::Call(callback, item, context)) result = item;
  }
  return result;
}
template <class T, class A, class C, class CR>
T FindBest(const Array<A>& array, C context, CR& contextResult,
           Id<FuncRefP3<T, C, CR, bool>> callback) {
  T result{};
  for (std::int32_t i = 0; i < array.Count; ++i) {
    T item = detail::TryAs<T>(array[i]);
    if (detail::IsNone(item)) continue;
    if (detail::Call(callback, item, context, contextResult)) result = item;
  }
  return result;
}
template <class T, class A, class C, class C2, class C3, class CR>
T FindBest(const Array<A>& array, C context, C2 context2, C3 context3, CR& contextResult,
           Id<FuncRefP5<T, C, C2, C3, CR, bool>> callback) {
  T result{};
  for (std::int32_t i = 0; i < array.Count; ++i) {
    T item = detail::TryAs<T>(array[i]);
    if (detail::IsNone(item)) continue;
    if (detail::Call(callback, item, context, context2, context3, contextResult)) result = item;
  }
  return result;
}

// ---- aggregation and iteration ---------------------------------------------------------------

template <class T>
std::int32_t Count(const std::vector<T>& collection) {
  return detail::Length(collection);
}
// The number of elements satisfying the predicate; every element is tested (no early stop).
template <class T, class P>
requires std::predicate<P&, const T&> std::int32_t Count(const std::vector<T>& collection,
                                                         P&& predicate) {
  std::int32_t count = 0;
  for (const T& item : collection) {
    if (detail::Call(predicate, item)) ++count;
  }
  return count;
}

// The sum of the selector's values in index order: 32-bit integers wrap, floats add in single
// precision, doubles in double precision.
template <class T, class Sel>
requires std::invocable<Sel&, const T&>
auto Sum(const std::vector<T>& collection, Sel&& selector)
    -> std::remove_cvref_t<std::invoke_result_t<Sel&, const T&>> {
  using R = std::remove_cvref_t<std::invoke_result_t<Sel&, const T&>>;
  R sum{};
  for (const T& item : collection) {
    const R value = detail::Call(selector, item);
    if constexpr (std::is_integral_v<R>) {
      using U = std::make_unsigned_t<R>;
      sum = static_cast<R>(static_cast<U>(sum) + static_cast<U>(value));
    } else {
      sum = static_cast<R>(sum + value);
    }
  }
  return sum;
}

// Calls back with item i for i from 0 while i < Count, reading Count before every step: items
// the callback appends are visited too. Each call gets a copy of the item, so the callback may
// change the list.
template <class T, class F>
requires std::invocable<F&, const T&>
void ForEach(std::vector<T>& list, F&& callback) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const T item = list[i];
    detail::Call(callback, item);
  }
}

}  // namespace Quarn::Collections::ArrayExt
