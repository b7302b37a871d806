/*
 * Parses the date text strictly and derives the number used for ordering: "1970-01-02" gives
 * 86400000, while "1970-1-2" lacks the two-digit month and day and gives the lowest 64-bit value.
 */
#include "shell/analytics/news/NewsData.h"

#include "base/CultureInfo.h"

namespace Velmoor::Rarerar::News {

std::optional<Base::DateTime> NewsData::Date() const {
  Base::DateTime date;
  if (!Base::DateTime::TryParseExact(DateString, "yyyy-MM-dd",
                                     Base::CultureInfo::InvariantCulture(),
                                     Base::DateTimeStyles::None, date))
    return std::nullopt;
  return date;
}

std::int64_t NewsData::DateMilliseconds() const {
  const std::optional<Base::DateTime> date = Date();
  return date ? date->ToUnixTimeMilliseconds() : kOldest;
}

}  // namespace Velmoor::Rarerar::News
