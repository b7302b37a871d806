#pragma once
// ProgressBar: every frame its mask's width is FillAmount (0..1) of the bar's own width, taken
// when the bar was created.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class RectTransform;
}

namespace Velmoor::App::Components::UI {

class ProgressBar : public Platform::MonoBehaviour {
 public:
  ProgressBar() = default;

  float FillAmount() const noexcept { return _fillAmount; }
  void SetFillAmount(float value) noexcept { _fillAmount = value; }

 protected:
  // The bar's width is taken when it is created.
  void Awake() override;
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  float _fillAmount = 0.0f;
  Platform::Ref<Platform::RectTransform> _barMaskTransform;
  float _barMaskWidth = 0.0f;
};

}  // namespace Velmoor::App::Components::UI
