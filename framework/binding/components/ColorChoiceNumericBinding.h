#pragma once
// Picks a colour by the bound number and gives it to the graphic on its own object.

#include "framework/binding/components/ChoiceNumericBinding.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/graphics/Graphic.h"

namespace UIBinding::Components {

class ColorChoiceNumericBinding : public ChoiceNumericBinding<Platform::Color, Platform::Graphic> {
 public:
  ColorChoiceNumericBinding() = default;

  void SetValue(const Platform::Color& value) override { component_->SetColor(value); }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

}  // namespace UIBinding::Components
