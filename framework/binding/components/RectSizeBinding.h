#pragma once
// Bindings of a UI rectangle of their own object, applied when they are enabled (the update the
// base enabling makes is suppressed) and on every later update.
//
// RectSizeBinding sets the width (useX) and the height (useY) with the present anchors; a zero
// property adopts the designed size instead, and late in each frame a changed rectangle writes
// its size back (whatever the mode) and clears its changed flag. RectTransformAnchorMaxBinding
// sets the maximum anchor; RectTransformNormalPositionBinding pins the rectangle to a normalised
// point of its parent (both anchors). RectTransformPositionBinding sets the anchored position
// (anchored) or the world position (x, y, 0); a zero property adopts the present one.

#include "framework/binding/Binding.h"
#include "framework/binding/components/ComponentTypes.h"
#include "framework/binding/components/detail/AppliedWhenEnabled.h"
#include "framework/binding/components/detail/BindingParts.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Vector2.h"

namespace UIBinding::Components {

namespace detail {
// A binding of a 2D vector that drives the rectangle of its own object.
class RectVectorBinding : public AppliedWhenEnabled<Base::BindingBase<Platform::Vector2>> {
 protected:
  RectVectorBinding() = default;

  void Awake() override;
  // The property holds no vector to apply (squared length below 1e-10).
  bool PropertyIsZero() const { return Property()->Value().SqrMagnitude() < 1e-10f; }
  // A zero property adopts the rectangle's present value; any other is applied.
  void AdoptZeroOrApply();

  Platform::Ref<Platform::RectTransform> rect_;
};
}  // namespace detail

class RectSizeBinding : public detail::RectVectorBinding {
 public:
  RectSizeBinding() = default;

  void SetUseX(bool value) noexcept { useX_ = value; }
  void SetUseY(bool value) noexcept { useY_ = value; }
  Platform::Vector2 GetValueToApply() override;

 protected:
  void OnEnabledWithProperty() override { AdoptZeroOrApply(); }
  void Apply() override;
  void LateUpdate() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool useX_ = true;
  bool useY_ = true;
};

class RectTransformAnchorMaxBinding : public detail::RectVectorBinding {
 public:
  RectTransformAnchorMaxBinding() = default;

 protected:
  void Apply() override {
    if (rect_) rect_->SetAnchorMax(Property()->Value());
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class RectTransformNormalPositionBinding : public detail::RectVectorBinding {
 public:
  RectTransformNormalPositionBinding() = default;

 protected:
  void Apply() override {
    if (!rect_) return;
    rect_->SetAnchorMin(Property()->Value());
    rect_->SetAnchorMax(Property()->Value());
  }

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);
};

class RectTransformPositionBinding : public detail::RectVectorBinding {
 public:
  RectTransformPositionBinding() = default;

  void SetAnchored(bool value) noexcept { anchored_ = value; }
  Platform::Vector2 GetValueToApply() override;

 protected:
  void OnEnabledWithProperty() override { AdoptZeroOrApply(); }
  void Apply() override;

 private:
  friend void RegisterComponentTypes(::Base::Reflection::ModuleBuilder& m);

  bool anchored_ = true;
};

}  // namespace UIBinding::Components
