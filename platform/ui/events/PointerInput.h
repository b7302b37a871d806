#pragma once
// Where pointer and key input comes from: the desktop backend (mouse, touch screen, keyboard) or
// a script in tests. A source only reports what happened; the input queries (Input.h) turn its
// events into each frame's state at the start of the frame.
//
// Pointer ids follow the engine: the mouse buttons are -1 (left), -2 (right) and -3 (middle),
// touches are their finger ids 0, 1, 2, ... A mouse move without a button uses -1.

#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/KeyCode.h"

namespace Platform {

struct InputEvent {
  enum class Kind {
    PointerDown,    // a mouse button or a finger went down at `position`
    PointerMove,    // the mouse or a finger moved to `position`
    PointerUp,      // released at `position`
    PointerCancel,  // a finger was taken away by the system (no release at a place)
    Scroll,         // the wheel turned by `scroll`
    KeyDown,
    KeyUp,
    Text,  // characters typed (UTF-8), after the key handling of the platform
  };

  Kind kind = Kind::PointerMove;
  int pointerId = -1;
  Vector2 position;
  Vector2 scroll;
  KeyCode key = KeyCode::None;
  std::string text;
};

class PointerInput {
 public:
  virtual ~PointerInput() = default;

  // Appends what happened since the previous poll, oldest first.
  virtual void Poll(std::vector<InputEvent>& events) = 0;
  virtual bool MousePresent() const = 0;
  virtual bool TouchSupported() const = 0;
};

}  // namespace Platform
