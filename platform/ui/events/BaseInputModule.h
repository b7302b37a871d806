#pragma once
// The base of input modules: components on the event system's object that turn the frame's input
// into events. The event system keeps one module active at a time and calls Process on it once
// per frame.

#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/RaycastResult.h"

namespace Platform {

class BaseEventData;
class EventSystem;
class PointerEventData;

class BaseInputModule : public MonoBehaviour {
 public:
  virtual void Process() = 0;
  virtual bool IsModuleSupported() { return true; }
  virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  // Every frame, for every module of the current event system, before one of them processes.
  virtual void UpdateModule() {}
  virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

  // The event system on this object.
  Ref<Platform::EventSystem> EventSystem() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The first hit that has an object (empty when none).
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  // The nearest object that is both or above both (none when they share no root).
  static Ref<Platform::GameObject> FindCommonRoot(const Ref<Platform::GameObject>& a,
                                                  const Ref<Platform::GameObject>& b);
  // Exits the objects the pointer left (from the old target up to the common root) and enters
  // the new ones (from the new target up to the common root); none exits everything hovered.
  void HandlePointerExitAndEnter(PointerEventData& currentPointerData,
                                 const Ref<Platform::GameObject>& newEnterTarget);
  // One reused data object, reset.
  BaseEventData& GetBaseEventData();

  std::vector<RaycastResult> raycastResultCache_;

 private:
  mutable Ref<Platform::EventSystem> eventSystem_;
  std::shared_ptr<BaseEventData> baseEventData_;
};

}  // namespace Platform
