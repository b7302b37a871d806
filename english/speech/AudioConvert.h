#pragma once
// Recorded audio as the Base64 text of a WAV file, the "audio content" of a recognize request.
// Only LINEAR16 (16-bit PCM) is produced; any other encoding throws
// Base::NotSupportedException("<encoding> doesn't supported for converting!").

#include <span>
#include <string>

#include "english/speech/AudioEncoding.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

struct AudioConvert {
  // The clip through AudioClip2PCMConverter. With `increaseVolume` the clip's own samples are
  // replaced first by themselves scaled by `multiplier` and rounded to 16 bits, so that the
  // clip keeps what was sent. An empty handle is logged and gives "".
  static std::string ToBase64(const Platform::Ref<Platform::AudioClip>& clip,
                              AudioEncoding encoding, bool increaseVolume, float multiplier);
  // Raw samples through AudioClipRaw2PCMConverter (16000 Hz, the given channels); scaling works
  // on a copy.
  static std::string ToBase64(std::span<const float> samples, AudioEncoding encoding, int channels,
                              bool increaseVolume, float multiplier);

  static std::string Convert(const Platform::Ref<Platform::AudioClip>& clip, AudioEncoding encoding,
                             bool increaseVolume, float multiplier) {
    return ToBase64(clip, encoding, increaseVolume, multiplier);
  }
  static std::string Convert(std::span<const float> samples, AudioEncoding encoding, int channels,
                             bool increaseVolume, float multiplier) {
    return ToBase64(samples, encoding, channels, increaseVolume, multiplier);
  }
};

}  // namespace Velmoor::App::Wordvale
