#pragma once
// An on-screen joystick that is its own binding source: finger drags on its rectangle become an
// input of length at most 1, and the handle's offset from the centre is offered as
// "handlePosition" (reference units: screen pixels times the canvas scaler's scale). The view
// writes the joystick's and the handle's sizes into "joystickSize" and "handleSize" (only x is
// used) by the end of the frame in which the joystick is enabled; set-up runs then, each time it
// is enabled. Down, drag and up raise OnJoystickDown, OnHandleDrag and OnJoystickUp with the input;
// after the up event the input and the handle return to zero.
//
// FixedJoystickContext stays where the view placed it; DynamicJoystickContext centres itself where
// the finger goes down ("centerPosition", screen pixels) and returns to its rest position on
// release, with "isActive" true while a finger is on it.

#include <memory>

#include "framework/binding/BindingTypes.h"
#include "framework/binding/BinditAndContextBehaviour.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/events/EventInterfaces.h"

namespace UIBinding::Contexts {

using JoystickEvent = Platform::InspectorEvent<Platform::Vector2>;

class JoystickContext : public Base::BinditAndContextBehaviour<>,
                        public Platform::IPointerDownHandler,
                        public Platform::IDragHandler,
                        public Platform::IPointerUpHandler {
 public:
  const std::shared_ptr<Base::Property<Platform::Vector2>> handlePosition =
      std::make_shared<Base::Property<Platform::Vector2>>();
  const std::shared_ptr<Base::Property<Platform::Vector2>> joystickSize =
      std::make_shared<Base::Property<Platform::Vector2>>();
  const std::shared_ptr<Base::Property<Platform::Vector2>> handleSize =
      std::make_shared<Base::Property<Platform::Vector2>>();
  JoystickEvent OnHandleDrag;
  JoystickEvent OnJoystickUp;
  JoystickEvent OnJoystickDown;

  Platform::Vector2 Input() const noexcept { return input_; }
  void SetInput(const Platform::Vector2& input) noexcept { input_ = input; }
  // The input with each component squared, keeping its sign.
  Platform::Vector2 SmoothInput() const { return {SmoothValue(input_.x), SmoothValue(input_.y)}; }
  static float SmoothValue(float value) { return value >= 0 ? value * value : -(value * value); }

  float MaxMagnitude() const noexcept { return maxMagnitude_; }
  Platform::Vector2 Center() const noexcept { return center_; }
  float Scale() const noexcept { return scale_; }

  virtual void Initialization();
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;

 protected:
  JoystickContext() = default;

  void OnEnable() override;
  // The input and the handle for a pointer at `position` (screen pixels).
  void ApplyPointer(const Platform::Vector2& position);
  void SetCenter(const Platform::Vector2& center) noexcept { center_ = center; }

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  Platform::Routine SetUpAtEndOfFrame();

  Platform::Ref<Platform::Transform> joystickTransform_;
  Platform::Vector2 center_;
  float scale_ = 0.0f;
  float width_ = 0.0f;
  float maxMagnitude_ = 0.0f;
  float maxSqrMagnitude_ = 0.0f;
  Platform::Vector2 input_;
};

class FixedJoystickContext : public JoystickContext {
 public:
  FixedJoystickContext() = default;
  // Also takes the centre from the joystick's world position.
  void Initialization() override;
};

class DynamicJoystickContext : public JoystickContext {
 public:
  const std::shared_ptr<Base::Property<bool>> isActive = std::make_shared<Base::Property<bool>>();
  const std::shared_ptr<Base::Property<Platform::Vector2>> centerPosition =
      std::make_shared<Base::Property<Platform::Vector2>>();

  DynamicJoystickContext() = default;
  // Also keeps the rest position: centerPosition's value at set-up.
  void Initialization() override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  Platform::Vector3 defaultPosition_;
};

}  // namespace UIBinding::Contexts
