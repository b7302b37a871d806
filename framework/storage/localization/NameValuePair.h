#pragma once
// One named parameter of a localised text: "{Name}" in the text stands for Value.

#include <span>
#include <string>
#include <string_view>

namespace Quarn::Engine::Localization {

struct NameValuePair {
  std::string Name;
  std::string Value;

  friend bool operator==(const NameValuePair&, const NameValuePair&) = default;

  // Each pair with a name, in order, replaces every "{Name}" (exact, case-sensitive) with its
  // value; placeholders no pair names stay. No pairs: the text unchanged.
  static std::string InsertParameters(std::string_view text,
                                      std::span<const NameValuePair> namedParameters);
};

}  // namespace Quarn::Engine::Localization
