#pragma once
// Declares the platform's types to the reflection registry (module "Platform"): the engine object
// classes, the math value types with their fields, and the engine's enumerations. Called once at
// start-up after the base module; calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterPlatformTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
