#pragma once
// Static helpers around sources and contexts: finding a property by name, the source behind a
// scene object and the scene object that shows a source, giving one context to every binding
// below an object, and the type facts authoring tools ask about properties and bindings.

#include <cstdint>
#include <string_view>

#include "base/Any.h"
#include "base/reflection/Type.h"
#include "framework/binding/IBindit.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"

namespace UIBinding::Base {

class Binding;
template <class T>
class BindingBase;

struct BindingUtil {
  using Type = ::Base::Reflection::Type;

  // Why FindTypeOfDynamicBinding named a type.
  enum class DynamicBindingTypeCause : std::int32_t {
    None = 0,
    ParentListBindingType = 1,
    ParentListBindingTypeWithItemGenerator = 2,
  };

  // The full name of the base of list bindings, which bind to the list interface.
  static constexpr std::string_view ListBindingBaseTypeName = "UIBinding.Lists.ListBindingBase";

  // A boxed value (a list element, a property's value) as a binding source: a shared object whose
  // class implements IBindit, or an engine object held by handle that does; none otherwise.
  static BinditRef SourceOf(const ::Base::Any& value);
  // The live engine object a boxed handle (Platform::Ref<T>) points at; none for other values.
  static Platform::Ref<Platform::Object> EngineObjectOf(const ::Base::Any& value);
  // The first property of the source whose name is `name` (ordinal), or none.
  static PropertyPtr GetProperty(IBindit* source, std::string_view name);
  static PropertyPtr GetPropertyForBinding(IBindit* source, const Binding& binding);
  // None without a context; else the lookup in the context's target.
  static PropertyPtr GetPropertyForBinding(IBindingContext* context, const Binding& binding);
  // The target of the nearest context on the transform's object or its ancestors, when that
  // target is an X; none otherwise (a context further up is not asked).
  template <class X>
  static HandleTo<X> GetSourceFromTransform(const Platform::Ref<Platform::Transform>& transform) {
    IBindingContext* context = NearestContext(transform);
    if (context == nullptr) return HandleTo<X>{};
    return context->Target().template As<X>();
  }
  // The transform of the first context on `parent`'s object or below (inactive ones too with
  // `includeInactive`), in search order, whose target is `source`; none when there is none.
  static Platform::Ref<Platform::Transform> GetTransform(
      const BinditRef& source, const Platform::Ref<Platform::Transform>& parent,
      bool includeInactive = false);
  static Platform::Ref<Platform::RectTransform> GetRectTransform(
      const BinditRef& source, const Platform::Ref<Platform::Transform>& parent,
      bool includeInactive = false);
  // Gives `context` to every single-property binding on the active objects below `root`; the
  // bindings on root's own object are left alone.
  static void SetContextToChildren(const ContextRef& context,
                                   const Platform::Ref<Platform::Transform>& root);
  // True without a context, else whether its target can change.
  static bool IsDynamicType(const IBindingContext* context);
  // Whether the binding (single or multi) uses an id equal to `id`.
  static bool HasAnyPropertyID(const BindingBase<void>* binding, const PropertyID& id);
  // The value type of a property (the element type of a list); none for no property.
  static const Type* GetGenericPropertyType(const Property<>* property);
  // The list interface for list bindings; else the first type argument of the first constructed
  // generic class from the binding type up; none when there is none.
  static const Type* GetGenericBindingType(const Type* bindingType);
  // The source type a settable context expects (for authoring tools): the value type of a nested
  // context's bound property; else, for an item view directly under the content of a list
  // binding, the type its item generator gives its template, or the list's element type; none
  // otherwise.
  static const Type* FindTypeOfDynamicBinding(const IBindingContext* context);
  static const Type* FindTypeOfDynamicBinding(const IBindingContext* context,
                                              DynamicBindingTypeCause& cause);

 private:
  static IBindingContext* NearestContext(const Platform::Ref<Platform::Transform>& transform);
};

}  // namespace UIBinding::Base
