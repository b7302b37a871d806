#pragma once
// Quarn::Linq::LinqExt: the framework's query operators, used in place of the standard library's
// algorithms. A source is any range (std::vector, Array<T>, maps, Base::Sequence, ...); an
// untyped source is a range of Base::Any.
//
// Eager operators (All, Any, Count, FirstOrDefault, ToList, ToArray) walk the source at once and
// read only as far as they need; they take no shortcut for counted collections except ToArray.
// Lazy operators (Where, Select, SelectMany, Cast) return a Base::Sequence that reads nothing
// until it is iterated, walks its source afresh on every pass (calling the callback again for
// every element) and releases what it holds when a pass ends, early or by an error (for
// SelectMany the inner pass before the source's). A lazy operator over an lvalue container
// reads that container when iterated (keep it alive); over a temporary it keeps its own copy;
// over a Base::Sequence it shares it.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/Generator.h"
#include "base/Sequence.h"
#include "framework/collections/ArrayExtSorting.h"
#include "framework/collections/detail/Call.h"
#include "framework/collections/detail/Traits.h"
#include "framework/core/utilities/Pointer.h"

namespace Quarn::Linq {

namespace detail {
using namespace ::Quarn::Collections::detail;

template <class S>
using Source = std::remove_cvref_t<S>;

template <class S>
concept UntypedSequence = Enumerable<S> && std::is_same_v<ElementOf<S>, Base::Any>;

// The element type of what a SelectMany projection returns: a range or a pointer to one.
template <class Inner>
struct InnerElement {
  using type = ElementOf<Inner>;
};
template <class Inner>
requires ::Quarn::ReferenceType<Inner>
struct InnerElement<Inner> {
  using type = ElementOf<std::remove_cvref_t<decltype(*std::declval<Inner&>())>>;
};
}  // namespace detail

namespace LinqExt {

// True when no element is rejected; stops at the first rejected one.
template <detail::Enumerable S, class P>
requires std::predicate < P&, const detail::ElementOf<S>
& > bool All(const S& array, P&& predicate) {
  for (const auto& item : array) {
    if (!detail::Call(predicate, item)) return false;
  }
  return true;
}

// True when some element is accepted; stops at the first accepted one.
template <detail::Enumerable S, class P>
requires std::predicate < P&, const detail::ElementOf<S>
& > bool Any(const S& array, P&& predicate) {
  for (const auto& item : array) {
    if (detail::Call(predicate, item)) return true;
  }
  return false;
}
// The array form walks by index, without an iterator.
template <class T, class P>
requires std::predicate<P&, const T&>
bool Any(const std::vector<T>& list, P&& predicate) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (detail::Call(predicate, list[i])) return true;
  }
  return false;
}

template <detail::Enumerable S>
std::int32_t Count(const S& enumerable) {
  std::int32_t count = 0;
  for (const auto& item : enumerable) {
    (void)item;
    ++count;
  }
  return count;
}
// The number of accepted elements; the predicate is called for every element.
template <detail::Enumerable S, class P>
requires std::predicate < P&, const detail::ElementOf<S>
& > std::int32_t Count(const S& enumerable, P&& predicate) {
  std::int32_t count = 0;
  for (const auto& item : enumerable) {
    if (detail::Call(predicate, item)) ++count;
  }
  return count;
}

// The first element, or the default value; reads one element at most.
template <detail::Enumerable S>
auto FirstOrDefault(const S& array) -> detail::ElementOf<S> {
  for (const auto& item : array) return item;
  return {};
}
// Over boxed values: the first element when it is a T (FirstOrDefault<T>(values)), else the
// default value; later elements are never examined.
template <class T, detail::UntypedSequence S>
T FirstOrDefault(const S& array) {
  for (const Base::Any& item : array) {
    if (item.HasValue() && item.template Is<T>()) return item.template Cast<T>();
    return T{};
  }
  return T{};
}
// The first accepted element, or the default value.
template <detail::Enumerable S, class P>
requires std::predicate < P&, const detail::ElementOf<S>
& > auto FirstOrDefault(const S& array, P&& predicate) -> detail::ElementOf<S> {
  for (const auto& item : array) {
    if (detail::Call(predicate, item)) return item;
  }
  return {};
}

// The accepted elements. With a type argument (Where<std::shared_ptr<Cat>>(animals, pred)) only
// the elements that are an R are tested, as an R; none and other kinds are skipped without a
// call.
template <class R = void, class S, class P>
requires detail::Enumerable<detail::Source<S>>
auto Where(S&& enumerable, P predicate) {
  using E = detail::ElementOf<detail::Source<S>>;
  auto source = detail::HoldSource(std::forward<S>(enumerable));
  if constexpr (std::is_void_v<R>) {
    static_assert(std::predicate<P&, const E&>, "a predicate over the elements");
    return Base::Sequence<E>([source, predicate]() mutable -> Base::Generator<E> {
      for (const auto& item : *source) {
        if (detail::Call(predicate, item)) co_yield item;
      }
    });
  } else {
    static_assert(std::predicate<P&, const R&>, "a predicate over the R elements");
    return Base::Sequence<R>([source, predicate]() mutable -> Base::Generator<R> {
      for (const auto& item : *source) {
        R cast = detail::TryAs<R>(item);
        if (detail::IsNone(cast)) continue;
        if (detail::Call(predicate, cast)) co_yield cast;
      }
    });
  }
}

