// Figures for the 2D physics: ray casts against a field of colliders, one fixed step of a pile of
// falling bodies, and one of dragged (kinematic) cargo moving over a field of static zones.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/Rigidbody2D.h"

namespace {

using namespace Platform;

std::unique_ptr<Engine> NewPhysicsEngine() {
  EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  return std::make_unique<Engine>(options);
}

void BM_1000RaycastsAgainst500Colliders(benchmark::State& state) {
  auto engine = NewPhysicsEngine();
  // A 25 x 20 grid of static boxes and circles, 2 units apart.
  for (int i = 0; i < 500; ++i) {
    Ref<GameObject> object = GameObject::Create("C");
    object->Transform()->SetPosition(
        {static_cast<float>(i % 25) * 2.0f, static_cast<float>(i / 25) * 2.0f, 0});
    if (i % 2 == 0)
      object->AddComponent<BoxCollider2D>();
    else
      object->AddComponent<CircleCollider2D>();
  }
  engine->Tick(0.02f);
  int hits = 0;
  for (auto _ : state) {
    for (int r = 0; r < 1000; ++r) {
      Vector2 origin{-1.0f, static_cast<float>(r % 40)};
      Vector2 direction{1.0f, static_cast<float>(r % 7 - 3) * 0.05f};
      if (Physics2D::Raycast(origin, direction)) ++hits;
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_1000RaycastsAgainst500Colliders)->Unit(benchmark::kMillisecond);

void BM_FixedStepWith300DynamicBodies(benchmark::State& state) {
  auto engine = NewPhysicsEngine();
  Ref<BoxCollider2D> ground = GameObject::Create("Ground")->AddComponent<BoxCollider2D>();
  ground->SetSize({100, 1});
  for (int i = 0; i < 300; ++i) {
    Ref<GameObject> object = GameObject::Create("Body");
    object->Transform()->SetPosition(
        {static_cast<float>(i % 30) * 1.1f - 16.0f, 1.0f + static_cast<float>(i / 30) * 1.1f, 0});
    object->AddComponent<Rigidbody2D>();
    object->AddComponent<BoxCollider2D>();
  }
  // Let the pile settle into contact first.
  for (int i = 0; i < 50; ++i) engine->Tick(0.02f);
  Physics2D::SetAutoSimulation(false);
  for (auto _ : state) Physics2D::Simulate(0.02f);
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_FixedStepWith300DynamicBodies)->Unit(benchmark::kMicrosecond);

void BM_FixedStepWith50KinematicBodiesOver200StaticZones(benchmark::State& state) {
  auto engine = NewPhysicsEngine();
  // A 20 x 10 grid of trigger zones 2 units apart, and walls among them.
  for (int i = 0; i < 200; ++i) {
    Ref<GameObject> object = GameObject::Create("Zone");
    object->Transform()->SetPosition(
        {static_cast<float>(i % 20) * 2.0f, static_cast<float>(i / 20) * 2.0f, 0});
    Ref<BoxCollider2D> zone = object->AddComponent<BoxCollider2D>();
    zone->SetSize({1.5f, 1.5f});
    zone->SetIsTrigger(i % 4 != 0);
  }
  // Kinematic cargo sliding across the field, half of them asking for full contacts.
  std::vector<Ref<Rigidbody2D>> cargo;
  for (int i = 0; i < 50; ++i) {
    Ref<GameObject> object = GameObject::Create("Cargo");
    object->Transform()->SetPosition(
        {static_cast<float>(i % 10) * 4.0f, static_cast<float>(i / 10) * 4.0f, 0});
    Ref<Rigidbody2D> body = object->AddComponent<Rigidbody2D>();
    body->SetIsKinematic(true);
    body->SetUseFullKinematicContacts(i % 2 == 0);
    body->SetVelocity({3.0f, 1.0f});
    object->AddComponent<CircleCollider2D>()->SetRadius(0.6f);
    cargo.push_back(body);
  }
  engine->Tick(0.02f);
  Physics2D::SetAutoSimulation(false);
  int steps = 0;
  for (auto _ : state) {
    // Back and forth, so that they keep crossing zones.
    if (++steps % 100 == 0)
      for (const Ref<Rigidbody2D>& body : cargo) body->SetVelocity(-body->Velocity());
    Physics2D::Simulate(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_FixedStepWith50KinematicBodiesOver200StaticZones)->Unit(benchmark::kMicrosecond);

}  // namespace
