#pragma once
// The names of an object's ancestors from the top and its own, joined with "/", as the location's
// log lines name objects.

#include <string>

#include "framework/engine/Extensions.h"

namespace Velmoor::App::Safari::detail {

inline std::string PathOf(const Platform::Ref<Platform::GameObject>& object) {
  std::string path = Lib::Extensions::Extensions::GetFullName(object);
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  return path;
}

}  // namespace Velmoor::App::Safari::detail
