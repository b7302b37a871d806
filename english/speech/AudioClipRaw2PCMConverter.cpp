/*
 * Turns raw samples into a WAV image at a fixed rate and cuts the quiet ends off raw samples. Both
 * work on a view of the caller's samples and return new vectors, so the input never changes.
 */
#include "english/speech/AudioClipRaw2PCMConverter.h"

#include <cmath>

#include "base/Format.h"
#include "english/speech/AudioClipRaw2ByteConverter.h"
#include "english/speech/detail/Pcm16.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

std::vector<std::uint8_t> AudioClipRaw2PCMConverter::AudioClipRaw2PCM(
    std::span<const float> samples, int channels) {
  // The header holds the channel count in 16 bits, where 65536 would wrap to 0.
  if (channels <= 0 || channels > 0xFFFF) {
    Quarn::LogUtil::LogError(
        Base::Format("AudioClipRaw2PCM: {0} is not a channel count.", channels));
    return {};
  }
  constexpr std::size_t header = detail::kWavHeaderSize;
  std::vector<std::uint8_t> bytes(header + samples.size() * 2);
  AudioClipRaw2ByteConverter::FloatToByte(samples, std::span(bytes).subspan(header));
  const auto channelCount = static_cast<std::uint32_t>(channels);
  // Two channels give a byte rate of 64000 and a block of 4 bytes. The data length is not
  // multiplied by the channels, because the samples already count every channel's values.
  detail::WriteWavHeader(std::span(bytes).first<header>(),
                         {.fileLength = static_cast<std::uint32_t>(bytes.size()),
                          .channels = static_cast<std::uint16_t>(channelCount),
                          .sampleRate = 16000,
                          .byteRate = channelCount * 32000,
                          .blockAlign = static_cast<std::uint16_t>(channelCount * 2),
                          .dataLength = static_cast<std::uint32_t>(samples.size() * 2)});
  return bytes;
}

std::vector<float> AudioClipRaw2PCMConverter::TrimSilence(std::span<const float> samples,
                                                          float threshold, int /*channels*/,
                                                          int /*frequency*/) {
  if (samples.empty()) {
    Quarn::LogUtil::LogError("Samples list is null or empty.");
    return {};
  }
  // With a threshold of 0.1, the samples 0, 0.2, -0.5, 0.05 give first = 1 and last = 2, so 0.2
  // and -0.5 are kept.
  std::size_t first = 0;
  while (first < samples.size() && std::fabs(samples[first]) <= threshold) ++first;
  // This return also protects the backward loop below, which has no lower bound and stops only
  // because a loud sample exists.
  if (first == samples.size()) return {samples.begin(), samples.end()};
  std::size_t last = samples.size() - 1;
  while (std::fabs(samples[last]) <= threshold) --last;
  if (first == last) {
    Quarn::LogUtil::LogWarning("No audio left after trimming silence.");
    return {};
  }
  // The end of the range is exclusive, hence the 1 added to last.
  return {samples.begin() + static_cast<std::ptrdiff_t>(first),
          samples.begin() + static_cast<std::ptrdiff_t>(last) + 1};
}

}  // namespace Velmoor::App::Wordvale
