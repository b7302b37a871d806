#pragma once
// A non-owning pointer to an object together with the handle of its type. Member access goes
// through it: a member declared on a base class or an interface is reached by converting the
// pointer along the upcasts recorded at registration (`.Base<B>()`, `.Interface<I>()`), so
// multiple inheritance and interface sub-objects work.

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "base/reflection/TypeOf.h"

namespace Base::Reflection {

class ObjectRef {
 public:
  ObjectRef() noexcept = default;
  // `object` must point at the sub-object of type `type`.
  ObjectRef(void* object, const Reflection::Type* type) noexcept : object_(object), type_(type) {}

  // For a polymorphic T, the most derived object and its type when that type is registered and
  // reaches T through recorded upcasts; otherwise the object as a T. Null gives an empty
  // reference that still knows T.
  template <class T>
  static ObjectRef Of(T* object);
  template <class T>
  static ObjectRef Of(const std::shared_ptr<T>& object) {
    return Of(object.get());
  }

  void* Get() const noexcept { return object_; }
  const Reflection::Type* Type() const noexcept { return type_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }

  // The address of the `target` sub-object: the object itself for its own type and for the root
  // object type, converted along recorded upcasts for a base class or interface, nullptr when
  // the object is not a `target` (or is null).
  void* Cast(const Reflection::Type* target) const;
  template <class T>
  T* As() const {
    return static_cast<T*>(Cast(TypeOf<T>()));
  }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) noexcept {
    return a.object_ == b.object_ && a.type_ == b.type_;
  }

 private:
  void* object_ = nullptr;
  const Reflection::Type* type_ = nullptr;
};

namespace detail {
// Picks the most derived registered view of `object` (see ObjectRef::Of).
ObjectRef MostDerived(void* mostDerived, const std::type_info& dynamicType, void* object,
                      const Type* staticType);
}  // namespace detail

template <class T>
ObjectRef ObjectRef::Of(T* object) {
  using U = std::remove_cv_t<T>;
  U* p = const_cast<U*>(object);
  const Reflection::Type* staticType = TypeOf<U>();
  if (p == nullptr) return ObjectRef(nullptr, staticType);
  if constexpr (std::is_polymorphic_v<U>) {
    const std::type_info& dynamicType = typeid(*p);
    if (dynamicType != typeid(U)) {
      return detail::MostDerived(dynamic_cast<void*>(p), dynamicType, p, staticType);
    }
  }
  return ObjectRef(p, staticType);
}

}  // namespace Base::Reflection
