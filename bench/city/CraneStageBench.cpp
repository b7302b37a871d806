// A crane stage: the ghost of the block offered is made (a copy of the block under the crane's
// view with its press trigger, a trigger box around its renderers and a see-through material for
// each of its renderers' slots), then taken down again, across a ten-block building whose blocks
// carry three renderers of two slots each; the engine's frame follows each stage so that the
// destroyed ghosts and materials go.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingInformer.h"
#include "games/city/building/CraneCitylifeMinigameInformer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace Velmoor::App::Citylife {
namespace {

using Platform::Ref;
using Platform::Vector3;

constexpr float kCraneFrame = 1.0f / 60.0f;
constexpr int kCraneBlocks = 10;
constexpr int kCraneRenderersPerBlock = 3;

// Makes a cube of side 1 around the origin with eight corners shared by its faces. All triangles
// go into submesh 0, and only positions and indices are set.
Ref<Platform::Mesh> UnitBox() {
  const std::array<Vector3, 8> corners = {Vector3(-0.5f, -0.5f, -0.5f), Vector3(0.5f, -0.5f, -0.5f),
                                          Vector3(0.5f, 0.5f, -0.5f),   Vector3(-0.5f, 0.5f, -0.5f),
                                          Vector3(-0.5f, -0.5f, 0.5f),  Vector3(0.5f, -0.5f, 0.5f),
                                          Vector3(0.5f, 0.5f, 0.5f),    Vector3(-0.5f, 0.5f, 0.5f)};
  // There are 36 indices, three to a triangle and two triangles to a face. The first six, 0 2 1
  // and 0 3 2, cover the face at z = -0.5.
  const std::vector<int> triangles = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                      3, 6, 2, 3, 7, 6, 1, 2, 6, 1, 6, 5, 0, 4, 7, 0, 7, 3};
  auto mesh = Platform::Mesh::Create();
  mesh->SetVertices(corners);
  mesh->SetTriangles(triangles, 0);
  return mesh;
}

struct CraneStage {
  CraneStage() {
    // One mesh and two materials serve all 10 * 3 = 30 renderers, so the building itself adds no
    // further meshes or materials, however many blocks it has.
    const auto mesh = UnitBox();
    const auto wall = Platform::Material::Create(Platform::Shader::Find("Standard"));
    const auto trim = Platform::Material::Create(Platform::Shader::Find("Standard"));
    const auto object = Platform::GameObject::Create("House");
    building = object->AddComponent<BuildingInformer>();
    for (int i = 0; i < kCraneBlocks; ++i) {
      const auto block = Platform::GameObject::Create("Block" + std::to_string(i));
      block->Transform()->SetParent(object->Transform(), false);
      block->Transform()->SetLocalPosition({0.0f, 1.0f * i, 0.0f});
      for (int r = 0; r < kCraneRenderersPerBlock; ++r) {
        const auto part = Platform::GameObject::Create("Part" + std::to_string(r));
        part->Transform()->SetParent(block->Transform(), false);
        part->Transform()->SetLocalPosition({0.4f * r, 0.0f, 0.0f});
        part->AddComponent<Platform::MeshFilter>()->SetSharedMesh(mesh);
        // Two materials give the renderer two slots, so a block has 3 * 2 = 6 slots to be given
        // ghost materials in each stage. Changing this list or the renderer count changes the work
        // being measured.
        part->AddComponent<Platform::MeshRenderer>()->SetSharedMaterials({wall, trim});
      }
      // Blocks are added from the bottom up: entry i is the block at height i. The benchmark walks
      // the list in this order.
      building->BlocksOrder.push_back(block->AddComponent<BuildingBlockBehaviour>());
    }
    const auto view = Platform::GameObject::Create("CraneView");
    crane = view->AddComponent<CraneCitylifeMinigameInformer>();
    // Set once, before the first PrepareStage call, as the loop never assigns it again.
    crane->BuildingGhostMaterial =
        Platform::Material::Create(Platform::Shader::Find("Particles/Standard Unlit"));
    engine.Tick(kCraneFrame);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-crane-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  // These references are declared after the engine and so are released before it, as members are
  // destroyed in reverse order.
  Ref<BuildingInformer> building;
  Ref<CraneCitylifeMinigameInformer> crane;
};

void BM_CraneStage(benchmark::State& state) {
  ::App::RegisterModules();
  CraneStage stage;
  std::size_t step = 0;
  for (auto _ : state) {
    // The step wraps around the list, so steps 0 to 9 take each block once and step 10 starts
    // again at the first. `block` is a reference into BlocksOrder and holds only while that list
    // is not resized.
    const auto& block = stage.building->BlocksOrder[step++ % stage.building->BlocksOrder.size()];
    stage.crane->PrepareStage(block);
    stage.crane->DestroyGhost();
    // Switching the block on again makes each visit start from an active block, whatever state the
    // stage left it in. Without it, a later round could measure something other than the first.
    block->GameObject()->SetActive(true);
    // The tick is inside the timed loop, so the reported time covers making the ghost, taking it
    // down and the frame after it.
    stage.engine.Tick(kCraneFrame);
  }
}
BENCHMARK(BM_CraneStage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmoor::App::Citylife
