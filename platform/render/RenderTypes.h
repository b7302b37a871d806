#pragma once
// Declares the rendering types to the reflection registry (module "Platform"): cameras, renderers
// and their serialized fields (what documents set and clones copy), meshes, materials, shaders,
// render textures and the particle modules. Call after RegisterPlatformTypes; calling it again
// does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterRenderTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
