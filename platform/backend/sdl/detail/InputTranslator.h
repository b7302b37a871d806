#pragma once
// SDL's mouse, finger, key and text events as the engine's input events: positions in screen
// pixels from the bottom-left, mouse buttons as pointers -1, -2, -3, fingers as the lowest free
// touch ids from 0, keys by the engine's key codes. Touches SDL also reports as mouse events
// are taken once, as touches.

#include <map>
#include <optional>

#include <SDL.h>

#include "platform/ui/events/PointerInput.h"

namespace Platform::Sdl {

class InputTranslator {
 public:
  // `scaleX`/`scaleY` turn window coordinates into pixels; `width`/`height` are the screen's.
  std::optional<InputEvent> Translate(const SDL_Event& event, float scaleX, float scaleY, int width,
                                      int height);

  static KeyCode KeyOf(SDL_Keycode key);

 private:
  int FingerId(SDL_FingerID finger, bool lift);

  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace Platform::Sdl
