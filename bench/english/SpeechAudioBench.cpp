// The audio content of a recognize request for a 7 s answer recorded at 16 kHz: the samples
// written as a WAV file and encoded as Base64, from a raw array (with and without the volume
// multiplier's 16-bit round trip) and from an engine clip.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "english/speech/AudioConvert.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"

// Named, so that its helpers do not meet other English benchmarks' in a unity batch.
namespace SpeechAudioBench {

using namespace Velmoor::App::Wordvale;

constexpr int kFrequency = 16000;
constexpr int kSamples = 7 * kFrequency;

// Half a second of near silence, six seconds of a voiced tone with a slow swell, quiet again.
std::vector<float> Recording() {
  std::vector<float> samples(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kFrequency;
    const bool talking = t >= 0.5 && t < 6.5;
    const double level = talking ? 0.4 + 0.3 * std::sin(t * 3.0) : 0.002;
    samples[static_cast<std::size_t>(i)] =
        static_cast<float>(level * std::sin(2.0 * M_PI * 180.0 * t + std::sin(t * 40.0)));
  }
  return samples;
}

void BM_Base64WavOfRawSamples(benchmark::State& state) {
  const std::vector<float> samples = Recording();
  const bool louder = state.range(0) != 0;
  for (auto _ : state) {
    auto text = AudioConvert::ToBase64(samples, AudioEncoding::LINEAR16, 1, louder, 2.0f);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(state.iterations() * kSamples * static_cast<int64_t>(sizeof(float)));
}
BENCHMARK(BM_Base64WavOfRawSamples)
    ->ArgName("louder")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_Base64WavOfAClip(benchmark::State& state) {
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-english-bench",
       .extensions = {}}};
  const auto clip = Platform::AudioClip::Create("Recording", kSamples, 1, kFrequency);
  clip->SetData(Recording(), 0);
  for (auto _ : state) {
    auto text = AudioConvert::ToBase64(clip, AudioEncoding::LINEAR16, false, 1.0f);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(state.iterations() * kSamples * static_cast<int64_t>(sizeof(float)));
}
BENCHMARK(BM_Base64WavOfAClip)->Unit(benchmark::kMicrosecond);

}  // namespace SpeechAudioBench
