#pragma once
// Shows a float in the slider on its own object and (two-way by default) writes the user's
// changes back: each value once, never pushed back into the slider, then m_onSliderChanged with
// it. Changes made before the binding is initialised are ignored.

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/ui/controls/Slider.h"

namespace UIBinding::Components {

class SliderBinding : public detail::OwnComponent<Base::BindingBase<float>, Platform::Slider> {
 public:
  using SliderEvent = Platform::InspectorEvent<float>;

  SliderBinding() = default;

  Base::BindingMode DefaultMode() const override { return Base::BindingMode::TwoWay; }
  SliderEvent& OnSliderChanged() noexcept { return onSliderChanged_; }
  void OnUpdateValue() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  void SliderChanged(float value);

  bool sliding_ = false;
  SliderEvent onSliderChanged_;
  detail::WidgetListener<Platform::Slider, float> listener_;
};

}  // namespace UIBinding::Components
