#pragma once
// Declares the audio types to the reflection registry (module "Platform"): the clip, mixer and
// group assets, and the source and listener components with the serialized fields that documents
// set and clones copy. Call after RegisterPlatformTypes; calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterAudioTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
