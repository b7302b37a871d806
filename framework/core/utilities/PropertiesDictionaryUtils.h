#pragma once
// Typed readers of a property bag whose values are expected to be strings (an activity's
// descriptor parameters). A name is looked up as given and, only when absent, in upper case.
// Every getter gives its default for a none bag, a missing name, a value that is not a string and
// a text that does not parse. Numbers are read with the invariant culture ("." decimal point),
// the way the authored data writes them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Any.h"

namespace Quarn {

// A map from name to object.
using PropertiesDictionary = std::unordered_map<std::string, Base::Any>;

struct PropertiesDictionaryUtils {
  // True and the text when the value found is a string; otherwise false and empty text. A value
  // under the exact name that is not a string ends the search.
  static bool TryGetProperty(const PropertiesDictionary* properties, std::string_view name,
                             std::string& value);

  static std::string GetProperty(const PropertiesDictionary* dictionary, std::string_view name,
                                 std::string_view defaultValue = {});
  // An optionally signed decimal integer with blanks around it.
  static std::int32_t GetPropertyInt(const PropertiesDictionary* dictionary, std::string_view name,
                                     std::int32_t defaultValue);
  static std::optional<std::int32_t> GetPropertyIntNullable(const PropertiesDictionary* dictionary,
                                                            std::string_view name);
  // Decimal point, thousands separators and exponent allowed ("1.5", "1,000", "2e3").
  static float GetPropertyFloat(const PropertiesDictionary* dictionary, std::string_view name,
                                float defaultValue);
  // "True" or "False" in any letter case, blanks around allowed.
  static bool GetPropertyBool(const PropertiesDictionary* dictionary, std::string_view name,
                              bool defaultValue);
  // The text split at every ",", nothing trimmed, empty pieces kept; empty when absent.
  static std::vector<std::string> GetPropertyStringArray(const PropertiesDictionary* dictionary,
                                                         std::string_view name);
};

}  // namespace Quarn
