#pragma once
// The input module for mouse, touch screen and keyboard. Each frame: an update event to the
// selected object; then the touches, each as its own pointer (a touch's data lives from its
// press to its release), or, when no finger is down, the mouse (left, right and middle buttons,
// and the wheel as scroll events to the first scroll handler up from the hit); then, with
// navigation events on and unless the update event was used, submit (Return, keypad Enter) and
// cancel (Escape) to the selected object.
//
// A press goes to the first down handler up from the hit (else the first click handler), which
// becomes the press target; the first drag handler up from the hit gets the potential-drag event.
// A drag begins once the pointer is the drag threshold away from the press (squared distance at
// least threshold squared) or at once without the threshold; when the press target is not the
// drag target it then gets its up event and loses the click. The release sends up to the press
// target and a click when the release lands on an object whose click handler is the press
// target; otherwise, after a drag, a drop to the first drop handler up from the release's hit;
// then the end of the drag.

#include "platform/ui/events/EventTypes.h"
#include "platform/ui/events/PointerInputModule.h"

namespace Platform {

class StandaloneInputModule : public PointerInputModule {
 public:
  // Keep the module active without any input (otherwise it activates on the first input).
  bool ForceModuleActive() const noexcept { return forceModuleActive_; }
  void SetForceModuleActive(bool value) noexcept { forceModuleActive_ = value; }

  void UpdateModule() override;
  bool IsModuleSupported() override;
  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

 protected:
  bool SendUpdateEventToSelectedObject();
  bool SendSubmitEventToSelectedObject();
  void ProcessMouseEvent(int id = 0);
  void ProcessMousePress(MouseButtonEventData& data);
  void ReleaseMouse(PointerEventData& pointerEvent, const Ref<Platform::GameObject>& currentOverGo);
  bool ProcessTouchEvents();
  void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
  // Desktop builds stop sending events while the window has no focus.
  virtual bool ShouldIgnoreEventsOnNoFocus() const { return true; }

 private:
  friend void RegisterEventTypes(Base::Reflection::Registry& registry);

  // The press and release sides shared by the mouse and the touches.
  void Press(PointerEventData& pointerEvent, const Ref<Platform::GameObject>& currentOverGo,
             bool touch);
  void Release(PointerEventData& pointerEvent, const Ref<Platform::GameObject>& currentOverGo,
               bool touch);

  bool forceModuleActive_ = false;
  Vector2 lastMousePosition_, mousePosition_;
  Ref<Platform::GameObject> currentFocusedGameObject_;
  std::shared_ptr<PointerEventData> inputPointerEvent_;
};

}  // namespace Platform
