#pragma once
// The speech test of the capture component, run each frame over everything recorded so far:
// 20 ms frames; the energy of the last 400 ms against the mean energy of the recording. With
// fewer than 30 frames (0.6 s) nothing can be told and both amplitudes are 0.

#include <span>

namespace Velmoor::App::Wordvale {

struct FrameData {
  double MaxAmplitude = 0;
  double AverageAmplitude = 0;
  double ShortTimeEnergy = 0;
  bool Voice = false;
  float ZeroCrossingRate = 0;
};

class VoiceDetectionManager {
 public:
  static constexpr int MinFrames = 30;
  static constexpr int RecentFrames = 20;

  void Init(double threshold) { threshold_ = threshold; }
  void Update() {}
  void Dispose() {}

  // Whether the last 400 ms carry more than about e times the recording's mean energy
  // (AverageAmplitude + 1 < MicrophoneAmplitude, natural logarithms).
  bool CheckVoiceV2(std::span<const float> samples, int channels, int frequency);

  double MicrophoneAmplitude() const noexcept { return microphoneAmplitude_; }
  double AverageAmplitude() const noexcept { return averageAmplitude_; }
  double Threshold() const noexcept { return threshold_; }

 private:
  double microphoneAmplitude_ = 0;
  double averageAmplitude_ = 0;
  double threshold_ = 0;
};

}  // namespace Velmoor::App::Wordvale
