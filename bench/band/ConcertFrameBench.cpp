// A band concert frame: six musicians on stage, each joined the music with its sample through a
// correct tap, the concert's timeout watcher running and the controller's musicians tinted by
// the light; the engine's frame follows. The musicians are plain sprites with colliders (the
// stand-ins the content uses), resolved through a fake asset provider.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/band/RockbandGameState.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/ConcertRockbandState.h"
#include "games/band/stage/MusicianController.h"
#include "games/band/stage/MusicianInformer.h"
#include "games/band/stage/RockbandInformer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace Velmoor::App::Rockband;
using Platform::Ref;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMusicians = 6;

class ConcertBenchAssets final : public Quarn::Service::ServiceBase,
                                 public virtual Quarn::Engine::IAssetProviderService {
 public:
  std::unordered_map<std::string, Ref<Platform::Object>> Assets;

  Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return GetFromPath(reference.Path(), nullptr);
  }
  Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                 const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                       const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  Ref<Platform::Object> GetFromPath(std::string_view path, const Base::Reflection::Type*) override {
    const auto found = Assets.find(std::string(path));
    return found == Assets.end() ? nullptr : found->second;
  }
};

void RegisterConcertBenchTypes() {
  ::App::RegisterModules();
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("Velmoor.Bench.BandConcert") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.BandConcert", .references = {"Base", "Platform", "Quarn"}});
  m.Class<ConcertBenchAssets>("Velmoor.Bench.BandConcert.ConcertBenchAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

struct ConcertWorld {
  ConcertWorld() {
    using Quarn::Service::ServiceContainer;
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<ConcertBenchAssets>());
    const auto config = Platform::ScriptableObject::CreateInstance<RockBandConfig>();
    const auto level = Platform::ScriptableObject::CreateInstance<RockBandLevel>();
    level->SetName("Stage1");
    level->_playCount = 2;
    const auto melody = Platform::ScriptableObject::CreateInstance<Sequence>();
    for (int i = 0; i < kMusicians; ++i) {
      const std::string path = "Musician" + std::to_string(i);
      const auto musician = Platform::GameObject::Create(path);
      musician->SetActive(false);
      const auto sprite = musician->AddComponent<Platform::SpriteRenderer>();
      sprite->SetSize({1.4f, 2.2f});
      musician->AddComponent<MusicianInformer>();
      assets->Assets[path] = musician;
      MusicianInfo slot;
      slot._musician = Quarn::Engine::AssetReference<Platform::GameObject>(path);
      slot._position = {-5.0f + 2.0f * static_cast<float>(i), -1.2f, 0.0f};
      level->_musicians.push_back(slot);
      SequenceItem step;
      step._index = i;
      melody->_playSequence.push_back(step);
    }
    level->_sequences.push_back(melody);
    SceneSetting scene;
    scene.SceneName = "Stage";
    scene._rockbandLevels.push_back(level);
    config->_sceneSettings.push_back(std::move(scene));
    config->_concertState = Platform::ScriptableObject::CreateInstance<ConcertRockbandState>();
    const auto root = Platform::GameObject::Create("RockbandTemplate");
    root->AddComponent<RockbandInformer>();
    root->SetActive(false);
    config->_rockbandGameInformer = root;
    game = std::make_shared<RockbandGameState>();
    game->UseGame(config, nullptr);
    game->Controller()->StartLevel("Stage", level, false, -1, {});
    game->Controller()->StartConcert();
    engine.Tick(kFrame);
    // Every musician joins the music in the melody's order.
    for (int i = 0; i < kMusicians; ++i) {
      game->Controller()->CommandPlayMusician(game->Controller()->GetMusicianController(
          static_cast<std::size_t>(i)));
      engine.Tick(kFrame);
    }
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-band-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<ConcertBenchAssets> assets;
  std::shared_ptr<RockbandGameState> game;
};

void BM_ConcertFrameWithSixMusicians(benchmark::State& state) {
  RegisterConcertBenchTypes();
  ConcertWorld world;
  for (auto _ : state) world.engine.Tick(kFrame);
  int playing = 0;
  for (const auto& musician : world.game->Controller()->MusicianControllers())
    if (musician && musician->IsPlaying()) ++playing;
  state.counters["playing"] = playing;
}
BENCHMARK(BM_ConcertFrameWithSixMusicians)->Unit(benchmark::kMicrosecond);

}  // namespace
