#pragma once
// The A/B test records: the backend's configuration of a test set ("testSettings" of the server
// settings) and the option the account chose for a set. A test is suitable for a country
// (language, device type) when its list is absent, empty or holds "Default", or holds the value.
// An option text is free; readers parse "<name>_<id>" or "<name>_{a;b}" (AbTestsHelper).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmoor::Rarerar::Account {

struct ABTestSelectiveReplaceOption {
  std::string SourceTestOption;  // "sourceTestOption"
  std::string TargetTestOption;  // "targetTestOption"

  bool operator==(const ABTestSelectiveReplaceOption&) const = default;
};

struct ABTest {
  // A list that is absent reads as empty.
  std::vector<std::string> Languages;                                     // "languages"
  std::vector<std::string> CountryCodes;                                  // "countryCodes"
  std::vector<std::string> DeviceTypes;                                   // "deviceTypes"
  std::string OverrideTestOption;                                         // "overrideTestOption"
  std::vector<ABTestSelectiveReplaceOption> SelectiveReplaceTestOptions;  // "selectiveReplace..."
  std::vector<std::string> TestOptions;                                   // "testOptions"
  std::int32_t DefaultOptionChance = 0;  // "defaultOptionChance", percent
  std::string DefaultOption;             // "defaultOption"

  bool IsSuitableForCountry(const std::string& country) const;
  bool IsSuitableForLanguage(const std::string& language) const;
  bool IsSuitableForDevice(const std::string& deviceType) const;
  // Lists `option` among its TestOptions.
  bool HasOption(const std::string& option) const;

  bool operator==(const ABTest&) const = default;
};

struct ABTestSet {
  std::string TestSetName;    // "testSetName"
  std::vector<ABTest> Tests;  // "tests"

  bool operator==(const ABTestSet&) const = default;
};

// One stored choice.
struct ABTestOptionId {
  std::string TestSetName;                    // "testSetName"
  std::optional<std::string> SelectedOption;  // "selectedOption"

  bool operator==(const ABTestOptionId&) const = default;
};

using ABTestOptionList = std::vector<ABTestOptionId>;

}  // namespace Velmoor::Rarerar::Account
