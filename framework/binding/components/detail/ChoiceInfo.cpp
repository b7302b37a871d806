/*
 * Formats the values that ChoicesInfo strings together; an absent text and the literal text "null"
 * come out identical.
 */
#include "framework/binding/components/detail/ChoiceInfo.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Colors.h"

namespace UIBinding::Components::detail {

std::string ChoiceValueText(const std::optional<std::string>& text) {
  return Quarn::LogUtil::BoldColored(text.value_or("null"), Quarn::Colors::cyan);
}

}  // namespace UIBinding::Components::detail
