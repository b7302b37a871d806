#pragma once
// Declares the list bindings' types (module "UIBinding"): list elements and item views, the list
// bindings, their item generators and callbacks, and the list panel. Called by the binding
// layer's registration.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace UIBinding::Lists {

void RegisterListTypes(::Base::Reflection::ModuleBuilder& m);

}  // namespace UIBinding::Lists
