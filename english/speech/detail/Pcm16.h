#pragma once
// The 16-bit PCM and RIFF/WAVE header arithmetic the speech converters share.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Velmoor::App::Wordvale::detail {

inline constexpr std::size_t kWavHeaderSize = 44;

// Sample × 32767 toward zero. Samples beyond -1..1 are clamped: the 16-bit wrap of an overdriven
// sample would turn a loud peak into its opposite sign. NaN and infinities give 0.
inline std::int16_t ToPcm16(float sample) {
  if (!std::isfinite(sample)) return 0;
  if (sample > 1.0f) sample = 1.0f;
  if (sample < -1.0f) sample = -1.0f;
  return static_cast<std::int16_t>(sample * 32767.0f);
}

inline void PutLe16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutLe32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

inline std::uint16_t GetLe16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline std::uint32_t GetLe32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
         (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

inline void PutPcm16(std::uint8_t* at, float sample) {
  PutLe16(at, static_cast<std::uint16_t>(ToPcm16(sample)));
}

inline float FromPcm16(const std::uint8_t* at, float divisor) {
  return static_cast<float>(static_cast<std::int16_t>(GetLe16(at))) / divisor;
}

struct WavHeaderFields {
  std::uint32_t fileLength;
  std::uint16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t byteRate;
  std::uint16_t blockAlign;
  std::uint32_t dataLength;
};

inline void WriteWavHeader(std::span<std::uint8_t, kWavHeaderSize> out,
                           const WavHeaderFields& fields) {
  auto tag = [&](std::size_t at, const char(&text)[5]) {
    for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(text[i]);
  };
  std::uint8_t* bytes = out.data();
  tag(0, "RIFF");
  PutLe32(bytes + 4, fields.fileLength - 8);
  tag(8, "WAVE");
  tag(12, "fmt ");
  PutLe32(bytes + 16, 16);
  PutLe16(bytes + 20, 1);
  PutLe16(bytes + 22, fields.channels);
  PutLe32(bytes + 24, fields.sampleRate);
  PutLe32(bytes + 28, fields.byteRate);
  PutLe16(bytes + 32, fields.blockAlign);
  PutLe16(bytes + 34, 16);
  tag(36, "data");
  PutLe32(bytes + 40, fields.dataLength);
}

// The fields a reader needs from a 44-byte header, checked against the bytes that follow it:
// none when the header is short, declares no channels or rate, or promises more PCM than there is.
struct WavLayout {
  int channels = 0;
  int frequency = 0;
  std::size_t dataLength = 0;
};

inline bool ReadWavLayout(std::span<const std::uint8_t> bytes, WavLayout& layout) {
  if (bytes.size() < kWavHeaderSize) return false;
  const std::uint16_t channels = GetLe16(bytes.data() + 22);
  const std::uint32_t frequency = GetLe32(bytes.data() + 24);
  const std::uint32_t dataLength = GetLe32(bytes.data() + 40);
  if (channels == 0 || frequency == 0 || frequency > 0x7FFFFFFFu) return false;
  if (dataLength > bytes.size() - kWavHeaderSize) return false;
  layout.channels = channels;
  layout.frequency = static_cast<int>(frequency);
  layout.dataLength = dataLength;
  return true;
}

}  // namespace Velmoor::App::Wordvale::detail
