/*
 * Turns selection and click requests on a list element into flag changes and events.
 */
#include "framework/binding/lists/ListElementBindit.h"

namespace UIBinding::Lists {

void ListElementBindit::SetSelection(bool value) {
  if (value == isSelected_->Value()) return;
  isSelected_->SetValue(value);
  OnSetSelection();
  OnSelectionChanged.Raise(*this);
}

int ListElementBindit::CompareTo(const ListElementBindit& other) const {
  const std::int32_t a = Sort();
  const std::int32_t b = other.Sort();
  // Compares instead of subtracting, because a - b overflows for keys far apart, such as
  // 2000000000 and -2000000000.
  return a < b ? -1 : (a > b ? 1 : 0);
}

void ListElementBindit::Click() {
  SetSelection(true);
  OnClick.Raise(*this);
}

void ListElementBindit::SecondClick() { OnSecondClick.Raise(*this); }

}  // namespace UIBinding::Lists
