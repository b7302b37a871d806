// The star map under a dragging finger: each frame the camera follows the drag (within its
// bounds), the far stars follow the camera, seven constellations' animators run (five shown) and
// twenty space objects circle on their orbits; the engine's frame follows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "framework/engine/scene/ParallaxLayer.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/map/ZorbitMapCameraController.h"
#include "games/rocket/map/ZorbitMapComponent.h"
#include "games/rocket/map/ZorbitMapConstellationComponent.h"
#include "games/rocket/map/ZorbitMapController.h"
#include "games/rocket/map/ZorbitMapInformer.h"
#include "games/rocket/map/ZorbitMapLevelComponent.h"
#include "games/rocket/map/ZorbitMapLevelControlComponent.h"
#include "games/rocket/map/ZorbitMapOrbitRotatorComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/testing/SetField.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit {
namespace {

using Platform::Ref;
using Platform::Testing::SetField;

// Sets up a star map in code and times a drag step together with the engine frame after it.
// StarMap builds the camera, the map with its planets, constellations and moons, and a selection
// marker, wires them into an informer by field name, and starts the map controller on the finished
// map. The benchmark then drives the camera controller directly, as a finger would, and ticks the
// engine. Setup and the opening motion are over before the first timed iteration.
constexpr float kMapFrame = 1.0f / 60.0f;
constexpr int kMapConstellations = 7;
// Fewer than the seven that are built, so two constellations exist on the map without being among
// those shown.
constexpr int kMapShown = 5;
constexpr int kMapRotators = 20;
constexpr int kMapPlanets = 3;

// One looping state without transitions, so each animator always has a curve to work out. The x
// scale goes from 1.0 to 1.04 after one second and back to 1.0 after two; equal first and last
// keys make the loop close without a jump. No transition reads the two Bool parameters.
const char* const kMapConstellationController = R"({"parameters": [
    {"name": "FadeIn", "type": "Bool"}, {"name": "FadeOut", "type": "Bool"}],
  "clips": [{"name": "Shown", "length": 2.0, "wrapMode": "Loop", "curves": [
    {"path": "", "type": "Transform", "property": "m_LocalScale.x",
     "keys": [[0, 1.0], [1.0, 1.04], [2.0, 1.0]]}]}],
  "layers": [{"name": "Base", "defaultState": "Shown",
              "states": [{"name": "Shown", "motion": "Shown", "transitions": []}]}]})";

// The position is local to the parent, and is set after parenting so that it counts from there; an
// empty one puts the child at the parent's origin.
Ref<Platform::GameObject> MapChild(const Ref<Platform::GameObject>& parent, const std::string& name,
                                   const Platform::Vector3& at) {
  const auto object = Platform::GameObject::Create(name);
  object->Transform()->SetParent(parent->Transform(), false);
  object->Transform()->SetLocalPosition(at);
  return object;
}

