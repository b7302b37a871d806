#pragma once
// Declares the asset module's types to the reflection registry (module "Platform", after the
// engine's types, which it registers first when they are not yet), the JSON forms of the
// engine's value types, and the built-in asset loaders. Start-up work; calling it again does
// nothing.

namespace Base::Reflection {
class Registry;
}

namespace Platform {

void RegisterAssetTypes(Base::Reflection::Registry& registry);

}  // namespace Platform
