/*
 * Layers a stone's picture, text and outline together, and blocks input by switching its collider
 * off.
 */
#include "classroom/activities/bonds/Stone.h"

#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

void Stone::Awake() {
  LightableTextNumber::Awake();
  // Read once at waking; ResetSortingOrder returns to this value.
  _defaultSortingOrder = SortingOrder();
}

void Stone::SetIsActive(bool value) {
  if (_isActive == value) return;
  _isActive = value;
  SetValue();
}

bool Stone::IsBlocked() const { return !_collider || !_collider->Enabled(); }

void Stone::SetIsBlocked(bool value) {
  if (_collider) _collider->SetEnabled(!value);
}

int Stone::SortingOrder() const { return _stone ? _stone->SortingOrder() : 0; }

void Stone::SetSortingOrder(int value) {
  // Order 8 gives picture 8, text 9, outline 7. Without a picture the current order reads 0, so
  // setting 0 changes nothing.
  if (SortingOrder() == value) return;
  if (_stone) _stone->SetSortingOrder(value);
  if (_text) _text->SetSortingOrder(value + 1);
  if (_outline) _outline->SetSortingOrder(value - 1);
}

void Stone::ResetSortingOrder() { SetSortingOrder(_defaultSortingOrder); }

}  // namespace Velmoor::App::Classroom
