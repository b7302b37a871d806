/*
 * Keeps a rod's input area in step with its number: a positive default is applied on waking, and
 * each SetNumber call lets the base class update first and then resizes the collider, if there is
 * one.
 */
#include "classroom/activities/manipulatives/Stick.h"

#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/BoxCollider2D.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;

void Stick::Awake() {
  Number::Awake();
  _transform = GameObject()->Transform();
  if (_defaultNumber > 0) SetCurrentNumber(_defaultNumber);
}

void Stick::SetNumber(std::int32_t value) {
  Number::SetNumber(value);
  if (_collider) {
    const Platform::Vector2 size = _collider->Size();
    // Only the width changes: a rod of 3 at the default 1.2 per unit is 3.6 wide.
    _collider->SetSize({_colliderSize * static_cast<float>(value), size.y});
  }
}

Ref<Platform::Transform> Stick::Transform() const {
  return _transform ? _transform : GameObject()->Transform();
}

bool Stick::IsColliderActive() const { return _collider && _collider->Enabled(); }

void Stick::SetIsColliderActive(bool active) {
  if (_collider) _collider->SetEnabled(active);
}

bool Stick::IsActive() const { return GameObject()->ActiveSelf(); }

void Stick::SetIsActive(bool active) { GameObject()->SetActive(active); }

}  // namespace Velmoor::App::Classroom
