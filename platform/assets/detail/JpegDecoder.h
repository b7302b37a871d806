#pragma once
// JPEG pictures decoded with libjpeg(-turbo) into RGBA rows, bottom row first (Texture2D's order).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform::detail {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, bottom row first
};

// True when the bytes begin as a JPEG file does (FF D8 FF).
bool LooksLikeJpeg(std::span<const std::uint8_t> data) noexcept;
// None with the decoder's message in `error` for damaged data, or a picture over `maxSize` on a
// side or over `maxPixels` in all (refused before any pixel is allocated).
std::optional<DecodedPicture> DecodeJpeg(std::span<const std::uint8_t> data, int maxSize,
                                         std::uint64_t maxPixels, std::string& error);

}  // namespace Platform::detail
