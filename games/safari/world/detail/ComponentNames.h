#pragma once
// Component records name the component kind they belong to by its simple registered name
// ("Cargo", "Rigidbody2D").

#include <string>

#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "platform/engine/Component.h"

namespace Velmoor::App::Safari::detail {

inline std::string KindName(const Platform::Component& component) {
  return Base::Reflection::Registry::Global().TypeOf(typeid(component))->Name();
}

}  // namespace Velmoor::App::Safari::detail
