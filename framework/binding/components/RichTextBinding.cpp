/*
 * Gives a property's text in a format, applied either by the property itself or around its
 * finished text.
 */
#include "framework/binding/components/RichTextBinding.h"

#include "base/CultureInfo.h"
#include "base/Format.h"

namespace UIBinding::Components::detail {

std::string FormattedText(const Base::Property<>& property, const std::string& format,
                          bool typeFormatting) {
  if (typeFormatting) return property.ValueToString(format).value_or(std::string());
  // The value is already text here, so "{0} HP" with 5 gives "5 HP".
  return ::Base::Format(::Base::CultureInfo::CurrentCulture(), format,
                        property.ValueToString().value_or(std::string()));
}

}  // namespace UIBinding::Components::detail
