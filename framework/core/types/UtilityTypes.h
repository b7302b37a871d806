#pragma once
// Declares the core utilities' types to the reflection registry, in module "Quarn": the
// start-service attribute and the Util.Switch enumeration. Call it after RegisterFrameworkTypes
// (module order); calling it again does nothing.

namespace Base::Reflection {
class Registry;
}

namespace Quarn {

void RegisterUtilityTypes(Base::Reflection::Registry& registry);

}  // namespace Quarn
