// Figures for the audio callback's work: mixing 32 looping sources into 10 ms of 48 kHz stereo,
// with clips at the output rate and at 44.1 kHz (resampled).

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using namespace Platform;

// The argument is the clip rate: 48000 equals the output rate, while 44100 makes the mixer
// resample every source.
void BM_Mix32SourcesStereo48k10ms(benchmark::State& state) {
  EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  auto engine = std::make_unique<Engine>(options);
  GameObject::Create("Listener")->AddComponent<AudioListener>();
  const int clipRate = static_cast<int>(state.range(0));
  for (int i = 0; i < 32; ++i) {
    // The length equals the rate, so each clip lasts one second; mono and stereo clips alternate.
    Ref<AudioClip> clip = AudioClip::Create("Tone", clipRate, i % 2 + 1, clipRate);
    // Holds samples per channel times channels, so a stereo clip at 44100 needs 88200 floats.
    std::vector<float> samples(static_cast<std::size_t>(clip->Samples()) * clip->Channels());
    for (std::size_t s = 0; s < samples.size(); ++s)
      samples[s] = 0.1f * std::sin(0.01f * static_cast<float>(s * (i + 1)));
    clip->SetData(samples, 0);
    Ref<AudioSource> source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->SetClip(clip);
    // One second of sound would run out after 100 mixes of 10 ms; looping keeps all 32 sources
    // playing.
    source->SetLoop(true);
    // Cycles through -1, -0.5, 0, 0.5 and 1.
    source->SetPanStereo(static_cast<float>(i % 5) / 2.0f - 1.0f);
    source->Play();
  }
  constexpr int kFrames = 480;  // 10 ms at 48 kHz
  std::vector<float> out(kFrames * 2);
  for (auto _ : state) {
    AudioEngine::Mix(out, kFrames, 2, 48000);
    benchmark::DoNotOptimize(out.data());
  }
  // Counts one item per frame and source, 15360 for each mix.
  state.SetItemsProcessed(state.iterations() * kFrames * 32);
}
BENCHMARK(BM_Mix32SourcesStereo48k10ms)->Arg(48000)->Arg(44100)->Unit(benchmark::kMicrosecond);

}  // namespace
