/*
 * Sets an int property by name on whatever target the binding context has at the time of the call,
 * since only the context is cached, in Awake.
 */
#include "framework/binding/components/PropertySetterCallbacks.h"

#include "base/Any.h"
#include "framework/binding/BindingUtil.h"

namespace UIBinding::Components {

void PropertySetterCallbacks::SetPropertyInt(const std::string& name, std::int32_t value) {
  Base::IBindingContext* context = bindingContext_.Get();
  if (context == nullptr) return;
  if (Base::PropertyPtr property = Base::BindingUtil::GetProperty(context->Target().Get(), name)) {
    property->SetValue(::Base::Any::From(value));
  }
}

}  // namespace UIBinding::Components
