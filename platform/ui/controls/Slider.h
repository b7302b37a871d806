#pragma once
// A value between minValue and maxValue (whole numbers optionally), set by pressing or dragging
// along its fill or handle area. The fill rect's anchors (or a filled image's fill amount) and
// the handle rect's anchors show the normalized value along the direction. A press on the handle
// keeps the grab offset; a press beside it jumps there. Drags start from the first pixel.

#include "platform/assets/InspectorEvent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/controls/Selectable.h"

namespace Platform {

class Camera;
class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  using SliderEvent = InspectorEvent<float>;

  Slider() = default;

  Ref<RectTransform> FillRect() const noexcept { return fillRect_; }
  void SetFillRect(Ref<RectTransform> rect);
  Ref<RectTransform> HandleRect() const noexcept { return handleRect_; }
  void SetHandleRect(Ref<RectTransform> rect);
  Direction GetDirection() const noexcept { return direction_; }
  void SetDirection(Direction direction);
  float MinValue() const noexcept { return minValue_; }
  void SetMinValue(float value);
  float MaxValue() const noexcept { return maxValue_; }
  void SetMaxValue(float value);
  bool WholeNumbers() const noexcept { return wholeNumbers_; }
  void SetWholeNumbers(bool value);

  // Rounded with wholeNumbers.
  float Value() const;
  // Clamped (and rounded); onValueChanged runs when the value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0..1 between min and max (0 when they are equal).
  float NormalizedValue() const;
  void SetNormalizedValue(float value);

  SliderEvent& OnValueChanged() noexcept { return onValueChanged_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;
  void OnDidApplyAnimationProperties() override;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  int Axis() const;
  bool ReverseValue() const;
  float ClampValue(float input) const;
  void Set(float input, bool sendCallback);
  void UpdateCachedReferences();
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData, const Ref<Camera>& camera);
  bool MayDrag(const PointerEventData& eventData) const;

  // Serialized.
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  SliderEvent onValueChanged_;

  Ref<Platform::Image> fillImage_;
  Ref<RectTransform> fillContainerRect_;
  Ref<RectTransform> handleContainerRect_;
  Vector2 offset_;
};

}  // namespace Platform
