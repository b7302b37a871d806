// The laundry's wash: one frame of the washing machine running with six pieces swirling in its
// drum (the wash clock and its swirl impulses in the physics step, the dirt fading, the shake,
// Box2D over the pieces' bodies without gravity). A finished wash is started again off the clock.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "english/WordvaleGameTypes.h"
#include "english/locations/laundry/LaundryDescription.h"
#include "english/locations/laundry/LaundryItemController.h"
#include "english/locations/laundry/WashingMachineController.h"
#include "english/services/Trigger2DProxyComponent.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/EngineEventProxy.h"

namespace {

using namespace Velmoor::App::Wordvale::Laundry;
using Platform::Ref;
using Quarn::Service::ServiceContainer;

// Builds a washing machine and its pieces from plain engine objects, starts a wash and times
// single engine ticks of it. The world keeps the machine's hierarchy, the pieces and the event
// proxy for its whole life, while the machine controller is replaced for each wash. The
// constructor and the timed loop both start a wash through the same method, so the first wash and
// the later ones are set up alike. After each tick the loop asks whether the wash has finished.
constexpr const char* kLayer = "LaundryLayer";

Ref<Platform::GameObject> Child(const Ref<Platform::GameObject>& parent, const std::string& name) {
  auto child = Platform::GameObject::Create(name);
  child->Transform()->SetParent(parent->Transform(), false);
  return child;
}

struct WashWorld {
  WashWorld() {
    Quarn::LogUtil::LoggingDisabled = true;
    Velmoor::App::Wordvale::RegisterWordvaleGameTypes(Base::Reflection::Registry::Global());
    proxy = ServiceContainer::Add(kLayer, std::make_shared<Velmoor::App::EngineEventProxy>());
    ServiceContainer::InitializeLayer(kLayer);
    auto root = Platform::GameObject::Create("Machine");
    // The drum's centre. The wall boxes below are placed relative to it, while the pieces are
    // given world positions around it.
    root->Transform()->SetPosition({9, -2, 0});
    machineHierarchy = root->AddComponent<WashingMachineHierarchy>();
    machineHierarchy->DrumTransform = Child(root, "Drum")->Transform();
    machineHierarchy->BubblesParticleSystem =
        Child(root, "Bubbles")->AddComponent<Platform::ParticleSystem>();
    // The drum's wall: a ring of boxes the pieces bounce off.
    for (int i = 0; i < 12; ++i) {
      auto wall = Child(root, "Wall");
      // The boxes stand 30 degrees apart and each is turned by its own angle, so its long side
      // follows the ring: i = 3 gives about 1.57 radians, a box at (0, 1.6) turned by 90 degrees.
      // Neighbouring centres are about 0.83 apart and the boxes 0.9 long, so the ring has no gaps.
      const float a = static_cast<float>(i) * 6.2831853f / 12;
      wall->Transform()->SetLocalPosition({1.6f * std::cos(a), 1.6f * std::sin(a), 0});
      wall->Transform()->SetLocalEulerAngles({0, 0, a * 57.29578f});
      wall->AddComponent<Platform::BoxCollider2D>()->SetSize({0.2f, 0.9f});
    }
    for (int i = 0; i < 6; ++i) {
      auto piece = Platform::GameObject::Create("Piece" + std::to_string(i));
      auto hierarchy = piece->AddComponent<LaundryItemHierarchy>();
      hierarchy->SortingGroup = piece->AddComponent<Platform::SortingGroup>();
      auto body = Child(piece, "Body");
      // The pieces start at x = 8.4 to 9.65 and y = -2.2, which is at most about 0.7 from the
      // drum's centre at (9, -2) and so well inside the wall.
      body->Transform()->SetPosition({8.4f + 0.25f * static_cast<float>(i), -2.2f, 0});
      hierarchy->RigidBody = body->AddComponent<Platform::Rigidbody2D>();
      body->AddComponent<Platform::CircleCollider2D>();
      hierarchy->Trigger2DProxy =
          body->AddComponent<Velmoor::App::Wordvale::Trigger2DProxyComponent>();
      hierarchy->PointerEventProxy =
          body->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
      hierarchy->ItemSprite = Child(body, "Picture")->AddComponent<Platform::SpriteRenderer>();
      for (int d = 0; d < 3; ++d)
        hierarchy->DirtSprites.push_back(
            Child(body, "Dirt")->AddComponent<Platform::SpriteRenderer>());
      pieces.push_back(
          std::make_shared<LaundryItemController>(nullptr, hierarchy, i, nullptr, nullptr));
    }
    // Comes last because it hands the filled list of pieces to the machine.
    StartWash();
  }
  // The machine is disposed of while the pieces and the layer holding its proxy still exist.
  ~WashWorld() {
    if (machine) machine->Dispose();
    machine.reset();
    pieces.clear();
    ServiceContainer::Dispose(kLayer);
    Quarn::LogUtil::LoggingDisabled = false;
  }
  // The old controller is disposed of before a new one is made on the same hierarchy, so two are
  // not at work on it at once. On the first call there is none, hence the null check.
  void StartWash() {
    if (machine) machine->Dispose();
    machine = std::make_shared<WashingMachineController>(machineHierarchy, proxy);
    for (const auto& piece : pieces) {
      piece->Clean(0);
      // The same bodies serve every wash, so each start makes them dynamic again, whatever type
      // they had before; only dynamic bodies answer to impulses.
      piece->Hierarchy()->RigidBody->SetBodyType(Platform::RigidbodyType2D::Dynamic);
    }
    machine->AllClothesLoaded(pieces);
    machine->SetPowder(1);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-laundry-bench";
  // Declared ahead of the hierarchy, the machine and the pieces, so it is there before them and
  // destroyed after them.
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<Velmoor::App::EngineEventProxy> proxy;
  Ref<WashingMachineHierarchy> machineHierarchy;
  std::shared_ptr<WashingMachineController> machine;
  std::vector<std::shared_ptr<LaundryItemController>> pieces;
};

void BM_LaundryWashFrame(benchmark::State& state) {
  WashWorld world;
  for (auto _ : state) {
    world.engine.Tick(1.0f / 60.0f);
    // Without a new start, the ticks after the end of a wash would time a machine that is no
    // longer washing. The check itself is timed; the restart is not.
    if (world.machine->Finished()) {
      state.PauseTiming();
      world.StartWash();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_LaundryWashFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
