#pragma once
// Declares the animator kit (state behaviours, parameter sets, animator components and skeleton
// helpers) to the reflection registry, so that controller documents and scenes set their fields.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn {

void RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Quarn
