#pragma once
// WAV bytes (a 44-byte header, 16-bit PCM) back into an engine clip, the 16-bit values divided by
// 32767 as the capture component's converters do.

#include <cstdint>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

struct Pcm2AudioClipConverter {
  // A clip "100" with the header's channels and frequency, one frame per channels × 2 PCM bytes.
  // None, logged as "Not a valid WAV file.", for bytes shorter than the header, a header without
  // channels or frequency, or one declaring more PCM than the bytes hold or none at all.
  static Platform::Ref<Platform::AudioClip> Pcm2AudioClip(std::span<const std::uint8_t> bytes);
};

}  // namespace Velmoor::App::Wordvale
