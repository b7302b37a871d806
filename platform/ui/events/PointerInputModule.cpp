/*
 * Keeps one PointerEventData per pointer id across frames and refreshes it from touches or the
 * mouse, raycasting to find what lies under the pointer. The refreshed data then goes to
 * ProcessMove for enter and exit events and to ProcessDrag for drag events. Press, drag and hover
 * state lives in that data, so it lasts until the entry is removed or ClearSelection empties the
 * map. The touch and mouse paths share one raycast cache, which each clears after taking its first
 * hit.
 */
#include "platform/ui/events/PointerInputModule.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/detail/InputState.h"

namespace Platform {

using FramePressState = PointerEventData::FramePressState;
using InputButton = PointerEventData::InputButton;

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
  for (const MouseButtonEventData& b : buttons_)
    if (b.PressedThisFrame()) return true;
  return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
  for (const MouseButtonEventData& b : buttons_)
    if (b.ReleasedThisFrame()) return true;
  return false;
}

void PointerInputModule::MouseState::SetButtonState(InputButton button, FramePressState state,
                                                    std::shared_ptr<PointerEventData> data) {
  MouseButtonEventData& entry = GetButtonState(button);
  entry.buttonState = state;
  entry.buttonData = std::move(data);
}

// Returns true only when a new entry was made, which callers use to recognise a pointer's first
// frame. An unknown id without `create` sets `data` to null and returns false.
bool PointerInputModule::GetPointerData(int id, std::shared_ptr<PointerEventData>& data,
                                        bool create) {
  auto it = pointerData_.find(id);
  if (it == pointerData_.end() && create) {
    data = std::make_shared<PointerEventData>(EventSystem());
    data->SetPointerId(id);
    pointerData_.emplace(id, data);
    return true;
  }
  data = it != pointerData_.end() ? it->second : nullptr;
  return false;
}

void PointerInputModule::RemovePointerData(const PointerEventData& data) {
  // Only the map's reference goes; other holders of the shared pointer keep the data alive.
  pointerData_.erase(data.PointerId());
}

std::shared_ptr<PointerEventData> PointerInputModule::GetLastPointerEventData(int id) const {
  auto it = pointerData_.find(id);
  return it != pointerData_.end() ? it->second : nullptr;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  std::shared_ptr<PointerEventData> last = GetLastPointerEventData(pointerId);
  // Answers from the enter target stored earlier and casts no new ray; an unknown id gives false.
  return last && last->PointerEnter();
}

std::shared_ptr<PointerEventData> PointerInputModule::GetTouchPointerEventData(const Touch& input,
                                                                               bool& pressed,
                                                                               bool& released) {
  std::shared_ptr<PointerEventData> data;
  const bool created = GetPointerData(input.fingerId, data, true);
  data->Reset();
  // A finger not seen before counts as pressed whatever its phase, so its press is not lost when
  // the Began phase was missed.
  pressed = created || input.phase == TouchPhase::Began;
  released = input.phase == TouchPhase::Canceled || input.phase == TouchPhase::Ended;
  if (created) data->SetPosition(input.position);
  // The delta must be taken before the new position is stored, or it would always be zero. Moving
  // from (10, 10) to (13, 14) gives (3, 4).
  data->SetDelta(pressed ? Vector2::Zero() : input.position - data->Position());
  data->SetPosition(input.position);
  data->SetButton(InputButton::Left);
  // A cancelled touch gets an empty raycast, so it is over nothing and no ray is cast for it.
  if (input.phase == TouchPhase::Canceled) {
    data->SetPointerCurrentRaycast({});
  } else {
    if (Platform::EventSystem* system = EventSystem().Get())
      system->RaycastAll(*data, raycastResultCache_);
    data->SetPointerCurrentRaycast(FindFirstRaycast(raycastResultCache_));
    raycastResultCache_.clear();
  }
  return data;
}

void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.SetPosition(from.Position());
  to.SetDelta(from.Delta());
  to.SetScrollDelta(from.ScrollDelta());
  to.SetPointerCurrentRaycast(from.PointerCurrentRaycast());
  // Press, drag and click fields are left out on purpose of the copy, so each button keeps its
  // own.
  to.SetPointerEnter(from.PointerEnter());
}

FramePressState PointerInputModule::StateForMouseButton(int buttonId) {
  const detail::InputState& input = detail::InputState::Current();
  const bool pressed = input.MouseButton(buttonId).down;
  const bool released = input.MouseButton(buttonId).up;
  // Both flags can be set in one frame, so this case has to be tested before the single ones.
  if (pressed && released) return FramePressState::PressedAndReleased;
  if (pressed) return FramePressState::Pressed;
  if (released) return FramePressState::Released;
  return FramePressState::NotChanged;
}

