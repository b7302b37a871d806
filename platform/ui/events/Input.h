#pragma once
// The engine's input queries for the current frame: mouse buttons and position, touches, keys
// and typed text. A PointerInput source feeds them; at the start of each frame (before the event
// system dispatches) its new events become this frame's state. Without a source, nothing is
// pressed and no touch is down.
//
// An event that would change the same button, finger or key a second time in one frame, or move
// a pointer that went down in this frame, waits for the next frame together with every event
// after it, so that each press is seen where it happened and lasts at least one frame.
//
// With SimulateMouseWithTouches (on by default) the first touch also drives mouse button 0 and
// the mouse position, as on a phone. With Input::MultiTouchEnabled off, only the first finger
// down is reported; others are ignored until they lift.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/InputSettings.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/events/KeyCode.h"
#include "platform/ui/events/PointerInput.h"
#include "platform/ui/events/Touch.h"

namespace Platform::Input {

void SetSource(std::shared_ptr<PointerInput> source);
std::shared_ptr<PointerInput> Source();

bool MousePresent();
bool TouchSupported();
// Screen pixels from the bottom-left; z is 0.
Vector3 MousePosition();
Vector2 MouseScrollDelta();
// 0 left, 1 right, 2 middle (3..6 exist and are never pressed); others throw
// ArgumentOutOfRangeException "Invalid mouse button index.".
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

int TouchCount();
// IndexOutOfRangeException "Index out of bounds." outside 0..TouchCount()-1.
Touch GetTouch(int index);
std::vector<Touch> Touches();

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool AnyKey();
bool AnyKeyDown();
// The characters typed in this frame.
std::string InputString();

bool SimulateMouseWithTouches();
void SetSimulateMouseWithTouches(bool value);

}  // namespace Platform::Input
