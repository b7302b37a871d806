#pragma once
// Receiver kinds of the extension operations: a std::vector<T> is a plain array or a list;
// Array<T> (and the classes built on it) is the framework's array, which is also an indexable
// collection; any range (begin/end) is a sequence.

#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <queue>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Any.h"
#include "base/Errors.h"
#include "base/Sequence.h"
#include "framework/collections/Array.h"
#include "framework/collections/detail/Storage.h"
#include "framework/core/utilities/Pointer.h"
#include "framework/core/utilities/ValueEquality.h"

namespace Quarn::Collections::detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsBaseSequence : std::false_type {};
template <class T>
struct IsBaseSequence<Base::Sequence<T>> : std::true_type {};

template <class C>
concept FrameworkArray = std::derived_from<std::remove_cvref_t<C>, ArrayTag>;

template <class S>
concept Enumerable = requires(S& s) {
  s.begin();
  s.end();
};

// An indexable collection: a count and index access.
template <class C>
concept Indexable = IsVector<std::remove_cvref_t<C>>::value || FrameworkArray<C>;

// The element type a walk of the sequence yields.
template <class S>
using ElementOf = std::remove_cvref_t<decltype(*std::declval<S&>().begin())>;

template <class C>
std::int32_t CountOf(const C& c) {
  if constexpr (FrameworkArray<C>) {
    return c.Count;
  } else {
    return static_cast<std::int32_t>(c.size());
  }
}

// Index read and write through the collection's own (checked) access.
template <class C>
decltype(auto) ItemAt(C& c, std::int64_t index) {
  if constexpr (FrameworkArray<C>) {
    if (index < INT32_MIN || index > INT32_MAX) throw Base::IndexOutOfRangeException();
    return c[static_cast<std::int32_t>(index)];
  } else {
    return At(c, index);
  }
}

// What can be none: references (std::shared_ptr, raw pointers, other ReferenceType handles),
// an empty std::optional and an empty Base::Any. Values never are.
template <class T>
bool IsNone(const T& value) {
  if constexpr (std::is_same_v<T, Base::Any>) {
    return !value.HasValue();
  } else if constexpr (::Quarn::ReferenceType<T>) {
    return !value;
  } else if constexpr (requires { value.has_value(); }) {
    return !value.has_value();
  } else {
    return false;
  }
}

// A boxed value as a T: a T (or, for objects, a derived type) as it is; none as none for
// references and NullReferenceException for values; anything else InvalidCastException.
template <class T>
T Unbox(const Base::Any& value) {
  if (!value.HasValue()) {
    if constexpr (::Quarn::ReferenceType<T> || std::is_same_v<T, Base::Any>) {
      return T{};
    } else {
      throw Base::NullReferenceException();
    }
  }
  return value.Cast<T>();
}

// `item` seen as an R (a run-time type test for references and boxed values); empty when it
// is not one, none included.
template <class R, class A>
R TryAs(const A& item) {
  if constexpr (std::is_same_v<A, Base::Any>) {
    if (!item.HasValue() || !item.template Is<R>()) return R{};
    return item.template Cast<R>();
  } else if constexpr (std::is_same_v<R, A>) {
    return item;
  } else if constexpr (::Quarn::detail::IsSharedPtr<A>::value &&
                       ::Quarn::detail::IsSharedPtr<R>::value) {
    return std::dynamic_pointer_cast<typename R::element_type>(item);
  } else {
    static_assert(std::is_pointer_v<A> && std::is_pointer_v<R>, "a reference type test");
    return dynamic_cast<R>(item);
  }
}

}  // namespace Quarn::Collections::detail
