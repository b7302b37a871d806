#pragma once
// Conversions between RGBA colours, hexadecimal colour texts, bytes and the named colours.
// Stateless; callable from any thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/utilities/Colors.h"
#include "platform/engine/math/Color.h"

namespace Quarn {

struct ColorUtils {
  // (165/255, 42/255, 42/255, 1).
  static constexpr Platform::Color Brown{165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1.0f};

  // "#RRGGBB": each channel clamped to 0..1, times 255 in single precision, rounded half to even;
  // alpha is dropped.
  static std::string ToRGBHex(const Platform::Color& color);
  // "#RRGGBBAA" and "#RRGGBB", the engine's HTML colour texts.
  static std::string ToRGBAHex(const Platform::Color& color);
  static std::string ColorToHex(const Platform::Color& color);
  // Every "0x" and "#" is removed; the first three digit pairs are red, green and blue, a fourth
  // pair is alpha when exactly eight digits remain (otherwise alpha is 255). Text that is not
  // hexadecimal, or has fewer than six digits, is a Base::FormatException.
  static Platform::Color ToColor32(std::string_view hex);
  static Platform::Color WithAlpha(const Platform::Color& color, float alpha);
  static Platform::Color FromByte(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  // `blue` is (0, 0, 1, 1); every other member gives Brown.
  static Platform::Color ToColor(Colors color);
};

}  // namespace Quarn
