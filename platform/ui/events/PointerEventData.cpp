/*
 * Holds the parts of the pointer state that are more than plain accessors: the press history, the
 * cameras behind the two stored raycasts, and a text dump for debugging. The cameras are not
 * stored but asked of the raycaster in each result, so they follow that raycaster's present
 * camera.
 */
#include "platform/ui/events/PointerEventData.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/BaseRaycaster.h"

namespace Platform {

namespace {
Ref<Camera> CameraOf(const RaycastResult& result) {
  BaseRaycaster* module = result.module.Get();
  return module != nullptr ? module->EventCamera() : nullptr;
}

std::string NameOf(const Ref<GameObject>& object) {
  GameObject* o = object.Get();
  return o != nullptr ? o->Name() : "Null";
}
}  // namespace

PointerEventData::PointerEventData(Ref<EventSystem> eventSystem)
    : BaseEventData(std::move(eventSystem)) {}

void PointerEventData::SetPointerPress(Ref<GameObject> value) {
  // Setting the same object again must not overwrite LastPress. After A and then null, LastPress
  // is A, and a second null changes nothing; setting B next makes LastPress null, because null was
  // the value replaced.
  if (pointerPress_ == value) return;
  lastPress_ = pointerPress_;
  pointerPress_ = value;
}

Ref<Camera> PointerEventData::PressEventCamera() const { return CameraOf(pressRaycast_); }
Ref<Camera> PointerEventData::EnterEventCamera() const { return CameraOf(currentRaycast_); }

std::string PointerEventData::ToString() const {
  std::string text;
  text += "<b>Position</b>: " + position_.ToString() + "\n";
  text += "<b>delta</b>: " + delta_.ToString() + "\n";
  text += "<b>eligibleForClick</b>: " + std::string(eligibleForClick_ ? "True" : "False") + "\n";
  text += "<b>pointerEnter</b>: " + NameOf(pointerEnter_) + "\n";
  text += "<b>pointerPress</b>: " + NameOf(pointerPress_) + "\n";
  text += "<b>lastPointerPress</b>: " + NameOf(lastPress_) + "\n";
  text += "<b>pointerDrag</b>: " + NameOf(pointerDrag_) + "\n";
  text += "<b>Use Drag Threshold</b>: " + std::string(useDragThreshold_ ? "True" : "False") + "\n";
  return text;
}

}  // namespace Platform
