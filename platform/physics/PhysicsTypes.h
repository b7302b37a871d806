#pragma once
// Declares the physics types to the reflection registry (in module "Platform", after the engine's
// own types): the components with their serialized fields, the materials, the joint value types
// and the enumerations. Calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterPhysicsTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
