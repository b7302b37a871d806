// Reading a recorded answer back: a 2 s, 16 kHz recording as the WAV bytes the speech requests
// carry, decoded to samples, and the whole path of the review tool's playback (the uploaded
// request body's Base64 audio to an engine clip).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Base64.h"
#include "english/review/RecognitionFailsOperationViewController.h"
#include "english/speech/AudioClipUtil.h"
#include "english/speech/AudioConvert.h"
#include "platform/engine/Engine.h"

// Named, so that its helpers do not meet other English benchmarks' in a unity batch.
namespace RecordedAudioDecodeBench {

using namespace Velmoor::App::Wordvale;

constexpr int kFrequency = 16000;
constexpr int kSamples = 2 * kFrequency;

std::string TwoSecondsAsBase64() {
  std::vector<float> samples(kSamples);
  for (int i = 0; i < kSamples; ++i)
    samples[static_cast<std::size_t>(i)] =
        0.4f * static_cast<float>(std::sin(2.0 * M_PI * 220.0 * i / kFrequency));
  return AudioConvert::ToBase64(samples, AudioEncoding::LINEAR16, 1, false, 1.0f);
}

void BM_DecodeTwoSecondWav(benchmark::State& state) {
  const std::vector<std::uint8_t> wav = Base::Base64::Decode(TwoSecondsAsBase64());
  for (auto _ : state) {
    auto samples = AudioClipUtil::ReadWav(wav);
    benchmark::DoNotOptimize(samples->Samples.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wav.size()));
}
BENCHMARK(BM_DecodeTwoSecondWav)->Unit(benchmark::kMicrosecond);

void BM_DecodeTwoSecondRecordedAnswer(benchmark::State& state) {
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-english-bench",
       .extensions = {}}};
  const std::string body =
      R"({"config":{"languageCode":"en-US"},"audio":{"content":")" + TwoSecondsAsBase64() + "\"}}";
  for (auto _ : state) {
    auto clip = RecognitionFailsOperationViewController::DecodeRecordedAudio(body);
    benchmark::DoNotOptimize(clip.Get());
    Platform::Object::DestroyImmediate(clip);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_DecodeTwoSecondRecordedAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace RecordedAudioDecodeBench
