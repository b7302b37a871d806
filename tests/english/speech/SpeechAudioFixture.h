/*
 * Gives tests clips made from float samples, and WAV files as plain bytes. MakeWav writes a file,
 * and ExpectPcmHeader, ReadFields and Pcm take one apart. Both sides rely on the same fixed
 * offsets, with samples from byte 44, so the readers do not search for chunks and suit only that
 * layout.
 */
#pragma once
// The headless engine (clips are engine assets) and the WAV byte arithmetic the speech audio
// tests check against: little-endian reads and a 44-byte header built field by field.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Wordvale::Testing {

// Reading through at() makes a short buffer throw instead of being read past its end. Widening
// before the shift keeps the top byte out of an int's sign bit. Bytes 44 AC 00 00 (hex) give
// 44100.
inline std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at)) |
         (static_cast<std::uint32_t>(bytes.at(at + 1)) << 8) |
         (static_cast<std::uint32_t>(bytes.at(at + 2)) << 16) |
         (static_cast<std::uint32_t>(bytes.at(at + 3)) << 24);
}
inline std::uint16_t Le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}
// The index counts 16-bit values, not frames: index 3 is at byte 50, which in stereo is the second
// frame's right value.
inline std::int16_t Pcm(const std::vector<std::uint8_t>& bytes, std::size_t index) {
  return static_cast<std::int16_t>(Le16(bytes, 44 + index * 2));
}
// Unlike Le32 this has no bounds check, so the caller must know that four bytes exist from `at`.
inline std::string Tag(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                     bytes.begin() + static_cast<std::ptrdiff_t>(at) + 4);
}

struct WavFields {
  std::uint32_t fileLengthField;  // at 4
  std::uint16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t byteRate;
  std::uint16_t blockAlign;
  std::uint32_t dataLength;
};

inline WavFields ReadFields(const std::vector<std::uint8_t>& bytes) {
  // Aggregate initialisation goes by position, so this order must follow the member order of
  // WavFields.
  return {Le32(bytes, 4),  Le16(bytes, 22), Le32(bytes, 24),
          Le32(bytes, 28), Le16(bytes, 32), Le32(bytes, 40)};
}

// The fixed tags and fields of every header written here.
inline void ExpectPcmHeader(const std::vector<std::uint8_t>& bytes) {
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(Tag(bytes, 0), "RIFF");
  // The RIFF length leaves out the tag and the length field itself: 44 bytes in all give 36.
  EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(Tag(bytes, 8), "WAVE");
  EXPECT_EQ(Tag(bytes, 12), "fmt ");
  EXPECT_EQ(Le32(bytes, 16), 16u);
  EXPECT_EQ(Le16(bytes, 20), 1u);
  EXPECT_EQ(Le16(bytes, 34), 16u);
  EXPECT_EQ(Tag(bytes, 36), "data");
}

// A WAV file of `pcm` 16-bit values whose header declares what the case says, true or not.
inline std::vector<std::uint8_t> MakeWav(std::uint16_t channels, std::uint32_t rate,
                                         std::uint32_t dataLength,
                                         const std::vector<std::int16_t>& pcm,
                                         const char* riff = "RIFF") {
  // Three values make 50 bytes, and the length at 4 becomes 42. That field follows the real size,
  // whatever dataLength says.
  std::vector<std::uint8_t> bytes(44 + pcm.size() * 2, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](std::size_t at, std::uint16_t v) {
    bytes[at] = static_cast<std::uint8_t>(v);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  // `riff` needs at least four readable characters; those after the fourth are ignored.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(riff[i]);
  put32(4, static_cast<std::uint32_t>(bytes.size() - 8));
  // Eight characters fill the tags at 8 and 12 in one go; the trailing space belongs to the
  // second.
  const std::string tags = "WAVEfmt ";
  for (std::size_t i = 0; i < tags.size(); ++i) bytes[8 + i] = static_cast<std::uint8_t>(tags[i]);
  put32(16, 16);
  put16(20, 1);
  put16(22, channels);
  put32(24, rate);
  put32(28, rate * channels * 2);
  put16(32, static_cast<std::uint16_t>(channels * 2));
  put16(34, 16);
  for (int i = 0; i < 4; ++i) bytes[36 + i] = static_cast<std::uint8_t>("data"[i]);
  put32(40, dataLength);
  for (std::size_t i = 0; i < pcm.size(); ++i)
    put16(44 + i * 2, static_cast<std::uint16_t>(pcm[i]));
  return bytes;
}

class SpeechAudioTest : public Platform::Testing::EngineTest {
 protected:
  static Platform::Ref<Platform::AudioClip> MakeClip(const std::vector<float>& samples,
                                                     int channels = 1, int frequency = 16000) {
    // Create takes the length per channel, so six interleaved stereo samples make a clip of 3.
    // `channels` must not be zero, and the sample count should be a multiple of it.
    auto clip = Platform::AudioClip::Create(
        "Recording", static_cast<int>(samples.size()) / channels, channels, frequency);
    clip->SetData(samples, 0);
    return clip;
  }
  static std::vector<float> ClipSamples(const Platform::Ref<Platform::AudioClip>& clip) {
    // Samples() is per channel, so the product gives back the full interleaved count. GetData gets
    // a buffer already sized for it.
    std::vector<float> samples(static_cast<std::size_t>(clip->Samples() * clip->Channels()));
    clip->GetData(samples, 0);
    return samples;
  }
};

}  // namespace Velmoor::App::Wordvale::Testing
