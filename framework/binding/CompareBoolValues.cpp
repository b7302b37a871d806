/*
 * Fills in expected values by position and puts the condition into words.
 */
#include "framework/binding/CompareBoolValues.h"

#include "framework/binding/detail/InfoText.h"
#include "framework/collections/ArrayExtSorting.h"

namespace UIBinding::Base {

void CompareBoolValues::Set(std::size_t index, bool value) {
  // Set(3, true) on an empty list gives four entries, the first three false; an index already
  // inside leaves the length alone.
  if (values_.size() < index + 1) values_.resize(index + 1, false);
  values_[index] = value;
}

std::string CompareBoolValues::GetInfo() const {
  switch (checkType_) {
    case CheckType::All:
      return detail::BoldYellow("All") + " are " + detail::BoldGreen("True");
    case CheckType::Any:
      return detail::BoldYellow("Any") + " is " + detail::BoldGreen("True");
    case CheckType::Exact: {
      std::vector<bool> expected(values_.begin(), values_.end());
      return "property values are [" +
             Quarn::Collections::ArrayExt::ToLogStringWithComma(expected) + "]";
    }
  }
  // Reached only when the stored mode is none of the enumerators, such as another number cast to
  // the type.
  return "error!";
}

}  // namespace UIBinding::Base
