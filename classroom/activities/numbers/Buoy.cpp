/*
 * Tracks whether a buoy is active and where it draws, with setters that return early when nothing
 * changes.
 */
#include "classroom/activities/numbers/Buoy.h"

#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

void Buoy::Awake() {
  TextNumber::Awake();
  _defaultSortingOrder = SortingOrder();
}

void Buoy::SetIsActive(bool value) {
  if (_isActive == value) return;
  _isActive = value;
  if (_animator) _animator->SetBool("Active", value);
  // Runs after _isActive is set, so an override reads the new state.
  SetValue();
}

int Buoy::SortingOrder() const { return _buoy ? _buoy->SortingOrder() : 0; }

void Buoy::SetSortingOrder(int value) {
  // Compares with the body: from 5, a call with 7 puts the body at 7 and the text at 8.
  if (SortingOrder() == value) return;
  if (_buoy) _buoy->SetSortingOrder(value);
  if (_text) _text->SetSortingOrder(value + 1);
}

void Buoy::ResetSortingOrder() { SetSortingOrder(_defaultSortingOrder); }

}  // namespace Velmoor::App::Classroom
