/*
 * Matches a test's audience lists and options by exact, case-sensitive text; the three audience
 * checks share one helper, while the option check knows no wildcard.
 */
#include "shell/backend/account/ABTest.h"

#include <algorithm>

namespace Velmoor::Rarerar::Account {

namespace {
bool Accepts(const std::vector<std::string>& list, const std::string& value) {
  return list.empty() || std::find(list.begin(), list.end(), "Default") != list.end() ||
         std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

bool ABTest::IsSuitableForCountry(const std::string& country) const {
  return Accepts(CountryCodes, country);
}

bool ABTest::IsSuitableForLanguage(const std::string& language) const {
  return Accepts(Languages, language);
}

bool ABTest::IsSuitableForDevice(const std::string& deviceType) const {
  return Accepts(DeviceTypes, deviceType);
}

// An empty TestOptions holds no option, and "Default" matches only when it is listed and asked for
// itself.
bool ABTest::HasOption(const std::string& option) const {
  return std::find(TestOptions.begin(), TestOptions.end(), option) != TestOptions.end();
}

}  // namespace Velmoor::Rarerar::Account
