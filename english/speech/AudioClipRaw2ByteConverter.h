#pragma once
// Raw float samples to 16-bit little-endian PCM bytes and back, also into arrays the caller owns
// (the capture component reuses its buffers between recordings). Floats leave as sample × 32767,
// clamped to -1..1 first; bytes come back divided by 32767.

#include <cstdint>
#include <span>
#include <vector>

namespace Velmoor::App::Wordvale {

struct AudioClipRaw2ByteConverter {
  // The samples as bytes; with `increaseVolume` a copy scaled by `multiplier` is converted (the
  // caller's samples stay as they are).
  static std::vector<std::uint8_t> AudioClipRawToByte(std::span<const float> samples,
                                                      bool increaseVolume, float multiplier);

  static std::vector<std::uint8_t> FloatToByte(std::span<const float> samples);
  // Fills the first 2 × samples bytes of `bytesData`; Base::ArgumentException when it is
  // smaller.
  static void FloatToByte(std::span<const float> samples, std::span<std::uint8_t> bytesData);

  // One sample per two bytes; an odd last byte is ignored.
  static std::vector<float> ByteToFloat(std::span<const std::uint8_t> bytes);
  // Fills the first bytes / 2 samples of `samples`; Base::ArgumentException when it is smaller.
  static void ByteToFloat(std::span<const std::uint8_t> bytes, std::span<float> samples);
};

}  // namespace Velmoor::App::Wordvale
