// Figures for the video player's decoding thread: one second of a test episode (25 pictures)
// decoded and scaled into the player view's 1024 x 512 texture, with its sound, per quality.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/video/detail/VideoDecoder.h"
#include "platform/video/detail/VideoProbe.h"

namespace {

using namespace Platform;

// Probes the episode file of one quality, then in each iteration seeks to the start and decodes
// and scales the same 25 pictures. Opening the file stays outside the timing, and a file that
// can't be opened or ends early skips the benchmark.
void BM_DecodeAndScaleOneSecond(benchmark::State& state) {
  static const char* const kQualities[] = {"HD", "SD", "Low"};
  // The argument indexes this array, so DenseRange must cover exactly its entries.
  const char* quality = kQualities[state.range(0)];
  const std::filesystem::path file = std::filesystem::path(FUNVALE_CONTENT_DIR) / "Server" /
                                     "Videos" / ("episode1_" + std::string(quality) + ".mp4");
  detail::ProbeResult probe = detail::ProbeVideo(file.string());
  if (!probe.ok) {
    state.SkipWithError(("cannot open " + file.string() + ": " + probe.error).c_str());
    return;
  }
  // The decoder belongs to the probe's result, which has to outlive this reference.
  detail::VideoDecoder& decoder = *probe.decoder;
  std::size_t sound = 0;
  decoder.SetSoundSink(
      [&](std::int64_t, std::span<const float> samples) { sound += samples.size(); });
  // Kept across iterations, so the buffer can be reused.
  std::vector<Color32> pixels;
  for (auto _ : state) {
    decoder.Seek(0);
    double time = 0;
    for (int picture = 0; picture < 25; ++picture) {
      if (decoder.Next(time) != detail::VideoDecoder::Result::Picture) {
        state.SkipWithError("the episode ended early");
        return;
      }
      decoder.Scale(1024, 512, pixels);
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetLabel(quality);
  state.SetItemsProcessed(state.iterations() * 25);
  benchmark::DoNotOptimize(sound);
}
BENCHMARK(BM_DecodeAndScaleOneSecond)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
