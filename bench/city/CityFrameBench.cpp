// A headless city frame: ten placements with their touch colliders and boxes under the city
// view, the city camera with its pan behaviour switched on, and four roads of cars, each car
// placed and turned along its curve every frame, new ones cloned and old ones destroyed as they
// enter and leave; the engine's frame follows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/flow/CityInformer.h"
#include "games/city/world/CarSpawner.h"
#include "games/city/world/CityCameraBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Citylife {
namespace {

using Platform::Ref;
using Platform::Vector3;

// Each tick moves simulated time on by this fixed step, so how far the scene has advanced depends
// on the number of iterations and not on how fast the machine runs them.
constexpr float kCityFrame = 1.0f / 60.0f;
constexpr int kCityPlacements = 10;
constexpr int kCityRoads = 4;

// The parent is set before the local position, so `at` is measured in the parent's space. An empty
// `at` puts the child exactly on its parent.
Ref<Platform::GameObject> Child(const Ref<Platform::GameObject>& parent, const std::string& name,
                                const Vector3& at) {
  const auto object = Platform::GameObject::Create(name);
  object->Transform()->SetParent(parent->Transform(), false);
  object->Transform()->SetLocalPosition(at);
  return object;
}

struct Town {
  Town() {
    Platform::Screen::SetResolution(1280, 720, true);
    const auto city = Platform::GameObject::Create("City");
    const auto view = city->AddComponent<CityInformer>();
    const auto terrain = Child(city, "Terrain", {});
    const auto ground = terrain->AddComponent<Platform::BoxCollider>();
    ground->SetSize({200.0f, 1.0f, 200.0f});
    const auto cameraObject = Child(city, "CityCamera", {0.0f, 20.0f, -20.0f});
    cameraObject->Transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
    view->CityCamera = cameraObject->AddComponent<Platform::Camera>();
    const auto pan = cameraObject->AddComponent<CityCameraBehaviour>();
    pan->SetTerrainCollider(ground);
    pan->SetCameraInputEnabled(true);

    const auto boxTemplate = Platform::GameObject::Create("Box");
    boxTemplate->AddComponent<Platform::BoxCollider>();
    // The template is switched off so that it takes no part in the frame itself. Its copies are
    // switched on one by one below.
    boxTemplate->SetActive(false);
    for (int i = 0; i < kCityPlacements; ++i) {
      // Five columns and two rows, 8 units apart: i % 5 gives x from -16 to 16, i / 5 gives z of 0
      // or 8. Placement 7, for example, lands at x = 8 * 2 - 16 = 0 and z = 8.
      const auto site = Child(city, "Placement" + std::to_string(i),
                              {8.0f * (i % 5) - 16.0f, 0.0f, 8.0f * (i / 5)});
      const auto placement = site->AddComponent<BuildingPlacement>();
      placement->ID = i;
      const auto touch = Child(site, "Touch", {});
      placement->TouchCollider = touch->AddComponent<Platform::BoxCollider>();
      placement->ConstructionBoxPosition = Child(site, "BoxPosition", {})->Transform();
      const auto box = Platform::Object::Instantiate(boxTemplate, site->Transform());
      box->SetActive(true);
    }

    const auto carTemplate = Platform::GameObject::Create("Car");
    carTemplate->AddComponent<Platform::BoxCollider>();
    carTemplate->SetActive(false);
    for (int road = 0; road < kCityRoads; ++road) {
      const auto object = Child(city, "Road" + std::to_string(road), {0.0f, 0.0f, 10.0f * road});
      // The road stays inactive until its curve and the spawner's fields are set, so the spawner
      // does not start on an empty car list. Switching it on has to remain the last step of the
      // loop.
      object->SetActive(false);
      const auto curve = object->AddComponent<Platform::BezierCurve>();
      // The ends lie at x -40 and 40 and the middle is pushed out to z 6, so a car must turn on
      // its way. On a straight line the turning would cost next to nothing. The roads are the same
      // curve shifted by 10 in z.
      curve->SetPoints({{{-40.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}},
                        {{0.0f, 0.0f, 6.0f}, {-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}},
                        {{40.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}}});
      const auto spawner = object->AddComponent<CarSpawner>();
      spawner->_cars = {carTemplate};
      spawner->_deltaMin = 0.8f;
      spawner->_deltaMax = 1.6f;
      // Two roads each way.
      spawner->_speed = road % 2 == 0 ? 6.0f : -6.0f;
      object->SetActive(true);
    }
    // One frame is run here so that the work of the first frame falls outside the timed loop.
    engine.Tick(kCityFrame);
  }

  // Members are initialised in the order they are declared, and the engine's options read this
  // path, so `folder` has to stay above `engine`. Both are ready before the constructor's body
  // creates its first object.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "funvale-city-frame-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
};

// The town is built afresh on every call, outside the timed loop, and only the ticks are measured.
void BM_CityFrame(benchmark::State& state) {
  ::App::RegisterModules();
  Town town;
  for (auto _ : state) town.engine.Tick(kCityFrame);
}
BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Velmoor::App::Citylife
