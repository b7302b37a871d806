#pragma once
// Declares the event-system types to the reflection registry (module "Platform"): the event
// system, input modules, raycasters and event triggers with their serialized fields, the event
// data and handler interfaces. Calls RegisterPlatformTypes first; calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterEventTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
