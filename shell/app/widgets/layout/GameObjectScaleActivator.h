#pragma once
// GameObjectScaleActivator: chooses one of several variants by the shape of its own rectangle.
// When it is created and whenever its rectangle changes size (and only when it has items), two
// frames later (once layout has settled) it logs "{w}x{h}={r:F2}" and activates the first item
// whose MaxRatioScale exceeds width / height, deactivating every other; with none, all are off.
// Items are listed by increasing MaxRatioScale.

#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Routine.h"
#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

struct ScaleActivatorItem {
  float MaxRatioScale = 0.0f;
  Platform::Ref<Platform::GameObject> GameObject;
};

class GameObjectScaleActivator : public Platform::UIBehaviour {
 public:
  GameObjectScaleActivator() = default;

  void SetItems(std::vector<ScaleActivatorItem> items) { _items = std::move(items); }

 protected:
  void Awake() override;
  void OnRectTransformDimensionsChange() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  void Schedule();
  Platform::Routine Apply();

  std::vector<ScaleActivatorItem> _items;
  Platform::Ref<Platform::RectTransform> _transform;
};

}  // namespace Velmoor::App
