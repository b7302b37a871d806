// Figures for the engine's hot paths: a frame over many scripts, cloning a large template (1,000
// and 10,000 objects: the cost stays linear), many small clones under one parent (one by one,
// and all in one scene load, which wakes them together), and the deferred destroy of every child
// of one parent (1,000 and 10,000, first to last and last to first: the cost stays linear). Clone figures print as "floor_us" plain visits of the objects
// made, timed in the same run.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/Extensions.h"
#include "base/reflection/Builder.h"
#include "bench/platform/Floor.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace {

using namespace Platform;

class Spinner : public MonoBehaviour {
 public:
  float angle = 0;
  Ref<Platform::Transform> target;

 protected:
  void Update() override { angle += 1.0f; }
};

void RegisterBenchTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  RegisterPlatformTypes(registry);
  if (registry.FindType("EngineBench.Spinner") != nullptr) return;
  registry.AddModule({.fullName = "EngineBench"})
      .Class<Spinner>("EngineBench.Spinner")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("angle", &Spinner::angle)
      .Field("target", &Spinner::target);
}

std::unique_ptr<Engine> NewEngine() {
  EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  return std::make_unique<Engine>(options);
}

void BM_FrameWith10000Scripts(benchmark::State& state) {
  auto engine = NewEngine();
  for (int i = 0; i < 10000; ++i) GameObject::Create("S")->AddComponent<Spinner>();
  engine->Tick(1.0f / 60.0f);  // Start
  for (auto _ : state) engine->Tick(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000Scripts)->Unit(benchmark::kMicrosecond);

// A template of `count` objects: chains of ten under a root, every object with a script that
// points at the root.
Ref<GameObject> MakeTemplate(int count) {
  Ref<GameObject> root = GameObject::Create("Template");
  Ref<Platform::Transform> parent = root->Transform();
  for (int i = 1; i < count; ++i) {
    Ref<GameObject> child = GameObject::Create("Child");
    child->Transform()->SetParent(i % 10 == 0 ? root->Transform() : parent, false);
    child->AddComponent<Spinner>()->target = root->Transform();
    if (i % 10 == 0) parent = child->Transform();
  }
  return root;
}

void InstantiateTemplate(benchmark::State& state, int count) {
  RegisterBenchTypes();
  auto engine = NewEngine();
  Ref<GameObject> root = MakeTemplate(count);
  for (auto _ : state) {
    Ref<GameObject> copy = Object::Instantiate(root);
    Object::DestroyImmediate(copy);
    engine->Tick(0.0f);  // frees the copy
  }
  state.SetItemsProcessed(state.iterations() * count);
  Bench::SetTreeFloor(state, *root->Transform());
}

void BM_Instantiate1000ObjectTemplate(benchmark::State& state) { InstantiateTemplate(state, 1000); }
BENCHMARK(BM_Instantiate1000ObjectTemplate)->Unit(benchmark::kMillisecond);

void BM_Instantiate10000ObjectTemplate(benchmark::State& state) {
  InstantiateTemplate(state, 10000);
}
BENCHMARK(BM_Instantiate10000ObjectTemplate)->Unit(benchmark::kMillisecond);

// state.range(0) clones of a 10-object template under one parent that holds them all, then
// destroyed: the per-clone cost does not grow with the parent's children.
void BM_InstantiateUnderOneParent(benchmark::State& state) {
  RegisterBenchTypes();
  auto engine = NewEngine();
  const auto clones = static_cast<int>(state.range(0));
  Ref<GameObject> item = MakeTemplate(10);
  Ref<GameObject> list = GameObject::Create("List");
  for (auto _ : state) {
    for (int i = 0; i < clones; ++i) Object::Instantiate(item, list->Transform());
    state.PauseTiming();
    for (int i = list->Transform()->ChildCount() - 1; i >= 0; --i)
      Object::Destroy(list->Transform()->GetChild(i)->GameObject());
    engine->Tick(0.0f);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * clones);
  Bench::SetTreeFloor(state, *item->Transform(), clones);
}
BENCHMARK(BM_InstantiateUnderOneParent)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// state.range(0) clones of a 10-object template under one parent made by a scene's builder while
// the scene loads, so that one resume wakes them all; each load replaces the last scene.
void BM_InstantiateUnderOneParentInASceneLoad(benchmark::State& state) {
  RegisterBenchTypes();
  auto engine = NewEngine();
  const auto clones = static_cast<int>(state.range(0));
  Ref<GameObject> item = MakeTemplate(10);
  Object::DontDestroyOnLoad(item);
  SceneManager::RegisterScene("BenchList", [&](Scene) {
    Ref<GameObject> list = GameObject::Create("List");
    for (int i = 0; i < clones; ++i) Object::Instantiate(item, list->Transform());
  });
  for (auto _ : state) {
    SceneManager::LoadScene("BenchList");
    engine->Tick(0.0f);
  }
  state.SetItemsProcessed(state.iterations() * clones);
}
BENCHMARK(BM_InstantiateUnderOneParentInASceneLoad)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// state.range(0) scripted children of one parent destroyed at the frame's end, in sibling order
// (range(1) 0) or backwards (1).
void BM_DestroyAllChildrenOfOneParent(benchmark::State& state) {
  RegisterBenchTypes();
  auto engine = NewEngine();
  const auto count = static_cast<int>(state.range(0));
  const bool backwards = state.range(1) != 0;
  Ref<GameObject> list = GameObject::Create("List");
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < count; ++i) {
      Ref<GameObject> child = GameObject::Create("Child");
      child->Transform()->SetParent(list->Transform(), false);
      child->AddComponent<Spinner>();
    }
    engine->Tick(0.0f);
    state.ResumeTiming();
    Ref<Platform::Transform> parent = list->Transform();
    for (int i = 0; i < count; ++i)
      Object::Destroy(parent->GetChild(backwards ? count - 1 - i : i)->GameObject());
    engine->Tick(0.0f);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyAllChildrenOfOneParent)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
