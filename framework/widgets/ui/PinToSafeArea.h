#pragma once
// PinToSafeArea: keeps its rect inside the screen's safe area (notches, rounded corners). When it
// starts, and whenever its rect's size changes, a safe area that differs from the one last
// applied sets the rect's offsets: the safe margins in screen pixels times the rect's own width
// per screen pixel (one factor for both axes).

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/UIBehaviour.h"

namespace Quarn::Engine::UI {

class PinToSafeArea : public Platform::UIBehaviour {
 public:
  PinToSafeArea() = default;

  void ApplySafeArea();
  // While the app is playing, applies again 0.1 s of real time later.
  void UpdateFromEditor();

 protected:
  void Start() override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Refresh();

  Platform::Rect lastSafeArea;
  Platform::Ref<Platform::RectTransform> parentRectTransform;
};

}  // namespace Quarn::Engine::UI
