#include "platform/ui/events/detail/InputState.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/InputSettings.h"
#include "platform/engine/Time.h"
#include "platform/ui/events/EventExtensions.h"

namespace Platform {
ExtensionEntry InputExtension() { return ExtensionEntry::Of<detail::InputState>(); }
}  // namespace Platform

namespace Platform::detail {

namespace {
int MouseButtonOf(int pointerId) { return -pointerId - 1; }
}  // namespace

InputState& InputState::Current() { return Engine::Current().Extension<InputState>(); }

InputState* InputState::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->FindExtension<InputState>() : nullptr;
}

InputState::InputState() {
  AddPhaseHook(Phase::Input, "Input", [this] { BeginFrame(); });
}

void InputState::BeginFrame() {
  const float now = Time::UnscaledTime();

  for (ButtonState& button : mouse_) button.down = button.up = false;
  mouseChanged_.fill(false);
  mousePressedThisFrame_ = false;
  scrollDelta_ = Vector2::Zero();
  keysDown_.clear();
  keysUp_.clear();
  keysChanged_.clear();
  text_.clear();
  std::erase_if(fingers_, [](const Finger& f) {
    return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
  });
  for (Finger& finger : fingers_) {
    finger.touch.phase = TouchPhase::Stationary;
    finger.touch.deltaPosition = Vector2::Zero();
    finger.changed = false;
  }

  if (source_) {
    polled_.clear();
    source_->Poll(polled_);
    pending_.insert(pending_.end(), polled_.begin(), polled_.end());
  }
  while (!pending_.empty() && Apply(pending_.front(), now)) pending_.pop_front();

  touches_.clear();
  for (const Finger& finger : fingers_) touches_.push_back(finger.touch);
}

bool InputState::Apply(const InputEvent& event, float now) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::Scroll:
      scrollDelta_ += event.scroll;
      return true;
    case Kind::Text:
      text_ += event.text;
      return true;
    case Kind::KeyDown:
      if (keysChanged_.count(event.key) != 0) return false;
      if (keysHeld_.insert(event.key).second) {
        keysDown_.insert(event.key);
        keysChanged_.insert(event.key);
      }
      return true;
    case Kind::KeyUp:
      if (keysChanged_.count(event.key) != 0) return false;
      if (keysHeld_.erase(event.key) != 0) {
        keysUp_.insert(event.key);
        keysChanged_.insert(event.key);
      }
      return true;
    default:
      break;
  }

  if (event.pointerId < 0) {
    // A pointer that went down in this frame keeps its place until the next one.
    const bool moves = event.kind != Kind::PointerCancel && event.position != mousePosition_;
    if (mousePressedThisFrame_ && moves) return false;
    const int b = MouseButtonOf(event.pointerId);
    const bool known = b >= 0 && b < 3;
    switch (event.kind) {
      case Kind::PointerMove:
        mousePosition_ = event.position;
        return true;
      case Kind::PointerDown:
        if (!known) return true;
        if (mouseChanged_[b]) return false;
        mousePosition_ = event.position;
        if (!mouse_[b].held) {
          mouse_[b].held = mouse_[b].down = true;
          mouseChanged_[b] = true;
          mousePressedThisFrame_ = true;
        }
        return true;
      case Kind::PointerUp:
      case Kind::PointerCancel:
        if (!known) return true;
        if (mouseChanged_[b]) return false;
        if (event.kind == Kind::PointerUp) mousePosition_ = event.position;
        if (mouse_[b].held) {
          mouse_[b].held = false;
          mouse_[b].up = true;
          mouseChanged_[b] = true;
        }
        return true;
      default:
        return true;
    }
  }

  const int id = event.pointerId;
  auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                             [id](const Finger& f) { return f.touch.fingerId == id; });
  const bool ignored = ignoredFingers_.count(id) != 0;
  switch (event.kind) {
    case Kind::PointerDown: {
      if (ignored) return true;
      if (finger != fingers_.end()) return !finger->changed;  // already down: nothing new
      if (!Input::MultiTouchEnabled() && !fingers_.empty()) {
        ignoredFingers_.insert(id);
        return true;
      }
      Finger added;
      added.touch.fingerId = id;
      added.touch.position = added.touch.rawPosition = event.position;
      added.touch.phase = TouchPhase::Began;
      added.lastChange = now;
      added.changed = true;
      fingers_.push_back(added);
      return true;
    }
    case Kind::PointerMove: {
      if (ignored || finger == fingers_.end()) return true;
      Touch& touch = finger->touch;
      if (event.position == touch.position) return true;
      if (finger->changed && touch.phase != TouchPhase::Moved) return false;
      if (touch.phase != TouchPhase::Moved) {
        touch.phase = TouchPhase::Moved;
        touch.deltaTime = now - finger->lastChange;
        finger->lastChange = now;
        finger->changed = true;
      }
      touch.deltaPosition += event.position - touch.position;
      touch.position = touch.rawPosition = event.position;
      return true;
    }
    case Kind::PointerUp:
    case Kind::PointerCancel: {
      if (ignored) {
        ignoredFingers_.erase(id);
        return true;
      }
      if (finger == fingers_.end()) return true;
      if (finger->changed) return false;
      Touch& touch = finger->touch;
      if (event.kind == Kind::PointerUp) {
        touch.phase = TouchPhase::Ended;
        touch.deltaPosition = event.position - touch.position;
        touch.position = touch.rawPosition = event.position;
      } else {
        touch.phase = TouchPhase::Canceled;
      }
      touch.deltaTime = now - finger->lastChange;
      finger->lastChange = now;
      finger->changed = true;
      return true;
    }
    default:
      return true;
  }
}

}  // namespace Platform::detail
