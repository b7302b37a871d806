#pragma once
// A reference to an object seen through one of its interfaces (a binding source, a binding
// context) that may be either kind of object the binding layer meets: a plain object, held by
// std::shared_ptr like any reference of the app, or an engine object (a component that is its own
// source or context), reached through its handle and none once destroyed. Two references are equal
// when they reach the same object.

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace UIBinding::Base {

// How code holds an object of class X: an engine object by handle, anything else by
// std::shared_ptr.
template <class X>
using HandleTo = std::conditional_t<std::is_base_of_v<Platform::Object, X>, Platform::Ref<X>,
                                    std::shared_ptr<X>>;

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}  // NOLINT: "none"
  template <class T, class = std::enable_if_t<std::is_convertible_v<T*, I*>>>
  InterfaceRef(std::shared_ptr<T> object)  // NOLINT: implicit, an object reference
      : shared_(std::move(object)) {}
  template <class T, class = std::enable_if_t<std::is_convertible_v<T*, I*>>>
  InterfaceRef(const Platform::Ref<T>& object)  // NOLINT: implicit, an object reference
      : engine_(object), engineInterface_(object.Get()) {}

  // An engine object seen as I; none when it is not one.
  static InterfaceRef OfEngineObject(const Platform::Ref<Platform::Object>& object) {
    InterfaceRef ref;
    if (I* seen = dynamic_cast<I*>(object.Get())) {
      ref.engine_ = object;
      ref.engineInterface_ = seen;
    }
    return ref;
  }

  // The object, or null for none and for a destroyed engine object.
  I* Get() const noexcept {
    if (shared_) return shared_.get();
    return engine_ ? engineInterface_ : nullptr;
  }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  I* operator->() const noexcept { return Get(); }

  // The object as an X (std::shared_ptr<X> or Platform::Ref<X>), empty when it is not one.
  template <class X>
  HandleTo<X> As() const {
    if constexpr (std::is_base_of_v<Platform::Object, X>) {
      return Platform::Ref<X>(dynamic_cast<X*>(Get()));
    } else {
      if (shared_) return std::dynamic_pointer_cast<X>(shared_);
      return nullptr;
    }
  }

  friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) noexcept {
    return a.Get() == b.Get();
  }
  friend bool operator==(const InterfaceRef& a, std::nullptr_t) noexcept { return !a; }

 private:
  std::shared_ptr<I> shared_;
  Platform::Ref<Platform::Object> engine_;
  I* engineInterface_ = nullptr;
};

}  // namespace UIBinding::Base
