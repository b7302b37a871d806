#pragma once
// Callbacks. `Action`/`Func` are plain std::function aliases. `Delegate` adds identity, for the
// places that remove or de-duplicate "the same callback": a delegate bound to the same object and
// member function (or the same free function) compares equal to another such binding; a delegate
// made from a lambda or other callable is equal only to its own copies.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "base/Errors.h"

namespace Base {

template <class... Args>
using Action = std::function<void(Args...)>;

template <class R, class... Args>
using Func = std::function<R(Args...)>;

template <class Signature>
class Delegate;

namespace detail {

// What makes two delegates "the same": an object and a method, or a unique number.
struct DelegateIdentity {
  const void* target = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  std::uint64_t unique = 0;

  friend bool operator==(const DelegateIdentity&, const DelegateIdentity&) = default;

  std::size_t Hash() const noexcept {
    std::size_t h = std::hash<const void*>{}(target) ^ (std::hash<std::uint64_t>{}(unique) << 1);
    for (unsigned char b : method) h = h * 131 + b;
    return h;
  }

  static std::uint64_t NextUnique() noexcept {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }

  template <class M>
  static DelegateIdentity Of(const void* target, M method) noexcept {
    static_assert(sizeof(M) <= sizeof(DelegateIdentity::method));
    DelegateIdentity id;
    id.target = target;
    std::memcpy(id.method.data(), &method, sizeof(M));
    return id;
  }
};

}  // namespace detail

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT: mirrors "none"

  // A free function: equal to every delegate of the same function.
  Delegate(R (*function)(Args...))  // NOLINT: implicit, like the language's method groups
      : fn_(function), id_(function ? detail::DelegateIdentity::Of(nullptr, function)
                                    : detail::DelegateIdentity{}) {}

  // Any other callable (lambdas, std::function, functors): unique identity.
  template <class F,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                     !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                                     std::is_invocable_r_v<R, F&, Args...>>>
  Delegate(F&& callable)  // NOLINT: implicit, so lambdas pass where delegates are expected
      : fn_(std::forward<F>(callable)) {
    if (fn_) id_.unique = detail::DelegateIdentity::NextUnique();
  }

  template <class T>
  static Delegate Bind(T* object, R (T::*method)(Args...)) {
    return BindMember(object, method);
  }

  template <class T>
  static Delegate Bind(const T* object, R (T::*method)(Args...) const) {
    return BindMember(object, method);
  }

  explicit operator bool() const noexcept { return static_cast<bool>(fn_); }

  // Calling an empty delegate is the null-reference error, never undefined behaviour.
  R operator()(Args... args) const {
    if (!fn_) throw NullReferenceException();
    return fn_(std::forward<Args>(args)...);
  }

  // The object a member binding points at (nullptr otherwise).
  const void* Target() const noexcept { return id_.target; }
  const std::function<R(Args...)>& Function() const noexcept { return fn_; }

  friend bool operator==(const Delegate& a, const Delegate& b) noexcept { return a.id_ == b.id_; }
  friend bool operator==(const Delegate& a, std::nullptr_t) noexcept { return !a.fn_; }

  std::size_t Hash() const noexcept { return id_.Hash(); }

 private:
  template <class O, class M>
  static Delegate BindMember(O* object, M method) {
    if (object == nullptr) throw ArgumentNullException("object");
    Delegate d;
    d.fn_ = [object, method](Args... args) -> R {
      return (object->*method)(std::forward<Args>(args)...);
    };
    d.id_ = detail::DelegateIdentity::Of(object, method);
    return d;
  }

  std::function<R(Args...)> fn_;
  detail::DelegateIdentity id_;
};

}  // namespace Base

template <class Signature>
struct std::hash<Base::Delegate<Signature>> {
  std::size_t operator()(const Base::Delegate<Signature>& d) const noexcept { return d.Hash(); }
};
