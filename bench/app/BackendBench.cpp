// The desktop backend off-screen: one frame of the sampler scene (update, layout, drawing with
// the software renderer) and reading a frame back for a screenshot.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "platform/assets/DocumentSceneSource.h"
#include "platform/assets/Resources.h"
#include "platform/backend/sdl/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

namespace {

struct SamplerWorld {
  SamplerWorld() {
    App::RegisterModules();
    const std::filesystem::path content = FUNVALE_CONTENT_DIR;
    Platform::Resources::SetRoot(content / "Resources");
    Platform::DocumentSceneSource::Install(content / "Scenes");
    Platform::Sdl::BackendOptions options;
    options.offscreen = true;
    backend = std::make_unique<Platform::Sdl::Backend>(options);
    Platform::SceneManager::LoadScene("Sampler");
    for (int i = 0; i < 10; ++i) engine.Tick(1.0f / 60.0f);
  }
  ~SamplerWorld() { backend.reset(); }

  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-backend-bench",
       .extensions = App::PlatformExtensions().Without({"Preferences"})}};
  std::unique_ptr<Platform::Sdl::Backend> backend;
};

void BM_SamplerFrame(benchmark::State& state) {
  SamplerWorld world;
  for (auto _ : state) world.engine.Tick(1.0f / 60.0f);
  state.counters["items"] = world.backend->LastFrameItems();
}
BENCHMARK(BM_SamplerFrame)->Unit(benchmark::kMillisecond);

void BM_ReadFrame(benchmark::State& state) {
  SamplerWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(world.backend->ReadFrame());
}
BENCHMARK(BM_ReadFrame)->Unit(benchmark::kMillisecond);

}  // namespace
