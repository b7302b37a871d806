/*
 * Turns colours into hexadecimal text and back, and enumerators into names. ToRGBHex rounds the
 * channels itself through ChannelByte, while the other two formatters leave that to the engine's
 * ColorUtility. ToColor32 strips prefixes, checks the digits, then joins pairs into bytes that
 * FromByte scales to 0..1.
 */
#include "framework/core/utilities/ColorUtils.h"

#include <array>
#include <cmath>

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"
#include "platform/engine/math/ColorUtility.h"

namespace Quarn {

namespace {

// Indexed by the numeric value of Colors, so the order here must follow the enumerators.
constexpr std::array<std::string_view, 21> kColorNames = {
    "aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
    "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
    "olive", "purple", "red",       "silver", "teal",    "white",    "yellow",
};

int ChannelByte(float channel) {
  if (!(channel > 0.0f)) return 0;  // negative and NaN
  if (channel > 1.0f) channel = 1.0f;
  // With the default rounding mode 0.5 gives 127.5, which becomes 128.
  return static_cast<int>(std::nearbyint(channel * 255.0f));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ColorsName(Colors color) {
  // A negative value converts to a huge index, fails the bounds test and comes out as its decimal
  // number.
  const auto index = static_cast<std::size_t>(color);
  if (index < kColorNames.size()) return std::string(kColorNames[index]);
  return std::to_string(static_cast<std::int32_t>(color));
}

std::string ColorUtils::ToRGBHex(const Platform::Color& color) {
  return Base::Format("#{0:X2}{1:X2}{2:X2}", ChannelByte(color.r), ChannelByte(color.g),
                      ChannelByte(color.b));
}

std::string ColorUtils::ToRGBAHex(const Platform::Color& color) {
  return "#" + Platform::ColorUtility::ToHtmlStringRGBA(color);
}

std::string ColorUtils::ColorToHex(const Platform::Color& color) {
  return "#" + Platform::ColorUtility::ToHtmlStringRGB(color);
}

Platform::Color ColorUtils::ToColor32(std::string_view hex) {
  // The match is case-sensitive: the "X" of "0XFF0000" stays and fails the digit check below.
  const std::string digits = Base::Text::Replace(Base::Text::Replace(hex, "0x", ""), "#", "");
  for (char c : digits) {
    if (HexValue(c) < 0) {
      throw Base::FormatException("Could not read the colour '" + std::string(hex) +
                                  "': it is not hexadecimal.");
    }
  }
  // Guarantees that the pairs at 0, 2 and 4 lie inside the string.
  if (digits.size() < 6) {
    throw Base::FormatException("Could not read the colour '" + std::string(hex) +
                                "': it needs at least six hexadecimal digits.");
  }
  auto pair = [&](std::size_t at) {
    // "A5" gives 10 * 16 + 5 = 165; the loop above has already ruled out HexValue's -1.
    return static_cast<std::uint8_t>(HexValue(digits[at]) * 16 + HexValue(digits[at + 1]));
  };
  // "FF000080" has alpha 128; with seven digits, or more than eight, those after the sixth are
  // ignored.
  const std::uint8_t alpha = digits.size() == 8 ? pair(6) : std::uint8_t{255};
  return FromByte(pair(0), pair(2), pair(4), alpha);
}

Platform::Color ColorUtils::WithAlpha(const Platform::Color& color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}

Platform::Color ColorUtils::FromByte(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Platform::Color ColorUtils::ToColor(Colors color) {
  return color == Colors::blue ? Platform::Color(0.0f, 0.0f, 1.0f, 1.0f) : Brown;
}

}  // namespace Quarn
