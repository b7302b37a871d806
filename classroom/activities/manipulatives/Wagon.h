#pragma once
// Wagon: one Cuisenaire-rod wagon of the rod train, showing the rod picture of its length (its
// number). Its back part and its outline are number widgets of their own that always show the
// same length, and its box collider is as wide as the rod: 2.6 per unit, the height untouched.
//
// Awake takes _defaultNumber (when above 0) as the wagon's number and caches the transform. A tap
// reaches the wagon's button, which calls ButtonClickHandler; the drag handle starts only on a
// real drag (DraggableObjectForButton), so taps and drags do not mix.

#include <cstdint>

#include "base/Delegate.h"
#include "classroom/numbers/Number.h"

namespace Platform {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class DraggableObjectForButton;
}

namespace Velmoor::App::Classroom {

class Wagon : public Number {
 public:
  static constexpr float DefaultColliderSize = 2.6f;

  Wagon() = default;

  // Runs OnNumberClick with this wagon when it is set. Bound to the wagon's button.
  void ButtonClickHandler();

  const Platform::Ref<Velmoor::Lib::Util::DraggableObjectForButton>& DraggableObject()
      const noexcept {
    return _draggableObject;
  }
  const Platform::Ref<Number>& Outline() const noexcept { return _outline; }
  // The outline's sprite renderer (none without an outline).
  Platform::Ref<Platform::SpriteRenderer> OutlineRenderer() const;
  const Platform::Ref<Number>& Back() const noexcept { return _back; }
  // The back's sprite renderer (none without a back).
  Platform::Ref<Platform::SpriteRenderer> BackSprite() const;
  // Cached at Awake (the wagon's own transform before that).
  Platform::Ref<Platform::Transform> Transform() const;
  // The collider is enabled; false without a collider.
  bool IsColliderActive() const;
  void SetIsColliderActive(bool active);
  // The wagon's scene object is active.
  bool IsActive() const;
  void SetIsActive(bool active);

  // The lesson's tap callback; none by default (train wagons take no taps).
  Base::Action<Wagon&> OnNumberClick;

  // ---- the view template's fields ---------------------------------------------------------
  // The drag handle. Required for dragging; may be absent on a wagon that is only tapped.
  Platform::Ref<Velmoor::Lib::Util::DraggableObjectForButton> _draggableObject;
  // The input area, resized with the length. May be absent.
  Platform::Ref<Platform::BoxCollider2D> _collider;
  // The length the wagon starts with; 0 or less keeps none (train slots get theirs at run time).
  std::int32_t _defaultNumber = 0;
  // The wagon's back part and its outline, showing the same length. Either may be absent.
  Platform::Ref<Number> _back;
  Platform::Ref<Number> _outline;
  // Collider width per unit of length.
  float _colliderSize = DefaultColliderSize;

 protected:
  void Awake() override;
  // The rod picture, then the back and the outline, then the collider's width.
  void SetNumber(std::int32_t value) override;

 private:
  Platform::Ref<Platform::Transform> _transform;
};

}  // namespace Velmoor::App::Classroom
