#pragma once
// Scaler: shrinks its object to fit a share of its parent (_maxWidth and _maxHeight, fractions of
// the parent's size), keeping its proportions; it never enlarges. It acts once layout has settled
// after it is created or resized, while it has a parent.

#include "shell/app/widgets/layout/SettledLayoutAdapter.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class Scaler : public SettledLayoutAdapter {
 public:
  Scaler() = default;

 protected:
  bool CanSchedule() const override;
  void Apply() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RectTransform> OwnRect() const;
  Platform::Ref<Platform::RectTransform> ParentRect() const;

  float _maxWidth = 1.0f;
  float _maxHeight = 1.0f;
  Platform::Ref<Platform::RectTransform> _transform;
  Platform::Ref<Platform::RectTransform> _parentTransform;
};

}  // namespace Velmoor::App
