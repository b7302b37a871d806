#pragma once
// Declares the scene kit's components (cameras and the like) to the reflection registry, so that
// documents can set their fields.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn {

void RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Quarn
