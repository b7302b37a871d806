// One frame of the find-numbers-cubes glass while the child shakes it: seven cubes (dynamic 2D
// bodies, each with its repeating contact check) in a glass of three kinematic walls that follow
// the glass's pose, the swing tween of every drag step moving the walls within the physics step.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "edition/math/find_numbers_cubes/MarwenFindNumbersCubes.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/SetField.h"
#include "shell/app/widgets/small/Followers.h"

namespace CubesGlassBench {

namespace fs = std::filesystem;
using namespace Velmoor::Marwen::Core::Activities::FindNumbersCubes;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Times engine frames of a glass full of cubes that is kept swinging. The constructor builds an
// animator with the parameters the glass needs, three walls that follow pose objects under the
// glass, seven cubes resting inside, and a shaker that is given the animator and the walls'
// followers. The shaker is pressed once during set-up, and the timed loop then alternates drags to
// the left and right with ticks, so both the drag handling and the physics are in the measured
// time.
struct Glass {
  Glass()
      : engine({.persistentDataPath = Root() / "data",
                .extensions = ::App::PlatformExtensions().Without({"Preferences"})}) {
    const Ref<GameObject> glass = GameObject::Create("Glass");
    const auto animator = glass->AddComponent<Platform::Animator>();
    // Built in code, so no asset has to be loaded: three parameters and a single state with no
    // motion or transitions.
    animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
        {{"name", "Glass"},
         {"parameters",
          {{{"name", "Position"}, {"type", "Float"}},
           {{"name", "Shake"}, {"type", "Trigger"}},
           {{"name", "Out"}, {"type", "Trigger"}}}},
         {"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Idle"}}}}}}}},
        "Glass"));
    std::vector<Ref<Velmoor::App::RigidBody2DFollower>> followers;
    // Each pair is a centre and a size. The side walls' inner faces are at x -1.9 and 1.9 and the
    // floor's top is at y -1.1, which gives an interior 3.8 wide. The floor is 4.2 wide, so it
    // closes both lower corners.
    const std::vector<std::pair<Vector2, Vector2>> walls{
        {{-2.0f, 0.3f}, {0.2f, 3.0f}}, {{2.0f, 0.3f}, {0.2f, 3.0f}}, {{0.0f, -1.2f}, {4.2f, 0.2f}}};
    for (const auto& [at, size] : walls) {
      const Ref<GameObject> pose = GameObject::Create("Pose");
      pose->Transform()->SetParent(glass->Transform());
      pose->Transform()->SetPosition(Vector3(at.x, at.y, 0.0f));
      // The wall is not parented to the glass; only its pose object is. Both start at the same
      // point, so the follower has no distance to make up on the first frame.
      const Ref<GameObject> wall = GameObject::Create("Wall");
      wall->Transform()->SetPosition(Vector3(at.x, at.y, 0.0f));
      const auto body = wall->AddComponent<Platform::Rigidbody2D>();
      // A kinematic body pushes the cubes but is not pushed back by them, so the wall's path
      // depends on its follower alone.
      body->SetBodyType(Platform::RigidbodyType2D::Kinematic);
      wall->AddComponent<Platform::BoxCollider2D>()->SetSize(size);
      const auto follower = wall->AddComponent<Velmoor::App::RigidBody2DFollower>();
      // The follower's fields are set by name, so these two strings must match the names it
      // declares.
      Platform::Testing::SetField(follower, "_target", pose->Transform());
      Platform::Testing::SetField(follower, "_follower", body);
      followers.push_back(follower);
    }
    const auto sound = glass->AddComponent<Platform::AudioSource>();
    for (int i = 0; i < 7; ++i) {
      const Ref<GameObject> cube = GameObject::Create("Cube");
      // Four columns, then a second row by integer division: cube 5 is column 1, row 1, at (-0.48,
      // 0.3). With sides of 0.9 the lower row sits exactly on the floor, columns are 0.02 apart
      // and the outer cubes clear the walls, so nothing starts overlapping.
      cube->Transform()->SetPosition(
          Vector3(-1.4f + 0.92f * static_cast<float>(i % 4), -0.65f + 0.95f * (i / 4), 0.0f));
      const auto item = cube->AddComponent<MarwenFindNumbersCubesItemHierarchy>();
      item->Central = cube->AddComponent<Platform::Rigidbody2D>();
      cube->AddComponent<Platform::BoxCollider2D>()->SetSize(Vector2(0.9f, 0.9f));
      item->Face = cube->AddComponent<Platform::SpriteRenderer>();
      cubes.push_back(std::make_shared<MarwenFindNumbersCubesItemController>(
          item, nullptr, i < 2, Vector2(-4.5f + 1.5f * static_cast<float>(i), 1.6f), sound,
          std::vector<Ref<Platform::AudioClip>>{}));
    }
    const auto zone =
        GameObject::Create("Zone")->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    shaker =
        std::make_shared<GlassShakerController>(animator, zone, nullptr, followers, sound,
                                                std::vector<Ref<Platform::AudioClip>>{}, nullptr);
    // Pressed once and not released here, so the drags sent by the benchmark all belong to the
    // same hold.
    shaker->OnHandlePointerDown(Vector3());
  }
  // The shaker holds the walls' followers and the animator, so it is disposed first, then the
  // cubes, all before the engine goes.
  ~Glass() {
    shaker->Dispose();
    for (const auto& cube : cubes) cube->Dispose();
  }
  static fs::path Root() {
    ::App::RegisterModules();
    const fs::path root = fs::temp_directory_path() / "funvale-edition-cubes-bench";
    fs::remove_all(root);
    return root;
  }

  Platform::Engine engine;
  std::vector<std::shared_ptr<MarwenFindNumbersCubesItemController>> cubes;
  std::shared_ptr<GlassShakerController> shaker;
};

void BM_FrameOfTheCubesGlassShaken(benchmark::State& state) {
  Glass glass;
  int frame = 0;
  // The counter is already incremented when the side is chosen: frame 0 gives 1 / 6 = 0 and drags
  // to -1, frame 6 gives 7 / 6 = 1 and drags to 1, frame 12 goes back to -1.
  for (auto _ : state) {
    // A swing to the other side every tenth of a second.
    if (frame++ % 6 == 0) glass.shaker->OnHandleDrag(Vector3((frame / 6) % 2 ? 1.0f : -1.0f, 0, 0));
    glass.engine.Tick(1.0f / 60.0f);
  }
}
BENCHMARK(BM_FrameOfTheCubesGlassShaken)->Unit(benchmark::kMicrosecond);

}  // namespace CubesGlassBench
