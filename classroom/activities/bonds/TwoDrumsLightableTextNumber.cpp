/*
 * Moves a tile's background and text together between two pairs of sorting orders; the _isBack
 * flag makes a repeated call in the same direction do nothing.
 */
#include "classroom/activities/bonds/TwoDrumsLightableTextNumber.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

void TwoDrumsLightableTextNumber::Awake() {
  LightableTextNumber::Awake();
  // A background waking at order 10 gives 8: back means 8 with text at 9, forward means 10 and 11.
  _defaultSortingOrder = (_background ? _background->SortingOrder() : 0) - 2;
}

void TwoDrumsLightableTextNumber::MoveBack() {
  if (_isBack) return;
  _isBack = true;
  if (_background) _background->SetSortingOrder(_defaultSortingOrder);
  if (_text) _text->SetSortingOrder(_defaultSortingOrder + 1);
}

void TwoDrumsLightableTextNumber::MoveForward() {
  if (!_isBack) return;
  _isBack = false;
  if (_background) _background->SetSortingOrder(_defaultSortingOrder + 2);
  if (_text) _text->SetSortingOrder(_defaultSortingOrder + 3);
}

}  // namespace Velmoor::App::Classroom
