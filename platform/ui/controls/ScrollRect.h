#pragma once
// A scroll view: its content rect moves inside its viewport (its own rect unless set) by drags,
// the wheel and code. The content's bounds (its rect seen from the viewport, grown to at least
// the viewport's size around the content's pivot) decide how far it may go: Unrestricted goes
// anywhere, Clamped stops at the edges, Elastic lets it past them with rubber resistance and
// springs it back (a smooth damp of `elasticity` seconds, three times that after a wheel turn).
//
// After a drag the content glides with inertia: each LateUpdate the velocity is multiplied by
// decelerationRate^dt (unscaled time) and dropped below 1 unit per second. While dragging, the
// velocity follows the content's movement. Normalized positions are 0 at the left / bottom end
// and 1 at the right / top end. Scrollbars follow the position and size (and drive the position
// when dragged); their visibility modes can hide them when the content fits and let the viewport
// grow into their space. onValueChanged reports the normalized position whenever the content or
// the bounds moved in a frame.

#include "platform/assets/InspectorEvent.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/canvas/CanvasUpdateRegistry.h"
#include "platform/ui/layout/ILayoutElement.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
  using ScrollRectEvent = InspectorEvent<Vector2>;

  ScrollRect() = default;

  Ref<RectTransform> Content() const noexcept { return content_; }
  void SetContent(Ref<RectTransform> content) { content_ = content; }
  bool Horizontal() const noexcept { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool Vertical() const noexcept { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType GetMovementType() const noexcept { return movementType_; }
  void SetMovementType(MovementType value) { movementType_ = value; }
  float Elasticity() const noexcept { return elasticity_; }
  void SetElasticity(float value) { elasticity_ = value; }
  bool Inertia() const noexcept { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  float DecelerationRate() const noexcept { return decelerationRate_; }
  void SetDecelerationRate(float value) { decelerationRate_ = value; }
  float ScrollSensitivity() const noexcept { return scrollSensitivity_; }
  void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }
  Ref<RectTransform> Viewport() const noexcept { return viewport_; }
  void SetViewport(Ref<RectTransform> viewport);
  Ref<Scrollbar> HorizontalScrollbar() const noexcept { return horizontalScrollbar_; }
  void SetHorizontalScrollbar(Ref<Scrollbar> scrollbar);
  Ref<Scrollbar> VerticalScrollbar() const noexcept { return verticalScrollbar_; }
  void SetVerticalScrollbar(Ref<Scrollbar> scrollbar);
  ScrollbarVisibility HorizontalScrollbarVisibility() const noexcept { return hVisibility_; }
  void SetHorizontalScrollbarVisibility(ScrollbarVisibility value);
  ScrollbarVisibility VerticalScrollbarVisibility() const noexcept { return vVisibility_; }
  void SetVerticalScrollbarVisibility(ScrollbarVisibility value);
  float HorizontalScrollbarSpacing() const noexcept { return hSpacing_; }
  void SetHorizontalScrollbarSpacing(float value);
  float VerticalScrollbarSpacing() const noexcept { return vSpacing_; }
  void SetVerticalScrollbarSpacing(float value);
  ScrollRectEvent& OnValueChanged() noexcept { return onValueChanged_; }

  // The viewport, or this object's rect.
  Ref<RectTransform> ViewRect() const;
  // Content units per second.
  Vector2 Velocity() const noexcept { return velocity_; }
  void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vector2::Zero(); }

  Vector2 NormalizedPosition();
  void SetNormalizedPosition(const Vector2& value);
  float HorizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float VerticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  bool IsActive() const override;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  // ICanvasElement: caches the scrollbars before the layout and measures after it.
  void Rebuild(CanvasUpdate executing) override;
  Ref<Platform::Transform> ElementTransform() const override;
  void LayoutComplete() override {}
  void GraphicUpdateComplete() override {}
  bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }

  // ILayoutElement: it takes no part in its parent's layout sizes.
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float MinWidth() const override { return -1; }
  float PreferredWidth() const override { return -1; }
  float FlexibleWidth() const override { return -1; }
  float MinHeight() const override { return -1; }
  float PreferredHeight() const override { return -1; }
  float FlexibleHeight() const override { return -1; }
  int LayoutPriority() const override { return -1; }
  // ILayoutGroup: sizes the viewport around the scrollbars that expand it.
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnRectTransformDimensionsChange() override;

  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdateBounds();
  // How far the content must move (after moving by `delta`) to be back inside its limits.
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetDirty();
  void SetDirtyCaching();

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  void UpdateCachedData();
  void UpdatePrevData();
  void UpdateScrollbars(const Vector2& offset);
  void UpdateScrollbarVisibility();
  void UpdateScrollbarLayout();
  void EnsureLayoutHasRebuilt();
  bool HScrollingNeeded() const;
  bool VScrollingNeeded() const;
  Bounds GetBounds() const;
  RectTransform* OwnRect() const;

  // Serialized.
  Ref<RectTransform> content_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1.0f;
  Ref<RectTransform> viewport_;
  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;
  ScrollbarVisibility hVisibility_ = ScrollbarVisibility::Permanent;
  ScrollbarVisibility vVisibility_ = ScrollbarVisibility::Permanent;
  float hSpacing_ = 0.0f;
  float vSpacing_ = 0.0f;
  ScrollRectEvent onValueChanged_;

  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Bounds contentBounds_;
  Bounds viewBounds_;
  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 prevPosition_;
  Bounds prevContentBounds_;
  Bounds prevViewBounds_;
  bool hasRebuiltLayout_ = false;
  bool hSliderExpand_ = false;
  bool vSliderExpand_ = false;
  float hSliderHeight_ = 0.0f;
  float vSliderWidth_ = 0.0f;
  Ref<RectTransform> horizontalScrollbarRect_;
  Ref<RectTransform> verticalScrollbarRect_;
  bool registered_ = false;
};

}  // namespace Platform
