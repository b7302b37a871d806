/*
 * Matches a scene object's components, or one property, against the type lists held by the
 * attributes, using the registry's assignability test, so a derived type satisfies a listed base.
 */
#include "framework/binding/AllowedBindingTargetAttribute.h"

#include "framework/binding/lists/IListProperty.h"
#include "framework/core/types/TypeRegistry.h"
#include "platform/engine/Component.h"

namespace UIBinding::Base {

std::optional<AllowedBindingTargetAttribute::Targets> AllowedBindingTypeTargetAttribute::GetTargets(
    const Platform::Ref<Platform::GameObject>& sceneObject) const {
  if (!sceneObject) return std::nullopt;
  const std::vector<Platform::Ref<Platform::Component>> components =
      sceneObject->GetComponents<Platform::Component>();
  Targets found;
  // The first matching component ends the search for a type. With two listed types and one
  // component assignable to both, that component is found twice, once per type.
  for (const ::Base::Reflection::Type* type : Types) {
    for (const Platform::Ref<Platform::Component>& component : components) {
      Platform::Component* live = component.Get();
      if (live != nullptr && type->IsAssignableFrom(Quarn::TypeRegistry::TypeOfObject(*live))) {
        found.push_back(component);
        break;
      }
    }
  }
  if (found.empty()) return std::nullopt;
  return found;
}

bool AllowedBindingPropertyTypesAttribute::IsPropertyValidForBinding(
    const PropertyPtr& property) const {
  if (!property || !property->IsPlainProperty()) return false;
  const ::Base::Reflection::Type* valueType = property->ValueType();
  for (const ::Base::Reflection::Type* type : Types) {
    if (type != nullptr && type->IsAssignableFrom(valueType)) return true;
  }
  return false;
}

bool BindingPropertyListTypeAttribute::IsPropertyValidForBinding(
    const PropertyPtr& property) const {
  // The cast of a null pointer gives null, so an empty property is refused without a check of its
  // own.
  return dynamic_cast<const Lists::IListProperty*>(property.get()) != nullptr;
}

}  // namespace UIBinding::Base
