#pragma once
// Where a shown-and-hidden thing stands in its show and hide animations. The framework core has
// no such enumeration, so it lives beside the widgets that use it.

#include <cstdint>

namespace Velmoor::App {

enum class ShowState : std::int32_t { Hidden = 0, Showing = 1, Showed = 2, Hiding = 3 };

}  // namespace Velmoor::App
