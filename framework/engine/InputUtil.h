#pragma once
// Screen to viewport positions. Main thread only.

#include "platform/engine/math/Vector2.h"

namespace Quarn::Engine {

struct InputUtil {
  // (x ÷ screen width, y ÷ screen height), the screen in whole pixels.
  static Platform::Vector2 ScreenToViewPosition(const Platform::Vector2& value);
};

}  // namespace Quarn::Engine
