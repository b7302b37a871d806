#pragma once
// What the backend's server settings announce of a newer text table, and the narrow view of the
// account that the update service reads them from (the account service implements it).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace Quarn::Engine::Localization {

struct LocalizationUpdateDetails {
  // The table's provider id.
  std::string Id;
  // Where the newer table can be downloaded.
  std::string Url;
  // Milliseconds after 1970-01-01 00:00 UTC.
  std::int64_t DateLong = 0;

  // DateLong as a UTC date; the smallest date when it lies outside the calendar.
  Base::DateTime Date() const;
};

class ILocalizationUpdateSource {
 public:
  virtual ~ILocalizationUpdateSource() = default;
  // None when no server settings are stored.
  virtual std::optional<std::vector<LocalizationUpdateDetails>> LocalizationUpdates() const = 0;
};

}  // namespace Quarn::Engine::Localization
