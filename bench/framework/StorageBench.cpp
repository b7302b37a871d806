// A synchronous save of a 1,000-element list setting (the shape of the analytics event queue:
// small records with a name, a counter and a few parameters), once over the preferences store
// and once over a file store, whose every save rewrites its file through a flushed temporary
// file.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Builder.h"
#include "framework/storage/FileStorageService.h"
#include "framework/storage/StorageService.h"
#include "framework/storage/StorageTypes.h"
#include "framework/storage/StoredSetting.h"
#include "platform/engine/Engine.h"

namespace {

struct Event {
  std::string Name;
  std::int64_t Time = 0;
  std::map<std::string, std::string> Parameters;
};

using Queue = std::shared_ptr<std::vector<Event>>;

void RegisterStorageTypes() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  Quarn::RegisterStorageTypes(registry);
  if (registry.FindModule("Bench.Storage") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Bench.Storage", .references = {"Quarn"}});
  m.Struct<Event>("Bench.Storage.Event")
      .Field("Name", &Event::Name)
      .Field("Time", &Event::Time)
      .Field("Parameters", &Event::Parameters);
}

Queue MakeQueue() {
  auto queue = std::make_shared<std::vector<Event>>();
  for (int i = 0; i < 1000; ++i) {
    queue->push_back({"level_complete_" + std::to_string(i % 17),
                      1700000000000 + i,
                      {{"game", "safari"}, {"level", std::to_string(i % 40)}, {"stars", "3"}}});
  }
  return queue;
}

void SaveLoop(benchmark::State& state, std::shared_ptr<Quarn::Storage::IStorageService> store) {
  Quarn::Engine::Settings::StoredSetting<Queue> setting("AnalyticService.Events", nullptr,
                                                        std::move(store));
  setting.SetValue(MakeQueue());
  for (auto _ : state) setting.Save();
}

// An engine over a fresh data folder with the given extensions.
template <class Body>
void WithEngine(const char* folderName, Platform::ExtensionList extensions, Body body) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / folderName;
  std::filesystem::create_directories(folder);
  {
    Platform::EngineOptions options;
    options.persistentDataPath = folder;
    options.extensions = std::move(extensions);
    Platform::Engine engine(options);
    body();
  }
  std::filesystem::remove_all(folder);
}

void BM_SaveListSettingToPreferences(benchmark::State& state) {
  RegisterStorageTypes();
  WithEngine("funvale-storage-bench-prefs", App::PlatformExtensions().Only({"Preferences"}),
             [&] { SaveLoop(state, std::make_shared<Quarn::Storage::StorageService>()); });
}
BENCHMARK(BM_SaveListSettingToPreferences)->Unit(benchmark::kMillisecond);

void BM_SaveListSettingToFileStore(benchmark::State& state) {
  RegisterStorageTypes();
  WithEngine("funvale-storage-bench-files", {}, [&] {
    SaveLoop(state, std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>("events.json"));
  });
}
BENCHMARK(BM_SaveListSettingToFileStore)->Unit(benchmark::kMillisecond);

}  // namespace
