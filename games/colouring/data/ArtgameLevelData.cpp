#include "games/colouring/data/ArtgameLevelData.h"

#include <cmath>
#include <cstdint>

namespace Velmoor::App::Artgame {

namespace {

// × 100 in single precision, truncated toward zero to 32 bits, low 16 bits kept.
std::int16_t ToHundredths(float value) {
  const float product = value * 100.0f;
  if (!std::isfinite(product) || product >= 2147483648.0f || product < -2147483648.0f) return 0;
  const auto whole = static_cast<std::int32_t>(product);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(whole)));
}

}  // namespace

Vector2ShortSerializer::Vector2ShortSerializer(const Platform::Vector2& v)
    : x(ToHundredths(v.x)), y(ToHundredths(v.y)) {}

Platform::Vector2 Vector2ShortSerializer::ToVector2() const {
  return {static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f};
}

}  // namespace Velmoor::App::Artgame
