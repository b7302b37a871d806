#pragma once
// Stick: one horizontal Cuisenaire rod of the rod animal puzzle, showing the rod picture of its
// length (its number). Its box collider is as wide as the rod: _colliderSize per unit, the height
// untouched.
//
// Awake takes _defaultNumber (when above 0) as the rod's number and caches the transform. The
// drag handle starts on pointer down (DraggableObject): inventory rods take no taps.

#include <cstdint>

#include "classroom/numbers/Number.h"

namespace Platform {
class BoxCollider2D;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class DraggableObject;
}

namespace Velmoor::App::Classroom {

class Stick : public Number {
 public:
  static constexpr float DefaultColliderSize = 1.2f;

  Stick() = default;

  const Platform::Ref<Velmoor::Lib::Util::DraggableObject>& DraggableObject() const noexcept {
    return _draggableObject;
  }
  // Cached at Awake (the rod's own transform before that).
  Platform::Ref<Platform::Transform> Transform() const;
  // The collider is enabled; false without a collider.
  bool IsColliderActive() const;
  void SetIsColliderActive(bool active);
  // The rod's scene object is active.
  bool IsActive() const;
  void SetIsActive(bool active);

  // ---- the view template's fields ---------------------------------------------------------
  // The drag handle. Required on inventory rods; rods placed in the grid need none.
  Platform::Ref<Velmoor::Lib::Util::DraggableObject> _draggableObject;
  // The input area, resized with the length. May be absent.
  Platform::Ref<Platform::BoxCollider2D> _collider;
  // The length the rod starts with; 0 or less keeps none (grid rods get theirs at run time).
  std::int32_t _defaultNumber = 0;
  // Collider width per unit of length.
  float _colliderSize = DefaultColliderSize;

 protected:
  void Awake() override;
  // The rod picture, then the collider's width.
  void SetNumber(std::int32_t value) override;

 private:
  Platform::Ref<Platform::Transform> _transform;
};

}  // namespace Velmoor::App::Classroom
