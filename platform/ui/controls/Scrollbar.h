#pragma once
// A handle that slides in its parent rect: value 0..1 places it along the direction and size
// 0..1 is its share of the parent; with numberOfSteps above 1 the value snaps to that many
// steps. Dragging the handle keeps the grab offset; holding the pointer beside the handle pages
// towards the pointer by one handle size per frame until the handle reaches it.

#include "platform/assets/InspectorEvent.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/controls/Selectable.h"

namespace Platform {

class Camera;
class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  using ScrollEvent = InspectorEvent<float>;

  Scrollbar() = default;

  Ref<RectTransform> HandleRect() const noexcept { return handleRect_; }
  void SetHandleRect(Ref<RectTransform> rect);
  Direction GetDirection() const noexcept { return direction_; }
  void SetDirection(Direction direction);

  // Stepped when numberOfSteps > 1.
  float Value() const;
  // Not clamped, so that a scroll view can report positions past its ends; onValueChanged runs
  // when the (stepped) value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float Size() const noexcept { return size_; }
  // Clamped to 0..1.
  void SetSize(float size);
  int NumberOfSteps() const noexcept { return numberOfSteps_; }
  void SetNumberOfSteps(int steps);
  float StepSize() const {
    return numberOfSteps_ > 1 ? 1.0f / static_cast<float>(numberOfSteps_ - 1) : 0.1f;
  }

  ScrollEvent& OnValueChanged() noexcept { return onValueChanged_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  int Axis() const;
  bool ReverseValue() const;
  void Set(float input, bool sendCallback);
  void UpdateCachedReferences();
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;
  Routine ClickRepeat(Vector2 screenPosition, Ref<Camera> camera);

  // Serialized.
  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0.0f;
  float size_ = 0.2f;
  int numberOfSteps_ = 0;
  ScrollEvent onValueChanged_;

  Ref<RectTransform> containerRect_;
  Vector2 offset_;
  bool isPointerDownAndNotDragging_ = false;
};

}  // namespace Platform
