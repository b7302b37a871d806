/*
 * Keeps the parts of a wagon in step with its number and passes taps on to the lesson. SetNumber
 * is the meeting point: after the base class it hands the value to the back and the outline, then
 * resizes the collider. Parts that are absent are skipped, and the getters for their renderers
 * then return an empty reference.
 */
#include "classroom/activities/manipulatives/Wagon.h"

#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;

void Wagon::Awake() {
  Number::Awake();
  _transform = GameObject()->Transform();
  if (_defaultNumber > 0) SetCurrentNumber(_defaultNumber);
}

void Wagon::SetNumber(std::int32_t value) {
  Number::SetNumber(value);
  if (_back) _back->SetCurrentNumber(value);
  if (_outline) _outline->SetCurrentNumber(value);
  if (_collider) {
    const Platform::Vector2 size = _collider->Size();
    // A wagon of 3 at the default 2.6 per unit is 7.8 wide.
    _collider->SetSize({_colliderSize * static_cast<float>(value), size.y});
  }
}

void Wagon::ButtonClickHandler() {
  // Without a callback a tap does nothing.
  if (OnNumberClick) OnNumberClick(*this);
}

Ref<Platform::SpriteRenderer> Wagon::OutlineRenderer() const {
  return _outline ? _outline->SpriteRenderer() : Ref<Platform::SpriteRenderer>{};
}

Ref<Platform::SpriteRenderer> Wagon::BackSprite() const {
  return _back ? _back->SpriteRenderer() : Ref<Platform::SpriteRenderer>{};
}

Ref<Platform::Transform> Wagon::Transform() const {
  return _transform ? _transform : GameObject()->Transform();
}

bool Wagon::IsColliderActive() const { return _collider && _collider->Enabled(); }

void Wagon::SetIsColliderActive(bool active) {
  if (_collider) _collider->SetEnabled(active);
}

bool Wagon::IsActive() const { return GameObject()->ActiveSelf(); }

void Wagon::SetIsActive(bool active) { GameObject()->SetActive(active); }

}  // namespace Velmoor::App::Classroom
