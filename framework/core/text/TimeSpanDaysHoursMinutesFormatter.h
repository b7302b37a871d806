#pragma once
// A custom formatter of composite formatting that prints a time span as days, hours and minutes
// and leaves out the fields that are zero: with the default format "d\d h\h m\m", 1 day 2 hours
// 3 minutes give "1d 2h 3m", 2 hours 3 minutes "2h 3m", 1 day exactly "1d 0h", and a zero or
// negative span "". Format letters: "d", "h", "m" print days, hours (0…23) and minutes (0…59)
// unless suppressed (days < 1; days < 1 and hours < 1; minutes < 1); "D", "H", "M" always print;
// "\" makes the next character literal. A suppressed field takes the blank before it and the
// unit letter after it along.
//
//   Base::Format(formatter, culture, "{0}", span)        // the default format
//   Base::Format(formatter, culture, "{0:H\\h M\\m}", span)

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "base/Format.h"
#include "base/TimeSpan.h"

namespace Quarn::Text {

class TimeSpanDaysHoursMinutesFormatter final : public Base::ICustomFormatter {
 public:
  static constexpr std::string_view DefaultFormat = "d\\d h\\h m\\m";

  // Itself when asked for the custom-formatter interface, else null.
  const Base::ICustomFormatter* GetFormat(std::type_index formatType) const;

  // A Base::TimeSpan (or an optional one: none gives "") in `format`; every other value keeps
  // its own text (nullopt).
  std::optional<std::string> Format(std::string_view format, const void* value,
                                    std::type_index type,
                                    const Base::CultureInfo& culture) const override;

  // The span in `format` (an empty format is DefaultFormat).
  std::string Format(std::string_view format, const Base::TimeSpan& span) const;
};

}  // namespace Quarn::Text