// Reads the input state directly, without the simulating touch that Input::GetMouseButton merges
// in. The returned reference is to a member that the next call overwrites.
PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int /*id*/) {
  const detail::InputState& input = detail::InputState::Current();
  std::shared_ptr<PointerEventData> left;
  const bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  const Vector2 position = input.MousePosition();
  // On the first frame this makes the delta below zero instead of a jump from the default
  // position.
  if (created) left->SetPosition(position);
  left->SetDelta(position - left->Position());
  left->SetPosition(position);
  left->SetScrollDelta(input.ScrollDelta());
  left->SetButton(InputButton::Left);
  if (Platform::EventSystem* system = EventSystem().Get())
    system->RaycastAll(*left, raycastResultCache_);
  left->SetPointerCurrentRaycast(FindFirstRaycast(raycastResultCache_));
  raycastResultCache_.clear();

  // The other buttons see what the left one sees.
  std::shared_ptr<PointerEventData> right;
  // Whether the entry is new does not matter here, since CopyFromTo overwrites position and delta
  // with the left button's. This also saves a raycast per button.
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  CopyFromTo(*left, *right);
  right->SetButton(InputButton::Right);
  std::shared_ptr<PointerEventData> middle;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->SetButton(InputButton::Middle);

  mouseState_.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
  mouseState_.SetButtonState(InputButton::Right, StateForMouseButton(1), right);
  mouseState_.SetButtonState(InputButton::Middle, StateForMouseButton(2), middle);
  return mouseState_;
}

bool PointerInputModule::ShouldStartDrag(const Vector2& pressPosition,
                                         const Vector2& currentPosition, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  // Compares squares to avoid a square root. With threshold 10, a move of (6, 8) gives 100 >= 100
  // and starts the drag.
  return (pressPosition - currentPosition).SqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
  // A raycast that hit nothing has no game object, so the pointer then leaves whatever it was
  // over.
  HandlePointerExitAndEnter(pointerEvent, pointerEvent.PointerCurrentRaycast().gameObject);
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
  // A pointer that rests for a frame gets no drag event, even in the middle of a drag.
  if (!pointerEvent.IsPointerMoving() || !pointerEvent.PointerDrag()) return;
  Platform::EventSystem* system = EventSystem().Get();
  const float threshold = system != nullptr ? static_cast<float>(system->PixelDragThreshold()) : 0;

  if (!pointerEvent.Dragging() &&
      ShouldStartDrag(pointerEvent.PressPosition(), pointerEvent.Position(), threshold,
                      pointerEvent.UseDragThreshold())) {
    // The handler runs while Dragging() is still false; the flag is set once it returns.
    ExecuteEvents::Execute(pointerEvent.PointerDrag(), pointerEvent,
                           ExecuteEvents::BeginDragHandler);
    pointerEvent.SetDragging(true);
  }

  // Not an else branch: the frame that begins a drag also sends its first drag event.
  if (pointerEvent.Dragging()) {
    // A drag cancels the press of anything else: it gets its up and no click.
    if (pointerEvent.PointerPress() != pointerEvent.PointerDrag()) {
      // The up event must go out before the press is cleared, as its target is read from
      // PointerPress(). Clearing it then moves that object to LastPress.
      ExecuteEvents::Execute(pointerEvent.PointerPress(), pointerEvent,
                             ExecuteEvents::PointerUpHandler);
      pointerEvent.SetEligibleForClick(false);
      pointerEvent.SetPointerPress(nullptr);
      pointerEvent.SetRawPointerPress(nullptr);
    }
    ExecuteEvents::Execute(pointerEvent.PointerDrag(), pointerEvent, ExecuteEvents::DragHandler);
  }
}

void PointerInputModule::ClearSelection() {
  BaseEventData& base = GetBaseEventData();
  // Exit handlers run arbitrary code that may add or remove pointers, so the loop works on a copy,
  // whose shared pointers also keep the data alive.
  std::vector<std::shared_ptr<PointerEventData>> pointers;
  for (auto& [id, data] : pointerData_) pointers.push_back(data);
  for (const auto& data : pointers) HandlePointerExitAndEnter(*data, nullptr);
  pointerData_.clear();
  if (Platform::EventSystem* system = EventSystem().Get())
    system->SetSelectedGameObject(nullptr, &base);
}

void PointerInputModule::DeselectIfSelectionChanged(const Ref<Platform::GameObject>& currentOverGo,
                                                    BaseEventData& pointerEvent) {
  Platform::EventSystem* system = EventSystem().Get();
  if (system == nullptr) return;
  Ref<Platform::GameObject> selectHandler =
      ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  // Pressing something that resolves to the selected handler keeps the selection; anything else,
  // including an object without a select handler, clears it. Nothing new is selected here.
  if (selectHandler != system->CurrentSelectedGameObject())
    system->SetSelectedGameObject(nullptr, &pointerEvent);
}

}  // namespace Platform
