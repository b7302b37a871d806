#pragma once
// The object stream's type registry: type ids to constructors (by registration position, so ids
// are registered as 1, 2, 3, … without gaps), exact run-time types of generic classes to their
// ids and extra write/read steps, and the closed set of methods that a stored event may be bound
// to again. The stream creates objects only through it and binds handlers only to methods
// registered here: nothing in the data can name anything else.
//
// TypeCreatorStreamEngine makes configuration-asset types (Platform::ScriptableObject) through
// the engine instead of their given constructor; the engine owns those objects.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "base/reflection/TypeOf.h"
#include "framework/storage/serialization/ISerializable.h"
#include "platform/assets/ScriptableObject.h"

namespace Quarn::Serialization {

template <class T>
class TypeCreatorStream : public ITypeCreator<T> {
 public:
  using Type = Base::Reflection::Type;
  using typename ITypeCreator<T>::Constructor;
  using typename ITypeCreator<T>::GenericStep;

  struct TypeInfo {
    const Base::Reflection::Type* Type = nullptr;
    std::int32_t TypeID = 0;
    bool IsGeneric = false;
    typename ITypeCreator<T>::Constructor Constructor;
  };
  struct GenericTypeInfo {
    const Base::Reflection::Type* Type = nullptr;  // left empty, as the registry keeps it
    std::int32_t TypeID = 0;
    typename ITypeCreator<T>::GenericStep Write;
    typename ITypeCreator<T>::GenericStep Read;
  };

  ~TypeCreatorStream() override = default;

  void AddType(std::int32_t typeId, const Type* type, Constructor constructor) override {
    typeInfos_.push_back({type, typeId, false, std::move(constructor)});
  }
  // `type` must name a C++ type: its objects are recognised by their exact run-time type.
  void AddGenericType(std::int32_t typeId, const Type* type, Constructor constructor,
                      GenericStep write, GenericStep read) override {
    if (type == nullptr || type->CppType() == nullptr) {
      throw Base::ArgumentException("A generic stream type needs a C++ type.", "type");
    }
    typeInfos_.push_back({type, typeId, true, std::move(constructor)});
    typeToGenericTypeInfo_.insert_or_assign(
        std::type_index(*type->CppType()),
        GenericTypeInfo{nullptr, typeId, std::move(write), std::move(read)});
  }

  // The usual registrations: C is made with std::make_shared<C>() (configuration assets by the
  // engine registry only, see TypeCreatorStreamEngine).
  template <class C>
  void AddType(std::int32_t typeId) {
    AddType(typeId, Base::Reflection::TypeOf<C>(), DefaultConstructor<C>());
  }
  template <class C>
  void AddGenericType(std::int32_t typeId, GenericStep write, GenericStep read) {
    AddGenericType(typeId, Base::Reflection::TypeOf<C>(), DefaultConstructor<C>(), std::move(write),
                   std::move(read));
  }

  // The constructor registered at position typeId - 1, or null.
  const Constructor* GetConstructor(std::int32_t typeId) const {
    if (typeId < 1 || static_cast<std::size_t>(typeId) > typeInfos_.size()) return nullptr;
    const Constructor& constructor = typeInfos_[static_cast<std::size_t>(typeId - 1)].Constructor;
    return constructor ? &constructor : nullptr;
  }
  // The object's own id when it is 1 or more, else the id of its exact run-time type among the
  // generic registrations, else -1.
  std::int32_t GetTypeID(const ISerializable<T>& object) const {
    const std::int32_t own = object.TypeID();
    if (own >= 1) return own;
    const GenericTypeInfo* info = Find(object);
    return info == nullptr ? -1 : info->TypeID;
  }
  const GenericStep* GetWriteGenericFunc(const ISerializable<T>& object) const {
    const GenericTypeInfo* info = Find(object);
    return info != nullptr && info->Write ? &info->Write : nullptr;
  }
  const GenericStep* GetReadGenericFunc(const ISerializable<T>& object) const {
    const GenericTypeInfo* info = Find(object);
    return info != nullptr && info->Read ? &info->Read : nullptr;
  }
  // Whether the object's run-time type is an instance of a generic class: a constructed
  // generic type of the registry, or a class template instantiation nobody registered.
  bool IsGenericInstance(const ISerializable<T>& object) const {
    const std::type_index key(typeid(object));
    auto it = genericCache_.find(key);
    if (it == genericCache_.end()) {
      const Type* type = Base::Reflection::Registry::Global().TypeOf(typeid(object));
      const bool generic =
          type != nullptr &&
          (type->IsConstructedGenericType() ||
           (!type->IsRegistered() && type->FullName().find('<') != std::string::npos));
      it = genericCache_.emplace(key, generic).first;
    }
    return it->second;
  }

