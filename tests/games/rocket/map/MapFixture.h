#pragma once
// The star map tests' fixture: the headless engine with the rocket module registered on a
// portrait screen of 1080 x 1920 pixels at 320 dpi (2 pixels a dp), and a small map made in code:
// a map camera looking at the plane z = 0, planet markers for given levels, constellations whose
// animators carry "FadeIn" and "FadeOut", tappable objects, each with a box collider at z = 0,
// and a host that answers the localized-bundle question as the test sets it.

#include <memory>
#include <string>
#include <vector>

#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/map/IZorbitMapHost.h"
#include "games/rocket/map/ZorbitMapCameraController.h"
#include "games/rocket/map/ZorbitMapComponent.h"
#include "games/rocket/map/ZorbitMapConstellationComponent.h"
#include "games/rocket/map/ZorbitMapController.h"
#include "games/rocket/map/ZorbitMapViewController.h"
#include "games/rocket/map/ZorbitMapInformer.h"
#include "games/rocket/map/ZorbitMapLevelComponent.h"
#include "games/rocket/map/ZorbitMapLevelControlComponent.h"
#include "games/rocket/map/ZorbitMapObjectComponent.h"
#include "games/rocket/map/ZorbitMapViewController.h"
#include "games/rocket/map/ZorbitMapViewInformer.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Zorbit::Testing {

class FakeMapHost final : public IZorbitMapHost {
 public:
  bool AllLocalizedBundlesLoaded() const override { return loaded; }
  void CreateMapView(::Base::Action<Platform::Ref<ZorbitMapViewInformer>> onCreated) override;

  bool loaded = true;
  // What CreateMapView hands out; none makes the window fail.
  bool makesView = true;
  Platform::Ref<ZorbitMapViewInformer> made;
};

class MapTest : public Platform::Testing::EngineTest {
 protected:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  static constexpr float kDpi = 320.0f;  // 2 pixels a dp
  // Templates stand in the scene, as active as the content's, far from what the camera sees.
  static constexpr Platform::Vector3 kTemplatePlace{1000.0f, 1000.0f, 0.0f};

  void SetUp() override;

  // An orthographic map camera at (0, 0, -10) of size 10 with the camera controller, started.
  Platform::Ref<ZorbitMapCameraController> MakeCamera();
  static Platform::Ref<ZorbitSelectableLevel> MakeLevel(int id, bool available, bool selected);
  // The map content's template, its children in this order: a marker per level at
  // (3 i, 0, 0), `constellations` constellations at (3 i, 6, 0), `objects` objects at (3 i, -6, 0).
  Platform::Ref<Platform::GameObject> MakeMapTemplate(
      const std::vector<Platform::Ref<ZorbitSelectableLevel>>& levels, int constellations,
      int objects = 0);
  // The selection marker template: a "Selected" child with an animator and a "Hand" child, off.
  Platform::Ref<ZorbitMapLevelControlComponent> MakeSelectionMarker();
  // The map's scene object with its camera and selection marker, and its controller
  // (ControllerFactory, Initialize) with the fake host.
  std::shared_ptr<ZorbitMapController> MakeMapController();
  // The screen point over a world point of the map plane.
  Platform::Vector2 ScreenOf(const Platform::Vector3& world) const;

  std::shared_ptr<FakeMapHost> host = std::make_shared<FakeMapHost>();
  Platform::Ref<ZorbitMapCameraController> camera;
  Platform::Ref<ZorbitMapInformer> mapInformer;
};

}  // namespace Velmoor::App::Zorbit::Testing
