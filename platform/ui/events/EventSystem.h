#pragma once
// The event system: sends the frame's pointer and key input to scene objects through its input
// module, keeps the selected object, and raycasts for the modules.
//
// Several may be enabled; Current() is the first enabled one (SetCurrent moves another to the
// front) and only the current one dispatches, early in every frame (after the input phase). Each
// frame it updates its modules (the BaseInputModule components on its object), activates the
// first supported module that asks to be active (or, with none active, the first supported one),
// and lets the active module process the input; a frame that changes the module processes
// nothing.

#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventTypes.h"
#include "platform/ui/events/RaycastResult.h"

namespace Platform {

class BaseEventData;
class BaseInputModule;
class PointerEventData;

class EventSystem : public MonoBehaviour {
 public:
  static Ref<EventSystem> Current();
  static void SetCurrent(const Ref<EventSystem>& eventSystem);

  bool SendNavigationEvents() const noexcept { return sendNavigationEvents_; }
  void SetSendNavigationEvents(bool value) noexcept { sendNavigationEvents_ = value; }
  // Pixels a pointer must move from its press before a drag begins (10).
  int PixelDragThreshold() const noexcept { return pixelDragThreshold_; }
  void SetPixelDragThreshold(int value) noexcept { pixelDragThreshold_ = value; }
  // Selected when a module becomes active and nothing else is selected.
  Ref<Platform::GameObject> FirstSelectedGameObject() const noexcept { return firstSelected_; }
  void SetFirstSelectedGameObject(Ref<Platform::GameObject> value) { firstSelected_ = value; }

  Ref<BaseInputModule> CurrentInputModule() const noexcept { return currentInputModule_; }
  Ref<Platform::GameObject> CurrentSelectedGameObject() const noexcept { return currentSelected_; }
  // True while a selection change is sending its deselect and select events.
  bool AlreadySelecting() const noexcept { return selectionGuard_; }
  // Sends deselect to the old object and select to the new one (with `pointer`, or a fresh
  // BaseEventData). Selecting the selected object does nothing; selecting while a change is
  // under way logs an error and does nothing.
  void SetSelectedGameObject(Ref<Platform::GameObject> selected, BaseEventData* pointer);
  void SetSelectedGameObject(Ref<Platform::GameObject> selected);

  // Every enabled raycaster's hits for the pointer, best first: by the event cameras' depth
  // (higher first) and the raycasters' sort order and render order priorities (higher first)
  // when the hits come from different raycasters, then by sorting layer and sorting order
  // (higher first), depth within one root raycaster (higher first), distance (nearer first),
  // and the order they were found.
  void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
  // Whether the pointer (the left mouse button by default) is over an object that a raycaster
  // hit, as the active module last saw it.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  bool IsFocused() const noexcept { return hasFocus_; }
  // Reads the modules on this object again (they call it when enabled or disabled).
  void UpdateModules();

  std::string ToString() const;

  // The frame's dispatch (the engine calls it in the event-system phase for the current one).
  void Dispatch();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool hasFocus) override { hasFocus_ = hasFocus; }

 private:
  friend void RegisterEventTypes(Base::Reflection::Registry& registry);
  void ChangeEventModule(const Ref<BaseInputModule>& module);

  // Serialized.
  Ref<Platform::GameObject> firstSelected_;
  bool sendNavigationEvents_ = true;
  int pixelDragThreshold_ = 10;

  std::vector<Ref<BaseInputModule>> modules_;
  Ref<BaseInputModule> currentInputModule_;
  Ref<Platform::GameObject> currentSelected_;
  std::shared_ptr<BaseEventData> dummyData_;
  bool hasFocus_ = true;
  bool selectionGuard_ = false;
};

}  // namespace Platform
