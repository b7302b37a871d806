#pragma once
// Declares the binding components' types (module "UIBinding"): the choice, display, transform,
// input, localised text key, animation, event and nested-context bindings, with their authored
// fields, attributes and execution order. Called by the binding layer's registration.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace UIBinding::Components {

void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

}  // namespace UIBinding::Components
