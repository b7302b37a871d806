#pragma once
// Date-time parsing behind DateTime::Parse and ParseExact. Nothing here throws for bad text; the
// caller turns the error into the exception the public API names.

#include <string_view>

#include "base/DateTime.h"

namespace Base::detail {

enum class DateTimeParseError {
  None,
  BadDateTime,  // the text does not match
  BadFormat,    // the format itself is invalid
  DayOfWeek,    // a day name that does not fit the date
  UtcRange,     // the time, moved by its offset, leaves the calendar
};

// ArgumentException for undefined bits and contradicting combinations.
void ValidateDateTimeStyles(DateTimeStyles styles);

DateTimeParseError ParseDateTimeExact(std::string_view text, std::string_view format,
                                      const CultureInfo& culture, DateTimeStyles styles,
                                      DateTime& result);

// The forms DateTime::Parse accepts.
DateTimeParseError ParseDateTimeAny(std::string_view text, const CultureInfo& culture,
                                    DateTimeStyles styles, DateTime& result);

}  // namespace Base::detail
