/*
 * Reads typed values in two steps: TryGetProperty finds the text, then a parser turns it into the
 * wanted type. Failure in either step leads to the same fallback, so callers cannot tell a missing
 * entry from a malformed one. The string array reader has no parse step and falls back to an empty
 * list.
 */
#include "framework/core/utilities/PropertiesDictionaryUtils.h"

#include "base/CultureInfo.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace Quarn {

bool PropertiesDictionaryUtils::TryGetProperty(const PropertiesDictionary* properties,
                                               std::string_view name, std::string& value) {
  // Cleared before the first return, so a failed lookup never leaves the caller's earlier text in
  // place.
  value.clear();
  if (properties == nullptr) return false;
  auto found = properties->find(std::string(name));
  if (found == properties->end()) {
    // Only the requested name is upper-cased, not the stored keys: "speed" can find "speed" or
    // "SPEED", but not "Speed".
    found = properties->find(Base::Text::ToUpper(name, Base::CultureInfo::CurrentCulture()));
  }
  if (found == properties->end()) return false;
  const std::string* text = found->second.TryGet<std::string>();
  if (text == nullptr) return false;
  value = *text;
  return true;
}

std::string PropertiesDictionaryUtils::GetProperty(const PropertiesDictionary* dictionary,
                                                   std::string_view name,
                                                   std::string_view defaultValue) {
  std::string text;
  return TryGetProperty(dictionary, name, text) ? text : std::string(defaultValue);
}

std::int32_t PropertiesDictionaryUtils::GetPropertyInt(const PropertiesDictionary* dictionary,
                                                       std::string_view name,
                                                       std::int32_t defaultValue) {
  // The optional keeps a stored "0" apart from a failed read, so "0" gives 0 and not the default.
  return GetPropertyIntNullable(dictionary, name).value_or(defaultValue);
}

std::optional<std::int32_t> PropertiesDictionaryUtils::GetPropertyIntNullable(
    const PropertiesDictionary* dictionary, std::string_view name) {
  std::string text;
  std::int32_t result = 0;
  // The parse runs only after a successful lookup. A text such as "1.5" is no integer and gives no
  // value.
  if (!TryGetProperty(dictionary, name, text) ||
      !Base::TryParseInt32(text, Base::NumberStyles::Integer, Base::CultureInfo::InvariantCulture(),
                           result)) {
    return std::nullopt;
  }
  return result;
}

float PropertiesDictionaryUtils::GetPropertyFloat(const PropertiesDictionary* dictionary,
                                                  std::string_view name, float defaultValue) {
  std::string text;
  float result = 0;
  if (!TryGetProperty(dictionary, name, text) ||
      !Base::TryParseFloat(text, Base::NumberStyles::Float | Base::NumberStyles::AllowThousands,
                           Base::CultureInfo::InvariantCulture(), result)) {
    return defaultValue;
  }
  return result;
}

bool PropertiesDictionaryUtils::GetPropertyBool(const PropertiesDictionary* dictionary,
                                                std::string_view name, bool defaultValue) {
  std::string text;
  bool result = false;
  // A text such as "1" or "yes" is not a boolean here and gives the default.
  if (!TryGetProperty(dictionary, name, text) || !Base::TryParseBool(text, result)) {
    return defaultValue;
  }
  return result;
}

std::vector<std::string> PropertiesDictionaryUtils::GetPropertyStringArray(
    const PropertiesDictionary* dictionary, std::string_view name) {
  std::string text;
  if (!TryGetProperty(dictionary, name, text)) return {};
  // For example, "a, b," gives "a", " b" and an empty last piece.
  return Base::Text::Split(text, U',');
}

}  // namespace Quarn
