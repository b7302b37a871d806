// Subtitles: parsing a SubRip file of 1,000 blocks (CR LF, some with margins, italic braces and
// a font colour), the per-frame lookup of the line at a time over it, and one step of a
// letter-by-letter reveal of a marked-up line.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "onboarding/video/Subtitles.h"

namespace {

using Velmoor::Video::Subtitles;

std::string SubRipStamp(int milliseconds) {
  char text[32];  // room for any int, as the compiler counts
  std::snprintf(text, sizeof text, "%02d:%02d:%02d,%03d", milliseconds / 3600000,
                milliseconds / 60000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
  return text;
}

const std::string& ThousandBlocks() {
  static const std::string file = [] {
    std::string text;
    for (int i = 0; i < 1000; ++i) {
      const int start = i * 2500;
      text +=
          std::to_string(i + 1) + "\r\n" + SubRipStamp(start) + " --> " + SubRipStamp(start + 2000);
      if (i % 4 == 0) text += " X1:-10 X2:10 Y1:0 Y2:5";
      text += "\r\n";
      if (i % 3 == 0)
        text += "{i}Line " + std::to_string(i) + "{/i} of the lesson\r\nand a second row";
      else if (i % 3 == 1)
        text += "<font color=\"#ffcc00\">Line " + std::to_string(i) + "</font> in colour";
      else
        text += "A plain line number " + std::to_string(i);
      text += "\r\n\r\n";
    }
    return text;
  }();
  return file;
}

void BM_ParseThousandBlocks(benchmark::State& state) {
  const std::string& file = ThousandBlocks();
  for (auto _ : state) {
    Subtitles subtitles(file, "\r\n");
    benchmark::DoNotOptimize(subtitles.Lines().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ParseThousandBlocks)->Unit(benchmark::kMillisecond);

// One lookup per 60 fps frame over the whole 2,500 s: the linear scan the player runs.
void BM_LookupEveryFrame(benchmark::State& state) {
  const Subtitles subtitles(ThousandBlocks(), "\r\n");
  float time = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(subtitles.GetSubtitleAt(time).get());
    time += 1.0f / 60.0f;
    if (time > 2500.0f) time = 0;
  }
}
BENCHMARK(BM_LookupEveryFrame);

void BM_RevealStep(benchmark::State& state) {
  const std::string line = "<i>Line <b>forty</b> two</i> of the <color=#ffcc00>lesson</color>";
  std::size_t visible = 1;
  for (auto _ : state) {
    bool complete = false;
    benchmark::DoNotOptimize(Subtitles::RevealPrefix(line, visible, &complete));
    visible = complete ? 1 : visible + 1;
  }
}
BENCHMARK(BM_RevealStep);

}  // namespace
