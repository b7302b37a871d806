// A traced stroke of 200 finger points: stamped as it grows (a stamp every 2 units along points
// half a unit apart) and merged into one renderer when the finger lifts.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Extensions.h"
#include "classroom/activities/tracing/MathDrawingNumberLine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace {

using Velmoor::App::Classroom::MathDrawingNumberLine;

constexpr int kPoints = 200;
constexpr float kFrame = 1.0f / 60.0f;

void BM_TracingStroke200PointsStampedAndMerged(benchmark::State& state) {
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-tracing-bench",
       .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  const auto layer = Platform::GameObject::Create("Layer");
  // The stamps draw with a sprite material, as the shipped strokes do.
  const auto material = Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
  int stamps = 0;
  for (auto _ : state) {
    MathDrawingNumberLine line(0, layer->Transform(), 1.0f, 2.0f, material);
    line.Points.push_back({0.0f, 0.0f});
    line.PlaceStamp({0.0f, 0.0f});
    for (int i = 1; i < kPoints; ++i) {
      // A gentle zig-zag, as a finger draws.
      line.Points.push_back({0.5f * static_cast<float>(i), (i % 2 == 0) ? 0.0f : 0.1f});
      line.GenerateStamps();
    }
    stamps = line.StampsCount();
    line.Merge();
    benchmark::DoNotOptimize(line.MergedRenderer());
    line.Destroy();
    engine.Tick(kFrame);
  }
  state.counters["stamps"] = stamps;
}
BENCHMARK(BM_TracingStroke200PointsStampedAndMerged)->Unit(benchmark::kMicrosecond);

}  // namespace
