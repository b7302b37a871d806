/*
 * Answers questions about sources, contexts and bindings by searching the scene hierarchy and the
 * type registry, holding no state between calls. Boxed values become sources in SourceOf; contexts
 * are sought upward by NearestContext and downward by GetTransform, and the type queries combine
 * such searches with property value types. A lookup that finds nothing gives an empty result, so
 * callers must test what they get.
 */
#include "framework/binding/BindingUtil.h"

#include "base/reflection/Registry.h"
#include "base/reflection/TypeOf.h"
#include "framework/binding/Binding.h"
#include "framework/binding/MultiBinding.h"
#include "framework/binding/components/BinditPropertyBinding.h"
#include "framework/binding/lists/IListProperty.h"
#include "framework/binding/lists/ListBinding.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RefOps.h"

namespace UIBinding::Base {

BinditRef BindingUtil::SourceOf(const ::Base::Any& value) {
  if (!value.HasValue()) return nullptr;
  // Shared sources are tested first. Any other value, a boxed int for example, reaches
  // OfEngineObject as a null object.
  if (value.Is<IBindit>()) return value.Cast<std::shared_ptr<IBindit>>();
  return BinditRef::OfEngineObject(EngineObjectOf(value));
}

Platform::Ref<Platform::Object> BindingUtil::EngineObjectOf(const ::Base::Any& value) {
  const ::Base::detail::ValueOps* ops = value.Ops();
  // This test must come before HandleTarget, which receives only the box's data pointer and cannot
  // tell whether a handle lies there.
  if (ops == nullptr || !Platform::detail::IsRefValue(*ops)) return nullptr;
  return Platform::Ref<Platform::Object>(Platform::detail::HandleTarget(value.Data()));
}

PropertyPtr BindingUtil::GetProperty(IBindit* source, std::string_view name) {
  if (source == nullptr) return nullptr;
  // The local shared_ptr keeps the list alive during the loop. Only listed members are compared,
  // so an accessor is not wrapped here.
  const std::shared_ptr<const PropertyList> properties = source->GetProperties();
  if (!properties) return nullptr;
  for (const PropertyPtr& property : *properties) {
    if (property && property->Name() == name) return property;
  }
  return nullptr;
}

// Uses the source's own lookup, so a Bindit may answer with a newly wrapped accessor that differs
// from call to call.
PropertyPtr BindingUtil::GetPropertyForBinding(IBindit* source, const Binding& binding) {
  return source == nullptr ? nullptr : source->GetProperty(binding.PropertyID());
}

PropertyPtr BindingUtil::GetPropertyForBinding(IBindingContext* context, const Binding& binding) {
  if (context == nullptr) return nullptr;
  return GetPropertyForBinding(context->Target().Get(), binding);
}

IBindingContext* BindingUtil::NearestContext(const Platform::Ref<Platform::Transform>& transform) {
  if (!transform) return nullptr;
  // The raw pointer owns nothing; use it at once rather than store it.
  return transform->GetComponentInParent<IBindingContext>().Get();
}

Platform::Ref<Platform::Transform> BindingUtil::GetTransform(
    const BinditRef& source, const Platform::Ref<Platform::Transform>& parent,
    bool includeInactive) {
  if (!parent) return nullptr;
  for (const Platform::Ref<IBindingContext>& context :
       parent->GetComponentsInChildren<IBindingContext>(includeInactive)) {
    IBindingContext* live = context.Get();
    if (live == nullptr || live->Target() != source) continue;
    if (auto* component = dynamic_cast<Platform::Component*>(live)) return component->Transform();
    // The first match ends the search: if that context is not a component, later contexts with the
    // same source are not tried.
    return nullptr;
  }
  return nullptr;
}

Platform::Ref<Platform::RectTransform> BindingUtil::GetRectTransform(
    const BinditRef& source, const Platform::Ref<Platform::Transform>& parent,
    bool includeInactive) {
  return GetTransform(source, parent, includeInactive).As<Platform::RectTransform>();
}

void BindingUtil::SetContextToChildren(const ContextRef& context,
                                       const Platform::Ref<Platform::Transform>& root) {
  if (!root) return;
  const Platform::Ref<Platform::GameObject> rootObject = root->GameObject();
  for (const Platform::Ref<Binding>& binding : root->GetComponentsInChildren<Binding>()) {
    // The search includes root itself, so its bindings are filtered by object: with two bindings
    // on root and one on a child, only the child's is set.
    if (!binding || binding->GameObject() == rootObject) continue;
    binding->SetContext(context);
  }
}

bool BindingUtil::IsDynamicType(const IBindingContext* context) {
  return context == nullptr || context->IsTargetSettable();
}

bool BindingUtil::HasAnyPropertyID(const BindingBase<void>* binding, const PropertyID& id) {
  // Casting a null binding gives null in both tests, so it ends in false.
  if (const auto* single = dynamic_cast<const Binding*>(binding)) return single->PropertyID() == id;
  if (const auto* multi = dynamic_cast<const MultiBinding*>(binding)) {
    for (const PropertyID& own : multi->PropertiesIds()) {
      if (own == id) return true;
    }
  }
  return false;
}

const BindingUtil::Type* BindingUtil::GetGenericPropertyType(const Property<>* property) {
  return property == nullptr ? nullptr : property->ValueType();
}

const BindingUtil::Type* BindingUtil::GetGenericBindingType(const Type* bindingType) {
  if (bindingType == nullptr) return nullptr;
  const Type* listBinding =
      ::Base::Reflection::Registry::Global().FindType(ListBindingBaseTypeName);
  // Tested before the walk, because a generic base of a list binding would otherwise supply its
  // type argument. If the base name is not registered, this step is skipped.
  if (listBinding != nullptr && bindingType->IsSubclassOf(listBinding)) {
    return ::Base::Reflection::TypeOf<Lists::IListProperty>();
  }
  const Type* root = ::Base::Reflection::ObjectType();
  for (const Type* type = bindingType; type != nullptr && type != root; type = type->BaseType()) {
    // A class derived from a generic base built with float gives float; further arguments are
    // ignored.
    if (type->IsConstructedGenericType()) return type->GenericArguments()[0];
  }
  return nullptr;
}

const BindingUtil::Type* BindingUtil::FindTypeOfDynamicBinding(const IBindingContext* context) {
  DynamicBindingTypeCause cause = DynamicBindingTypeCause::None;
  return FindTypeOfDynamicBinding(context, cause);
}

// `cause` is written only on the list route, so callers should set it to None beforehand, as the
// overload above does.
const BindingUtil::Type* BindingUtil::FindTypeOfDynamicBinding(const IBindingContext* context,
                                                               DynamicBindingTypeCause& cause) {
  if (const auto* nested = dynamic_cast<const Components::BinditPropertyBinding*>(context)) {
    // A nested context without a property falls through to the list search.
    if (nested->Property()) return GetGenericPropertyType(nested->Property().get());
  }
  const auto* component = dynamic_cast<const Platform::Component*>(context);
  if (component == nullptr || !context->IsTargetSettable()) return nullptr;
  const Platform::Ref<Platform::Transform> parent = component->Transform()->Parent();
  if (!parent) return nullptr;
  const Platform::Ref<Lists::ListBinding> list = parent->GetComponentInParent<Lists::ListBinding>();
  // The item must sit directly under the content; a grandchild has another parent and gets no
  // type.
  if (!list || !list->Property() || list->GetContent() != parent) return nullptr;
  cause = DynamicBindingTypeCause::ParentListBindingType;
  if (Platform::Ref<Lists::IListBindingItemGenerator> generator =
          parent->GetComponentInParent<Lists::IListBindingItemGenerator>()) {
    // A generator that names no type leaves the cause at ParentListBindingType, and the list's
    // element type is used.
    if (const Type* type = generator->GetBindingTargetTypeForTemplate(component->GameObject())) {
      cause = DynamicBindingTypeCause::ParentListBindingTypeWithItemGenerator;
      return type;
    }
  }
  return GetGenericPropertyType(list->Binding::Property().get());
}

}  // namespace UIBinding::Base
