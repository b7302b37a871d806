// A band concert frame: six musicians on stage, each joined the music with its looping sample
// through a correct tap, the melody's seventh step (the first musician again) still awaited, so
// the concert's timeout watcher runs and the spotlight waits over its musician; the engine's
// frame follows. The level is built as the band's stage tests build theirs: the curtains, the
// presentation and the concert states, the stage with its spotlight and curtains, the screen
// with the melody panel, and musician templates resolved through the provider standing in for
// the bundles.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/ConcertRockbandState.h"
#include "games/band/stage/MusicianController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "tests/games/band/BandConfig.h"
#include "tests/games/band/stage/StageParts.h"
#include "tests/support/MapAssetProvider.h"

namespace {

using namespace Velmoor::App::Rockband;
using namespace Velmoor::App::Rockband::Testing;
using Platform::Ref;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMusicians = 6;
// Far beyond any run: the watcher counts, the child never runs out of time.
constexpr float kTimeLimit = 1.0e6f;

struct ConcertWorld {
  ConcertWorld() {
    using Quarn::Service::ServiceContainer;
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    const auto templates = MakeTemplates();
    LevelSpec level;
    level.melodies = {{0, 1, 2, 3, 4, 5, 0}};
    level.playCount = 2;
    const auto config = MakeBandConfig({LocationSpec{"Club", {level}}});
    const Ref<RockBandLevel> club = config->_sceneSettings[0]._rockbandLevels[0];
    auto& steps = club->_sequences[0]->_playSequence;
    for (int i = 0; i < kMusicians; ++i) {
      AddMusician(*club, {-5.0f + 2.0f * static_cast<float>(i), -1.2f, 0.0f}, *provider, templates);
      const std::string name = "Sample" + std::to_string(i);
      const auto sample =
          Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
      sample->Data = {Platform::AudioClip::Create(name, 8000, 1, 8000), 1.0f, 0.0f, true};
      provider->Assets[name] = sample;
      steps[static_cast<std::size_t>(i)]._sound =
          Quarn::Engine::AssetReference<Quarn::Sound::Sound>(name);
    }
    steps.back()._sound = steps.front()._sound;
    AddStage(config->_sceneSettings[0], *provider, templates);
    AddConcertStates(*config, kTimeLimit);

    // The stage's camera hears the band.
    Platform::GameObject::Create("Listener")->AddComponent<Platform::AudioListener>();
    game = std::make_shared<RockbandGameState>();
    game->UseGame(config, nullptr);
    // The root template is switched off; the game's own is not (the watcher runs on it).
    game->Informer()->GameObject()->SetActive(true);
    MakeScreen(game, templates);
    controller = game->Controller();
    controller->StartGame(1, 0);
    // Curtains, then the melody's presentation, until the concert listens.
    for (int frame = 0; frame < 60 * 30 && !Concert(); ++frame) engine.Tick(kFrame);
    // Every musician joins the music in the melody's order.
    for (std::size_t step = 0; step < kMusicians && Concert(); ++step) {
      controller->CommandPlayMusician(controller->GetMusicianController(step));
      engine.Tick(kFrame);
    }
  }
  ~ConcertWorld() {
    using Quarn::Service::ServiceContainer;
    if (controller) controller->Destroy();
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  std::shared_ptr<ConcertRockbandState> Concert() const {
    return std::dynamic_pointer_cast<ConcertRockbandState>(game->InGameSM()->CurrentState());
  }
  int Playing() const {
    int playing = 0;
    for (const auto& musician : controller->MusicianControllers())
      if (musician && musician->IsPlaying() && musician->AudioInfo().IsPlaying()) ++playing;
    return playing;
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-band-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  std::shared_ptr<RockbandGameState> game;
  std::shared_ptr<RockbandController> controller;
};

void BM_ConcertFrameWithSixMusicians(benchmark::State& state) {
  ::App::RegisterModules();
  Velmoor::Testing::RegisterMapAssetProvider();
  ConcertWorld world;
  const auto concert = world.Concert();
  if (!concert || concert->State() != ConcertState::Playing ||
      concert->CurrentStepIndex() != kMusicians || world.Playing() != kMusicians) {
    state.SkipWithError("the concert does not have six musicians playing");
    return;
  }
  for (auto _ : state) world.engine.Tick(kFrame);
  state.counters["playing"] = world.Playing();
}
BENCHMARK(BM_ConcertFrameWithSixMusicians)->Unit(benchmark::kMicrosecond);

}  // namespace
