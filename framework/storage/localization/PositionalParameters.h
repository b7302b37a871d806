#pragma once
// Positional parameters of a localised text: "{0}" is the first. An item "{index[,alignment]
// [:format]}" whose index has a parameter is formatted as composite formatting does
// (Base::Format), and "{{" and "}}" are single braces; every other brace (a named placeholder, an
// item without a parameter, a lone brace) stays as written, so that no translation can make a
// label fail.

#include <span>
#include <string>
#include <string_view>

namespace Quarn::Engine::Localization {

struct PositionalParameters {
  static std::string Fill(std::string_view text, std::span<const std::string> parameters);
};

}  // namespace Quarn::Engine::Localization
