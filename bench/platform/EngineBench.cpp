// Figures for the engine's hot paths: a frame over many scripts, and cloning a large template.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/Extensions.h"
#include "base/reflection/Builder.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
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

void BM_Instantiate1000ObjectTemplate(benchmark::State& state) {
  RegisterBenchTypes();
  auto engine = NewEngine();
  Ref<GameObject> root = GameObject::Create("Template");
  Ref<Platform::Transform> parent = root->Transform();
  for (int i = 1; i < 1000; ++i) {
    Ref<GameObject> child = GameObject::Create("Child");
    child->Transform()->SetParent(i % 10 == 0 ? root->Transform() : parent, false);
    child->AddComponent<Spinner>()->target = root->Transform();
    if (i % 10 == 0) parent = child->Transform();
  }
  for (auto _ : state) {
    Ref<GameObject> copy = Object::Instantiate(root);
    Object::DestroyImmediate(copy);
    engine->Tick(0.0f);  // frees the copy
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Instantiate1000ObjectTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
