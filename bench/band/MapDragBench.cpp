// The band map under a dragging finger: each frame the drag camera raises a delta, the view turns
// its world (three layers of 60 decorations and the location markers) and shifts its parallax
// materials; the engine's frame follows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "games/band/map/MaterialOffseter.h"
#include "games/band/map/RockbandLevelSelectItemInformer.h"
#include "games/band/map/RockbandLevelSelectViewInformer.h"
#include "games/band/map/RoundDragCamera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/ui/events/PointerEventData.h"

namespace {

using namespace Velmoor::App::Rockband;
using Platform::Ref;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLayers = 3;
constexpr int kDecorations = 60;
constexpr int kMarkers = 6;

struct MapWorld {
  MapWorld() {
    const auto cameraObject = Platform::GameObject::Create("MapCamera");
    camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(100.0f);
    drag = cameraObject->AddComponent<RoundDragCamera>();
    const auto root = Platform::GameObject::Create("Map");
    // As long as the root is inactive, the view and its layers can be filled in piece by piece; it
    // is activated once everything is attached.
    root->SetActive(false);
    view = root->AddComponent<RockbandLevelSelectViewInformer>();
    view->_camera = camera;
    // The centre lies far below the decorations: they sit at y = 200, so one at x = 0 is 1700
    // units from it, and a small turn moves it almost sideways.
    view->_worldCenter = {0.0f, -1500.0f};
    for (int layer = 0; layer < kLayers; ++layer) {
      // The layers get the factors 1, 0.75 and 0.5 from first to last.
      WorldLayer world{1.0f - 0.25f * static_cast<float>(layer), {}};
      for (int i = 0; i < kDecorations; ++i) {
        const auto object = Platform::GameObject::Create("Decoration");
        object->Transform()->SetParent(root->Transform(), false);
        // Each layer has the same row, from x = -600 to 580 in steps of 20.
        object->Transform()->SetPosition({static_cast<float>(i * 20 - 600), 200.0f, 0.0f});
        world.Objects.push_back(object->Transform());
      }
      view->_worldLayers.push_back(std::move(world));
    }
    for (int i = 0; i < kMarkers; ++i) {
      const auto object = Platform::GameObject::Create("Marker");
      // The markers hang under the first decoration of the first layer and so move with it. This
      // needs the layers to be filled already, with at least one decoration.
      object->Transform()->SetParent(view->_worldLayers[0].Objects[0], false);
      const auto marker = object->AddComponent<RockbandLevelSelectItemInformer>();
      marker->_sceneName = "Location" + std::to_string(i);
      view->_levelInformers.push_back(marker);
    }
    const auto back = root->AddComponent<MaterialOffseter>();
    back->_parallaxCoef = 0.01f;
    for (int i = 0; i < 2; ++i)
      back->_materials.push_back(Platform::Material::Create(Platform::Shader::Find("Standard")));
    root->SetActive(true);
    // Two frames run after activation, so first-frame work stays out of the measurement.
    engine.Tick(kFrame);
    engine.Tick(kFrame);
  }

  // Must stay above the engine, whose initializer reads it; members are initialized in declaration
  // order.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-band-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<Platform::Camera> camera;
  Ref<RoundDragCamera> drag;
  Ref<RockbandLevelSelectViewInformer> view;
};

void BM_MapDragFrame(benchmark::State& state) {
  ::App::RegisterModules();
  MapWorld world;
  Platform::PointerEventData data{Ref<Platform::EventSystem>()};
  // The drag camera gets just this one begin call. In the loop the deltas go straight to the
  // view's handler, so the timing covers the view's response and the frame, not the recognition of
  // a drag.
  world.drag->OnBeginDrag(data);
  float turned = 0.0f;
  for (auto _ : state) {
    // A drag step of one world unit each way in turn keeps the angle within the limits.
    const float delta = (static_cast<int>(turned) % 2 == 0) ? 1.0f : -1.0f;
    world.view->OnCameraDragDelta({delta, 0.0f}, true);
    turned += 1.0f;
    world.engine.Tick(kFrame);
  }
  benchmark::DoNotOptimize(world.view->CurrentViewAngle());
}
BENCHMARK(BM_MapDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
