/*
 * Produces Base64 text from a clip or from raw float samples: a PCM converter builds the bytes and
 * Base64 encodes them. When more volume is asked for, the samples first pass through a byte
 * converter with the multiplier and come back as floats, so the PCM step reads the scaled values.
 * Both overloads check the encoding before they look at the audio.
 */
#include "english/speech/AudioConvert.h"

#include <vector>

#include "base/Base64.h"
#include "base/Errors.h"
#include "english/speech/AudioClip2ByteConverter.h"
#include "english/speech/AudioClip2PCMConverter.h"
#include "english/speech/AudioClipRaw2ByteConverter.h"
#include "english/speech/AudioClipRaw2PCMConverter.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

namespace {

void RequireLinear16(AudioEncoding encoding) {
  if (encoding != AudioEncoding::LINEAR16)
    throw Base::NotSupportedException(std::string(ToString(encoding)) +
                                      " doesn't supported for converting!");
}

}  // namespace

std::string AudioConvert::ToBase64(const Platform::Ref<Platform::AudioClip>& clip,
                                   AudioEncoding encoding, bool increaseVolume, float multiplier) {
  RequireLinear16(encoding);
  if (!clip) {
    Quarn::LogUtil::LogError("AudioConvert: no clip to convert.");
    return {};
  }
  if (increaseVolume) {
    const auto louder = AudioClip2ByteConverter::AudioClipToByte(clip, true, multiplier);
    // Writes into the caller's clip from offset 0, so the scaling stays: a second call with
    // multiplier 2 scales the already doubled samples again.
    clip->SetData(AudioClip2ByteConverter::ByteToFloat(louder), 0);
  }
  return Base::Base64::Encode(AudioClip2PCMConverter::AudioClip2PCM(clip));
}

std::string AudioConvert::ToBase64(std::span<const float> samples, AudioEncoding encoding,
                                   int channels, bool increaseVolume, float multiplier) {
  RequireLinear16(encoding);
  if (!increaseVolume)
    return Base::Base64::Encode(AudioClipRaw2PCMConverter::AudioClipRaw2PCM(samples, channels));
  const auto louder = AudioClipRaw2ByteConverter::AudioClipRawToByte(samples, true, multiplier);
  const auto rounded = AudioClipRaw2ByteConverter::ByteToFloat(louder);
  // The channel count matters only in this step; scaling treats the samples as one flat run.
  return Base::Base64::Encode(AudioClipRaw2PCMConverter::AudioClipRaw2PCM(rounded, channels));
}

}  // namespace Velmoor::App::Wordvale
