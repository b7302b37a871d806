/*
 * Button presses set a direction flag plus _mouseDown, and Update then moves the scroll rect every
 * frame until the primary pointer is released. ScrollButton forwards its press to the shared
 * ScrollRectScript, which does the scrolling.
 */
#include "framework/widgets/ui/ScrollRectScript.h"

#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/Touch.h"

namespace Quarn::Engine::UI {

namespace {
// The first touch or the left mouse button was released in this frame.
bool PrimaryPointerReleased() {
  if (Platform::Input::GetMouseButtonUp(0)) return true;
  if (Platform::Input::TouchCount() == 0) return false;
  const Platform::TouchPhase phase = Platform::Input::GetTouch(0).phase;
  // A canceled touch counts as a release too; otherwise scrolling would go on after the system
  // took the touch away.
  return phase == Platform::TouchPhase::Ended || phase == Platform::TouchPhase::Canceled;
}
}  // namespace

void ScrollRectScript::Start() { _scrollRect = GetComponent<Platform::ScrollRect>(); }

void ScrollRectScript::ButtonUpIsPressed() {
  _mouseDown = true;
  _buttonUp = true;
}

void ScrollRectScript::ButtonDownIsPressed() {
  _mouseDown = true;
  _buttonDown = true;
}

void ScrollRectScript::ButtonLeftIsPressed() {
  _mouseDown = true;
  _buttonLeft = true;
}

void ScrollRectScript::ButtonRightIsPressed() {
  _mouseDown = true;
  _buttonRight = true;
}

void ScrollRectScript::Update() {
  if (!_mouseDown) return;
  // One direction is served per frame, with down taking precedence over up, then right, then left.
  if (_buttonDown) {
    Serve(_buttonDown, 1, -1.0f);
  } else if (_buttonUp) {
    Serve(_buttonUp, 1, 1.0f);
  } else if (_buttonRight) {
    Serve(_buttonRight, 0, 1.0f);
  } else if (_buttonLeft) {
    Serve(_buttonLeft, 0, -1.0f);
  }
}

// The flag is passed by reference so that a release clears the direction being served. Release is
// checked before the scroll rect, so the state is cleared even when there is none to move.
void ScrollRectScript::Serve(bool& flag, int axis, float sign) {
  if (PrimaryPointerReleased()) {
    _mouseDown = false;
    flag = false;
    return;
  }
  if (!_scrollRect) return;
  if (axis == 1) {
    // Normalized positions run from 0 at the bottom to 1 at the top, hence the positive sign for
    // up: a _scrollAmount of 0.01 would take 0.50 to 0.51 in one frame.
    _scrollRect->SetVerticalNormalizedPosition(_scrollRect->VerticalNormalizedPosition() +
                                               sign * _scrollAmount);
  } else {
    _scrollRect->SetHorizontalNormalizedPosition(_scrollRect->HorizontalNormalizedPosition() +
                                                 sign * _scrollAmount);
  }
}

void ScrollButton::OnPointerDown(Platform::PointerEventData& /*eventData*/) {
  if (!scrollRectScript) return;
  // Despite its name, isDownButton holds a side, not a yes or no; None makes the button inert.
  switch (isDownButton) {
    case Side::Top:
      scrollRectScript->ButtonUpIsPressed();
      break;
    case Side::Right:
      scrollRectScript->ButtonRightIsPressed();
      break;
    case Side::Bottom:
      scrollRectScript->ButtonDownIsPressed();
      break;
    case Side::Left:
      scrollRectScript->ButtonLeftIsPressed();
      break;
    case Side::None:
      break;
  }
}

}  // namespace Quarn::Engine::UI
