/*
 * Decides whether the end of a recording is louder than the whole by comparing logarithms of mean
 * frame energies. Each call works from the samples alone and keeps just the two amplitudes;
 * threshold_ takes no part.
 */
#include "english/speech/VoiceDetectionManager.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace Velmoor::App::Wordvale {

bool VoiceDetectionManager::CheckVoiceV2(std::span<const float> samples, int channels,
                                         int frequency) {
  // A frame spans all channels: 16000 Hz mono gives 320 samples. Samples after the last whole
  // frame are ignored.
  const long frameLength = static_cast<long>(channels) * frequency / 50;
  const long frames = frameLength > 0 ? static_cast<long>(samples.size()) / frameLength : 0;
  if (frames < MinFrames) {
    microphoneAmplitude_ = 0;
    averageAmplitude_ = 0;
    return false;
  }
  double total = 0;
  double recent = 0;
  for (long f = 0; f < frames; ++f) {
    double energy = 0;
    const float* frame = samples.data() + f * frameLength;
    for (long i = 0; i < frameLength; ++i) {
      const double v = 10.0 * std::fabs(frame[i]);
      energy += v * v;
    }
    total += energy;
    if (f >= frames - RecentFrames) recent += energy;
  }
  // MinFrames exceeds RecentFrames, so exactly 20 frames were summed here. Adding 1 makes silence
  // give log(1) = 0.
  microphoneAmplitude_ = std::log(recent / RecentFrames + 1);
  averageAmplitude_ = std::log(total / static_cast<double>(frames) + 1);
  // Means of 20 recent and 5 overall give 1.79 + 1 < 3.04, so voice. The recent frames count in
  // the overall mean too, so the test cannot pass before 55 frames.
  return averageAmplitude_ + 1 < microphoneAmplitude_;
}

}  // namespace Velmoor::App::Wordvale
