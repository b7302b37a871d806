#pragma once
// Declares the navigation types to the reflection registry (in module "Platform", after the
// engine's own types): the surface, obstacle and agent components with their serialized fields
// and the enumerations. Calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterNavigationTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
