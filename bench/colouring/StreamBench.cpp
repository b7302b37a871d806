// The saved picture's point stream: a three-layer picture of 1000 strokes of 40 points written
// and read, bare and through the record's JSON hooks (with the Base64 text), beside a floor of
// a plain copy and a plain loop over the same bytes. Each reports bytes per second of stream.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/data/ArtgamePointStream.h"

namespace {

using Velmoor::App::Artgame::ArtgameLevelData;
using Velmoor::App::Artgame::ArtgamePointStream;
using Velmoor::App::Artgame::LayerData;
using Velmoor::App::Artgame::LineData;
using Velmoor::App::Artgame::Vector2ShortSerializer;

constexpr int kLayers = 3;
constexpr int kStrokes = 1000;
constexpr int kPoints = 40;

// Deterministic strokes wandering over the picture.
const ArtgameLevelData& Picture() {
  static const ArtgameLevelData picture = [] {
    ArtgameLevelData p;
    p.IsCompleted = true;
    p.DrawingPosition = Vector2ShortSerializer(-512, -320);
    p.Layers.resize(kLayers);
    for (int s = 0; s < kStrokes; ++s) {
      LineData line;
      line.Color = {0.1f * static_cast<float>(s % 10), 0.5f, 1.0f, s % 7 == 0 ? 0.0f : 1.0f};
      line.SubIndex = s % 4;
      for (int i = 0; i < kPoints; ++i)
        line.Points.emplace_back(static_cast<std::int16_t>(s * 3 + i * 5 - 2000),
                                 static_cast<std::int16_t>((s * 7 + i * 3) % 3000 - 1500));
      p.Layers[static_cast<std::size_t>(s % kLayers)].Lines.push_back(std::move(line));
    }
    return p;
  }();
  return picture;
}

const std::vector<std::uint8_t>& Bytes() {
  static const std::vector<std::uint8_t> bytes = ArtgamePointStream::Write(Picture());
  return bytes;
}

void Report(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(Bytes().size()));
  state.counters["stream_bytes"] = static_cast<double>(Bytes().size());
}

void BM_PointStreamWrite(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ArtgamePointStream::Write(Picture()));
  Report(state);
}
BENCHMARK(BM_PointStreamWrite);

void BM_PointStreamRead(benchmark::State& state) {
  for (auto _ : state) {
    ArtgameLevelData read;
    benchmark::DoNotOptimize(ArtgamePointStream::Read(Bytes(), read));
    benchmark::DoNotOptimize(read.Layers.data());
  }
  Report(state);
}
BENCHMARK(BM_PointStreamRead);

void BM_PointStreamWriteRecordBase64(benchmark::State& state) {
  ArtgameLevelData record = Picture();
  for (auto _ : state) {
    record.OnBeforeWrite();
    benchmark::DoNotOptimize(record.PointsStream.data());
  }
  Report(state);
}
BENCHMARK(BM_PointStreamWriteRecordBase64);

void BM_PointStreamReadRecordBase64(benchmark::State& state) {
  ArtgameLevelData stored = Picture();
  stored.OnBeforeWrite();
  for (auto _ : state) {
    ArtgameLevelData record;
    record.PointsStream = stored.PointsStream;
    record.OnAfterRead();
    benchmark::DoNotOptimize(record.Layers.data());
  }
  Report(state);
}
BENCHMARK(BM_PointStreamReadRecordBase64);

// The floor: the same bytes copied, and walked two at a time as the reader does.
void BM_PointStreamFloorCopy(benchmark::State& state) {
  std::vector<std::uint8_t> target(Bytes().size());
  for (auto _ : state) {
    std::memcpy(target.data(), Bytes().data(), Bytes().size());
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_PointStreamFloorCopy);

void BM_PointStreamFloorLoop(benchmark::State& state) {
  const std::vector<std::uint8_t>& bytes = Bytes();
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
      sum += static_cast<std::uint32_t>(bytes[i] | (bytes[i + 1] << 8));
    benchmark::DoNotOptimize(sum);
  }
  Report(state);
}
BENCHMARK(BM_PointStreamFloorLoop);

}  // namespace
