/*
 * Polls the pointer every frame against a rectangle and camera looked up once in Awake, and writes
 * to the bound bool only on a crossing.
 */
#include "framework/binding/components/HoverBoolBinding.h"

#include "platform/engine/GameObject.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/events/Input.h"

namespace UIBinding::Components {

void HoverBoolBinding::Awake() {
  BindingBase::Awake();
  rectTransform_ = Transform().As<Platform::RectTransform>();
  if (Platform::Ref<Platform::GameObject> holder = Platform::GameObject::Find(cameraName_)) {
    camera_ = holder->GetComponent<Platform::Camera>();
  }
}

void HoverBoolBinding::Update() {
  if (!rectTransform_) return;
  const Platform::Vector3 pointer = Platform::Input::MousePosition();
  const bool inside = Platform::RectTransformUtility::RectangleContainsScreenPoint(
      rectTransform_, {pointer.x, pointer.y}, camera_);
  if (inside == isInside_) return;
  // Recorded even when no property is bound, so that crossing is not written later. Starting from
  // false, a pointer that begins outside writes nothing until it enters.
  isInside_ = inside;
  if (Base::Property<bool>* property = Property()) property->SetValue(inside != invert_);
}

}  // namespace UIBinding::Components
