/*
 * Finds request headers by name and splits query strings into decoded maps, keeping no state
 * between calls.
 */
#include "devserver/Exchange.h"

#include "base/UrlEncoding.h"

namespace Devserver {

namespace {
// ASCII letters only, whatever the locale, unlike std::tolower.
char Lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool SameFieldName(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// When a header is repeated, the first one wins.
std::optional<std::string> Exchange::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameFieldName(key, name)) return value;
  return std::nullopt;
}

std::string PercentDecode(std::string_view text) { return Base::UrlEncoding::Decode(text); }

std::map<std::string, std::string> ParseQuery(std::string_view query) {
  std::map<std::string, std::string> result;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    // The text is split at '&' and '=' before decoding, so an encoded separator stays inside its
    // value: "a=1%262" gives a: "1&2".
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (part.empty()) continue;
    const std::size_t eq = part.find('=');
    std::string key = PercentDecode(part.substr(0, eq));
    // A part without '=' becomes a key with an empty value.
    std::string value = eq == std::string_view::npos ? "" : PercentDecode(part.substr(eq + 1));
    result.emplace(std::move(key), std::move(value));
  }
  return result;
}

}  // namespace Devserver
