/*
 * Converts a picture's drawing between its members and the single Base64 text kept in the save.
 * Writing packs the members through ArtgamePointStream, and reading unpacks them and remembers any
 * failure. After a failed read, the stored text and a snapshot of the partly read members together
 * decide what the next write puts out.
 */
#include "games/colouring/data/ArtgameLevelData.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/Base64.h"
#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "games/colouring/data/ArtgamePointStream.h"

namespace Velmoor::App::Artgame {

namespace {

// × 100 in single precision, truncated toward zero to 32 bits, low 16 bits kept.
std::int16_t ToHundredths(float value) {
  const float product = value * 100.0f;
  // Casting a float outside the 32-bit range, or a NaN, to an integer is undefined, so it is
  // caught first. The upper bound is excluded because 2^31 itself no longer fits.
  if (!std::isfinite(product) || product >= 2147483648.0f || product < -2147483648.0f) return 0;
  const auto whole = static_cast<std::int32_t>(product);
  // 1.239 gives 123 and -1.239 gives -123; 400 gives 40000, which wraps to -25536 and reads back
  // as -255.36.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(whole)));
}

// None for text that is not Base64.
std::optional<std::vector<std::uint8_t>> Decode(const std::string& text) {
  try {
    return Base::Base64::Decode(text);
  } catch (const Base::FormatException&) {
    return std::nullopt;
  }
}

std::string StreamText(const ArtgameLevelData& picture) {
  return Base::Base64::Encode(ArtgamePointStream::Write(picture));
}

}  // namespace

Vector2ShortSerializer::Vector2ShortSerializer(const Platform::Vector2& v)
    : x(ToHundredths(v.x)), y(ToHundredths(v.y)) {}

Platform::Vector2 Vector2ShortSerializer::ToVector2() const {
  return {static_cast<float>(x) / 100.0f, static_cast<float>(y) / 100.0f};
}

void LineData::OnBeforeWrite() { PointsStream.clear(); }

void LineData::OnAfterRead() {
  if (PointsStream.empty()) return;
  const std::optional<std::vector<std::uint8_t>> bytes = Decode(PointsStream);
  std::optional<std::string> error = "it is not Base64";
  if (bytes) error = ArtgamePointStream::ReadLinePoints(*bytes, Points);
  if (error) {
    Quarn::LogUtil::LogWarning(
        "A stroke of an older save keeps only the points read before its "
        "point stream broke off: " +
        *error);
  }
}

void ArtgameLevelData::OnBeforeWrite() {
  std::string text = StreamText(*this);
  // An equal text means that nothing was drawn since the damaged read. The early return leaves the
  // flag and both texts in place, so later saves repeat the check; the first differing save drops
  // them for good.
  if (streamReadError_) {
    // Still what the damaged read gave: the stored text holds at least as much.
    if (text == partialText_) {
      PointsStream = unreadText_;
      return;
    }
    streamReadError_.reset();
    unreadText_.clear();
    partialText_.clear();
  }
  PointsStream = std::move(text);
}

void ArtgameLevelData::OnAfterRead() {
  // Cleared before the empty check, so that a record read again does not keep an earlier read's
  // error.
  streamReadError_.reset();
  unreadText_.clear();
  partialText_.clear();
  if (PointsStream.empty()) return;
  const std::optional<std::vector<std::uint8_t>> bytes = Decode(PointsStream);
  std::optional<std::string> error = "the point stream is not Base64";
  if (bytes) error = ArtgamePointStream::Read(*bytes, *this);
  if (!error) return;
  streamReadError_ = std::move(error);
  unreadText_ = PointsStream;
  // Must follow the read, since it captures the members as the damaged stream left them.
  partialText_ = StreamText(*this);
}

}  // namespace Velmoor::App::Artgame
