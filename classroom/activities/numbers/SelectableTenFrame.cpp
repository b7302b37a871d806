/*
 * Drives the sprites of a tappable ten frame: a new number switches dots on in list order, and a
 * tap is passed to OnTenFrameClick without touching the selection here.
 */
#include "classroom/activities/numbers/SelectableTenFrame.h"

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

void SelectableTenFrame::Select(bool selected) {
  if (_selectedTenFrame) _selectedTenFrame->GameObject()->SetActive(selected);
}

void SelectableTenFrame::SetCurrentNumber(std::int32_t value) {
  if (value == _currentNumber || value < 0 || static_cast<std::size_t>(value) > _crystals.size()) {
    return;
  }
  _currentNumber = value;
  // With 10 dots, value 3 enables indexes 0 to 2; an empty entry is skipped but still counts as a
  // place.
  for (std::size_t i = 0; i < _crystals.size(); ++i) {
    if (_crystals[i]) _crystals[i]->SetEnabled(i < static_cast<std::size_t>(value));
  }
}

void SelectableTenFrame::ButtonClickHandler() {
  if (OnTenFrameClick) OnTenFrameClick(Platform::Ref<SelectableTenFrame>(this));
}

}  // namespace Velmoor::App::Classroom
