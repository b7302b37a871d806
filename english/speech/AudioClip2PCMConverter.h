#pragma once
// An engine clip as WAV bytes for the speech service, and silence trimming of a recording. The
// writer assumes a mono recording: it converts the clip's first Samples() values and declares a
// byte rate of frequency × 2 and a block of 2 bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

struct AudioClip2PCMConverter {
  static constexpr std::size_t HEADER_SIZE = 44;

  // The 44-byte header, then the 16-bit PCM. An empty handle is logged and gives no bytes.
  static std::vector<std::uint8_t> AudioClip2PCM(const Platform::Ref<Platform::AudioClip>& clip);

  // As AudioClipUtil::TrimSilence: a new clip "TempClip" without the quiet ends.
  static Platform::Ref<Platform::AudioClip> TrimSilence(
      const Platform::Ref<Platform::AudioClip>& clip, float threshold);
  static Platform::Ref<Platform::AudioClip> TrimSilence(std::span<const float> samples,
                                                        float threshold, int channels,
                                                        int frequency, bool stream);
};

}  // namespace Velmoor::App::Wordvale
