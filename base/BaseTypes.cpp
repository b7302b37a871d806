/*
 * Fills a reflection registry with the module "Base" in a single pass. Each declaration goes
 * through one module builder, which ties a full runtime name to a C++ type where one is given. The
 * order of the declarations matters: the root classes come first, and an interface must exist
 * before the class that implements it.
 */
#include "base/BaseTypes.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/reflection/Builder.h"
#include "base/reflection/RegistryAccess.h"

namespace Base {

namespace {

// Declares T as a struct, then sets the primitive mark on the finished type through
// RegistryAccess. Handle() gives access to a const Type, hence the const_cast.
template <class T>
void Primitive(Reflection::ModuleBuilder& m, const char* fullName) {
  Reflection::TypeBuilder<T> b = m.Struct<T>(fullName);
  Reflection::detail::RegistryAccess::MarkPrimitive(const_cast<Reflection::Type&>(*b.Handle()));
}

}  // namespace

void RegisterBaseTypes(Reflection::Registry& registry) {
  using namespace Reflection;
  // The test asks the registry passed in, not a static flag, so separate registries each get their
  // own module.
  if (registry.FindModule("Base") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Base"});

  // Declared first: later declarations take their default bases from these.
  m.Class("System.Object");
  const Type* valueType = m.Class("System.ValueType").Abstract().Handle();
  // Declared as a class but derived from ValueType, so the base is named instead of left to the
  // default.
  m.Class("System.Enum").BaseType(valueType).Abstract();

  m.Class<std::string>("System.String");
  Primitive<bool>(m, "System.Boolean");
  Primitive<char>(m, "System.Char");
  Primitive<std::int8_t>(m, "System.SByte");
  Primitive<std::uint8_t>(m, "System.Byte");
  Primitive<std::int16_t>(m, "System.Int16");
  Primitive<std::uint16_t>(m, "System.UInt16");
  Primitive<std::int32_t>(m, "System.Int32");
  Primitive<std::uint32_t>(m, "System.UInt32");
  Primitive<std::int64_t>(m, "System.Int64");
  Primitive<std::uint64_t>(m, "System.UInt64");
  // The native-size integers have no C++ type of their own (std::intptr_t is std::int64_t).
  Reflection::detail::RegistryAccess::MarkPrimitive(
      const_cast<Reflection::Type&>(*m.Struct("System.IntPtr").Handle()));
  Reflection::detail::RegistryAccess::MarkPrimitive(
      const_cast<Reflection::Type&>(*m.Struct("System.UIntPtr").Handle()));
  Primitive<float>(m, "System.Single");
  Primitive<double>(m, "System.Double");
  m.Struct("System.Decimal");
  m.Struct<void>("System.Void");

  m.Class("System.Array").Abstract();
  m.Class("System.Delegate").Abstract();
  m.AttributeClass<Reflection::Attribute>("System.Attribute").Abstract();
  m.AttributeClass<FlagsAttribute>("System.FlagsAttribute", {.inherited = false});

  m.GenericStruct<std::optional>("System.Nullable`1", {"T"});
  // Kept because the dictionary below builds its implemented interface from this handle.
  const Type* map =
      m.GenericInterface("System.Collections.Generic.IDictionary`2", {"TKey", "TValue"}).Handle();
  TypeBuilder<void> dictionary =
      m.GenericClass("System.Collections.Generic.Dictionary`2", {"TKey", "TValue"});
  // Closes the interface over the dictionary's own TKey and TValue, so both types share the same
  // two parameters.
  dictionary.InterfaceType(map->MakeGenericType(dictionary.Handle()->GenericArguments()));
}

}  // namespace Base
