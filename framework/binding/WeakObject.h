#pragma once
// A non-owning reference to any object that knows whether the object still lives: a plain object
// held by std::shared_ptr is seen through a weak pointer, an engine object through its handle. A
// property's owner is kept this way, so a property that outlives its view model never reaches a
// freed object.

#include <memory>
#include <type_traits>

#include "base/reflection/ObjectRef.h"
#include "platform/engine/Object.h"

namespace UIBinding::Base {

class WeakObject {
 public:
  WeakObject() = default;
  template <class T>
  WeakObject(const std::shared_ptr<T>& object)  // NOLINT: implicit, an object reference
      : ref_(::Base::Reflection::ObjectRef::Of(object.get())),
        identity_(Identity(object.get())),
        life_(object) {}
  template <class T>
  WeakObject(const Platform::Ref<T>& object)  // NOLINT: implicit, an object reference
      : ref_(::Base::Reflection::ObjectRef::Of(object.Get())),
        identity_(Identity(object.Get())),
        engine_(object),
        isEngineObject_(true) {}

  bool IsAlive() const noexcept {
    return identity_ != nullptr &&
           (isEngineObject_ ? static_cast<bool>(engine_) : !life_.expired());
  }
  // The object while it lives (its most derived registered view), else an empty reference.
  ::Base::Reflection::ObjectRef Get() const noexcept {
    return IsAlive() ? ref_ : ::Base::Reflection::ObjectRef();
  }
  // Whether this is a live reference to `object`.
  template <class T>
  bool Is(const T* object) const noexcept {
    return object != nullptr && identity_ == Identity(object) && IsAlive();
  }
  template <class T>
  bool Is(const std::shared_ptr<T>& object) const noexcept {
    return Is(object.get());
  }
  template <class T>
  bool Is(const Platform::Ref<T>& object) const noexcept {
    return Is(object.Get());
  }

  friend bool operator==(const WeakObject& a, const WeakObject& b) noexcept {
    return a.identity_ == b.identity_;
  }

 private:
  template <class T>
  static const void* Identity(const T* object) noexcept {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<const void*>(object);
    } else {
      return object;
    }
  }

  ::Base::Reflection::ObjectRef ref_;
  const void* identity_ = nullptr;
  std::weak_ptr<const void> life_;
  Platform::Ref<Platform::Object> engine_;
  bool isEngineObject_ = false;
};

}  // namespace UIBinding::Base
