/*
 * Acts only on a real change of the selected flag, so _normalColor is first applied on a
 * deselection; a missing marker or text is skipped.
 */
#include "classroom/numbers/SelectableTextNumber.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

void SelectableTextNumber::Select(bool selected) {
  if (selected == _isSelected) return;
  _isSelected = selected;
  if (_selected) _selected->SetActive(selected);
  if (_text) _text->SetColor(selected ? _selectedColor : _normalColor);
}

}  // namespace Velmoor::App::Classroom
