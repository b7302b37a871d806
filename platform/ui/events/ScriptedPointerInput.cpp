#include "platform/ui/events/ScriptedPointerInput.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace Platform {

void ScriptedPointerInput::Pointer(InputEvent::Kind kind, const Vector2& position, int pointerId,
                                   float at) {
  InputEvent event;
  event.kind = kind;
  event.pointerId = pointerId;
  event.position = position;
  LastPosition(pointerId) = position;
  Queue(std::move(event), at);
}

void ScriptedPointerInput::Press(const Vector2& position, int pointerId, float at) {
  Pointer(InputEvent::Kind::PointerDown, position, pointerId, at);
}

void ScriptedPointerInput::MoveTo(const Vector2& position, int pointerId, float at) {
  Pointer(InputEvent::Kind::PointerMove, position, pointerId, at);
}

void ScriptedPointerInput::Release(const Vector2& position, int pointerId, float at) {
  Pointer(InputEvent::Kind::PointerUp, position, pointerId, at);
}

void ScriptedPointerInput::Release(int pointerId, float at) {
  Release(LastPosition(pointerId), pointerId, at);
}

void ScriptedPointerInput::Cancel(int pointerId, float at) {
  Pointer(InputEvent::Kind::PointerCancel, LastPosition(pointerId), pointerId, at);
}

void ScriptedPointerInput::Tap(const Vector2& position, int pointerId, float at) {
  Press(position, pointerId, at);
  Release(position, pointerId, at);
}

void ScriptedPointerInput::Scroll(const Vector2& delta, float at) {
  InputEvent event;
  event.kind = InputEvent::Kind::Scroll;
  event.scroll = delta;
  Queue(std::move(event), at);
}

void ScriptedPointerInput::KeyDown(KeyCode key, float at) {
  InputEvent event;
  event.kind = InputEvent::Kind::KeyDown;
  event.key = key;
  Queue(std::move(event), at);
}

void ScriptedPointerInput::KeyUp(KeyCode key, float at) {
  InputEvent event;
  event.kind = InputEvent::Kind::KeyUp;
  event.key = key;
  Queue(std::move(event), at);
}

void ScriptedPointerInput::PressKey(KeyCode key, float at) {
  KeyDown(key, at);
  KeyUp(key, at);
}

void ScriptedPointerInput::Type(std::string text, float at) {
  InputEvent event;
  event.kind = InputEvent::Kind::Text;
  event.text = std::move(text);
  Queue(std::move(event), at);
}

void ScriptedPointerInput::Queue(InputEvent event, float at) {
  queue_.push_back({std::move(event), at});
}

void ScriptedPointerInput::Poll(std::vector<InputEvent>& events) {
  const float now = Engine::CurrentOrNull() != nullptr ? Time::UnscaledTime() : 0.0f;
  // In order: a later event never overtakes one that is still waiting for its time.
  while (!queue_.empty() && queue_.front().at <= now + 1e-6f) {
    events.push_back(std::move(queue_.front().event));
    queue_.pop_front();
  }
}

}  // namespace Platform
