#pragma once
// ArrayExt, sorting, conversion, lazy views, routine chains and log strings.
//
// Quicksort is the framework's own, not std::sort: callers (start-service priorities, exercise
// and tile orders) depend on the order it gives equal elements. It is not stable.
//
// The lazy views return Base::Sequence: nothing is read when a view is made, every pass walks
// the source afresh and calls the callable once per element reached, and leaving a pass early
// (or by an error) releases the source's pass. A view over an lvalue container reads that
// container when iterated (keep it alive); a view over a temporary keeps its own copy; a view
// over a Base::Sequence shares it.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Generator.h"
#include "base/Sequence.h"
#include "framework/collections/Array.h"
#include "framework/collections/EmptyHolder.h"
#include "framework/collections/detail/Call.h"
#include "framework/collections/detail/Storage.h"
#include "framework/collections/detail/Text.h"
#include "framework/collections/detail/Traits.h"
#include "platform/engine/Routine.h"

namespace Quarn::Collections {

namespace detail {

// The source a lazy view walks: a non-owning handle to an lvalue container, an owned copy of a
// temporary, a shared copy of a Base::Sequence.
template <class S>
auto HoldSource(S&& source) {
  using D = std::remove_cvref_t<S>;
  if constexpr (IsBaseSequence<D>::value || !std::is_lvalue_reference_v<S>) {
    return std::make_shared<const D>(std::forward<S>(source));
  } else {
    return std::shared_ptr<const D>(std::shared_ptr<const D>(), std::addressof(source));
  }
}

// A log callback's result as text; a none result is empty text.
template <class R>
std::string ResultText(const R& result) {
  if constexpr (std::is_pointer_v<R>) {
    return result == nullptr ? std::string() : std::string(result);
  } else if constexpr (requires { result.has_value(); }) {
    return result.has_value() ? std::string(*result) : std::string();
  } else {
    return std::string(result);
  }
}

template <class C>
void SwapItems(C& elements, std::int32_t i, std::int32_t j) {
  using T = typename C::value_type;
  T value = static_cast<T>(ItemAt(elements, i));
  ItemAt(elements, i) = static_cast<T>(ItemAt(elements, j));
  ItemAt(elements, j) = std::move(value);
}

}  // namespace detail

namespace ArrayExt {

// ---- sorting ---------------------------------------------------------------------------------

// Sorts positions left .. right (inclusive) by comparer(element, pivot value): negative means
// before, positive after. The pivot is the value at (left + right) / 2; the left part is
// sorted (recursively) before the right part (in the same call), so the comparer sees its
// calls in that order. An inconsistent comparer, or a range outside the collection, raises
// IndexOutOfRangeException and leaves the collection partly sorted.
template <detail::Indexable C, class Cmp>
void Quicksort(C& elements, std::int32_t left, std::int32_t right, Cmp&& comparer) {
  using T = typename C::value_type;
  do {
    const T pivot =
        static_cast<T>(detail::ItemAt(elements, (static_cast<std::int64_t>(left) + right) / 2));
    std::int32_t i = left;
    std::int32_t j = right;
    while (i <= j) {
      while (detail::Call(comparer, static_cast<const T&>(detail::ItemAt(elements, i)), pivot) <
             0) {
        ++i;
      }
      while (detail::Call(comparer, static_cast<const T&>(detail::ItemAt(elements, j)), pivot) >
             0) {
        --j;
      }
      if (i <= j) {
        detail::SwapItems(elements, i, j);
        ++i;
        --j;
      }
    }
    if (left < j) Quicksort(elements, left, j, comparer);
    left = i;
  } while (left < right);
}
// The whole array; an empty one is left alone without a call.
template <class T, class Cmp>
void Quicksort(std::vector<T>& elements, Cmp&& comparer) {
  if (elements.empty()) return;
  Quicksort(elements, 0, detail::Length(elements) - 1, comparer);
}
// Positions 0 .. Count - 1 of the Array's storage.
template <class T, class Cmp>
void Quicksort(Array<T>& array, Cmp&& comparer) {
  if (array.Count <= 0) return;
  if (array.Count > array.Capacity()) throw Base::IndexOutOfRangeException();
  Quicksort(array.Items, 0, array.Count - 1, comparer);
}

// ---- conversion ------------------------------------------------------------------------------

// The array itself (no copy).
template <class T>
const std::vector<T>& ToArray(const std::vector<T>& collection) {
  return collection;
}
template <class T>
std::vector<T> ToList(const std::vector<T>& collection) {
  return collection;
}

// A map from getKey(element) to element (or getValue(element); getKey runs first), in index
// order. A repeated key raises ArgumentException and no map is returned.
template <class T, class GetKey>
requires std::invocable<GetKey&, const T&>
auto ToDictionary(const std::vector<T>& collection, GetKey&& getKey)
    -> std::unordered_map<std::remove_cvref_t<std::invoke_result_t<GetKey&, const T&>>, T> {
  std::unordered_map<std::remove_cvref_t<std::invoke_result_t<GetKey&, const T&>>, T> map;
  map.reserve(collection.size());
  for (const T& element : collection) {
    auto key = detail::Call(getKey, element);
    if (map.contains(key)) throw Base::ArgumentException(detail::DuplicateKeyMessage(key));
    map.emplace(std::move(key), element);
  }
  return map;
}
template <class T, class GetKey, class GetValue>
requires(std::invocable<GetKey&, const T&>&& std::invocable<GetValue&, const T&>) auto ToDictionary(
    const std::vector<T>& collection, GetKey&& getKey, GetValue&& getValue)
    -> std::unordered_map<std::remove_cvref_t<std::invoke_result_t<GetKey&, const T&>>,
                          std::remove_cvref_t<std::invoke_result_t<GetValue&, const T&>>> {
  std::unordered_map<std::remove_cvref_t<std::invoke_result_t<GetKey&, const T&>>,
                     std::remove_cvref_t<std::invoke_result_t<GetValue&, const T&>>>
      map;
  map.reserve(collection.size());
  for (const T& element : collection) {
    auto key = detail::Call(getKey, element);
    auto value = detail::Call(getValue, element);
    if (map.contains(key)) throw Base::ArgumentException(detail::DuplicateKeyMessage(key));
    map.emplace(std::move(key), std::move(value));
  }
  return map;
}

// A new array of action(element i), in index order.
template <class I, class F>
requires std::invocable<F&, const I&>
auto ConvertAll(const std::vector<I>& array, F&& action)
    -> std::vector<std::remove_cvref_t<std::invoke_result_t<F&, const I&>>> {
  std::vector<std::remove_cvref_t<std::invoke_result_t<F&, const I&>>> result;
  result.reserve(array.size());
  for (const I& element : array) result.push_back(detail::Call(action, element));
  return result;
}

// Each reference seen as an R (e.g. Cast<std::shared_ptr<Derived>>): a none element stays
// none; one that is not an R raises InvalidCastException and nothing is returned.
template <class R, class T>
std::vector<R> Cast(const std::vector<T>& array) {
  std::vector<R> result;
  result.reserve(array.size());
  for (const T& element : array) {
    if (detail::IsNone(element)) {
      result.push_back(R{});
      continue;
    }
    R cast = detail::TryAs<R>(element);
    if (detail::IsNone(cast)) throw Base::InvalidCastException();
    result.push_back(std::move(cast));
  }
  return result;
}

// A new array of exactly count: the first elements, default values after them.
template <class T>
std::vector<T> Clone(const std::vector<T>& array, std::int32_t count) {
  std::vector<T> result = detail::NewStorage<T>(count);
  std::copy_n(array.begin(), std::min<std::size_t>(array.size(), result.size()), result.begin());
  return result;
}
// A new Array with the receiver's capacity: item i = cloneFunc(storage slot i) for i below
// count (count ≤ capacity; slots past Count are passed as they lie); its Count is count.
template <class T, class F>
requires std::invocable<F&, const T&> std::shared_ptr<Array<T>> Clone(const Array<T>& array,
                                                                      std::int32_t count,
                                                                      F&& cloneFunc) {
  if (count < 0 || count > array.Capacity()) throw Base::IndexOutOfRangeException();
  auto clone = std::make_shared<Array<T>>(array.Capacity());
  for (std::int32_t i = 0; i < count; ++i) {
    clone->Items[static_cast<std::size_t>(i)] = detail::Call(cloneFunc, array[i]);
  }
  clone->Count = count;
  return clone;
}

// The same for the live items.
template <class T, class F>
requires std::invocable<F&, const T&> std::shared_ptr<Array<T>> Clone(const Array<T>& array,
                                                                      F&& cloneFunc) {
  return Clone(array, array.Count, std::forward<F>(cloneFunc));
}
// The one shared zero-length array of T.
template <class T>
const std::vector<T>& Empty() {
  return EmptyHolder<T>::Empty;
}

// The list stored under key (also a none one, for maps of std::shared_ptr lists); a missing
// key gets a new empty list, stored and returned.
template <class Map>
decltype(auto) GetList(Map& dictionary, const typename Map::key_type& key) {
  using V = typename Map::mapped_type;
  if constexpr (::Quarn::detail::IsSharedPtr<V>::value) {
    auto found = dictionary.find(key);
    if (found != dictionary.end()) return V(found->second);
    V list = std::make_shared<typename V::element_type>();
    dictionary.emplace(key, list);
    return list;
  } else {
    return static_cast<V&>(dictionary[key]);
  }
}

// ---- lazy views ------------------------------------------------------------------------------

// The source's elements that are an R (a run-time type test: Where<std::shared_ptr<Cat>>);
// none and other types are skipped.
template <class R, class S>
requires detail::Enumerable<std::remove_cvref_t<S>> Base::Sequence<R> Where(S&& enumerable) {
  auto source = detail::HoldSource(std::forward<S>(enumerable));
  return Base::Sequence<R>([source]() -> Base::Generator<R> {
    for (const auto& item : *source) {
      R cast = detail::TryAs<R>(item);
      if (!detail::IsNone(cast)) co_yield cast;
    }
  });
}
// The same over boxed values (Base::Any).
template <class T, class S>
requires detail::Enumerable<std::remove_cvref_t<S>> Base::Sequence<T> SafeCast(S&& enumerable) {
  return Where<T>(std::forward<S>(enumerable));
}

// The elements for which predicate(position, element) is true; positions count every source
// element from 0.
template <class S, class P>
requires(detail::Enumerable<std::remove_cvref_t<S>>&& std::predicate<
         P&, std::int32_t,
         const detail::ElementOf<std::remove_cvref_t<S>>&>) auto WhereIndexed(S&& enumerable,
                                                                              P predicate)
    -> Base::Sequence<detail::ElementOf<std::remove_cvref_t<S>>> {
  using E = detail::ElementOf<std::remove_cvref_t<S>>;
  auto source = detail::HoldSource(std::forward<S>(enumerable));
  return Base::Sequence<E>([source, predicate]() mutable -> Base::Generator<E> {
    std::int32_t position = 0;
    for (const auto& item : *source) {
      if (detail::Call(predicate, position, item)) co_yield item;
      ++position;
    }
  });
}
// predicate(position, element) for every element.
template <class S, class P>
requires(detail::Enumerable<std::remove_cvref_t<S>>&& std::invocable<
         P&, std::int32_t,
         const detail::ElementOf<std::remove_cvref_t<S>>&>) auto SelectIndexed(S&& enumerable,
                                                                               P predicate)
    -> Base::Sequence<std::remove_cvref_t<
        std::invoke_result_t<P&, std::int32_t, const detail::ElementOf<std::remove_cvref_t<S>>&>>> {
  using E = detail::ElementOf<std::remove_cvref_t<S>>;
  using R = std::remove_cvref_t<std::invoke_result_t<P&, std::int32_t, const E&>>;
  auto source = detail::HoldSource(std::forward<S>(enumerable));
  return Base::Sequence<R>([source, predicate]() mutable -> Base::Generator<R> {
    std::int32_t position = 0;
    for (const auto& item : *source) {
      const auto index = position++;
      co_yield detail::Call(predicate, index, item);
    }
  });
}
// predicate(element, context) for every element; the context is stored when the view is made.
template <class S, class X, class P>
requires(detail::Enumerable<std::remove_cvref_t<S>>&& std::invocable<
         P&, const detail::ElementOf<std::remove_cvref_t<S>>&, X&>) auto Select(S&& enumerable,
                                                                                X context,
                                                                                P predicate)
    -> Base::Sequence<std::remove_cvref_t<
        std::invoke_result_t<P&, const detail::ElementOf<std::remove_cvref_t<S>>&, X&>>> {
  using E = detail::ElementOf<std::remove_cvref_t<S>>;
  using R = std::remove_cvref_t<std::invoke_result_t<P&, const E&, X&>>;
  auto source = detail::HoldSource(std::forward<S>(enumerable));
  return Base::Sequence<R>([source, context, predicate]() mutable -> Base::Generator<R> {
    for (const auto& item : *source) co_yield detail::Call(predicate, item, context);
  });
}

// ---- routines --------------------------------------------------------------------------------

// One routine that runs selector(element)'s routine for each element in order, each to its end
// before the next element is asked for; an empty routine is skipped. It keeps its own copy of
// the source.
template <class S, class F>
requires(detail::Enumerable<S>&& std::invocable<F&, const detail::ElementOf<S>&>) Platform::Routine
    Chain(S array, F selector) {
  for (const auto& element : array) {
    Platform::Routine routine = detail::Call(selector, element);
    if (routine) co_await std::move(routine);
  }
}

// ---- log strings -----------------------------------------------------------------------------

// The elements' standard texts joined by the separator (no brackets, no count, no trailing
// separator); empty text for an empty sequence. The sequence is read once.
template <class S>
requires detail::Enumerable<S> std::string ToLogString(const S& array, std::string_view separator) {
  std::string text;
  bool first = true;
  for (const auto& item : array) {
    if (!first) text += separator;
    first = false;
    text += detail::StandardText(item);
  }
  return text;
}
// The same with each element's text from the callback; an empty std::function or delegate
// falls back to the standard text.
template <class S, class F>
requires(detail::Enumerable<S>&& std::invocable<F&, const detail::ElementOf<S>&>) std::string
    ToLogString(const S& array, F&& toLogCallback, std::string_view separator) {
  if constexpr (detail::IsNullableCallable<std::remove_cvref_t<F>>::value) {
    if (!toLogCallback) return ToLogString(array, separator);
  }
  std::string text;
  bool first = true;
  for (const auto& item : array) {
    if (!first) text += separator;
    first = false;
    text += detail::ResultText(detail::Call(toLogCallback, item));
  }
  return text;
}
// The elements joined by ", ".
template <class S>
requires detail::Enumerable<S> std::string ToLogStringWithComma(const S& array) {
  return ToLogString(array, ", ");
}

}  // namespace ArrayExt
}  // namespace Quarn::Collections
