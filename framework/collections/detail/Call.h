#pragma once
// Calling a caller's callback: an empty std::function, Base::Delegate or function pointer is the
// null-reference error at its first use, so callers see the framework's own error kind (instead
// of std::bad_function_call or a crash).

#include <functional>
#include <type_traits>
#include <utility>

#include "base/Delegate.h"
#include "base/Errors.h"

namespace Quarn::Collections::detail {

template <class F>
struct IsNullableCallable
    : std::bool_constant<std::is_pointer_v<F> || std::is_member_pointer_v<F>> {};
template <class S>
struct IsNullableCallable<std::function<S>> : std::true_type {};
template <class S>
struct IsNullableCallable<Base::Delegate<S>> : std::true_type {};

template <class F>
void RequireCallable(const F& f) {
  if constexpr (IsNullableCallable<std::remove_cvref_t<F>>::value) {
    if (!f) throw Base::NullReferenceException();
  }
}

template <class F, class... Args>
decltype(auto) Call(F&& f, Args&&... args) {
  RequireCallable(f);
  return std::invoke(std::forward<F>(f), std::forward<Args>(args)...);
}

}  // namespace Quarn::Collections::detail
