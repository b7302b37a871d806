/*
 * Decides whether numbers meet the configured condition and describes that condition in words. A
 * single reading goes through Raw, which knows the modes but not the invert flag; the Check
 * methods apply the flag once, at the end. Several readings are folded into one answer: Equal
 * pairs them with the numbers by position, Greater and Less need every reading to pass, and
 * NotEqual needs just one. The text methods use the same defaults for absent numbers as the tests
 * do, so both must change together.
 */
#include "framework/binding/CompareNumberValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "base/reflection/Type.h"
#include "framework/binding/detail/InfoText.h"
#include "framework/collections/ArrayExtSorting.h"

namespace UIBinding::Base {

namespace {

const char* ModeName(Base::NumericCheck mode) {
  switch (mode) {
    case Base::NumericCheck::Equal:
      return "Equal";
    case Base::NumericCheck::Greater:
      return "Greater";
    case Base::NumericCheck::Less:
      return "Less";
    case Base::NumericCheck::InRange:
      return "InRange";
    case Base::NumericCheck::NotEqual:
      return "NotEqual";
  }
  return "";
}

}  // namespace

bool CompareNumberValues::Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude: near 1000 it is about 0.001, so 1000 and
  // 1000.0005 are equal, while 0 and 0.000001 are not. The tiny floor matters when both are zero:
  // the scaled part is then 0, and the strict comparison 0 < 0 would make zero differ from itself.
  const float scale = std::max(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) <
         std::max(0.000001f * scale, 8.0f * std::numeric_limits<float>::denorm_min());
}

float CompareNumberValues::GetOne() const { return values_.empty() ? 0.0f : values_[0]; }

float CompareNumberValues::GetTwo() const { return values_.size() < 2 ? 1.0f : values_[1]; }

void CompareNumberValues::SetOne(float value) {
  if (values_.empty()) {
    values_ = {value};
  } else {
    values_[0] = value;
  }
}

void CompareNumberValues::SetTwo(float value) {
  if (values_.empty()) {
    // The first number is written as 0, which GetOne already reported for an empty list, so
    // setting the second leaves the first reading the same.
    values_ = {0.0f, value};
  } else if (values_.size() == 1) {
    values_ = {values_[0], value};
  } else {
    values_[1] = value;
  }
}

void CompareNumberValues::Set(std::size_t index, float value) {
  if (values_.size() < index + 1) values_.resize(index + 1, 0.0f);
  values_[index] = value;
}

// The answer before inversion; callers apply the invert flag themselves, so using it here as well
// would cancel it out.
bool CompareNumberValues::Raw(float value) const {
  switch (checkType_) {
    case Base::NumericCheck::Equal:
      // An empty list acts as the single number 0, in line with GetOne.
      if (values_.empty()) return Approximately(value, 0.0f);
      return std::any_of(values_.begin(), values_.end(),
                         [value](float entry) { return Approximately(value, entry); });
    case Base::NumericCheck::Greater:
      return value > GetOne();
    case Base::NumericCheck::Less:
      return value < GetOne();
    case Base::NumericCheck::InRange:
      // Both ends belong to the range. With nothing configured it runs from 0 to 1, and when the
      // first number is above the second no value passes.
      return GetOne() <= value && value <= GetTwo();
    case Base::NumericCheck::NotEqual:
      if (values_.empty()) return !Approximately(value, 0.0f);
      return std::any_of(values_.begin(), values_.end(),
                         [value](float entry) { return !Approximately(value, entry); });
  }
  return false;
}

bool CompareNumberValues::Check(std::optional<float> value) const {
  if (!value) return false;
  switch (checkType_) {
    case Base::NumericCheck::Equal:
    case Base::NumericCheck::Greater:
    case Base::NumericCheck::Less:
    case Base::NumericCheck::InRange:
    case Base::NumericCheck::NotEqual:
      // Comparing with the flag flips the answer only when the flag is set: 5 against Greater than
      // 3 is true, and inverted true != true gives false.
      return Raw(*value) != invert_;
  }
  return invert_;
}

