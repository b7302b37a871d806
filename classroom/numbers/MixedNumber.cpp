/*
 * Forwards a number to the child widget of the chosen form and swaps which child is active.
 * Choosing a form only stores it; the old child stays on screen until a number is taken.
 */
#include "classroom/numbers/MixedNumber.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Classroom {

const Platform::Ref<NumberBase>& MixedNumber::ChildFor(Type type) const {
  switch (type) {
    case Type::TenFrame:
      return _tenFrame;
    case Type::Hands:
      return _hands;
    case Type::Dice:
      return _dice;
    case Type::Number:
    case Type::Count:
      break;
  }
  return _simpleNumber;
}

// Follows the chosen form, not the child on screen, so the lower bound can change before the next
// number is set.
std::int32_t MixedNumber::_minValue() const {
  const auto& child = ChildFor(_currentType);
  return child ? child->MinValue() : 1;
}

bool MixedNumber::CheckNumber(std::int32_t value) const {
  const auto& child = ChildFor(_currentType);
  if (!child) {
    Quarn::LogUtil::LogError(*this,
                             Base::Format("{0}: no child widget for form {1}; the number "
                                          "stays {2}",
                                          Name(), static_cast<int>(_currentType), CurrentNumber()));
    return false;
  }
  // The child keeps a number it already shows; anything else must pass its own rules, so that
  // the mixed number never reports a value its child does not show.
  return value >= _minValue() && (child->CurrentNumber() == value || child->CheckNumber(value));
}

// The form must come first, because both the check and the display pick their child by it.
void MixedNumber::SetInfo(Type type, std::int32_t number) {
  SetCurrentType(type);
  SetCurrentNumber(number);
}

void MixedNumber::Awake() {
  if (_type != Type::Count) SetInfo(_type, _number);
}

// Needs the form's child to exist, which CheckNumber ensures by refusing without one. Hiding
// before showing also works when the child stays the same.
void MixedNumber::SetNumber(std::int32_t value) {
  if (_current) _current->GameObject()->SetActive(false);
  _current = ChildFor(_currentType);
  _current->GameObject()->SetActive(true);
  _current->SetCurrentNumber(value);
  NumberBase::SetNumber(value);
}

}  // namespace Velmoor::App::Classroom
