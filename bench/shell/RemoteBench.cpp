// The backend client's hot paths: HTTP transfers over the loopback, five at a time, and a frame
// of the remote service with a thousand token commands waiting in its queue.
#include <benchmark/benchmark.h>

#include <string>

#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferencesStore.h"
#include "shell/ShellTypes.h"
#include "shell/backend/commands/EmailSignUpRemoteCommandV3.h"
#include "tests/shell/backend/ClientServices.h"
#include "tests/support/LoopbackServer.h"

namespace {

void BM_LoopbackRequestsFiveAtATime(benchmark::State& state) {
  Platform::Testing::LoopbackServer server;
  server.Script("GET", "/x", {Platform::Testing::ScriptedReply::Answer(200, "ok")});
  Platform::EngineOptions options;
  options.extensions = {Platform::Net::NetExtension()};
  Platform::Engine engine(options);
  Platform::Net::HttpRequest request;
  request.url = server.BaseUrl() + "/x";
  for (auto _ : state) {
    // The callbacks capture these by reference. That holds because the loop below ends only when
    // all 200 have reported, so none can outlive the pass. Being plain ints, they also rely on the
    // callbacks running on this thread.
    int sent = 0, done = 0, running = 0;
    while (done < 200) {
      // Refills the free places before each frame: five go out at first, and if two finish,
      // running drops to 3 and two more follow, making sent 7. After 200 nothing new is sent and
      // the rest drain.
      while (running < 5 && sent < 200) {
        ++sent;
        ++running;
        Platform::Net::HttpClient::Current().Send(request, [&](Platform::Net::HttpResponse) {
          ++done;
          --running;
        });
      }
      engine.Tick(1.0f / 60.0f);
    }
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_LoopbackRequestsFiveAtATime)->Unit(benchmark::kMillisecond);

void BM_FrameWithAThousandQueuedCommands(benchmark::State& state) {
  Velmoor::RegisterShellTypes(Base::Reflection::Registry::Global());
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "funvale-remote-bench";
  Platform::EngineOptions options;
  options.persistentDataPath = folder;
  options.extensions = {Platform::Net::NetExtension()};
  {
    // The inner block ends the services and the engine before the preferences store is closed and
    // the folder removed.
    Platform::Engine engine(options);
    Platform::PlayerPrefs::SetStore(std::make_shared<Platform::PreferencesStore>(":memory:"));
    // Written before Make, so the configuration is on disk when the client services are built.
    Velmoor::Rarerar::Testing::WriteConfiguration(folder / "Resources", {"http://127.0.0.1:9/"}, {},
                                                  false);
    auto services = Velmoor::Rarerar::Testing::ClientServices::Make();
    // No tokens: the commands stay queued while the queue and delayed loops pass every frame.
    services.remote->ProcessCommandQueueV3Async();
    services.remote->ProcessDelayedCommandsAsync();
    for (int i = 0; i < 1000; ++i)
      services.remote
          ->CreateAndStartRemoteCommand<Velmoor::Rarerar::Remote::EmailSignUpRemoteCommandV3>();
    // Creating the 1,000 commands is outside the timing; one iteration is one frame.
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    // Shows whether the premise held: 1,000 means no command left the queue during the measured
    // frames.
    state.counters["queued"] = static_cast<double>(services.remote->QueuedCount());
    // Disposed inside the block, while the engine still exists.
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  }
  Platform::PlayerPrefs::Close();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameWithAThousandQueuedCommands)->Unit(benchmark::kMicrosecond);

}  // namespace
