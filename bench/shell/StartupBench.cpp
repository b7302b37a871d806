// The start-up of a returning user without a network: from loading the entry scene to the main
// menu, in frames and CPU time. Seeded once by a first launch against the development backend
// (in-process, on the loopback address); each iteration is a new engine on the same data folder.
//   frames   frames from the entry scene to MenuState (1/60 s steps)

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "bench/shell/ShippedResources.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/DocumentSceneSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "shell/app/Config.h"
#include "shell/app/context/AppContext.h"
#include "shell/menu/MenuState.h"
#include "tests/support/LoopbackServer.h"

namespace {

const std::filesystem::path kContent = FUNVALE_CONTENT_DIR;

// One launch on the data folder against `backend`: frames until the menu (0: not within 60 s).
// A paced launch keeps its clock behind the wall clock, so that the backend's replies arrive
// within the frames they would on a device.
int Launch(const std::filesystem::path& data, const std::string& backend, bool paced = false) {
  Platform::Engine engine({.persistentDataPath = data, .extensions = App::PlatformExtensions()});
  double clock = 0.0;
  engine.SetRealtimeClock([&clock] { return clock; });
  const auto start = std::chrono::steady_clock::now();
  ShellBench::UseShippedResources();
  Platform::DocumentSceneSource::Install(kContent / "Scenes");
  Velmoor::App::Config::Instance()->EnvConfig()->UseBackend(backend);
  Platform::SceneManager::LoadScene("Entry");
  int frames = 0;
  for (; frames < 3600; ++frames) {
    clock += 1.0 / 60.0;
    if (paced)
      std::this_thread::sleep_until(start +
                                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(clock)));
    engine.Tick(1.0f / 60.0f);
    const auto machine = Velmoor::App::AppContext::SM();
    if (machine && std::dynamic_pointer_cast<Velmoor::App::MenuState>(machine->CurrentState()))
      break;
  }
  Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  return frames < 3600 ? frames + 1 : 0;
}

void BM_ReturningUserOfflineToMenu(benchmark::State& state) {
  App::RegisterModules();
  const auto data = std::filesystem::temp_directory_path() / "funvale-startup-bench";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  {
    Platform::Testing::LoopbackServer server;
    // The backend serves what the app downloads: the packed bundles and the content's news.
    server.AttachBackend(data / "devserver", kContent / "Server" / "ServerSettings.json",
                         std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Bundles");
    server.ServeContent(kContent);
    // A first launch online, paced by the wall clock so that its requests finish while frames run.
    for (int attempt = 0; attempt < 5 && Launch(data / "app", server.BaseUrl(), true) == 0;
         ++attempt) {
    }
  }
  int frames = 0;
  for (auto _ : state) frames = Launch(data / "app", "http://127.0.0.1:9");
  state.counters["frames"] = frames;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_ReturningUserOfflineToMenu)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
