#pragma once
// Date-time formatting behind DateTime::ToString.

#include <string>
#include <string_view>

namespace Base {
class CultureInfo;
class DateTime;
}  // namespace Base

namespace Base::detail {

// The pattern a standard format letter stands for in a culture ("d" → "M/d/yyyy" in en-US);
// empty for a letter that is not a standard format. "o", "r", "s", "u" give invariant patterns.
std::string StandardDateTimePattern(char letter, const CultureInfo& culture);

std::string FormatDateTime(const DateTime& value, std::string_view format,
                           const CultureInfo& culture);

}  // namespace Base::detail
