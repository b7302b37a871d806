#pragma once
// The type registry: every module of the app and every type in it. One process-wide instance,
// Registry::Global(), which starts with the runtime module "Base" (RegisterBaseTypes) and is
// filled by the modules' Register<Module>Types functions at start-up, before the first query.
// Lookups are thread-safe; registration is single-threaded start-up work.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "base/reflection/Module.h"
#include "base/reflection/TypeOf.h"

namespace Base::Reflection {

class ModuleBuilder;  // base/reflection/Builder.h

class Registry {
 public:
  // Created on first use, with the runtime module registered.
  static Registry& Global();

  Registry();
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // The module of that full name; a new one is added at the end of the module order. Adding a
  // name that is already registered returns the existing module (its other details are kept).
  ModuleBuilder AddModule(ModuleInfo info);
  const Module* FindModule(std::string_view fullName) const;
  // In registration order.
  const std::vector<const Module*>& Modules() const noexcept;

  // A declared type by full name ("Quarn.Service.ServiceContainer"), or null.
  const Type* FindType(std::string_view fullName) const;
  // The handle a C++ type has so far (registered or on-demand), or null; makes none.
  const Type* FindType(std::type_index cppType) const;
  // The handle of a C++ type known only by its type_info (an object's dynamic type): the
  // registered one, else an on-demand handle named after the demangled C++ name.
  const Type* TypeOf(const std::type_info& cppType);
  template <class T>
  const Type* TypeOf() {
    return Resolve(detail::DescribeOf<std::remove_cvref_t<T>>());
  }
  const Type* Resolve(const detail::TypeDescriptor* descriptor);

  const Type* MakeArrayType(const Type* element);
  // ArgumentException when `definition` is not a generic definition or the count is wrong.
  const Type* MakeGenericType(const Type* definition, std::span<const Type* const> arguments);

  // Changes with every registration; facts computed lazily from the registry (flattened
  // interfaces, overrides, interface maps, upcast paths) are recomputed after it changes.
  std::uint64_t Generation() const noexcept;

 private:
  friend class detail::RegistryAccess;
  friend class Type;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Handles of the runtime module's types that other code refers to (global registry).
const Type* ObjectType();                     // System.Object, the root of every class
const Type* StringType();                     // System.String
const Type* DecimalType();                    // System.Decimal (no C++ type)
const Type* VoidType();                       // System.Void
const Type* ValueTypeType();                  // System.ValueType, base of structs
const Type* EnumBaseType();                   // System.Enum
const Type* ArrayBaseType();                  // System.Array
const Type* DelegateType();                   // System.Delegate, the stand-in for callables
const Type* AttributeBaseType();              // System.Attribute
const Type* NullableDefinition();             // System.Nullable`1
const Type* DictionaryDefinition();           // System.Collections.Generic.Dictionary`2
const Type* DictionaryInterfaceDefinition();  // System.Collections.Generic.IDictionary`2

}  // namespace Base::Reflection
