// Figures for the engine utilities: 200 simultaneous pooled sounds (starting and stopping them
// from a warm pool, and a frame in which they all play), and the hierarchy searches and walks on
// a scene of 5,000 objects.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"

namespace {

using Platform::GameObject;
using Platform::Ref;
using Platform::Transform;
using Quarn::Engine::EngineUtil;
using Quarn::Sound::AudioInfo;
using Quarn::Sound::SoundPlayer;

constexpr int kSounds = 200;
constexpr int kObjects = 5000;
constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<Platform::Engine> NewKitEngine() {
  auto& registry = Base::Reflection::Registry::Global();
  Platform::RegisterAudioTypes(registry);
  Quarn::RegisterRuntimeTypes(registry);
  Platform::EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  auto engine = std::make_unique<Platform::Engine>(options);
  GameObject::Create("Listener")->AddComponent<Platform::AudioListener>();
  return engine;
}

Ref<Platform::AudioClip> Clip(float seconds) {
  return Platform::AudioClip::Create("Bench", static_cast<int>(seconds * 8000.0f), 1, 8000);
}

// Starting 200 sounds on tasks from the warm pool and stopping them again (back to the pool).
void BM_Start200PooledSounds(benchmark::State& state) {
  auto engine = NewKitEngine();
  SoundPlayer::Instance();
  const auto clip = Clip(1.0f);
  std::vector<AudioInfo> handles(kSounds);
  for (AudioInfo& h : handles) h = SoundPlayer::PlayInstance(clip);  // fill the pool
  for (AudioInfo& h : handles) h.Stop();
  engine->Tick(kFrame);
  for (auto _ : state) {
    for (AudioInfo& h : handles) h = SoundPlayer::PlayInstance(clip);
    for (AudioInfo& h : handles) h.Stop();
    engine->Tick(kFrame);  // the host drops the stopped tasks
  }
  state.SetItemsProcessed(state.iterations() * kSounds);
}
BENCHMARK(BM_Start200PooledSounds)->Unit(benchmark::kMicrosecond);

// One engine frame while 200 pooled sounds play (their tasks and sources all running).
void BM_FrameWith200PlayingSounds(benchmark::State& state) {
  auto engine = NewKitEngine();
  SoundPlayer::Instance();
  const auto clip = Clip(1.0f);
  std::vector<AudioInfo> handles;
  for (int i = 0; i < kSounds; ++i) handles.push_back(SoundPlayer::PlayInstance(clip, {}, 0.0f));
  engine->Tick(kFrame);
  for (auto _ : state) engine->Tick(kFrame);
  state.SetItemsProcessed(state.iterations() * kSounds);
  for (const AudioInfo& h : handles) h.Stop();
}
BENCHMARK(BM_FrameWith200PlayingSounds)->Unit(benchmark::kMicrosecond);

class Tagged : public Platform::MonoBehaviour {
 public:
  Tagged() = default;
  int Id = 0;
};

// A scene of 5,000 objects: one root with 50 branches of 99 descendants (chains of 9 under 11
// children each), every object tagged with its creation index.
struct Scene {
  Ref<GameObject> root;
  Ref<GameObject> last;
};

Scene MakeScene() {
  Scene scene;
  int made = 0;
  const auto make = [&made](const std::string& name, const Ref<Transform>& parent) {
    Ref<GameObject> object = GameObject::Create(name);
    if (parent) object->Transform()->SetParent(parent, false);
    object->AddComponent<Tagged>()->Id = made++;
    return object;
  };
  scene.root = make("root", {});
  while (made < kObjects) {
    Ref<GameObject> branch = make("branch", scene.root->Transform());
    for (int c = 0; c < 11 && made < kObjects; ++c) {
      Ref<Transform> parent = make("child", branch->Transform())->Transform();
      for (int d = 0; d < 8 && made < kObjects; ++d) {
        scene.last = make("leaf", parent);
        parent = scene.last->Transform();
      }
    }
  }
  return scene;
}

// Engine subtree order, inactive included: the match is the last object, so the whole scene is
// collected and scanned.
void BM_FindChildTransformIn5000(benchmark::State& state) {
  auto engine = NewKitEngine();
  const Scene scene = MakeScene();
  const Ref<Transform> wanted = scene.last->Transform();
  for (auto _ : state) {
    benchmark::DoNotOptimize(EngineUtil::FindChildTransform(
        scene.root, [&](const Ref<Transform>& t) { return t == wanted; }));
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_FindChildTransformIn5000)->Unit(benchmark::kMicrosecond);

void BM_ForAllObjectsIn5000(benchmark::State& state) {
  auto engine = NewKitEngine();
  const Scene scene = MakeScene();
  for (auto _ : state) {
    int count = 0;
    EngineUtil::ForAllObjects(scene.root, [&](const Ref<GameObject>&) { ++count; });
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ForAllObjectsIn5000)->Unit(benchmark::kMicrosecond);

// Pre-order walk with a component test on every object, the match last.
void BM_GetComponentInChildrenIn5000(benchmark::State& state) {
  auto engine = NewKitEngine();
  const Scene scene = MakeScene();
  for (auto _ : state) {
    benchmark::DoNotOptimize(EngineUtil::GetComponentInChildren<Tagged>(
        scene.root, [](const Ref<Tagged>& t) { return t->Id == kObjects - 1; }));
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_GetComponentInChildrenIn5000)->Unit(benchmark::kMicrosecond);

void BM_GetListOfComponentsInChildrenIn5000(benchmark::State& state) {
  auto engine = NewKitEngine();
  const Scene scene = MakeScene();
  for (auto _ : state) {
    benchmark::DoNotOptimize(EngineUtil::GetListOfComponentsInChildren<Tagged>(scene.root));
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_GetListOfComponentsInChildrenIn5000)->Unit(benchmark::kMicrosecond);

}  // namespace
