/*
 * Keeps the lit cells a run from the start of the list, and stores the number last because
 * switching off needs the old one.
 */
#include "classroom/numbers/TenFrame.h"

#include <algorithm>

#include "platform/render/Renderer.h"

namespace Velmoor::App::Classroom {

bool TenFrame::CheckNumber(std::int32_t value) const {
  return NumberBase::CheckNumber(value) && static_cast<std::size_t>(value) <= _items.size();
}

void TenFrame::SetNumber(std::int32_t value) {
  const auto count = static_cast<std::int32_t>(_items.size());
  for (std::int32_t i = 0; i < value; ++i)
    if (const auto& cell = _items[static_cast<std::size_t>(i)]) cell->SetEnabled(true);
  // Going from 7 to 4 switches off cells 4 to 6. On a fresh frame CurrentNumber() is −1, so
  // nothing is switched off.
  for (std::int32_t i = value; i < std::min(CurrentNumber(), count); ++i)
    if (const auto& cell = _items[static_cast<std::size_t>(i)]) cell->SetEnabled(false);
  NumberBase::SetNumber(value);
}

}  // namespace Velmoor::App::Classroom
