/*
 * Answers the global input queries by reading the engine's current InputState on each call, so
 * nothing is cached here. Queries reach that state through State(), which yields null without an
 * engine, and each query then returns its own neutral answer or, for GetTouch, throws. Mouse
 * buttons all pass through Button(), where the first touch may be merged into button 0, and mouse
 * key codes are routed there too.
 */
#include "platform/ui/events/Input.h"

#include "base/Errors.h"
#include "platform/engine/Engine.h"
#include "platform/ui/events/detail/InputState.h"

namespace Platform::Input {

namespace {
using detail::ButtonState;
using detail::InputState;

// Queries work without an engine (nothing is pressed then), as the statics do before start-up.
const InputState* State() {
  // Tested first so that InputState::Current() is not called from a query while there is no
  // engine.
  if (Engine::CurrentOrNull() == nullptr) return nullptr;
  return &InputState::Current();
}

void CheckButton(int button) {
  // Indices 3 to 6 pass here and get an empty state from Button(), while -1 or 7 throws. Button()
  // runs this before it looks at the state, so a bad index throws even without an engine.
  if (button < 0 || button > 6)
    throw Base::ArgumentOutOfRangeException("button", "Invalid mouse button index.");
}

// The first touch as mouse button 0, when touches simulate the mouse.
const Touch* SimulatingTouch(const InputState& state) {
  if (!state.simulateMouseWithTouches || state.Touches().empty()) return nullptr;
  return &state.Touches().front();
}

ButtonState Button(int button) {
  CheckButton(button);
  const InputState* state = State();
  if (state == nullptr || button > 2) return {};
  ButtonState result = state->MouseButton(button);
  if (button == 0) {
    // The touch is ORed onto the real button, so neither hides the other. A touch in phase Began
    // gives held and down; one in phase Ended gives up and leaves held to the real mouse.
    if (const Touch* touch = SimulatingTouch(*state)) {
      const bool over = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
      result.held = result.held || !over;
      result.down = result.down || touch->phase == TouchPhase::Began;
      result.up = result.up || over;
    }
  }
  return result;
}

// Relies on the codes Mouse0 to Mouse2 being consecutive: Mouse1 gives button 1. For any other key
// `button` is left as it was.
bool MouseKey(KeyCode key, int& button) {
  if (key < KeyCode::Mouse0 || key > KeyCode::Mouse2) return false;
  button = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
  return true;
}
}  // namespace

void SetSource(std::shared_ptr<PointerInput> source) {
  InputState::Current().SetSource(std::move(source));
}

std::shared_ptr<PointerInput> Source() {
  const InputState* state = State();
  return state != nullptr ? state->Source() : nullptr;
}

bool MousePresent() {
  const InputState* state = State();
  return state != nullptr && state->MousePresent();
}

bool TouchSupported() {
  const InputState* state = State();
  return state != nullptr && state->TouchSupported();
}

Vector3 MousePosition() {
  const InputState* state = State();
  if (state == nullptr) return Vector3::Zero();
  Vector2 position = state->MousePosition();
  // Unlike the buttons, the position is not merged: while a simulating touch exists, it replaces
  // the mouse's own position.
  if (const Touch* touch = SimulatingTouch(*state)) position = touch->position;
  return {position.x, position.y, 0.0f};
}

Vector2 MouseScrollDelta() {
  const InputState* state = State();
  return state != nullptr ? state->ScrollDelta() : Vector2::Zero();
}

bool GetMouseButton(int button) { return Button(button).held; }
bool GetMouseButtonDown(int button) { return Button(button).down; }
bool GetMouseButtonUp(int button) { return Button(button).up; }

int TouchCount() {
  const InputState* state = State();
  return state != nullptr ? static_cast<int>(state->Touches().size()) : 0;
}

Touch GetTouch(int index) {
  const InputState* state = State();
  // Without an engine any index throws, which agrees with TouchCount() being 0 then.
  if (state == nullptr || index < 0 || index >= static_cast<int>(state->Touches().size()))
    throw Base::IndexOutOfRangeException("Index out of bounds.");
  return state->Touches()[static_cast<std::size_t>(index)];
}

std::vector<Touch> Touches() {
  const InputState* state = State();
  return state != nullptr ? state->Touches() : std::vector<Touch>{};
}

bool GetKey(KeyCode key) {
  // Mouse codes take the button path, so a simulating touch also counts as KeyCode::Mouse0.
  if (int button = 0; MouseKey(key, button)) return GetMouseButton(button);
  const InputState* state = State();
  return state != nullptr && state->KeyHeld(key);
}

bool GetKeyDown(KeyCode key) {
  if (int button = 0; MouseKey(key, button)) return GetMouseButtonDown(button);
  const InputState* state = State();
  return state != nullptr && state->KeyDown(key);
}

bool GetKeyUp(KeyCode key) {
  if (int button = 0; MouseKey(key, button)) return GetMouseButtonUp(button);
  const InputState* state = State();
  return state != nullptr && state->KeyUp(key);
}

bool AnyKey() {
  const InputState* state = State();
  if (state == nullptr) return false;
  // The buttons are asked for separately because the simulating touch is added only in Button().
  return state->AnyKeyHeld() || GetMouseButton(0) || GetMouseButton(1) || GetMouseButton(2);
}

bool AnyKeyDown() {
  const InputState* state = State();
  if (state == nullptr) return false;
  return state->AnyKeyDown() || GetMouseButtonDown(0) || GetMouseButtonDown(1) ||
         GetMouseButtonDown(2);
}

std::string InputString() {
  const InputState* state = State();
  return state != nullptr ? state->Text() : std::string{};
}

bool SimulateMouseWithTouches() {
  // True without an engine, matching the default setting.
  const InputState* state = State();
  return state == nullptr || state->simulateMouseWithTouches;
}

void SetSimulateMouseWithTouches(bool value) {
  InputState::Current().simulateMouseWithTouches = value;
}

}  // namespace Platform::Input
