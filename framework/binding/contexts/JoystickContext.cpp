/*
 * Turns pointer positions into a joystick input and a handle offset. Enabling starts a coroutine
 * that calls the virtual Initialization, which derives the scale and the radii that ApplyPointer
 * reads on each down, drag and up. The subclasses differ in where the centre comes from, and give
 * it in the same scaled units as the pointer.
 */
#include "framework/binding/contexts/JoystickContext.h"

#include <algorithm>

#include "platform/engine/Screen.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/events/PointerEventData.h"

namespace UIBinding::Contexts {

void JoystickContext::OnEnable() {
  // Drops a set-up still pending from an earlier enable, so that two do not run.
  StopAllCoroutines();
  StartCoroutine(SetUpAtEndOfFrame());
}

Platform::Routine JoystickContext::SetUpAtEndOfFrame() {
  co_await Platform::EndOfFrame{};
  Initialization();
}

void JoystickContext::Initialization() {
  joystickTransform_ = Transform();
  if (Platform::Ref<Platform::CanvasScaler> scaler =
          joystickTransform_->Root()->GetComponentInChildren<Platform::CanvasScaler>()) {
    const Platform::Vector2 reference = scaler->ReferenceResolution();
    // The larger ratio wins: a 1920x1080 reference on a 960x1080 screen gives max(2, 1) = 2.
    scale_ = std::max(reference.x / static_cast<float>(Platform::Screen::Width()),
                      reference.y / static_cast<float>(Platform::Screen::Height()));
  }
  width_ = joystickSize->Value().x * 0.5f;
  // The handle may travel until its edge meets the rim: sizes 200 and 80 give 100 - 40 = 60.
  maxMagnitude_ = width_ - handleSize->Value().x * 0.5f;
  maxSqrMagnitude_ = maxMagnitude_ * maxMagnitude_;
}

void JoystickContext::ApplyPointer(const Platform::Vector2& position) {
  const Platform::Vector2 offset = position * scale_ - center_;
  // With a maximum of 60, an offset of (30, 0) gives input (0.5, 0), while (120, 0) gives input
  // (1, 0) and holds the handle at (60, 0).
  if (offset.SqrMagnitude() > maxSqrMagnitude_) {
    const float length = offset.Magnitude();
    const Platform::Vector2 direction =
        length > 0.00001f ? offset / length : Platform::Vector2(0.0f, 0.0f);
    input_ = direction;
    handlePosition->SetValue(direction * maxMagnitude_);
  } else {
    handlePosition->SetValue(offset);
    // Before set-up the sizes are zero: no input rather than a division by zero.
    input_ = maxMagnitude_ > 0 ? offset / maxMagnitude_ : Platform::Vector2(0.0f, 0.0f);
  }
}

void JoystickContext::OnPointerDown(Platform::PointerEventData& eventData) {
  ApplyPointer(eventData.Position());
  OnJoystickDown.Invoke(input_);
}

void JoystickContext::OnDrag(Platform::PointerEventData& eventData) {
  ApplyPointer(eventData.Position());
  OnHandleDrag.Invoke(input_);
}

void JoystickContext::OnPointerUp(Platform::PointerEventData& eventData) {
  ApplyPointer(eventData.Position());
  OnJoystickUp.Invoke(input_);
  input_ = Platform::Vector2(0.0f, 0.0f);
  handlePosition->SetValue(Platform::Vector2(0.0f, 0.0f));
}

void FixedJoystickContext::Initialization() {
  // The base goes first because it computes the Scale() used for the centre below.
  JoystickContext::Initialization();
  const Platform::Vector3 position = Transform()->Position();
  SetCenter(Platform::Vector2(position.x, position.y) * Scale());
}

void DynamicJoystickContext::Initialization() {
  JoystickContext::Initialization();
  const Platform::Vector2 rest = centerPosition->Value();
  defaultPosition_ = Platform::Vector3(rest.x, rest.y, 0.0f);
}

void DynamicJoystickContext::OnPointerDown(Platform::PointerEventData& eventData) {
  // The centre is set before the base call, so the pointer lies exactly on it and the down event
  // carries a zero input.
  SetCenter(eventData.Position() * Scale());
  centerPosition->SetValue(eventData.Position());
  isActive->SetValue(true);
  JoystickContext::OnPointerDown(eventData);
}

void DynamicJoystickContext::OnPointerUp(Platform::PointerEventData& eventData) {
  // Only the property returns to rest; center_ stays at the touch point, so the base call still
  // measures the release from there.
  centerPosition->SetValue(Platform::Vector2(defaultPosition_.x, defaultPosition_.y));
  isActive->SetValue(false);
  JoystickContext::OnPointerUp(eventData);
}

}  // namespace UIBinding::Contexts
