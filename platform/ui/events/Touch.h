#pragma once
// One finger on a touch screen as the input queries report it for the current frame.

#include "platform/engine/math/Vector2.h"

namespace Platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
  // Stable while the finger stays down; 0 for the first finger.
  int fingerId = 0;
  // Screen pixels from the bottom-left.
  Vector2 position;
  Vector2 rawPosition;
  // Movement since the previous frame.
  Vector2 deltaPosition;
  // Seconds since the previous change of this touch.
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
  float pressure = 1;
};

}  // namespace Platform
