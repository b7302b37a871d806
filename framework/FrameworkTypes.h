#pragma once
// Declares the framework's types to the reflection registry (module "Quarn"): the interfaces and
// base classes the type queries and the service container read, the state-machine generics, the
// enumerations, and the framework's components. Registers the platform's types first; calling it
// again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Quarn {

void RegisterFrameworkTypes(Base::Reflection::Registry& registry);

}  // namespace Quarn
