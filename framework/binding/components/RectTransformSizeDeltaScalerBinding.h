#pragma once
// Size-delta bindings of a UI rectangle (namespace Quarn::Engine::UI).
//
// RectSizeDeltaXBinding sets the size delta's x, keeping y. RectTransformSizeDeltaScalerBinding
// scales the designed size delta (read when it wakes) by the value on the chosen axes, or, in the
// parent mode, sets the size delta on those axes to -(1 - value) times the parent's size, so that
// a rectangle stretched over its parent fills that fraction of it; in the parent mode it scales
// again whenever its rectangle's dimensions change (the parent was resized).

#include <cstdint>

#include "base/Event.h"
#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Vector2.h"

namespace Quarn::Engine::UI {

class RectSizeDeltaXBinding : public UIBinding::Base::BindingBase<float> {
 public:
  RectSizeDeltaXBinding() = default;

  void OnUpdateValue() override;

 protected:
  void Awake() override;

 private:
  friend void UIBinding::Components::RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RectTransform> rectTransform_;
};

class RectTransformSizeDeltaScalerBinding : public UIBinding::Base::BindingBase<float> {
 public:
  enum class Axis : std::int32_t { Horizontal = 1, Vertical = 2 };
  enum class ScaleMode : std::int32_t { ScaleInitial = 0, ScaleFromParentRect = 1 };

  RectTransformSizeDeltaScalerBinding() = default;

  void SetAxis(Axis axis) noexcept { axis_ = axis; }
  void SetScaleMode(ScaleMode mode) noexcept { scaleMode_ = mode; }
  void OnUpdateValue() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend void UIBinding::Components::RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool Has(Axis axis) const {
    return (static_cast<std::int32_t>(axis_) & static_cast<std::int32_t>(axis)) != 0;
  }
  void ScaleFromParent(float value);
  void OnDimensionsChanged();

  Axis axis_ = Axis::Horizontal;
  ScaleMode scaleMode_ = ScaleMode::ScaleInitial;
  Platform::Vector2 initialDelta_;
  Platform::Ref<Platform::RectTransform> rectTransform_;
  ::Base::Subscription dimensionsChanged_;
};

}  // namespace Quarn::Engine::UI
