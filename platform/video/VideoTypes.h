#pragma once
// Declares the video player to the reflection registry (module "Platform") with the serialized
// fields that documents set and clones copy. Call after RegisterPlatformTypes; calling it again
// does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterVideoTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
