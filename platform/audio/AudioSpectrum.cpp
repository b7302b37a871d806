/*
 * Turns a stretch of a playing clip into frequency magnitudes. GetSpectrumData checks its
 * arguments, reads twice as many frames as there are bins, weights them with Window and runs
 * Transform over them in place. The first half of the result becomes the output. No state is kept
 * between calls.
 */
#include "platform/audio/AudioSpectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"

namespace Platform::AudioSpectrum {

namespace {

// Weight of frame i out of n, with x running from 0 at the first frame to 1 at the last. Triangle
// gives 0, 1 and 0 at the start, middle and end; Hamming starts at 0.54 - 0.46 = 0.08. n must be
// above 1, or the division has a zero divisor.
double Window(FFTWindow window, std::size_t i, std::size_t n) {
  const double x = static_cast<double>(i) / static_cast<double>(n - 1);
  constexpr double kTau = 2.0 * std::numbers::pi;
  switch (window) {
    case FFTWindow::Rectangular:
      return 1.0;
    case FFTWindow::Triangle:
      return 1.0 - std::abs(2.0 * x - 1.0);
    case FFTWindow::Hamming:
      return 0.54 - 0.46 * std::cos(kTau * x);
    case FFTWindow::Hanning:
      return 0.5 - 0.5 * std::cos(kTau * x);
    case FFTWindow::Blackman:
      return 0.42 - 0.5 * std::cos(kTau * x) + 0.08 * std::cos(2 * kTau * x);
    case FFTWindow::BlackmanHarris:
      return 0.35875 - 0.48829 * std::cos(kTau * x) + 0.14128 * std::cos(2 * kTau * x) -
             0.01168 * std::cos(3 * kTau * x);
  }
  return 1.0;
}

// In-place radix-2 transform; the size is a power of two.
void Transform(std::vector<std::complex<double>>& a) {
  const std::size_t n = a.size();
  // Puts the elements in bit-reversed order, with j counting as i does but carrying from the top
  // bit down. For n = 8, j runs 4, 2, 6, 1 and so on. Swapping only when i < j keeps a pair from
  // being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; (j & bit) != 0; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins neighbouring transforms of half the length into one of the full length, doubling until a
  // single one spans all n values. Both inputs are copied first because the results overwrite
  // them.
  for (std::size_t length = 2; length <= n; length <<= 1) {
    const double angle = -2.0 * std::numbers::pi / static_cast<double>(length);
    const std::complex<double> step(std::cos(angle), std::sin(angle));
    for (std::size_t start = 0; start < n; start += length) {
      std::complex<double> w(1.0, 0.0);
      for (std::size_t k = 0; k < length / 2; ++k) {
        const std::complex<double> even = a[start + k];
        const std::complex<double> odd = a[start + k + length / 2] * w;
        a[start + k] = even + odd;
        a[start + k + length / 2] = even - odd;
        w *= step;
      }
    }
  }
}

}  // namespace

bool GetSpectrumData(const AudioSource& source, std::span<float> samples, int channel,
                     FFTWindow window) {
  const std::size_t bins = samples.size();
  // A power of two shares no bit with the number below it: 96 & 95 is 64, so 96 is refused.
  // Transform relies on this.
  if (bins < 64 || bins > 8192 || (bins & (bins - 1)) != 0) {
    Debug::LogError(
        "GetSpectrumData: the number of bins must be a power of two from 64 to 8192, not " +
        std::to_string(bins));
    return false;
  }
  const Ref<AudioClip> clip = source.Clip();
  if (clip && (channel < 0 || channel >= clip->Channels())) {
    Debug::LogError("GetSpectrumData: the clip has no channel " + std::to_string(channel));
    return false;
  }
  std::fill(samples.begin(), samples.end(), 0.0f);
  if (!clip || !source.IsPlaying() || clip->Samples() <= 0) return true;

  const std::size_t frames = 2 * bins;
  const int channels = clip->Channels();
  const int total = clip->Samples();
  std::vector<float> interleaved(frames * static_cast<std::size_t>(channels));
  clip->GetData(interleaved, source.TimeSamples());
  std::vector<std::complex<double>> signal(frames);
  const double volume = source.Mute() ? 0.0 : source.Volume();
  for (std::size_t i = 0; i < frames; ++i) {
    // Without looping, frames from the clip's end on count as silence: at position 900 of 1000, i
    // = 100 is the first zero. The sum is 64-bit so that it cannot overflow an int.
    const bool past =
        !source.Loop() &&
        static_cast<long long>(source.TimeSamples()) + static_cast<long long>(i) >= total;
    const double value = past ? 0.0
                              : interleaved[i * static_cast<std::size_t>(channels) +
                                            static_cast<std::size_t>(channel)];
    signal[i] = value * Window(window, i, frames) * volume;
  }
  Transform(signal);
  // The input is real, so the upper half only mirrors the lower. Dividing by bins, half the frame
  // count, makes a sine of amplitude 1 centred on a bin above 0 read 1.0 with the rectangular
  // window.
  for (std::size_t k = 0; k < bins; ++k) {
    samples[k] = static_cast<float>(std::abs(signal[k]) / static_cast<double>(bins));
  }
  return true;
}

}  // namespace Platform::AudioSpectrum
