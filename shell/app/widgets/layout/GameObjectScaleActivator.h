#pragma once
// GameObjectScaleActivator: chooses one of several variants by the shape of its own rectangle.
// Once layout has settled after it is created or resized (and only when it has items), it logs
// "{w}x{h}={r:F2}" and activates the first item whose MaxRatioScale exceeds width / height,
// deactivating every other; with none, all are off. Items are listed by increasing
// MaxRatioScale.

#include <vector>

#include "shell/app/widgets/layout/SettledLayoutAdapter.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

struct ScaleActivatorItem {
  float MaxRatioScale = 0.0f;
  Platform::Ref<Platform::GameObject> GameObject;
};

class GameObjectScaleActivator : public SettledLayoutAdapter {
 public:
  GameObjectScaleActivator() = default;

  void SetItems(std::vector<ScaleActivatorItem> items) { _items = std::move(items); }

 protected:
  bool CanSchedule() const override { return !_items.empty(); }
  void Apply() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  std::vector<ScaleActivatorItem> _items;
  Platform::Ref<Platform::RectTransform> _transform;
};

}  // namespace Velmoor::App
