/*
 * Copies an engine clip's samples into a float buffer and leaves the scaling and the 16-bit
 * conversion to AudioClipRaw2ByteConverter, which also serves the two array conversions.
 */
#include "english/speech/AudioClip2ByteConverter.h"

#include "english/speech/AudioClipRaw2ByteConverter.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

std::vector<std::uint8_t> AudioClip2ByteConverter::AudioClipToByte(
    const Platform::Ref<Platform::AudioClip>& clip, bool increaseVolume, float multiplier) {
  if (!clip) {
    Quarn::LogUtil::LogError("AudioClipToByte: no clip to convert.");
    return {};
  }
  // The buffer gets its full size before GetData, which fills existing elements and does not grow
  // the vector.
  std::vector<float> samples(static_cast<std::size_t>(clip->Samples()));
  clip->GetData(samples, 0);
  return AudioClipRaw2ByteConverter::AudioClipRawToByte(samples, increaseVolume, multiplier);
}

std::vector<std::uint8_t> AudioClip2ByteConverter::FloatToByte(std::span<const float> samples) {
  return AudioClipRaw2ByteConverter::FloatToByte(samples);
}

std::vector<float> AudioClip2ByteConverter::ByteToFloat(std::span<const std::uint8_t> bytes) {
  return AudioClipRaw2ByteConverter::ByteToFloat(bytes);
}

}  // namespace Velmoor::App::Wordvale
