#pragma once
// Raw recorded samples as WAV bytes for the speech service, and silence trimming of raw samples.
// The writer always declares 16000 Hz, the rate the speech path records at.

#include <cstdint>
#include <span>
#include <vector>

namespace Velmoor::App::Wordvale {

struct AudioClipRaw2PCMConverter {
  // The 44-byte header (the given channels, 16000 Hz), then the samples as 16-bit PCM. A channel
  // count that a header cannot hold is logged and gives no bytes.
  static std::vector<std::uint8_t> AudioClipRaw2PCM(std::span<const float> samples, int channels);

  // The samples from the first to the last one louder than `threshold`; all of them when none
  // is. Empty, logged, for no samples or when a single loud sample is all that would be left.
  // The channels and frequency do not change the result.
  static std::vector<float> TrimSilence(std::span<const float> samples, float threshold,
                                        int channels = 1, int frequency = 16000);
};

}  // namespace Velmoor::App::Wordvale