struct StarMap {
  StarMap() {
    // The drag positions in the benchmark are pixels of this screen: its centre is (540, 960).
    Platform::Screen::SetResolution(1080, 1920, true);
    const auto cameraObject = Platform::GameObject::Create("MapCamera");
    const auto camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    // With 8 as half the view's height, 16 units fill 1920 pixels, which makes 120 pixels to a
    // unit.
    camera->SetOrthographicSize(8.0f);
    cameraObject->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
    cameraController = cameraObject->AddComponent<ZorbitMapCameraController>();

    const auto map = Platform::GameObject::Create("Map");
    map->AddComponent<ZorbitMapComponent>();
    const auto stars = MapChild(map, "FarStars", {});
    stars->AddComponent<Velmoor::Zorbit::Components::ParallaxLayerComponent>();
    for (int i = 0; i < kMapPlanets; ++i) {
      // The planets climb to the right: (0, 0), (2, 6) and (4, 12).
      const auto planet = MapChild(map, "Planet" + std::to_string(i), {2.0f * i, 6.0f * i, 0.0f});
      planet->AddComponent<Platform::BoxCollider>();
      const auto level = Platform::ScriptableObject::CreateInstance<ZorbitSelectableLevel>();
      level->SetAvailable(true);
      // All planets are available but only the first is selected, so the map has one current
      // level.
      level->SetSelected(i == 0);
      const auto marker = planet->AddComponent<ZorbitMapLevelComponent>();
      marker->SetLevelData(level);
      // SetField finds the field by its name in text, so renaming the field in the component means
      // changing the string here too.
      SetField(marker, "LockedObject", MapChild(planet, "Lock", {}));
    }
    // Parsed once and shared: all seven animators run from this one controller object.
    const auto controller = Platform::AnimatorController::FromJson(
        nlohmann::json::parse(kMapConstellationController), "Constellation");
    for (int i = 0; i < kMapConstellations; ++i) {
      const auto object =
          MapChild(map, "Constellation" + std::to_string(i), {-3.0f, 3.0f * i, 0.0f});
      const auto animator = object->AddComponent<Platform::Animator>();
      animator->SetRuntimeAnimatorController(controller);
      SetField(object->AddComponent<ZorbitMapConstellationComponent>(), "Animator", animator);
    }
    for (int i = 0; i < kMapRotators; ++i) {
      const auto object = MapChild(map, "Moon" + std::to_string(i), {3.0f, 1.0f * i, 0.0f});
      object->AddComponent<Platform::LineRenderer>();
      // Speeds run from 10 to 29, a different one for each moon, so they do not turn in step.
      object->AddComponent<ZorbitMapOrbitRotatorComponent>()->speed = 10.0f + i;
    }

    const auto markerObject = Platform::GameObject::Create("SelectionMarker");
    const auto selected = MapChild(markerObject, "Selected", {});
    // This component serves as the informer's LevelControlPrefab, so its own fields are filled
    // before it is handed over.
    const auto markerTemplate = markerObject->AddComponent<ZorbitMapLevelControlComponent>();
    SetField(markerTemplate, "_selected", selected->AddComponent<Platform::Animator>());
    SetField(markerTemplate, "_helpHand", MapChild(markerObject, "Hand", {}));

    const auto informer =
        Platform::GameObject::Create("ZorbitMap")->AddComponent<ZorbitMapInformer>();
    SetField(informer, "CameraController", cameraController);
    SetField(informer, "LevelControlPrefab", markerTemplate);
    // One frame passes between building the scene and creating the controller that works on it.
    engine.Tick(kMapFrame);
    screen = ControllerFactory::Create<ZorbitMapController>(informer);
    screen->Initialize();
    // Takes the map built above instead of one loaded from content, with five as the number of
    // constellations to show.
    screen->InitWithCreatedMap(map->GetComponent<ZorbitMapComponent>(), kMapShown);
    // The fly-to and the constellations' coming out.
    for (int i = 0; i < 90; ++i) engine.Tick(kMapFrame);
  }
  // The controller is destroyed in the body, while the engine, a member, is still alive.
  ~StarMap() { screen->Destroy(); }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "funvale-rocket-map-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<ZorbitMapCameraController> cameraController;
  std::shared_ptr<ZorbitMapController> screen;
};

void BM_StarMapFrame(benchmark::State& state) {
  ::App::RegisterModules();
  StarMap map;
  const Platform::Vector3 centre{540.0f, 960.0f, 0.0f};
  // A drag needs its starting point first; it is given once, at the screen's centre, and the timed
  // loop only moves on from there.
  map.cameraController->OnCameraDragStart(centre);
  int frame = 0;
  for (auto _ : state) {
    // The finger sways left and right by 100 dp, inside the bounds.
    const float shift = (frame++ % 60 < 30 ? 1.0f : -1.0f) * 200.0f;
    // Always counted from the centre and not from the last position, so the offset stays at 200
    // pixels however many iterations run.
    map.cameraController->OnCameraDrag(centre + Platform::Vector3{shift, 0.0f, 0.0f});
    map.engine.Tick(kMapFrame);
  }
  // Uses the camera's final point, so the compiler cannot treat the result of the drags as
  // unneeded.
  benchmark::DoNotOptimize(map.cameraController->PointCameraLooksAt());
}
BENCHMARK(BM_StarMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmoor::App::Zorbit
