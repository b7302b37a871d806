/*
 * Converts between Color and HTML colour text. When parsing, a leading '#' selects the hex digits
 * and any other text is looked up in a table of names; both routes produce a Color32, which
 * becomes a Color only on success. Formatting goes the other way and writes upper-case hex without
 * the '#', so a caller must prepend one before the result can be parsed again.
 */
#include "platform/engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Platform {

namespace {

struct NamedColor {
  std::string_view name;
  Color32 value;
};

// These values differ from Color's own constants: "green" is half-bright (0, 128, 0), while
// Color::Green() equals "lime" here, and "yellow" is pure.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", {255, 0, 0, 255}},           {"cyan", {0, 255, 255, 255}},
    {"blue", {0, 0, 255, 255}},          {"darkblue", {0, 0, 160, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},      {"lime", {0, 255, 0, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"white", {255, 255, 255, 255}},
    {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},       {"maroon", {128, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},         {"olive", {128, 128, 0, 255}},
    {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},        {"magenta", {255, 0, 255, 255}},
}};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Folds ASCII letters only, so the result does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Takes 3, 4, 6 or 8 digits without the '#'; "F80" gives (255, 136, 0, 255), as alpha stays 255
// unless digits supply it.
std::optional<Color32> ParseHex(std::string_view digits) {
  const bool shortForm = digits.size() == 3 || digits.size() == 4;
  if (!shortForm && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::array<std::uint8_t, 4> channels = {0, 0, 0, 255};
  const std::size_t width = shortForm ? 1 : 2;
  for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      const auto digit = HexDigit(digits[channel * width + i]);
      if (!digit) return std::nullopt;
      value = value * 16 + *digit;
    }
    // A short-form digit stands for itself repeated: "F" is 0xFF.
    channels[channel] = static_cast<std::uint8_t>(shortForm ? value * 17 : value);
  }
  return Color32(channels[0], channels[1], channels[2], channels[3]);
}

std::string Hex(const Color& color, bool withAlpha) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  const float channels[4] = {color.r, color.g, color.b, color.a};
  for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
    // Clamping after rounding keeps both table indices within 0..15: an HDR channel of 2.0 becomes
    // 510, then 255, written "FF".
    const int byte = Mathf::Clamp(Mathf::RoundToInt(channels[i] * 255.0f), 0, 255);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

}  // namespace

// Leaves color untouched on failure. Names match in any case but whole, so surrounding spaces or
// an empty string fail.
bool ColorUtility::TryParseHtmlString(std::string_view htmlString, Color& color) {
  std::optional<Color32> parsed;
  if (!htmlString.empty() && htmlString[0] == '#') {
    parsed = ParseHex(htmlString.substr(1));
  } else {
    for (const auto& named : kNamedColors) {
      if (EqualsIgnoreCase(named.name, htmlString)) {
        parsed = named.value;
        break;
      }
    }
  }
  if (!parsed) return false;
  color = *parsed;
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) { return Hex(color, false); }

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) { return Hex(color, true); }

}  // namespace Platform
