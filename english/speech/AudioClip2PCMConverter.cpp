/*
 * Builds a complete WAV image of a clip in one buffer: the samples are converted in behind the
 * space for the header, then the header is filled in from the clip's figures. Silence trimming is
 * passed straight to AudioClipUtil.
 */
#include "english/speech/AudioClip2PCMConverter.h"

#include "english/speech/AudioClipRaw2ByteConverter.h"
#include "english/speech/AudioClipUtil.h"
#include "english/speech/detail/Pcm16.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

std::vector<std::uint8_t> AudioClip2PCMConverter::AudioClip2PCM(
    const Platform::Ref<Platform::AudioClip>& clip) {
  if (!clip) {
    Quarn::LogUtil::LogError("AudioClip2PCM: no clip to convert.");
    return {};
  }
  const auto count = static_cast<std::size_t>(clip->Samples());
  std::vector<float> samples(count);
  clip->GetData(samples, 0);

  // Two bytes per sample: 10 samples need 44 + 20 = 64 bytes.
  std::vector<std::uint8_t> bytes(HEADER_SIZE + count * 2);
  // The part after the header is exactly count * 2 bytes, so the size check in FloatToByte holds.
  AudioClipRaw2ByteConverter::FloatToByte(samples, std::span(bytes).subspan(HEADER_SIZE));
  const auto frequency = static_cast<std::uint32_t>(clip->Frequency());
  // For 16000 samples at 16000 Hz the data length is 32000, the file length 32044 and the byte
  // rate 32000.
  detail::WriteWavHeader(std::span(bytes).first<HEADER_SIZE>(),
                         {.fileLength = static_cast<std::uint32_t>(bytes.size()),
                          .channels = static_cast<std::uint16_t>(clip->Channels()),
                          .sampleRate = frequency,
                          .byteRate = frequency * 2,
                          .blockAlign = 2,
                          .dataLength = static_cast<std::uint32_t>(count * 2)});
  return bytes;
}

Platform::Ref<Platform::AudioClip> AudioClip2PCMConverter::TrimSilence(
    const Platform::Ref<Platform::AudioClip>& clip, float threshold) {
  return AudioClipUtil::TrimSilence(clip, threshold);
}

Platform::Ref<Platform::AudioClip> AudioClip2PCMConverter::TrimSilence(
    std::span<const float> samples, float threshold, int channels, int frequency, bool stream) {
  return AudioClipUtil::TrimSilence(samples, threshold, channels, frequency, stream);
}

}  // namespace Velmoor::App::Wordvale
