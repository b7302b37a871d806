/*
 * Turns UI requests and raw pointer clicks into events on the safari channel, with this component
 * as the sender. ShowLevelUI wires up the click source and the canvas camera, skipping whichever
 * is absent, and then requests the game screen. The record type chosen by each firing method sets
 * the event number that routes it.
 */
#include "games/safari/kit/InterfaceManager.h"

#include "games/safari/kit/StandAloneInputModuleExtended.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace Velmoor::App::Safari {

Platform::Ref<InterfaceManager> InterfaceManager::Current() {
  return Platform::Object::FindObjectOfType<InterfaceManager>();
}

void InterfaceManager::ShowLevelUI() {
  if (auto module = Platform::Object::FindObjectOfType<StandAloneInputModuleExtended>()) {
    const auto listener = OnClickEngineEvent::Listener::Bind(
        static_cast<InterfaceManager*>(this), &InterfaceManager::FireGlobalClickEvent);
    // Removing first keeps a single subscription when ShowLevelUI runs again; otherwise one click
    // would fire several events.
    module->OnClick().RemoveListener(listener);
    module->OnClick().AddListener(listener);
  }
  if (auto canvas = GetComponent<Platform::Canvas>()) {
    if (auto cameraObject = Platform::GameObject::Find("Camera0")) {
      canvas->SetWorldCamera(cameraObject->GetComponent<Platform::Camera>());
    }
  }
  // Comes last because FireEvent calls its handlers at once, so they already see the canvas camera
  // and click listener in place.
  ShowGameScreen();
}

void InterfaceManager::ShowGameScreen() { FireShowScreenEvent("GameView"); }

void InterfaceManager::FireShowScreenEvent(const std::string& name) {
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                           std::make_shared<ShowScreenArgs>(name));
}

void InterfaceManager::FireShowWindowEvent(const std::string& name) {
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this),
                           std::make_shared<ShowWindowArgs>(name));
}

void InterfaceManager::FireGlobalClickEvent(Platform::PointerEventData& eventData) {
  auto args = std::make_shared<OnClickEventArgs>();
  args->target = eventData.LastPress();
  const Platform::Ref<Platform::BaseRaycaster> raycaster = eventData.PointerPressRaycast().module;
  // The cast gives an empty reference for another raycaster type, so a press that hit through one
  // of those is reported with isUI false.
  args->isUI = static_cast<bool>(raycaster.As<Platform::GraphicRaycaster>());
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), args);
}

}  // namespace Velmoor::App::Safari
