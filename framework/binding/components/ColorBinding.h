#pragma once
// Colour bindings of a graphic on their own object: the bound colour itself, or one of two
// configured colours by a bool, by a number condition, or by a condition on an enumeration's
// numeric value.

#include "framework/binding/Binding.h"
#include "framework/binding/BindingEnumBase.h"
#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/Modes.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/graphics/Graphic.h"

namespace UIBinding::Components {

namespace detail {
// A binding that colours the graphic of its own object.
template <class B>
class GraphicColoring : public B {
 protected:
  GraphicColoring() = default;

  void Awake() override {
    B::Awake();
    FindOwn(*this, component_);
  }
  void Paint(const Platform::Color& color) {
    if (component_) component_->SetColor(color);
  }

  Platform::Ref<Platform::Graphic> component_;
};
}  // namespace detail

class ColorBinding : public detail::GraphicColoring<Base::BindingBase<Platform::Color>> {
 public:
  ColorBinding() = default;

  void OnUpdateValue() override { Paint(Property()->Value()); }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class ColorBoolBinding : public detail::GraphicColoring<Base::BindingBase<bool>> {
 public:
  ColorBoolBinding() = default;

  void OnUpdateValue() override { Paint(Property()->Value() ? activeColor_ : normalColor_); }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Color activeColor_{0.0f, 0.0f, 0.0f, 1.0f};
  Platform::Color normalColor_{1.0f, 1.0f, 1.0f, 1.0f};
};

class ColorIntBinding : public detail::GraphicColoring<Base::BindingNumericBase> {
 public:
  ColorIntBinding() = default;

  void SetCompareValues(Base::CompareNumberValues values) { compareValues_ = std::move(values); }
  void OnUpdateValue() override {
    Paint(compareValues_.Check(Property()->ValueToFloat()) ? activeColor_ : normalColor_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Base::CompareNumberValues compareValues_;
  Platform::Color normalColor_{0.0f, 0.0f, 0.0f, 1.0f};
  Platform::Color activeColor_{1.0f, 1.0f, 1.0f, 1.0f};
};

class ColorEnumBinding : public detail::GraphicColoring<Base::BindingEnumBase> {
 public:
  ColorEnumBinding() = default;

  void SetCompareValues(Base::CompareNumberValues values) { compareValues_ = std::move(values); }
  void OnUpdateValue() override {
    Paint(compareValues_.Check(Property()->ValueToFloat()) ? normalColor_ : invertColor_);
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Base::CompareNumberValues compareValues_;
  Platform::Color normalColor_{0.0f, 0.0f, 0.0f, 1.0f};
  Platform::Color invertColor_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace UIBinding::Components
