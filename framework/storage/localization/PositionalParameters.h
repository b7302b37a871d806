#pragma once
// Positional parameters of a localised text: "{0}" is the first. The text is a composite format
// (Base::Format): items "{index[,alignment][:format]}", "{{" and "}}" for single braces. Any
// other brace (a named placeholder, a lone brace) or an index without a parameter is a
// Base::FormatException, which the labels log while they keep their previous text.

#include <span>
#include <string>
#include <string_view>

namespace Quarn::Engine::Localization {

struct PositionalParameters {
  static std::string Fill(std::string_view text, std::span<const std::string> parameters);
};

}  // namespace Quarn::Engine::Localization
