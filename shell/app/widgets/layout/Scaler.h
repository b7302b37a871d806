#pragma once
// Scaler: shrinks its object to fit a share of its parent (_maxWidth and _maxHeight, fractions of
// the parent's size), keeping its proportions; it never enlarges. It acts two frames after it is
// created and after every change of its rectangle's size, while it is active and has a parent.

#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class Scaler : public Platform::UIBehaviour {
 public:
  Scaler() = default;

 protected:
  void Awake() override;
  void OnRectTransformDimensionsChange() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  void Schedule();
  Platform::Routine Fit();

  float _maxWidth = 1.0f;
  float _maxHeight = 1.0f;
  Platform::Ref<Platform::RectTransform> _transform;
  Platform::Ref<Platform::RectTransform> _parentTransform;
};

}  // namespace Velmoor::App
