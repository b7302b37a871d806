#pragma once
// Shows a float in the slider on its own object and (two-way by default) writes the user's
// changes back: each value once, never pushed back into the slider, then m_onSliderChanged with
// it. Changes made before the binding is initialised are ignored.

#include "base/Delegate.h"
#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/ui/controls/Slider.h"

namespace UIBinding::Components {

class SliderBinding : public Base::BindingBase<float> {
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

  Platform::Ref<Platform::Slider> slider_;
  bool sliding_ = false;
  SliderEvent onSliderChanged_;
  ::Base::Delegate<void(float)> listener_;
};

}  // namespace UIBinding::Components
