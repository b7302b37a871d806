#pragma once
// Makers of named-serializable objects from a type name, for the readers built on the named
// serializer.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Delegate.h"
#include "base/Errors.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/storage/serialization/INamedSerializable.h"

namespace Quarn::Serialization {

class INameTypeCreator {
 public:
  using Type = Base::Reflection::Type;
  using CreationErrorAction = Base::Action<std::exception_ptr, const std::string&>;

  virtual ~INameTypeCreator() = default;
  // An object for the name, or null; `type` is set to the type the name resolved to (null for
  // an unknown name).
  virtual std::shared_ptr<INamedSerializable> CreateObject(std::string_view name,
                                                           const Type*& type) = 0;
  virtual std::string GetName(const Type* type) = 0;
  // Told about a known type that could not be made; empty for none.
  virtual CreationErrorAction CreationError() const = 0;

  // CreateObject as a T: null stays null, an object of another type is a
  // Base::InvalidCastException.
  template <class T>
  std::shared_ptr<T> Create(std::string_view name, const Type*& type) {
    std::shared_ptr<INamedSerializable> object = CreateObject(name, type);
    if (object == nullptr) return nullptr;
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
    if (typed == nullptr) {
      const INamedSerializable& value = *object;
      throw Base::InvalidCastException(
          Base::Format("The object made for \"{0}\" is a {1}, not a {2}.", name,
                       Base::Reflection::Registry::Global().TypeOf(typeid(value))->FullName(),
                       Base::Reflection::TypeOf<T>()->FullName()));
    }
    return typed;
  }
};

// Makes objects through the caller's function.
class CallbackNamedTypeCreator : public INameTypeCreator {
 public:
  using Callback =
      std::function<std::shared_ptr<INamedSerializable>(std::string_view name, const Type*& type)>;

  explicit CallbackNamedTypeCreator(Callback callback) : callback_(std::move(callback)) {}

  std::shared_ptr<INamedSerializable> CreateObject(std::string_view name,
                                                   const Type*& type) override {
    type = nullptr;
    return callback_ ? callback_(name, type) : nullptr;
  }
  std::string GetName(const Type*) override {
    throw Base::NotImplementedException("CallbackNamedTypeCreator does not name types.");
  }
  CreationErrorAction CreationError() const override { return {}; }

 private:
  Callback callback_;
};

}  // namespace Quarn::Serialization
