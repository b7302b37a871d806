#pragma once
// Declares the binding layer's types to the reflection registry (module "UIBinding"): the
// property classes and their generic definitions, the sources, bindings and contexts with their
// authored and property fields, the comparers and the binding attributes. Registers the
// framework's types first; calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace UIBinding {

void RegisterBindingTypes(::Base::Reflection::Registry& registry);

}  // namespace UIBinding
