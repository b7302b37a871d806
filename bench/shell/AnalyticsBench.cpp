// The analytics layer's hot paths: a thousand events logged into the own upload queue (each one
// saves the waiting list asynchronously: a snapshot on the main thread, JSON on a worker), and
// the snake-case conversion of event names and property keys that every own copy makes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/reflection/Registry.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/text/TextUtil.h"
#include "framework/storage/StorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferencesStore.h"
#include "shell/ShellTypes.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/NewBrisolaAnalyticLogger.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "tests/shell/backend/ClientServices.h"

namespace {

using Quarn::Service::ServiceContainer;
namespace Analytics = Brisola::Analytics;

// One run's layer: the own logger and tracker on a hub, started, with an empty queue file.
Platform::Ref<Analytics::AnalyticService> StartHub(const std::filesystem::path& folder) {
  // Must name the same file as the logger's _storedAnalyicEventsFileName below, or events kept by
  // the previous iteration could still be there. A file that doesn't exist is no error for remove.
  std::filesystem::remove(folder / "bench_queue.json");
  auto layer = ServiceContainer::PermanentServices();
  layer->Add<Velmoor::App::EngineEventProxy>(std::make_shared<Velmoor::App::EngineEventProxy>());
  layer->Add<Quarn::Storage::StorageService>(std::make_shared<Quarn::Storage::StorageService>());
  layer->Add<Velmoor::Rarerar::Account::AuthInfoProvider>(
      std::make_shared<Velmoor::Rarerar::Account::AuthInfoProvider>());
  // Registered under the base type, so code that asks the container for AccountBase gets the fake.
  layer->Add<Velmoor::Rarerar::Account::AccountBase>(
      std::make_shared<Velmoor::Rarerar::Testing::FakeAccount>());
  auto own = Platform::ScriptableObject::CreateInstance<Analytics::NewBrisolaAnalyticLogger>();
  // The file name and source are set before the layer is initialized and the hub started, so no
  // event is logged under other values.
  own->_storedAnalyicEventsFileName = "bench_queue.json";
  own->_source = "bench";
  auto hub = Platform::GameObject::Create("hub")->AddComponent<Analytics::AnalyticService>();
  hub->SetLists(
      {Platform::ScriptableObject::CreateInstance<Analytics::NewBrisolaAnalyticTracker>()}, {own});
  // The hub joins the layer before InitializeLayer runs, so it is there together with the services
  // added above.
  layer->Add<Analytics::AnalyticService>(Analytics::AnalyticService::AsService(hub));
  ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
  // Started by hand, because no frame runs between here and the first event the benchmark logs.
  hub->Start();
  return hub;
}

// Log lines cost what the log handler costs; here they go nowhere.
class SilentLog final : public Platform::ILogHandler {
 public:
  void LogFormat(Platform::LogType, const Platform::Object*, std::string_view) override {}
};

void BM_LogAThousandEvents(benchmark::State& state) {
  Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "funvale-analytics-bench";
  std::filesystem::create_directories(folder);
  Platform::EngineOptions options;
  options.persistentDataPath = folder;
  Platform::Engine engine(options);
  Platform::PlayerPrefs::SetStore(std::make_shared<Platform::PreferencesStore>(":memory:"));
  // The return value is dropped: the call is made for its effect, on this thread and before the
  // first save goes to a worker.
  Quarn::Threads::EngineMainThreadDispatcher::Instance();
  SilentLog silent;
  Platform::Debug::SetLogHandler(&silent);
  for (auto _ : state) {
    // Each iteration gets a new hub with an empty queue. Building it is kept out of the time, as
    // is the teardown below.
    state.PauseTiming();
    const auto hub = StartHub(folder);
    state.ResumeTiming();
    // The properties are built inside the timed part, so their cost counts towards each event. No
    // frame is ticked here, so the waiting list can grow through all 1,000 events.
    for (int i = 0; i < 1000; ++i)
      Analytics::NewBrisolaAnalyticTracker::TrackEvent(
          "game_section_clicked",
          Analytics::MakeProperties({{"game", std::string("Dino")}, {"index", i}}));
    state.PauseTiming();
    // The pending saves finish before the layer ends.
    for (int frame = 0; frame < 5; ++frame) engine.Tick(1.0f / 60.0f);
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    // The next iteration creates a hub object of its own, so this one is destroyed now instead of
    // piling up in the engine.
    Platform::Object::DestroyImmediate(hub->GameObject());
    // The timer has to run again before the iteration ends, because the benchmark library stops it
    // itself after the last one.
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  // The handler is a raw pointer to a local. Locals go in reverse order, so silent is destroyed
  // before engine, and a line logged during the engine's shutdown would otherwise reach a dead
  // object.
  Platform::Debug::SetLogHandler(nullptr);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LogAThousandEvents)->Unit(benchmark::kMillisecond);

void BM_SnakeCase(benchmark::State& state) {
  // The names cover joined words, a trailing space, all capitals, a final digit and a name that
  // already has underscores.
  const std::vector<std::string> names{"LoginViewSendCodeErrorOccurred",
                                       "DailyQuestsEntered",
                                       "CrossPromoAppButtonClicked",
                                       "From ",
                                       "SUB",
                                       "OnBoardingStageShown2",
                                       "client_user_played_Dino_telvane",
                                       "userId"};
  for (auto _ : state)
    for (const std::string& name : names)
      benchmark::DoNotOptimize(Quarn::Text::TextUtil::ToSnakeCase(name));
  // One iteration converts all eight names, so the reported time is for the eight together while
  // the item rate is per name.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_SnakeCase);

}  // namespace