bool CompareNumberValues::Check(std::span<const PropertyPtr> properties) const {
  auto reading = [](const PropertyPtr& property) -> std::optional<float> {
    return property ? property->ValueToFloat() : std::nullopt;
  };
  bool passed = true;
  switch (checkType_) {
    case Base::NumericCheck::Equal:
      for (std::size_t i = 0; i < properties.size(); ++i) {
        const std::optional<float> value = reading(properties[i]);
        // Skips the reading but still advances i, so readings {none, 5} against numbers {1, 5}
        // compare 5 with the second number and pass.
        if (!value) continue;
        // Readings past the configured numbers are not compared. With no numbers at all the check
        // passes before inversion, unlike the single test, which then compares with 0.
        if (i >= values_.size()) break;
        if (!Approximately(*value, values_[i])) {
          passed = false;
          break;
        }
      }
      return passed != invert_;
    case Base::NumericCheck::Greater:
    case Base::NumericCheck::Less:
      for (const PropertyPtr& property : properties) {
        const std::optional<float> value = reading(property);
        // One failing reading settles the answer. When no property has a reading nothing fails, so
        // the result before inversion is true.
        if (value && !Raw(*value)) {
          passed = false;
          break;
        }
      }
      return passed != invert_;
    case Base::NumericCheck::NotEqual:
      // Starts from false because one reading that passes Raw is enough; with no readings the
      // result is therefore the invert flag.
      passed = false;
      for (const PropertyPtr& property : properties) {
        const std::optional<float> value = reading(property);
        if (value && Raw(*value)) {
          passed = true;
          break;
        }
      }
      return passed != invert_;
    case Base::NumericCheck::InRange:
      break;
  }
  return invert_;
}

std::string CompareNumberValues::ValuesText(const Property<>* property) const {
  const ::Base::Reflection::Type* type = property != nullptr ? property->ValueType() : nullptr;
  // An enumeration without listed members falls through to plain numbers; this keeps the last
  // index at 0 or above, which the clamp below needs.
  if (type != nullptr && type->IsEnum() && !type->EnumValues().empty()) {
    std::vector<::Base::Reflection::EnumValue> members = type->EnumValues();
    // Names are picked by position in this ascending order, and the stable sort keeps members that
    // share a value in their listed order.
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.value < b.value; });
    const int last = static_cast<int>(members.size()) - 1;
    auto name = [&](float number) {
      // The cast drops the fraction and the clamp keeps the position inside the list: with three
      // members, 1.9 picks the second and 7 the last.
      const int index = std::clamp(static_cast<int>(number), 0, last);
      return members[static_cast<std::size_t>(index)].name;
    };
    if (values_.empty()) return name(0.0f);
    std::vector<std::string> names;
    for (float number : values_) names.push_back(name(number));
    return Quarn::Collections::ArrayExt::ToLogStringWithComma(names);
  }
  if (values_.empty()) return "0";
  return Quarn::Collections::ArrayExt::ToLogStringWithComma(values_);
}

std::string CompareNumberValues::GetInfo(const Property<>* property) const {
  const std::string values = detail::BoldWhite(ValuesText(property));
  const std::string mode = detail::BoldYellow(ModeName(checkType_));
  std::string text;
  switch (checkType_) {
    case Base::NumericCheck::Equal:
      text = mode + " to " + values;
      break;
    case Base::NumericCheck::InRange:
      text = mode + " of " +
             detail::BoldWhite(::Base::Format(::Base::CultureInfo::CurrentCulture(), "{0} - {1}",
                                              GetOne(), GetTwo()));
      break;
    case Base::NumericCheck::Greater:
    case Base::NumericCheck::Less:
      text = mode + " than " + detail::BoldWhite(::Base::ToString(GetOne()));
      break;
    case Base::NumericCheck::NotEqual:
      // Returns here because the negation is already worded: inverted, the mode reads as plain
      // "Equal", and the shared ending would put "not " in front again.
      return (invert_ ? "" : "not ") + detail::BoldYellow("Equal") + " to " + values;
    default:
      return "error!";
  }
  return invert_ ? "not " + text : text;
}

std::string CompareNumberValues::GetInfo() const {
  // Equal is the mode that pairs numbers with properties by position, so only there can the list
  // stand for the expected property values.
  if (checkType_ != Base::NumericCheck::Equal) return "error!";
  return "property values are [" + Quarn::Collections::ArrayExt::ToLogStringWithComma(values_) +
         "]";
}

}  // namespace UIBinding::Base
