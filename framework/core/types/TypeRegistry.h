#pragma once
// The registry the type queries read: the reflection core's process-wide registry, filled by the
// modules' Register<Module>Types functions at start-up (app/Modules.cpp) and read-only afterwards.
// Modules come in registration order, a module's types in declaration order.

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/reflection/Module.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"

namespace Quarn {

struct TypeRegistry {
  // A game module's (simple) name ends in this.
  static constexpr std::string_view GameModuleSuffix = "_Game_Assembly";
  static bool IsGameModule(const Base::Reflection::Module* module) {
    return module != nullptr && module->Name().ends_with(GameModuleSuffix);
  }

  static Base::Reflection::Registry& Instance() { return Base::Reflection::Registry::Global(); }
  static const std::vector<const Base::Reflection::Module*>& Modules() {
    return Instance().Modules();
  }

  // The handles the queries refer to.
  static const Base::Reflection::Type* ObjectType() { return Base::Reflection::ObjectType(); }
  static const Base::Reflection::Type* StringType() { return Base::Reflection::StringType(); }
  static const Base::Reflection::Type* DecimalType() { return Base::Reflection::DecimalType(); }
  // The base of everything the engine owns (Platform::Object).
  static const Base::Reflection::Type* EngineObjectType();
  // IDictionary`2, the generic key-to-value map interface.
  static const Base::Reflection::Type* DictionaryInterfaceDefinition() {
    return Base::Reflection::DictionaryInterfaceDefinition();
  }

  // The handle of an object's run-time (most derived) type.
  template <class T>
  static const Base::Reflection::Type* TypeOfObject(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (typeid(object) != typeid(T)) return Instance().TypeOf(typeid(object));
    }
    return Base::Reflection::TypeOf<T>();
  }
};

}  // namespace Quarn
