/*
 * Turns pixel positions into fractions of the screen: at a width of 1000 pixels, x 250 gives 0.25.
 */
#include "framework/engine/InputUtil.h"

#include "platform/engine/Screen.h"

namespace Quarn::Engine {

Platform::Vector2 InputUtil::ScreenToViewPosition(const Platform::Vector2& value) {
  return {value.x / static_cast<float>(Platform::Screen::Width()),
          value.y / static_cast<float>(Platform::Screen::Height())};
}

}  // namespace Quarn::Engine
