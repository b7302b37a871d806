#pragma once
// UIBehaviorEventsHandler: the engine's UI notices about its object as editor-wired events: its
// rectangle's size changed, its parent is about to change or has changed, animation properties
// were applied, a canvas group above it changed.

#include "platform/assets/InspectorEvent.h"
#include "platform/ui/UIBehaviour.h"

namespace Velmoor::App {

class UIBehaviorEventsHandler : public Platform::UIBehaviour {
 public:
  UIBehaviorEventsHandler() = default;

  void OnCanvasGroupChanged() override { CanvasGroupChangedEvent.Invoke(); }
  void OnDidApplyAnimationProperties() override { DidApplyAnimationPropertiesEvent.Invoke(); }

  Platform::InspectorEvent<> RectTransformDimensionsChangeEvent;
  Platform::InspectorEvent<> BeforeTransformParentChangedEvent;
  Platform::InspectorEvent<> TransformParentChangedEvent;
  Platform::InspectorEvent<> DidApplyAnimationPropertiesEvent;
  Platform::InspectorEvent<> CanvasGroupChangedEvent;

 protected:
  void OnRectTransformDimensionsChange() override { RectTransformDimensionsChangeEvent.Invoke(); }
  void OnTransformParentChanged() override { TransformParentChangedEvent.Invoke(); }
};

}  // namespace Velmoor::App
