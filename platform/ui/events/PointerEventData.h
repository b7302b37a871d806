#pragma once
// The state of one pointer (a mouse button or a finger) as the input module tracks it across
// frames, passed to every pointer handler.

#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace Platform {

class Camera;

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

  explicit PointerEventData(Ref<EventSystem> eventSystem);

  // Mouse buttons -1 (left), -2 (right), -3 (middle); touches their finger id 0, 1, ...
  int PointerId() const noexcept { return pointerId_; }
  void SetPointerId(int id) noexcept { pointerId_ = id; }
  // Screen pixels from the bottom-left.
  Vector2 Position() const noexcept { return position_; }
  void SetPosition(const Vector2& value) noexcept { position_ = value; }
  // Movement since the previous frame.
  Vector2 Delta() const noexcept { return delta_; }
  void SetDelta(const Vector2& value) noexcept { delta_ = value; }
  Vector2 PressPosition() const noexcept { return pressPosition_; }
  void SetPressPosition(const Vector2& value) noexcept { pressPosition_ = value; }
  Vector2 ScrollDelta() const noexcept { return scrollDelta_; }
  void SetScrollDelta(const Vector2& value) noexcept { scrollDelta_ = value; }
  InputButton Button() const noexcept { return button_; }
  void SetButton(InputButton value) noexcept { button_ = value; }

  // The object the pointer is over (the raycast's hit; hover events went to it and its parents).
  Ref<GameObject> PointerEnter() const noexcept { return pointerEnter_; }
  void SetPointerEnter(Ref<GameObject> value) { pointerEnter_ = value; }
  // The object that took the press (the first down handler up from the hit, else the first click
  // handler). Setting a different one remembers the previous one as LastPress.
  Ref<GameObject> PointerPress() const noexcept { return pointerPress_; }
  void SetPointerPress(Ref<GameObject> value);
  Ref<GameObject> LastPress() const noexcept { return lastPress_; }
  // The object the press hit, whether or not it handles it.
  Ref<GameObject> RawPointerPress() const noexcept { return rawPointerPress_; }
  void SetRawPointerPress(Ref<GameObject> value) { rawPointerPress_ = value; }
  // The first drag handler up from the press.
  Ref<GameObject> PointerDrag() const noexcept { return pointerDrag_; }
  void SetPointerDrag(Ref<GameObject> value) { pointerDrag_ = value; }
  // The first click handler up from the press.
  Ref<GameObject> PointerClick() const noexcept { return pointerClick_; }
  void SetPointerClick(Ref<GameObject> value) { pointerClick_ = value; }

  const RaycastResult& PointerCurrentRaycast() const noexcept { return currentRaycast_; }
  void SetPointerCurrentRaycast(const RaycastResult& value) { currentRaycast_ = value; }
  const RaycastResult& PointerPressRaycast() const noexcept { return pressRaycast_; }
  void SetPointerPressRaycast(const RaycastResult& value) { pressRaycast_ = value; }
  // The objects that got an enter and no exit yet: the hit first, then its parents.
  std::vector<Ref<GameObject>>& Hovered() noexcept { return hovered_; }
  const std::vector<Ref<GameObject>>& Hovered() const noexcept { return hovered_; }

  bool EligibleForClick() const noexcept { return eligibleForClick_; }
  void SetEligibleForClick(bool value) noexcept { eligibleForClick_ = value; }
  int ClickCount() const noexcept { return clickCount_; }
  void SetClickCount(int value) noexcept { clickCount_ = value; }
  // Unscaled time of the last press.
  float ClickTime() const noexcept { return clickTime_; }
  void SetClickTime(float value) noexcept { clickTime_ = value; }
  // A drag begins only after the pointer moved the event system's drag threshold away from the
  // press; a handler may switch that off to get drags from the first pixel.
  bool UseDragThreshold() const noexcept { return useDragThreshold_; }
  void SetUseDragThreshold(bool value) noexcept { useDragThreshold_ = value; }
  bool Dragging() const noexcept { return dragging_; }
  void SetDragging(bool value) noexcept { dragging_ = value; }

  // The cameras of the raycasters that hit at the press / now (none for overlay canvases).
  Ref<Camera> PressEventCamera() const;
  Ref<Camera> EnterEventCamera() const;

  bool IsPointerMoving() const { return delta_.SqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta_.SqrMagnitude() > 0.0f; }

  std::string ToString() const;

 private:
  int pointerId_ = -1;
  Vector2 position_, delta_, pressPosition_, scrollDelta_;
  InputButton button_ = InputButton::Left;
  Ref<GameObject> pointerEnter_, pointerPress_, lastPress_, rawPointerPress_, pointerDrag_,
      pointerClick_;
  RaycastResult currentRaycast_, pressRaycast_;
  std::vector<Ref<GameObject>> hovered_;
  bool eligibleForClick_ = false;
  int clickCount_ = 0;
  float clickTime_ = 0;
  bool useDragThreshold_ = true;
  bool dragging_ = false;
};

}  // namespace Platform
