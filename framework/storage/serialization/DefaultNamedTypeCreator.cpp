/*
 * Makes named-serializable objects from a type's short name. The constructor fills a name-to-type
 * table once, and every later lookup reads that table. CreateObject resolves the name, through
 * AdditionalNameCheck if the table lacks it, then requires a default constructor before
 * CreateInstance builds the object. An unknown name or a failed creation gives null, while an
 * instance of the wrong kind throws.
 */
#include "framework/storage/serialization/DefaultNamedTypeCreator.h"

#include <vector>

#include "base/Errors.h"
#include "base/Text.h"
#include "base/reflection/Member.h"
#include "base/reflection/TypeOf.h"
#include "framework/core/types/TypeUtil.h"
#include "platform/assets/ScriptableObject.h"

namespace Quarn::Serialization {

DefaultNamedTypeCreator::DefaultNamedTypeCreator() {
  for (const Type* type : TypeUtil::GetAllRealTypes<INamedSerializable>()) {
    // The key is the short name, so of two types sharing one the later enumerated replaces the
    // earlier.
    nameToType_.insert_or_assign(type->Name(), type);
  }
}

std::string DefaultNamedTypeCreator::GetName(const Type*) {
  throw Base::NotImplementedException("DefaultNamedTypeCreator does not name types.");
}

const DefaultNamedTypeCreator::Type* DefaultNamedTypeCreator::Find(std::string_view name) const {
  auto it = nameToType_.find(std::string(name));
  return it == nameToType_.end() ? nullptr : it->second;
}

std::shared_ptr<INamedSerializable> DefaultNamedTypeCreator::CreateObject(std::string_view name,
                                                                          const Type*& type) {
  // Set before any creation is tried, so a caller can get null together with a non-null type, as
  // when the default constructor is missing.
  type = Find(name);
  if (type == nullptr && AdditionalNameCheck) {
    std::int32_t attempt = 0;
    while (type == nullptr) {
      // Each round passes the name first asked for, not the last alternative; the loop ends only
      // when an alternative is in the table or the callback returns no name.
      std::optional<std::string> other = AdditionalNameCheck(name, attempt);
      if (!other) return nullptr;
      type = Find(*other);
    }
  }
  if (type == nullptr) return nullptr;
  if (type->DefaultConstructor() == nullptr) {
    // The constructor list is built only when there is a handler to receive it; the result is null
    // either way.
    if (creationError_) {
      std::vector<std::string> constructors;
      for (const Base::Reflection::ConstructorInfo* constructor : type->GetConstructors()) {
        std::vector<std::string> parameters;
        for (const Base::Reflection::ParameterInfo& parameter : constructor->Parameters()) {
          parameters.push_back(parameter.ParameterType()->Name() + " " + parameter.Name());
        }
        constructors.push_back(type->Name() + "(" + Base::Text::Join(", ", parameters) + ")");
      }
      creationError_(nullptr, "Type " + type->Name() +
                                  " doesn't have default constructor with no arguments!\n"
                                  "Existing constructors:" +
                                  Base::Text::Join("\n", constructors));
    }
    return nullptr;
  }
  const Base::Any instance = CreateInstance(type);
  if (!instance.HasValue()) return nullptr;
  if (!instance.Is<INamedSerializable>()) {
    throw Base::InvalidCastException(type->FullName() + " is not named-serializable.");
  }
  return instance.Cast<std::shared_ptr<INamedSerializable>>();
}

Base::Any DefaultNamedTypeCreator::CreateInstance(const Type* type) {
  // Asset types are created through the engine's factory, others by reflection; a null asset
  // becomes an empty Any, which CreateObject turns into null.
  if (type->IsSubclassOf(Base::Reflection::TypeOf<Platform::ScriptableObject>())) {
    Platform::Ref<Platform::ScriptableObject> asset =
        Platform::ScriptableObject::CreateInstance(type);
    if (!asset) return Base::Any();
    // The engine owns the asset: the box does not.
    return Base::Any::Reference(Base::Reflection::ObjectRef::Of(asset.Get()));
  }
  return type->CreateInstance();
}

}  // namespace Quarn::Serialization
