#include "framework/storage/localization/PositionalParameters.h"

#include <cstddef>

#include "base/Errors.h"
#include "base/Format.h"

namespace Quarn::Engine::Localization {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the item starting at `open` (one past its "}"), or npos when it is no item. Sets
// the parameter index.
std::size_t ItemEnd(std::string_view text, std::size_t open, std::size_t& index) {
  std::size_t at = open + 1;
  if (at >= text.size() || !IsDigit(text[at])) return std::string_view::npos;
  index = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    if (index > 1'000'000) return std::string_view::npos;
    index = index * 10 + static_cast<std::size_t>(text[at] - '0');
  }
  for (; at < text.size(); ++at) {
    if (text[at] == '}') return at + 1;
    if (text[at] == '{') return std::string_view::npos;
  }
  return std::string_view::npos;
}

}  // namespace

std::string PositionalParameters::Fill(std::string_view text,
                                       std::span<const std::string> parameters) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      result += c;
      i += 2;
      continue;
    }
    std::size_t index = 0;
    const std::size_t end = c == '{' ? ItemEnd(text, i, index) : std::string_view::npos;
    if (end != std::string_view::npos && index < parameters.size()) {
      // The item with its alignment and format, pointed at the one argument.
      std::size_t spec = i + 1;
      while (IsDigit(text[spec])) ++spec;
      const std::string pattern = "{0" + std::string(text.substr(spec, end - spec));
      try {
        result += Base::Format(pattern, parameters[index]);
        i = end;
        continue;
      } catch (const Base::FormatException&) {
        // A malformed alignment: the item stays as written.
      }
    }
    if (end != std::string_view::npos) {
      result.append(text.substr(i, end - i));
      i = end;
    } else {
      result += c;
      ++i;
    }
  }
  return result;
}

}  // namespace Quarn::Engine::Localization
