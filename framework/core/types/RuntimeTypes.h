#pragma once
// Declares the runtime kit's types to the reflection registry (module "Quarn"): the task kinds
// (so that tasks can be created by kind, cloned and loaded), the pooled and singleton components,
// the debug-flag attributes and enumerations, the configuration assets and their records.
// Registers the framework's kernel types first; calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Quarn {

void RegisterRuntimeTypes(Base::Reflection::Registry& registry);

}  // namespace Quarn
