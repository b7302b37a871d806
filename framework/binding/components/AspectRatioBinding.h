#pragma once
// Sets the aspect ratio of the fitter on its own object to the value of the float property that
// the bound property holds (0 when it holds none). It follows changes of the outer property only.

#include <memory>

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/ui/layout/AspectRatioFitter.h"

namespace UIBinding::Components {

class AspectRatioBinding
    : public detail::OwnComponent<Base::BindingBase<std::shared_ptr<Base::Property<float>>>,
                                  Platform::AspectRatioFitter> {
 public:
  AspectRatioBinding() = default;

  void OnUpdateValue() override {
    if (!component_) return;
    const std::shared_ptr<Base::Property<float>>& inner = Property()->Value();
    component_->SetAspectRatio(inner ? inner->Value() : 0.0f);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

}  // namespace UIBinding::Components
