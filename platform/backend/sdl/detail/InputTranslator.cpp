/*
 * Turns one SDL event at a time into at most one engine input event. Translate switches on the
 * event's type, leaning on PointerOfButton for mouse buttons, FingerId for touches and KeyOf for
 * keys, and returns nullopt for anything the engine is not told about. The only state kept between
 * calls is the table of fingers now down, so a finger's down, motion and up events must all pass
 * through the same translator for its id to hold.
 */
#include "platform/backend/sdl/detail/InputTranslator.h"

#include <algorithm>

namespace Platform::Sdl {

namespace {

// Mouse pointers are negative so that they cannot collide with touch ids, which count up from 0.
// Other buttons, such as the side ones, have no pointer, and Translate drops their events.
std::optional<int> PointerOfButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return -1;
    case SDL_BUTTON_RIGHT:
      return -2;
    case SDL_BUTTON_MIDDLE:
      return -3;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Gives KeyCode::None for a key without a counterpart, which makes Translate drop the event. The
// casts rely on KeyCode using the ASCII value for these keys: SDLK_a is 97, so KeyCode's value for
// that letter must be 97 too.
KeyCode InputTranslator::KeyOf(SDL_Keycode key) {
  // The printable keys and the controls below 128 share their ASCII codes with the engine's.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
    return static_cast<KeyCode>(key);
  }
  switch (key) {
    case SDLK_BACKSPACE:
    case SDLK_TAB:
    case SDLK_RETURN:
    case SDLK_ESCAPE:
    case SDLK_SPACE:
    case SDLK_QUOTE:
    case SDLK_COMMA:
    case SDLK_MINUS:
    case SDLK_PERIOD:
    case SDLK_SLASH:
    case SDLK_SEMICOLON:
    case SDLK_EQUALS:
    case SDLK_LEFTBRACKET:
    case SDLK_BACKSLASH:
    case SDLK_RIGHTBRACKET:
    case SDLK_BACKQUOTE:
    case SDLK_DELETE:
      return static_cast<KeyCode>(key);
    case SDLK_AC_BACK:
      return KeyCode::Escape;  // a device's back key
    // From here on SDL's codes are built from scancodes with a high bit set, far outside ASCII, so
    // these keys need a case each instead of a cast.
    case SDLK_PAUSE:
      return KeyCode::Pause;
    case SDLK_CLEAR:
      return KeyCode::Clear;
    case SDLK_KP_0:
      return KeyCode::Keypad0;
    case SDLK_KP_1:
      return KeyCode::Keypad1;
    case SDLK_KP_2:
      return KeyCode::Keypad2;
    case SDLK_KP_3:
      return KeyCode::Keypad3;
    case SDLK_KP_4:
      return KeyCode::Keypad4;
    case SDLK_KP_5:
      return KeyCode::Keypad5;
    case SDLK_KP_6:
      return KeyCode::Keypad6;
    case SDLK_KP_7:
      return KeyCode::Keypad7;
    case SDLK_KP_8:
      return KeyCode::Keypad8;
    case SDLK_KP_9:
      return KeyCode::Keypad9;
    case SDLK_KP_PERIOD:
      return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE:
      return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY:
      return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS:
      return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS:
      return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS:
      return KeyCode::KeypadEquals;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RGUI:
      return KeyCode::RightCommand;
    case SDLK_LGUI:
      return KeyCode::LeftCommand;
    default:
      break;
  }
  // Both enums must number F1 to F12 consecutively: F5 is SDLK_F1 + 4 and becomes KeyCode::F1 + 4.
  // The range stops at F12 because SDL's codes for F13 and above do not follow on from it.
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  }
  return KeyCode::None;
}

// A known finger keeps its id; a new one takes the lowest id no other finger holds. With ids 0, 1
// and 2 down, lifting 1 frees it, and the next finger to land becomes 1 while 0 and 2 stay as they
// are.
int InputTranslator::FingerId(SDL_FingerID finger, bool lift) {
  int id = 0;
  if (auto found = fingers_.find(finger); found != fingers_.end()) {
    id = found->second;
  } else {
    auto taken = [&](int candidate) {
      return std::any_of(fingers_.begin(), fingers_.end(),
                         [&](const auto& entry) { return entry.second == candidate; });
    };
    while (taken(id)) ++id;
    fingers_[finger] = id;
  }
  // Erased only after the id has been read, so the up event still carries the id its down event
  // had.
  if (lift) fingers_.erase(finger);
  return id;
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event, float scaleX,
                                                     float scaleY, int width, int height) {
  InputEvent out;
  // Flips y, since SDL counts from the top: with a height of 1080 and a scale of 2, window y 100
  // is pixel 200 from the top and becomes 880.
  auto at = [&](float x, float y) { return Vector2{x * scaleX, height - y * scaleY}; };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL can mirror a touch as a mouse event; without this check one tap would arrive as two
      // pointers, once here and once as a finger.
      if (event.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      const std::optional<int> pointer = PointerOfButton(event.button.button);
      if (!pointer) return std::nullopt;
      out.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                   : InputEvent::Kind::PointerUp;
      out.pointerId = *pointer;
      out.position = at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      return out;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.kind = InputEvent::Kind::PointerMove;
      // Motion is reported for pointer -1 whichever button is held, so -2 and -3 get positions
      // only with their own down and up events.
      out.pointerId = -1;
      out.position = at(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      return out;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      // With a flipped direction SDL reports the wheel's values negated; multiplying by -1
      // restores the usual sign.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.kind = InputEvent::Kind::Scroll;
      out.scroll = {event.wheel.preciseX * flip, event.wheel.preciseY * flip};
      return out;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      out.kind = event.type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
                 : event.type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                              : InputEvent::Kind::PointerMove;
      // The finger leaves the table on the up event, which is what makes its id free for the next
      // touch.
      out.pointerId = FingerId(event.tfinger.fingerId, event.type == SDL_FINGERUP);
      // Finger positions are 0..1 over the window.
      out.position = {event.tfinger.x * static_cast<float>(width),
                      (1.0f - event.tfinger.y) * static_cast<float>(height)};
      return out;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its down event; dropping the repeats leaves one KeyDown per press.
      if (event.key.repeat != 0) return std::nullopt;
      out.key = KeyOf(event.key.keysym.sym);
      if (out.key == KeyCode::None) return std::nullopt;
      out.kind = event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
      return out;
    // Typed text comes separately from the key events, so one key press can yield both a KeyDown
    // and a Text event.
    case SDL_TEXTINPUT:
      out.kind = InputEvent::Kind::Text;
      out.text = event.text.text;
      return out;
    default:
      return std::nullopt;
  }
}

}  // namespace Platform::Sdl
