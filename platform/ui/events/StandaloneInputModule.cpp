#include "platform/ui/events/StandaloneInputModule.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/detail/InputState.h"

namespace Platform {

namespace {
// Two presses of the same target closer than this count as a double click.
constexpr float kDoubleClickTime = 0.3f;

bool Ignoring(const StandaloneInputModule& module, bool ignoreOnNoFocus) {
  Platform::EventSystem* system = module.EventSystem().Get();
  return system != nullptr && !system->IsFocused() && ignoreOnNoFocus;
}
}  // namespace

void StandaloneInputModule::UpdateModule() {
  if (Ignoring(*this, ShouldIgnoreEventsOnNoFocus())) {
    // A drag in progress ends where it is rather than hanging until the focus comes back.
    if (inputPointerEvent_ && inputPointerEvent_->PointerDrag() && inputPointerEvent_->Dragging())
      ReleaseMouse(*inputPointerEvent_, inputPointerEvent_->PointerCurrentRaycast().gameObject);
    inputPointerEvent_ = nullptr;
    return;
  }
  lastMousePosition_ = mousePosition_;
  mousePosition_ = detail::InputState::Current().MousePosition();
}

bool StandaloneInputModule::IsModuleSupported() {
  const detail::InputState& input = detail::InputState::Current();
  return forceModuleActive_ || input.MousePresent() || input.TouchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() {
  if (!BaseInputModule::ShouldActivateModule()) return false;
  const detail::InputState& input = detail::InputState::Current();
  bool activate = forceModuleActive_;
  activate = activate || input.KeyDown(KeyCode::Return) || input.KeyDown(KeyCode::KeypadEnter) ||
             input.KeyDown(KeyCode::Escape);
  activate = activate || (mousePosition_ - lastMousePosition_).SqrMagnitude() > 0.0f;
  activate = activate || input.MouseButton(0).down;
  activate = activate || !input.Touches().empty();
  return activate;
}

void StandaloneInputModule::ActivateModule() {
  if (Ignoring(*this, ShouldIgnoreEventsOnNoFocus())) return;
  PointerInputModule::ActivateModule();
  mousePosition_ = lastMousePosition_ = detail::InputState::Current().MousePosition();
  Platform::EventSystem* system = EventSystem().Get();
  if (system == nullptr) return;
  Ref<Platform::GameObject> toSelect = system->CurrentSelectedGameObject();
  if (!toSelect) toSelect = system->FirstSelectedGameObject();
  system->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
  PointerInputModule::DeactivateModule();
  ClearSelection();
}

void StandaloneInputModule::Process() {
  if (Ignoring(*this, ShouldIgnoreEventsOnNoFocus())) return;
  bool usedEvent = SendUpdateEventToSelectedObject();
  if (!ProcessTouchEvents() && detail::InputState::Current().MousePresent()) ProcessMouseEvent();
  Platform::EventSystem* system = EventSystem().Get();
  if (system != nullptr && system->SendNavigationEvents() && !usedEvent)
    SendSubmitEventToSelectedObject();
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
  Platform::EventSystem* system = EventSystem().Get();
  if (system == nullptr || !system->CurrentSelectedGameObject()) return false;
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute(system->CurrentSelectedGameObject(), data,
                         ExecuteEvents::UpdateSelectedHandler);
  return data.Used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
  Platform::EventSystem* system = EventSystem().Get();
  if (system == nullptr || !system->CurrentSelectedGameObject()) return false;
  const detail::InputState& input = detail::InputState::Current();
  BaseEventData& data = GetBaseEventData();
  if (input.KeyDown(KeyCode::Return) || input.KeyDown(KeyCode::KeypadEnter))
    ExecuteEvents::Execute(system->CurrentSelectedGameObject(), data, ExecuteEvents::SubmitHandler);
  if (input.KeyDown(KeyCode::Escape))
    ExecuteEvents::Execute(system->CurrentSelectedGameObject(), data, ExecuteEvents::CancelHandler);
  return data.Used();
}

bool StandaloneInputModule::ProcessTouchEvents() {
  const std::vector<Touch> touches = detail::InputState::Current().Touches();
  for (const Touch& touch : touches) {
    if (touch.type == TouchType::Indirect) continue;
    bool pressed = false;
    bool released = false;
    std::shared_ptr<PointerEventData> pointer = GetTouchPointerEventData(touch, pressed, released);
    ProcessTouchPress(*pointer, pressed, released);
    if (!released) {
      ProcessMove(*pointer);
      ProcessDrag(*pointer);
    } else {
      RemovePointerData(*pointer);
    }
  }
  return !touches.empty();
}

void StandaloneInputModule::Press(PointerEventData& pointerEvent,
                                  const Ref<Platform::GameObject>& currentOverGo, bool touch) {
  pointerEvent.SetEligibleForClick(true);
  pointerEvent.SetDelta(Vector2::Zero());
  pointerEvent.SetDragging(false);
  pointerEvent.SetUseDragThreshold(true);
  pointerEvent.SetPressPosition(pointerEvent.Position());
  pointerEvent.SetPointerPressRaycast(pointerEvent.PointerCurrentRaycast());

  DeselectIfSelectionChanged(currentOverGo, pointerEvent);

  // A finger has no hover before it touches: it enters what it presses.
  if (touch && pointerEvent.PointerEnter() != currentOverGo) {
    HandlePointerExitAndEnter(pointerEvent, currentOverGo);
    pointerEvent.SetPointerEnter(currentOverGo);
  }

  Ref<Platform::GameObject> newPressed = ExecuteEvents::ExecuteHierarchy(
      currentOverGo, pointerEvent, ExecuteEvents::PointerDownHandler);
  Ref<Platform::GameObject> newClick =
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  // Without a down handler the click handler takes the press.
  if (!newPressed) newPressed = newClick;

  const float time = Time::UnscaledTime();
  if (newPressed == pointerEvent.LastPress()) {
    const float diffTime = time - pointerEvent.ClickTime();
    pointerEvent.SetClickCount(diffTime < kDoubleClickTime ? pointerEvent.ClickCount() + 1 : 1);
  } else {
    pointerEvent.SetClickCount(1);
  }
  pointerEvent.SetPointerPress(newPressed);
  pointerEvent.SetRawPointerPress(currentOverGo);
  pointerEvent.SetPointerClick(newClick);
  pointerEvent.SetClickTime(time);

  pointerEvent.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
  if (pointerEvent.PointerDrag())
    ExecuteEvents::Execute(pointerEvent.PointerDrag(), pointerEvent,
                           ExecuteEvents::InitializePotentialDrag);
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& pointerEvent, bool pressed,
                                              bool released) {
  Ref<Platform::GameObject> currentOverGo = pointerEvent.PointerCurrentRaycast().gameObject;
  if (pressed) {
    Press(pointerEvent, currentOverGo, true);
    inputPointerEvent_ = pointerEvent.Share<PointerEventData>();
  }

  if (released) {
    Release(pointerEvent, currentOverGo, true);
    inputPointerEvent_ = pointerEvent.Share<PointerEventData>();
  }
}

void StandaloneInputModule::ProcessMouseEvent(int id) {
  MouseState& mouseData = GetMousePointerEventData(id);
  MouseButtonEventData& left = mouseData.GetButtonState(PointerEventData::InputButton::Left);
  currentFocusedGameObject_ = left.buttonData->PointerCurrentRaycast().gameObject;

  ProcessMousePress(left);
  ProcessMove(*left.buttonData);
  ProcessDrag(*left.buttonData);

  MouseButtonEventData& right = mouseData.GetButtonState(PointerEventData::InputButton::Right);
  ProcessMousePress(right);
  ProcessDrag(*right.buttonData);
  MouseButtonEventData& middle = mouseData.GetButtonState(PointerEventData::InputButton::Middle);
  ProcessMousePress(middle);
  ProcessDrag(*middle.buttonData);

  if (!Mathf::Approximately(left.buttonData->ScrollDelta().SqrMagnitude(), 0.0f)) {
    Ref<Platform::GameObject> scrollHandler = ExecuteEvents::GetEventHandler<IScrollHandler>(
        left.buttonData->PointerCurrentRaycast().gameObject);
    ExecuteEvents::ExecuteHierarchy(scrollHandler, *left.buttonData, ExecuteEvents::ScrollHandler);
  }
}

void StandaloneInputModule::ProcessMousePress(MouseButtonEventData& data) {
  PointerEventData& pointerEvent = *data.buttonData;
  Ref<Platform::GameObject> currentOverGo = pointerEvent.PointerCurrentRaycast().gameObject;
  if (data.PressedThisFrame()) {
    Press(pointerEvent, currentOverGo, false);
    inputPointerEvent_ = data.buttonData;
  }
  if (data.ReleasedThisFrame()) {
    ReleaseMouse(pointerEvent, currentOverGo);
    inputPointerEvent_ = data.buttonData;
  }
}

void StandaloneInputModule::ReleaseMouse(PointerEventData& pointerEvent,
                                         const Ref<Platform::GameObject>& currentOverGo) {
  Release(pointerEvent, currentOverGo, false);
}

void StandaloneInputModule::Release(PointerEventData& pointerEvent,
                                    const Ref<Platform::GameObject>& currentOverGo, bool touch) {
  ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent,
                         ExecuteEvents::PointerUpHandler);
  Ref<Platform::GameObject> pointerUpHandler =
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
  if (pointerEvent.PointerPress() == pointerUpHandler && pointerEvent.EligibleForClick()) {
    ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent,
                           ExecuteEvents::PointerClickHandler);
  } else if (pointerEvent.PointerDrag() && pointerEvent.Dragging()) {
    ExecuteEvents::ExecuteHierarchy(currentOverGo, pointerEvent, ExecuteEvents::DropHandler);
  }
  pointerEvent.SetEligibleForClick(false);
  pointerEvent.SetPointerPress(nullptr);
  pointerEvent.SetRawPointerPress(nullptr);

  if (pointerEvent.PointerDrag() && pointerEvent.Dragging())
    ExecuteEvents::Execute(pointerEvent.PointerDrag(), pointerEvent, ExecuteEvents::EndDragHandler);
  pointerEvent.SetDragging(false);
  pointerEvent.SetPointerDrag(nullptr);

  if (touch) {
    // A lifted finger hovers nothing: everything it entered exits.
    HandlePointerExitAndEnter(pointerEvent, nullptr);
  } else if (currentOverGo != pointerEvent.PointerEnter()) {
    // What the pointer moved onto while something else held the press gets its enter now.
    HandlePointerExitAndEnter(pointerEvent, nullptr);
    HandlePointerExitAndEnter(pointerEvent, currentOverGo);
  }
}

}  // namespace Platform
