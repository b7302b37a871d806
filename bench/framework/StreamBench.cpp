// Binary stream throughput for a colouring-game drawing: 10,000 strokes, each a colour, a brush
// width and a list of 2D points (an int32 count, then int16 x/y pairs), written and read the
// way the game keeps its drawings (one reused serializer without a type registry).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "framework/storage/serialization/EngineStreamSerializer.h"

namespace {

using Quarn::Serialization::EngineStreamSerializer;

// A made-up drawing is written to bytes and read back through the stream serializer, with each
// direction timed by itself. Drawing makes the strokes once and both benchmarks share them; Write
// and Read are the two halves of one format and have to handle the same fields in the same order.
// The read benchmark writes its input once before its loop.
struct Stroke {
  std::uint8_t r, g, b, a;
  float width;
  std::vector<std::int16_t> points;  // x0, y0, x1, y1, …
};

// Built on first use from a fixed seed, so the byte count and the content stay the same for both
// benchmarks.
const std::vector<Stroke>& Drawing() {
  static const std::vector<Stroke> strokes = [] {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(20, 200);
    std::uniform_int_distribution<int> step(-6, 6);
    std::uniform_int_distribution<int> channel(0, 255);
    std::vector<Stroke> result(10000);
    for (Stroke& stroke : result) {
      stroke.r = static_cast<std::uint8_t>(channel(random));
      stroke.g = static_cast<std::uint8_t>(channel(random));
      stroke.b = static_cast<std::uint8_t>(channel(random));
      stroke.a = 255;
      // Widths run from 4 to 19.9375 in steps of 1/16.
      stroke.width = 4.0f + static_cast<float>(channel(random)) / 16.0f;
      // A stroke is a random walk from this point. With at most 200 steps of at most 6, x stays
      // within -176 to 2224 and y within -432 to 1968, so the casts to int16 lose nothing.
      int x = 1024, y = 768;
      const int n = length(random);
      for (int i = 0; i < n; ++i) {
        x += step(random);
        y += step(random);
        stroke.points.push_back(static_cast<std::int16_t>(x));
        stroke.points.push_back(static_cast<std::int16_t>(y));
      }
    }
    return result;
  }();
  return strokes;
}

void Write(EngineStreamSerializer& s, const std::vector<Stroke>& strokes) {
  // The serializer is reused, so the last drawing has to be dropped before the next is written.
  s.Reset();
  s.WriteInt(static_cast<std::int32_t>(strokes.size()));
  for (const Stroke& stroke : strokes) {
    s.WriteByte(stroke.r);
    s.WriteByte(stroke.g);
    s.WriteByte(stroke.b);
    s.WriteByte(stroke.a);
    s.WriteFloat(stroke.width);
    s.WriteBool(true);
    // Stores points, not numbers: six values in the vector are written as a count of 3, and Read
    // doubles it again.
    s.WriteInt(static_cast<std::int32_t>(stroke.points.size() / 2));
    for (std::int16_t v : stroke.points) s.WriteShort(v);
  }
}

// Sums all it reads so that no read can be dropped as unused. The stroke count and the point
// counts come from the stream itself.
std::int64_t Read(EngineStreamSerializer& s) {
  std::int64_t sum = 0;
  const std::int32_t count = s.ReadInt();
  for (std::int32_t i = 0; i < count; ++i) {
    // The four calls may run in any order, but all are byte reads that are added up, so the sum is
    // the same.
    sum += s.ReadByte() + s.ReadByte() + s.ReadByte() + s.ReadByte();
    sum += static_cast<std::int64_t>(s.ReadFloat());
    sum += s.ReadBool();
    const std::int32_t points = s.ReadInt();
    for (std::int32_t p = 0; p < 2 * points; ++p) sum += s.ReadShort();
  }
  return sum;
}

void BM_WriteDrawing(benchmark::State& state) {
  const std::vector<Stroke>& strokes = Drawing();
  EngineStreamSerializer serializer(nullptr, 1024);
  std::size_t bytes = 0;
  for (auto _ : state) {
    Write(serializer, strokes);
    // Taking the bytes out is timed along with the writing.
    std::vector<std::uint8_t> out = serializer.GetBytes();
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteDrawing)->Unit(benchmark::kMillisecond);

void BM_ReadDrawing(benchmark::State& state) {
  EngineStreamSerializer writer(nullptr, 1024);
  Write(writer, Drawing());
  const std::vector<std::uint8_t> bytes = writer.GetBytes();
  EngineStreamSerializer reader(nullptr, 1024);
  for (auto _ : state) {
    // Gives the reader the whole drawing anew, as the last pass has read to its end.
    reader.SetBytes(bytes);
    benchmark::DoNotOptimize(Read(reader));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDrawing)->Unit(benchmark::kMillisecond);

}  // namespace
