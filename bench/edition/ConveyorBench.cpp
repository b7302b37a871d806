// One frame of the conveyor with ten fruits on the running belt: ten dynamic 2D bodies carried by
// the surface effector towards the gate, which holds them back ("Cargo"), each fruit's per-frame
// check of its landing and of the machine's entrance.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/math/conveyor/MarwenConveyor.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SurfaceEffector2D.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/EngineEventProxy.h"

namespace ConveyorBench {

namespace fs = std::filesystem;
using namespace Velmoor::Marwen::Core::Activities::Conveyor;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Measures one engine frame of a conveyor that has already settled. The constructor makes sure the
// layer has an event proxy, builds the belt and the gate, and clones ten fruits from one template,
// each driven by its own controller. It then runs 600 frames, ten simulated seconds, so the timed
// loop sees the queue at the gate and not the fall onto the belt.
struct Belt {
  Belt()
      : engine({.persistentDataPath = Root() / "data",
                .extensions = ::App::PlatformExtensions().Without({"Preferences"})}) {
    using Quarn::Service::ServiceContainer;
    const char* layer = Velmoor::Marwen::Core::MarwenLayerId;
    // The service container is reached through static calls and is not cleared by the destructor,
    // so a later run can find the proxy already there. It is added and initialised only when the
    // layer or the service is missing.
    if (!ServiceContainer::HasLayer(layer) ||
        !ServiceContainer::GetLayer(layer)->TryGetService<Velmoor::App::EngineEventProxy>())
      ServiceContainer::Add(layer, std::make_shared<Velmoor::App::EngineEventProxy>())
          ->Initialize();
    // Centred at y -2.2 and 0.4 thick, the belt has its top at -2.0 and spans x from -8.5 to 6.5,
    // which leaves room under all ten fruits.
    const Ref<GameObject> belt = Box("Belt", {-1.0f, -2.2f}, {15.0f, 0.4f});
    belt->GetComponent<Platform::BoxCollider2D>()->SetUsedByEffector(true);
    const auto effector = belt->AddComponent<Platform::SurfaceEffector2D>();
    effector->SetForceScale(0.5f);
    // The negative speed carries the fruits towards smaller x, where the gate stands.
    effector->SetSpeed(-2.0f);
    // The gate reaches from y -2.0 to -0.6, so it rests exactly on the belt's top and leaves no
    // gap below. Its right face is at x -4.2, left of the first fruit.
    Box("Gate", {-4.3f, -1.3f}, {0.2f, 1.4f})->SetLayer(MarwenConveyorLayers::Cargo());
    MarwenConveyorLayers::Rails();
    const Ref<GameObject> fruit = GameObject::Create("Apple");
    const auto item = fruit->AddComponent<MarwenConveyorItemHierarchy>();
    item->Rigidbody2D = fruit->AddComponent<Platform::Rigidbody2D>();
    fruit->AddComponent<Platform::CircleCollider2D>()->SetRadius(0.35f);
    item->SpriteRenderer = fruit->AddComponent<Platform::SpriteRenderer>();
    item->SimpleDraggableBehaviour =
        fruit->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    // The template is switched off once its components are complete, and only its clones are given
    // controllers.
    fruit->SetActive(false);
    const Ref<GameObject> position = GameObject::Create("Position");
    for (int i = 0; i < 10; ++i) {
      // One Transform serves all ten fruits and must be moved before each controller is built. The
      // x values run from -3.0 to 5.1 in steps of 0.9, wider than a fruit's diameter of 0.7, so
      // neighbours start 0.2 apart.
      position->Transform()->SetPosition(Vector3(-3.0f + 0.9f * static_cast<float>(i), 1.0f, 0.0f));
      fruits.push_back(std::make_shared<MarwenConveyorItemController>(
          Platform::Object::Instantiate(fruit), position->Transform()));
      fruits.back()->Filled();
    }
    // Landed and queued at the gate.
    for (int frame = 0; frame < 600; ++frame) engine.Tick(1.0f / 60.0f);
  }
  // Disposes the controllers while the engine member is still alive, since members are destroyed
  // after this body.
  ~Belt() {
    for (const auto& fruit : fruits) fruit->Dispose();
  }
  static Ref<GameObject> Box(const char* name, Vector2 at, Vector2 size) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->Transform()->SetPosition(Vector3(at.x, at.y, 0.0f));
    object->AddComponent<Platform::BoxCollider2D>()->SetSize(size);
    return object;
  }
  static fs::path Root() {
    ::App::RegisterModules();
    const fs::path root = fs::temp_directory_path() / "funvale-edition-conveyor-bench";
    fs::remove_all(root);
    return root;
  }

  Platform::Engine engine;
  std::vector<std::shared_ptr<MarwenConveyorItemController>> fruits;
};

void BM_FrameOfTheConveyorWithTenFruits(benchmark::State& state) {
  Belt belt;
  for (auto _ : state) belt.engine.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOfTheConveyorWithTenFruits)->Unit(benchmark::kMicrosecond);

}  // namespace ConveyorBench
