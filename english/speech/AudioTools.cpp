/*
 * Scales samples in place by a factor taken through decibels: 2 becomes about 6.02 dB, then 2
 * again.
 */
#include "english/speech/AudioTools.h"

#include <cmath>

namespace Velmoor::App::Wordvale {

std::span<float> AudioTools::IncreaseVolume(std::span<float> samples, float multiplier) {
  const float decibels = std::log10(multiplier) * 20.0f;
  const float factor = std::pow(10.0f, decibels / 20.0f);
  for (float& sample : samples) sample *= factor;
  return samples;
}

}  // namespace Velmoor::App::Wordvale
