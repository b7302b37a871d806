#pragma once
// For inspector events of buttons and other controls: sets an int property, found by name among
// the properties of the current target of the binding context on its own object. A name that the
// target lacks does nothing; the form without a value does nothing.

#include <cstdint>
#include <string>

#include "framework/binding/IBindit.h"
#include "framework/binding/components/ComponentTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace UIBinding::Components {

class PropertySetterCallbacks : public Platform::MonoBehaviour {
 public:
  PropertySetterCallbacks() = default;

  void SetPropertyInt(const std::string& name, std::int32_t value);
  void SetPropertyInt(const std::string& name) { (void)name; }

 protected:
  void Awake() override { bindingContext_ = GetComponent<Base::IBindingContext>(); }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Base::IBindingContext> bindingContext_;
};

}  // namespace UIBinding::Components
