#pragma once
// Texts about the app's updates for one language, and the newer text tables the server
// announces for the localisation providers.

#include <cstdint>
#include <string>

#include "base/DateTime.h"

namespace Velmoor::Rarerar::Account {

struct UpdateDetails {
  std::string Lang;      // "language"
  std::string Upcoming;  // "upcoming"
  std::string Past;      // "past"

  bool operator==(const UpdateDetails&) const = default;
};

struct LocalizationUpdateDetails {
  std::string Id;             // "id": the localisation provider
  std::string Url;            // "url": where the newer table lies
  std::int64_t DateLong = 0;  // "date", milliseconds since 1970-01-01 00:00 UTC

  // DateLong as a UTC date-time; the smallest date when it lies outside the calendar.
  Base::DateTime Date() const;

  bool operator==(const LocalizationUpdateDetails&) const = default;
};

}  // namespace Velmoor::Rarerar::Account
