#pragma once
// The runtime module "Base": the types of namespace System the rest of the system refers to
// (Object, ValueType, String, the primitives, Decimal, Void, Array, Enum, Delegate, Attribute,
// FlagsAttribute, Nullable`1) and the generic map Dictionary`2 with its interface
// IDictionary`2 (namespace System.Collections.Generic). Registry::Global() registers it when
// it is created; calling this again does nothing.

namespace Base {

namespace Reflection {
class Registry;
}

void RegisterBaseTypes(Reflection::Registry& registry);

}  // namespace Base
