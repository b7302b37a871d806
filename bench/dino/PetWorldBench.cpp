// The dinosaurs' navigation in the pet world: a path query from one end of the play area to the
// other on the ground the world's surface bakes (40 x 12, rocks and tree trunks cut out, the
// elements' obstacles on it), as a dinosaur's walk asks for it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Extensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/3d/BoxCollider.h"

namespace {

using Platform::Ref;
using Platform::Vector3;

struct PetGround {
  PetGround() {
    const auto world = Platform::GameObject::Create("PetWorld");
    const auto surface = world->AddComponent<Platform::NavMeshSurface>();
    surface->SetCollectObjects(Platform::CollectObjects::Children);
    Box(world, "Ground", {0.0f, -0.25f, 2.0f}, {40.0f, 0.5f, 12.0f});
    const struct {
      Vector3 at, size;
    } rocks[] = {{{-9.0f, 0.5f, 4.5f}, {1.6f, 1.0f, 1.2f}},
                 {{8.5f, 0.4f, 5.0f}, {1.2f, 0.8f, 1.0f}},
                 {{14.0f, 0.6f, 2.0f}, {2.0f, 1.2f, 1.4f}},
                 {{-15.0f, 0.45f, 1.0f}, {1.4f, 0.9f, 1.1f}}};
    for (const auto& rock : rocks) Box(world, "Rock", rock.at, rock.size);
    for (float x : {-12.0f, -6.0f, 6.0f, 11.0f, 17.0f})
      Box(world, "Trunk", {x, 0.8f, 6.5f}, {0.4f, 1.6f, 0.4f});
    // The elements: cooking place, plant, harp place, ball pen and the two pools.
    for (float x : {-17.0f, -11.0f, -4.0f, 3.0f, 9.0f, 16.0f}) {
      const auto element = Platform::GameObject::Create("Element");
      element->Transform()->SetParent(world->Transform(), false);
      element->Transform()->SetPosition({x, 0.5f, x > 0 ? 0.5f : 3.5f});
      const auto obstacle = element->AddComponent<Platform::NavMeshObstacle>();
      obstacle->SetShape(Platform::NavMeshObstacleShape::Box);
      obstacle->SetSize({1.5f, 1.0f, 1.5f});
    }
    surface->BuildNavMesh();
    engine.Tick(1.0f / 60.0f);
  }

  static void Box(const Ref<Platform::GameObject>& parent, const std::string& name,
                  const Vector3& at, const Vector3& size) {
    const auto object = Platform::GameObject::Create(name);
    object->Transform()->SetParent(parent->Transform(), false);
    object->Transform()->SetPosition(at);
    object->AddComponent<Platform::BoxCollider>()->SetSize(size);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-pet-world-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
};

void BM_PetWorldPathAcross(benchmark::State& state) {
  PetGround ground;
  Platform::NavMeshPath path;
  for (auto _ : state) {
    Platform::NavMesh::CalculatePath({-19.0f, 0.0f, -3.0f}, {19.0f, 0.0f, 7.0f}, path);
    benchmark::DoNotOptimize(path.Corners().data());
  }
  state.counters["corners"] = static_cast<double>(path.Corners().size());
}
BENCHMARK(BM_PetWorldPathAcross)->Unit(benchmark::kMicrosecond);

}  // namespace
