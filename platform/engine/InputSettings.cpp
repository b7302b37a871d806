/*
 * Stores the multi-touch setting as a field of the current world, looked up on each call.
 */
#include "platform/engine/InputSettings.h"

#include "platform/engine/detail/World.h"

namespace Platform {

bool Input::MultiTouchEnabled() { return detail::CurrentWorld().multiTouchEnabled; }

void Input::SetMultiTouchEnabled(bool enabled) {
  detail::CurrentWorld().multiTouchEnabled = enabled;
}

}  // namespace Platform
