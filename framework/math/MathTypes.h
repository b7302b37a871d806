#pragma once
// Declares the math toolkit's value types and enumerations to the reflection registry, so that
// documents can set fields of these types and their enum values format by name.

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn {

void RegisterMathTypes(Base::Reflection::ModuleBuilder& m);

}  // namespace Quarn
