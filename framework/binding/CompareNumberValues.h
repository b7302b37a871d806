#pragma once
// A configured number condition: tests one numeric reading, or the readings of several
// properties, against configured numbers by a mode, optionally inverted. "Approximately equal" is
// |b - a| < max(1e-6 * max(|a|, |b|), 8 * the smallest positive float); NaN equals nothing. The
// first number is entry 0 (0 when there is none), the second entry 1 (1 when there are fewer than
// two). A single test without a reading is false, whatever the invert flag says.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/binding/Property.h"

namespace UIBinding::Base {

enum class NumericCheck : std::int32_t {
  Equal = 0,
  Greater = 1,
  Less = 2,
  InRange = 3,
  NotEqual = 4
};

class CompareNumberValues {
 public:
  CompareNumberValues() = default;
  CompareNumberValues(Base::NumericCheck checkType, std::vector<float> values, bool invert = false)
      : checkType_(checkType), values_(std::move(values)), invert_(invert) {}

  Base::NumericCheck NumericCheck() const noexcept { return checkType_; }
  const std::vector<float>& Values() const noexcept { return values_; }
  bool Invert() const noexcept { return invert_; }

  bool Check(std::optional<float> value) const;
  // The readings (ValueToFloat) of the properties in order; a property without one (or an empty
  // slot) is skipped, though it still takes a position for Equal. InRange gives the invert flag.
  bool Check(std::span<const PropertyPtr> properties) const;

  float GetOne() const;
  float GetTwo() const;
  void SetOne(float value);
  void SetTwo(float value);
  // Grows the numbers to index + 1 (new ones 0) and sets that one.
  void Set(std::size_t index, float value);

  // A description for authoring tools; an enumeration property shows member names in place of
  // the numbers.
  std::string GetInfo(const Property<>* property) const;
  std::string GetInfo() const;

  static bool Approximately(float a, float b);

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  bool Raw(float value) const;
  std::string ValuesText(const Property<>* property) const;

  Base::NumericCheck checkType_ = Base::NumericCheck::Equal;
  std::vector<float> values_;
  bool invert_ = false;
};

}  // namespace UIBinding::Base