  const std::vector<TypeInfo>& TypeInfos() const noexcept { return typeInfos_; }

  // Lets stored events name `method` of class C as `name`, for handlers of signature
  // void(Args...). Only methods registered here can be bound when an event is read.
  template <class C, class... Args>
  void AddEventMethod(std::string name, void (C::*method)(Args...)) {
    static_assert(std::is_base_of_v<ISerializablePointer<T>, C>, "a stream object class");
    using Function = std::function<void(Args...)>;
    Binder binder = [method](const std::shared_ptr<ISerializablePointer<T>>& target,
                             void* out) -> bool {
      C* object = dynamic_cast<C*>(target.get());
      if (object == nullptr) return false;
      *static_cast<Function*>(out) = [target, object, method](Args... args) {
        (object->*method)(std::forward<Args>(args)...);
      };
      return true;
    };
    eventMethods_[Key(name, typeid(void(Args...)))].push_back(std::move(binder));
  }
  // The handler for the target's method of that name, or an empty function when none of the
  // registrations fits the target.
  template <class... Args>
  std::function<void(Args...)> BindEventMethod(
      const std::shared_ptr<ISerializablePointer<T>>& target, std::string_view name) const {
    std::function<void(Args...)> function;
    auto it = eventMethods_.find(Key(name, typeid(void(Args...))));
    if (it == eventMethods_.end() || target == nullptr) return function;
    for (const Binder& binder : it->second) {
      if (binder(target, &function)) break;
    }
    return function;
  }

 protected:
  template <class C>
  static Constructor DefaultConstructor() {
    if constexpr (std::is_base_of_v<Platform::ScriptableObject, C> ||
                  !std::is_default_constructible_v<C> || std::is_abstract_v<C>) {
      return {};
    } else {
      static_assert(std::is_base_of_v<ISerializable<T>, C>, "a stream object class");
      return [] { return std::static_pointer_cast<ISerializable<T>>(std::make_shared<C>()); };
    }
  }

 private:
  using Binder =
      std::function<bool(const std::shared_ptr<ISerializablePointer<T>>& target, void* out)>;
  static std::string Key(std::string_view name, const std::type_info& signature) {
    std::string key(signature.name());
    key += '|';
    key += name;
    return key;
  }
  const GenericTypeInfo* Find(const ISerializable<T>& object) const {
    if (typeToGenericTypeInfo_.empty()) return nullptr;
    auto it = typeToGenericTypeInfo_.find(std::type_index(typeid(object)));
    return it == typeToGenericTypeInfo_.end() ? nullptr : &it->second;
  }

  std::vector<TypeInfo> typeInfos_;
  std::unordered_map<std::type_index, GenericTypeInfo> typeToGenericTypeInfo_;
  std::unordered_map<std::string, std::vector<Binder>> eventMethods_;
  mutable std::unordered_map<std::type_index, bool> genericCache_;
};

template <class T>
class TypeCreatorStreamEngine : public TypeCreatorStream<T> {
 public:
  using typename TypeCreatorStream<T>::Constructor;
  using TypeCreatorStream<T>::AddType;

  void AddType(std::int32_t typeId, const Base::Reflection::Type* type,
               Constructor constructor) override {
    if (type != nullptr &&
        type->IsSubclassOf(Base::Reflection::TypeOf<Platform::ScriptableObject>())) {
      constructor = [type]() -> std::shared_ptr<ISerializable<T>> {
        Platform::Ref<Platform::ScriptableObject> asset =
            Platform::ScriptableObject::CreateInstance(type);
        auto* object = dynamic_cast<ISerializable<T>*>(asset.Get());
        if (object == nullptr) {
          throw Base::InvalidCastException(Base::Format(
              "Configuration asset type {0} is not a stream object.", type->FullName()));
        }
        // The engine owns the asset: the stream only refers to it.
        return std::shared_ptr<ISerializable<T>>(std::shared_ptr<void>(), object);
      };
    }
    TypeCreatorStream<T>::AddType(typeId, type, std::move(constructor));
  }
};

}  // namespace Quarn::Serialization
