/*
 * Works out a float from an initial value and a list of modifiers, some of which switch others
 * off. Adding or removing an entry first settles the IsActive flags through ApplyTest and Compare,
 * then Recompute sums the effects of the active entries into _value. Entries that lose stay in the
 * list, so they can return when a winner is removed. List order matters, because an entry is
 * tested only against those before it.
 */
#include "framework/math/ModifiablePropertySingle.h"

#include "base/Format.h"

namespace Quarn {

float ModifiablePropertySingle::ModifierInfo::CalculatedValue(float base) const {
  const float m = Modifier->Modifier();
  switch (Modifier->Mode()) {
    case ModifyMode::OneBasedCoef:
      return (m - 1.0f) * base;
    case ModifyMode::ZeroBasedCoef:
      return m * base;
    case ModifyMode::Value:
      return m;
  }
  return 0.0f;
}

std::shared_ptr<ModifiablePropertySingle> ModifiablePropertySingle::Create(float value,
                                                                           bool canBeNegative) {
  auto property = std::make_shared<ModifiablePropertySingle>();
  property->_value = value;
  property->_initial = value;
  property->CanBeNegative = canBeNegative;
  return property;
}

// Ties keep the current entry under Higher, Lower and Auto, as their comparisons are strict.
bool ModifiablePropertySingle::Compare(const ModifierInfo& candidate, const ModifierInfo& current) {
  if (candidate.Priority > current.Priority) return true;
  switch (candidate.Modifier->Replace()) {
    case ReplaceMode::Higher:
      return candidate.Value > current.Value;
    case ReplaceMode::Lower:
      return candidate.Value < current.Value;
    case ReplaceMode::HigherAndLower:
      return true;
    case ReplaceMode::Auto:
      // Auto prefers the stronger effect of the same sign: 5 beats 3 and -5 beats -3. With
      // opposite signs or a zero the current entry stays.
      if (candidate.Value > 0.0f && current.Value > 0.0f) return candidate.Value > current.Value;
      if (candidate.Value < 0.0f && current.Value < 0.0f) return candidate.Value < current.Value;
      return false;
  }
  return false;
}

bool ModifiablePropertySingle::ApplyTest(std::size_t index) {
  const ModifierInfo& candidate = _modifiers[index];
  if (candidate.Name.empty()) {
    for (std::size_t i = 0; i < index; ++i) {
      // Entries of equal priority stay active: an unnamed modifier of priority 5 turns off those
      // at 4 or less.
      if (_modifiers[i].Priority < candidate.Priority) _modifiers[i].IsActive = false;
    }
    return true;
  }
  for (std::size_t i = 0; i < index; ++i) {
    ModifierInfo& other = _modifiers[i];
    // Inactive namesakes are skipped, so the contest is with the first active one; without one the
    // candidate passes.
    if (!other.IsActive || other.Name != candidate.Name) continue;
    if (!Compare(candidate, other)) return false;
    other.IsActive = false;
    return true;
  }
  return true;
}

void ModifiablePropertySingle::AddModifier(const std::shared_ptr<IModifier>& modifier) {
  ModifierInfo info;
  info.Name = modifier->Name();
  info.Modifier = modifier;
  info.Priority = modifier->Priority();
  // Computed before the apply test, because Compare reads Value.
  info.Value = info.CalculatedValue(_initial);
  _modifiers.push_back(std::move(info));
  const bool passed = ApplyTest(_modifiers.size() - 1);
  _modifiers.back().IsActive = passed;
  if (passed) RefreshModifiers(false);
}

void ModifiablePropertySingle::RemoveModifier(const std::shared_ptr<IModifier>& modifier) {
  std::size_t index = 0;
  while (index < _modifiers.size() && _modifiers[index].Modifier != modifier) ++index;
  if (index == _modifiers.size()) return;
  // A copy, since the erase destroys the entry and its name is still needed to choose the branch
  // and find a successor.
  const ModifierInfo removed = _modifiers[index];
  _modifiers.erase(_modifiers.begin() + static_cast<std::ptrdiff_t>(index));
  if (removed.Name.empty()) {
    // As if the removed entry had never been added.
    for (ModifierInfo& info : _modifiers) info.IsActive = false;
    // Must run in list order after all flags are cleared, as each test reads the flags the earlier
    // ones left.
    for (std::size_t i = 0; i < _modifiers.size(); ++i) _modifiers[i].IsActive = ApplyTest(i);
  } else {
    ModifierInfo* best = nullptr;
    for (ModifierInfo& info : _modifiers) {
      if (info.Name != removed.Name) continue;
      if (best == nullptr || Compare(info, *best)) best = &info;
    }
    if (best != nullptr) best->IsActive = true;
  }
  RefreshModifiers(false);
}

void ModifiablePropertySingle::SetInitial(float value) {
  _initial = value;
  RefreshModifiers(true);
}

float ModifiablePropertySingle::Recompute(bool refresh, float& coefficient) {
  float amounts = 0.0f, coefficients = 0.0f;
  coefficient = 1.0f;
  for (ModifierInfo& info : _modifiers) {
    if (!info.IsActive) continue;
    if (refresh) info.Value = info.CalculatedValue(_initial);
    switch (info.Modifier->Mode()) {
      case ModifyMode::Value:
        amounts += info.Value;
        break;
      case ModifyMode::OneBasedCoef:
        coefficients += info.Value;
        coefficient += info.Modifier->Modifier() - 1.0f;
        break;
      case ModifyMode::ZeroBasedCoef:
        coefficients += info.Value;
        coefficient += info.Modifier->Modifier();
        break;
    }
  }
  const float value = _initial + amounts + coefficients;
  return !CanBeNegative && value < 0.0f ? 0.0f : value;
}

float ModifiablePropertySingle::RefreshModifiers(bool refreshModifiers) {
  float coefficient = 1.0f;
  _value = Recompute(refreshModifiers, coefficient);
  return coefficient;
}

// Leaves _value alone, but a refresh still rewrites the stored effects of the active entries.
float ModifiablePropertySingle::CalculateValue(bool refreshModifiersValues) {
  float coefficient = 1.0f;
  return Recompute(refreshModifiersValues, coefficient);
}

// Ignores CanBeNegative and lasts until the next refresh computes _value again.
void ModifiablePropertySingle::ClampNegative() {
  if (_value < 0.0f) _value = 0.0f;
}

std::string ModifiablePropertySingle::ToString() const {
  return Base::FormatNumber(_value) + " (" + Base::FormatNumber(_initial) + ")";
}

}  // namespace Quarn
