#pragma once
// Colour bindings of a graphic on their own object: the bound colour itself, or one of two
// configured colours by a bool, by a number condition, or by a condition on an enumeration's
// numeric value.

#include "framework/binding/Binding.h"
#include "framework/binding/BindingEnumBase.h"
#include "framework/binding/BindingNumericBase.h"
#include "framework/binding/CompareNumberValues.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/graphics/Graphic.h"

namespace UIBinding::Components {

namespace detail {
// A binding that colours the graphic of its own object.
template <class B>
class GraphicColoring : public OwnComponent<B, Platform::Graphic> {
 protected:
  GraphicColoring() = default;

  void Paint(const Platform::Color& color) {
    if (this->component_) this->component_->SetColor(color);
  }
};

// Colours by a number condition: a passing value shows _normalColor when NormalWhenPassing, the
// other colour otherwise.
template <class B, bool NormalWhenPassing>
class ConditionColoring : public GraphicColoring<B> {
 public:
  void SetCompareValues(Base::CompareNumberValues values) { compareValues_ = std::move(values); }
  void OnUpdateValue() override {
    const bool passes = compareValues_.Check(this->Property()->ValueToFloat());
    this->Paint(passes == NormalWhenPassing ? normalColor_ : otherColor_);
  }

 protected:
  ConditionColoring() = default;

  Base::CompareNumberValues compareValues_;
  Platform::Color normalColor_{0.0f, 0.0f, 0.0f, 1.0f};
  Platform::Color otherColor_{1.0f, 1.0f, 1.0f, 1.0f};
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

// _activeColor (white) when the condition passes, else _normalColor (black).
class ColorIntBinding : public detail::ConditionColoring<Base::BindingNumericBase, false> {
 public:
  ColorIntBinding() = default;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

// _normalColor (black) when the condition passes, else _invertColor (white).
class ColorEnumBinding : public detail::ConditionColoring<Base::BindingEnumBase, true> {
 public:
  ColorEnumBinding() = default;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

}  // namespace UIBinding::Components
