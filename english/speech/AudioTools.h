#pragma once
// Volume scaling of recorded samples before they are encoded for the speech service.

#include <span>

namespace Velmoor::App::Wordvale {

struct AudioTools {
  // Multiplies every sample by `multiplier` in place and gives the same samples back. The factor
  // is the multiplier's gain in decibels turned back into a ratio, so it is the multiplier
  // itself; samples may leave -1..1 (the 16-bit writers clamp them).
  static std::span<float> IncreaseVolume(std::span<float> samples, float multiplier);
};

}  // namespace Velmoor::App::Wordvale
