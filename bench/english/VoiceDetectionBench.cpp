// The capture component's speech test runs every frame over the whole recording so far: its cost
// at the longest recording (7 s at 16 kHz) bounds a frame's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "english/speech/VoiceDetectionManager.h"

namespace {

void BM_SpeechTestOverSevenSeconds(benchmark::State& state) {
  std::vector<float> samples(7 * 16000);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.3f * static_cast<float>(std::sin(static_cast<double>(i) * 0.07));
  Velmoor::App::Wordvale::VoiceDetectionManager detection;
  for (auto _ : state) benchmark::DoNotOptimize(detection.CheckVoiceV2(samples, 1, 16000));
}
BENCHMARK(BM_SpeechTestOverSevenSeconds)->Unit(benchmark::kMicrosecond);

}  // namespace
