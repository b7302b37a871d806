#pragma once
// An engine clip's samples as 16-bit little-endian PCM bytes, and float arrays to bytes and back
// (the conversions of AudioClipRaw2ByteConverter).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

struct AudioClip2ByteConverter {
  // The clip's first Samples() values (its whole recording for the mono clips of the microphone);
  // with `increaseVolume` they are scaled by `multiplier` before conversion, the clip unchanged.
  // An empty handle is logged and gives no bytes.
  static std::vector<std::uint8_t> AudioClipToByte(const Platform::Ref<Platform::AudioClip>& clip,
                                                   bool increaseVolume, float multiplier);
  static std::vector<std::uint8_t> FloatToByte(std::span<const float> samples);
  static std::vector<float> ByteToFloat(std::span<const std::uint8_t> bytes);
};

}  // namespace Velmoor::App::Wordvale
