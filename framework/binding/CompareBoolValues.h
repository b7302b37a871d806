#pragma once
// A configured condition over several boolean properties: all true, any true, or each equal to the
// expected value at its position (positions past the expected values are not compared);
// optionally inverted. Scans stop at the first value that decides.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/binding/BindingTypes.h"
#include "framework/binding/Property.h"

namespace UIBinding::Base {

class CompareBoolValues {
 public:
  enum class CheckType : std::int32_t { All = 0, Any = 1, Exact = 2 };

  CompareBoolValues() = default;
  CompareBoolValues(CheckType checkType, std::vector<bool> values, bool invert = false)
      : checkType_(checkType), values_(std::move(values)), invert_(invert) {}

  CheckType CheckMode() const noexcept { return checkType_; }
  const std::vector<bool>& Values() const noexcept { return values_; }
  bool Invert() const noexcept { return invert_; }

  // `properties`: a range of pointers (raw or shared) to Property<bool>.
  template <class Range>
  bool Check(const Range& properties) const;
  // Grows the expected values to index + 1 (new ones false) and sets that one.
  void Set(std::size_t index, bool value);
  std::string GetInfo() const;

 private:
  friend void ::UIBinding::RegisterBindingTypes(::Base::Reflection::Registry& registry);

  CheckType checkType_ = CheckType::All;
  std::vector<bool> values_;
  bool invert_ = false;
};

template <class Range>
bool CompareBoolValues::Check(const Range& properties) const {
  bool passed = true;
  switch (checkType_) {
    case CheckType::All:
      for (const auto& property : properties) {
        if (!property->Value()) {
          passed = false;
          break;
        }
      }
      return passed != invert_;
    case CheckType::Any:
      passed = false;
      for (const auto& property : properties) {
        if (property->Value()) {
          passed = true;
          break;
        }
      }
      return passed != invert_;
    case CheckType::Exact: {
      std::size_t i = 0;
      for (const auto& property : properties) {
        if (i >= values_.size()) break;
        if (property->Value() != values_[i++]) {
          passed = false;
          break;
        }
      }
      return passed != invert_;
    }
  }
  return invert_;
}

}  // namespace UIBinding::Base