// The projection of every element, computed at the step that reaches it.
template <class S, class P>
requires(detail::Enumerable<detail::Source<S>>&& std::invocable<
         P&, const detail::ElementOf<detail::Source<S>>&>) auto Select(S&& enumerable,
                                                                       P predicate) {
  using E = detail::ElementOf<detail::Source<S>>;
  using R = std::remove_cvref_t<std::invoke_result_t<P&, const E&>>;
  auto source = detail::HoldSource(std::forward<S>(enumerable));
  return Base::Sequence<R>([source, predicate]() mutable -> Base::Generator<R> {
    for (const auto& item : *source) co_yield detail::Call(predicate, item);
  });
}

// The elements of the sequence the projection returns for each element, in order; an inner
// pass ends before the next source element is read. A projection returning a none pointer to a
// sequence raises NullReferenceException at that step.
template <class S, class P>
requires(detail::Enumerable<detail::Source<S>>&& std::invocable<
         P&, const detail::ElementOf<detail::Source<S>>&>) auto SelectMany(S&& enumerable,
                                                                           P predicate) {
  using E = detail::ElementOf<detail::Source<S>>;
  using Inner = std::remove_cvref_t<std::invoke_result_t<P&, const E&>>;
  constexpr bool kPointer = ::Quarn::ReferenceType<Inner>;
  using R = typename detail::InnerElement<Inner>::type;
  auto source = detail::HoldSource(std::forward<S>(enumerable));
  return Base::Sequence<R>([source, predicate]() mutable -> Base::Generator<R> {
    for (const auto& item : *source) {
      auto inner = detail::Call(predicate, item);
      if constexpr (kPointer) {
        if (!inner) throw Base::NullReferenceException();
        for (const auto& element : *inner) co_yield element;
      } else {
        for (const auto& element : inner) co_yield element;
      }
    }
  });
}

// Every boxed element as a T (Cast<T>(values)): produced up to the first element that is not a
// T, which raises InvalidCastException at the step that reaches it (a none element is none for
// references and NullReferenceException for values).
template <class T, class S>
requires detail::UntypedSequence<detail::Source<S>> Base::Sequence<T> Cast(S&& enumerable) {
  auto source = detail::HoldSource(std::forward<S>(enumerable));
  return Base::Sequence<T>([source]() -> Base::Generator<T> {
    for (const Base::Any& item : *source) co_yield detail::Unbox<T>(item);
  });
}

template <detail::Enumerable S>
auto ToList(const S& enumerable) -> std::vector<detail::ElementOf<S>> {
  std::vector<detail::ElementOf<S>> list;
  if constexpr (requires { enumerable.size(); } || detail::FrameworkArray<S>) {
    list.reserve(static_cast<std::size_t>(std::max(detail::CountOf(enumerable), 0)));
  }
  for (const auto& item : enumerable) list.push_back(item);
  return list;
}

// An array of exactly the source's elements. A vector is copied; a collection that knows its
// count is read once into an array of that size; any other source is read twice (count, then
// fill) so that the array is allocated once: a lazy source calls its callbacks twice. When the
// second pass yields more elements than the first counted, IndexOutOfRangeException; fewer
// leave default values at the end.
template <detail::Enumerable S>
auto ToArray(const S& enumerable) -> std::vector<detail::ElementOf<S>> {
  using E = detail::ElementOf<S>;
  if constexpr (std::is_same_v<S, std::vector<E>>) {
    return enumerable;
  } else if constexpr (detail::FrameworkArray<S> && std::is_same_v<E, typename S::value_type>) {
    return enumerable.ToArray();  // one bulk copy of the live items
  } else if constexpr (requires { enumerable.size(); } || detail::FrameworkArray<S>) {
    std::vector<E> result;
    result.reserve(static_cast<std::size_t>(std::max(detail::CountOf(enumerable), 0)));
    for (const auto& item : enumerable) result.push_back(item);
    return result;
  } else {
    std::size_t count = 0;
    for (const auto& item : enumerable) {
      (void)item;
      ++count;
    }
    std::vector<E> result(count);
    std::size_t index = 0;
    for (const auto& item : enumerable) {
      if (index >= count) throw Base::IndexOutOfRangeException();
      result[index++] = item;
    }
    return result;
  }
}

}  // namespace LinqExt
}  // namespace Quarn::Linq
