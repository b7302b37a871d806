/*
 * Turns a behaviour's type name and a JSON object of field values into a live object, working only
 * through the reflection registry. FindBehaviourType gives the type or null, and CreateBehaviour
 * uses that type without checking it again, so its caller must deal with null first. Each JSON key
 * is then matched to a field or a writable property, and its value is converted and stored. One
 * bad key or value throws, which drops the half-filled instance.
 */
#include "platform/animation/detail/BehaviourFactory.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Reflection.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Platform::detail {

namespace {

using Base::Reflection::FieldInfo;
using Base::Reflection::MemberFilter;
using Base::Reflection::PropertyInfo;
using Base::Reflection::Registry;
using Base::Reflection::Type;

bool IsUsable(const Type* type) {
  return type != nullptr &&
         Base::Reflection::TypeOf<StateMachineBehaviour>()->IsAssignableFrom(type) &&
         !type->IsAbstract() && type->DefaultConstructor() != nullptr;
}

// Limits a lookup to the members one class declares itself, because CreateBehaviour walks the base
// classes on its own.
constexpr MemberFilter kAllDeclared = MemberFilter::DeclaredOnly | MemberFilter::Instance |
                                      MemberFilter::Public | MemberFilter::NonPublic;

}  // namespace

const Type* FindBehaviourType(std::string_view name) {
  Registry& registry = Registry::Global();
  // A usable match from the registry wins at once, even if other modules hold types with the same
  // simple name.
  if (const Type* type = registry.FindType(name); IsUsable(type)) return type;
  const Type* found = nullptr;
  for (const Base::Reflection::Module* module : registry.Modules()) {
    for (const Type* type : module->Types()) {
      if (type->Name() != name || !IsUsable(type)) continue;
      if (found != nullptr) return nullptr;  // ambiguous
      found = type;
    }
  }
  return found;
}

std::shared_ptr<StateMachineBehaviour> CreateBehaviour(const Type* type,
                                                       const nlohmann::json& fields,
                                                       const std::string& where) {
  auto instance = type->CreateInstance().Cast<std::shared_ptr<StateMachineBehaviour>>();
  if (!instance) throw Base::FormatException(where + ": '" + type->FullName() + "' made nothing");
  if (!fields.is_object()) throw Base::FormatException(where + ": 'fields' must be an object");
  Base::Reflection::ObjectRef target = Base::Reflection::ObjectRef::Of(instance.get());
  Base::Json::Options options;
  options.enumNames = true;
  for (const auto& [key, value] : fields.items()) {
    const FieldInfo* field = nullptr;
    const PropertyInfo* property = nullptr;
    // Starts at the most derived class, so a member there hides one of the same name in a base.
    // Within one class a field wins over a property.
    for (const Type* at = target.Type(); at != nullptr && field == nullptr && property == nullptr;
         at = at->BaseType()) {
      field = at->GetField(key, kAllDeclared);
      if (field == nullptr) {
        property = at->GetProperty(key, kAllDeclared);
        // A read-only property counts as not found, and the search goes on in the base class.
        if (property != nullptr && !property->CanWrite()) property = nullptr;
      }
    }
    if (field == nullptr && property == nullptr)
      throw Base::FormatException(where + ": '" + type->FullName() + "' has no field '" + key +
                                  "'");
    try {
      Base::Any boxed;
      Base::Json::detail::Read(value, field != nullptr ? field->ValueOps() : property->ValueOps(),
                               boxed, options);
      if (field != nullptr)
        field->SetValue(target, boxed);
      else
        property->SetValue(target, boxed);
    } catch (const Base::Exception& e) {
      throw Base::FormatException(where + ": field '" + key + "': " + e.Message());
    } catch (const std::exception& e) {
      throw Base::FormatException(where + ": field '" + key + "': " + e.what());
    }
  }
  return instance;
}

}  // namespace Platform::detail
