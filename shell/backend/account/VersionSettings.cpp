/*
 * Compares versions number by number from major to patch, so 2.10.0 is newer than "2.9", which
 * counts as 2.9.0.
 */
#include "shell/backend/account/VersionSettings.h"

#include <array>

#include "base/Parse.h"
#include "base/Text.h"

namespace Velmoor::Rarerar::Account {

int VersionSettings::CompareToVersion(const std::string& version) const {
  const std::vector<std::string> parts = Base::Text::Split(version, U'.');
  std::array<std::int32_t, 3> other{};
  for (std::size_t i = 0; i < other.size() && i < parts.size(); ++i)
    if (!Base::TryParseInt32(parts[i], other[i])) other[i] = 0;
  const std::array<std::int32_t, 3> mine{Major, Minor, Patch};
  for (std::size_t i = 0; i < mine.size(); ++i)
    if (mine[i] != other[i]) return mine[i] < other[i] ? -1 : 1;
  return 0;
}

}  // namespace Velmoor::Rarerar::Account
