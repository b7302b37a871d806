/*
 * Holds what the belt's items share, their own components and shadow, and the base mark of
 * ingredients.
 */
#include "games/cafe/ItemOnConveyor.h"

#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::Cafe {

// Until this has run, Collider and DraggableObject give empty references.
void ItemOnConveyor::Awake() {
  _collider = GetComponent<Platform::Collider2D>();
  _draggable = GetComponent<Lib::Util::BaseDraggableObject>();
}

void ItemOnConveyor::EnableShadow(bool enabled) {
  if (_shadow) _shadow->SetEnabled(enabled);
}

void FoodItemOnConveyor::SetBaseMarkShown(bool shown) {
  if (_baseMark) _baseMark->SetActive(shown);
}

}  // namespace Velmoor::Cafe
