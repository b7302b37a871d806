/*
 * Converts between float samples and 16-bit PCM bytes. The overloads that return a vector size it
 * exactly and call the ones that fill a caller's array, so the size checks and the loops exist
 * once.
 */
#include "english/speech/AudioClipRaw2ByteConverter.h"

#include "base/Errors.h"
#include "english/speech/AudioTools.h"
#include "english/speech/detail/Pcm16.h"

namespace Velmoor::App::Wordvale {

std::vector<std::uint8_t> AudioClipRaw2ByteConverter::AudioClipRawToByte(
    std::span<const float> samples, bool increaseVolume, float multiplier) {
  if (!increaseVolume) return FloatToByte(samples);
  // The input is a read-only view, so scaling needs its own copy.
  std::vector<float> scaled(samples.begin(), samples.end());
  // Scaling can push a sample past 1; the conversion that follows clamps it.
  AudioTools::IncreaseVolume(scaled, multiplier);
  return FloatToByte(scaled);
}

std::vector<std::uint8_t> AudioClipRaw2ByteConverter::FloatToByte(std::span<const float> samples) {
  std::vector<std::uint8_t> bytes(samples.size() * 2);
  FloatToByte(samples, bytes);
  return bytes;
}

void AudioClipRaw2ByteConverter::FloatToByte(std::span<const float> samples,
                                             std::span<std::uint8_t> bytesData) {
  // The check comes before the first write, so a failed call leaves the array untouched. Seven
  // bytes have room for 7 / 2 = 3 samples.
  if (bytesData.size() / 2 < samples.size())
    throw Base::ArgumentException("The bytesData array is too small to hold the result.",
                                  "bytesData");
  // In a larger array the bytes past the last sample keep their old content, so a caller that
  // reuses one has to track the length itself.
  for (std::size_t i = 0; i < samples.size(); ++i) detail::PutPcm16(&bytesData[i * 2], samples[i]);
}

std::vector<float> AudioClipRaw2ByteConverter::ByteToFloat(std::span<const std::uint8_t> bytes) {
  std::vector<float> samples(bytes.size() / 2);
  ByteToFloat(bytes, samples);
  return samples;
}

void AudioClipRaw2ByteConverter::ByteToFloat(std::span<const std::uint8_t> bytes,
                                             std::span<float> samples) {
  const std::size_t count = bytes.size() / 2;
  if (samples.size() < count)
    throw Base::ArgumentException("The samples array is too small to hold the result.", "samples");
  // The divisor matches the factor used for writing, so 1.0 comes back as 1.0. A value of -32768
  // from another source lands slightly below -1.
  for (std::size_t i = 0; i < count; ++i) samples[i] = detail::FromPcm16(&bytes[i * 2], 32767.0f);
}

}  // namespace Velmoor::App::Wordvale
