#pragma once
// Declares the UI types to the reflection registry (module "Platform"): canvases, graphics,
// images, masks, effects, layout components and labels with their serialized fields (what
// documents set and clones copy), and their enumerations. Calls RegisterPlatformTypes and
// RegisterAssetTypes first; calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterUiTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
