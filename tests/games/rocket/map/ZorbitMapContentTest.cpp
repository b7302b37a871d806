// The shipped star map (tools/rocket/map_content.py writes it): the configuration's map scene
// object, map content and touch window load from the game's bundle without a load error and build
// a map whose planet markers stand for the configuration's own planets, where the camera flies to
// the mission and a click on it reaches the flow.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/map/ZorbitMapViewController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/games/rocket/map/MapFixture.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

// These tests use the shell's app fixture instead of MapTest, so they create their own host and
// controller and take camera, markers and window from the bundle.
class MapContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // Packs the named content folder and loads the bundle straight from memory. The bytes move into
  // `bytes_` so that they last as long as the fixture and not just for this call; a second Load
  // overwrites them.
  Ref<Platform::AssetBundle> Load(const std::string& name) {
    Platform::BundleWriter::Packed packed =
        Platform::BundleWriter::Pack(name, fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / name);
    bytes_ = std::move(packed.bytes);
    return Platform::AssetBundle::LoadFromMemory(bytes_);
  }

  std::vector<std::uint8_t> bytes_;
};

TEST_F(MapContentTest, TheShippedMapBuildsOverTheConfigurationsPlanets) {
  const auto bundle = Load("space-content");
  ASSERT_TRUE(bundle);
  const auto config =
      bundle->LoadAsset<ZorbitConfig>("Assets/AssetBundle/Space/Configs/ZorbitConfig.asset");
  ASSERT_TRUE(config);
  ASSERT_TRUE(config->MapInformer());
  ASSERT_TRUE(config->Map());
  ASSERT_TRUE(config->MapView());
  const auto& levels = config->Levels();
  // Two levels are the least that give both an open marker and a locked one.
  ASSERT_GE(levels.size(), 2u);
  // The flags are set before Init, which builds the locks and picks the fly-to target from them.
  // Level 0 is the one open and selected planet, hence the `i != 0` expected of the locks below.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    levels[i]->SetAvailable(i == 0);
    levels[i]->SetSelected(i == 0);
  }

  // The test works on an instance and leaves the loaded asset as it is.
  const auto object = Platform::Object::Instantiate(config->MapInformer());
  const auto informer = object->GetComponent<ZorbitMapInformer>();
  ASSERT_TRUE(informer);
  ASSERT_TRUE(informer->CameraController());
  ASSERT_TRUE(informer->CameraController()->Camera());
  auto map = ControllerFactory::Create<ZorbitMapController>(informer);
  map->Initialize();
  auto host = std::make_shared<FakeMapHost>();
  map->SetHost(host);
  std::vector<Ref<ZorbitSelectableLevel>> clicked;
  map->OnLevelClicked = [&clicked](const Ref<ZorbitSelectableLevel>& level) {
    clicked.push_back(level);
  };
  map->Init(config->Map(), 5);
  ASSERT_TRUE(map->MapComponent());

  const auto markers = map->MapComponent()->GetComponentsInChildren<ZorbitMapLevelComponent>();
  ASSERT_EQ(markers.size(), levels.size());
  for (std::size_t i = 0; i < markers.size(); ++i) {
    SCOPED_TRACE(i);
    // The content must list its markers in the configuration's order and point at the same level
    // objects, or the flags set above would not reach them.
    EXPECT_EQ(markers[i]->LevelData(), levels[i]);
    EXPECT_EQ(markers[i]->LockedObject()->ActiveSelf(), i != 0);
  }
  // Init was asked for 5, and the counts add up to the 7 constellations the shipped map has to
  // contain.
  EXPECT_EQ(map->UsedConstellations().size(), 5u);
  EXPECT_EQ(map->FreeConstellations().size(), 2u);

  const auto view = Platform::Object::Instantiate(config->MapView());
  const auto viewInformer = view->GetComponent<ZorbitMapViewInformer>();
  ASSERT_TRUE(viewInformer);
  // The view is handed in directly, so the fake host's CreateMapView is not what supplies it.
  map->InitView({}, viewInformer);
  ASSERT_TRUE(map->ViewController());

  StepSeconds(1.5f);  // the fly-to, the constellations come out, the orbit is drawn
  const auto camera = informer->CameraController();
  const Platform::Vector3 mission = markers[0]->Transform()->Position();
  // Only x is compared: the fly-to keeps the planet below the screen centre, so the look-at
  // point's y is higher than the planet's.
  EXPECT_NEAR(camera->PointCameraLooksAt().x, mission.x, 1e-3f);
  const auto orbit = map->MapComponent()->GetComponentInChildren<Platform::LineRenderer>();
  ASSERT_TRUE(orbit);

  auto screen = [&camera](const Platform::Vector3& world) {
    const Platform::Vector3 p = camera->Camera()->WorldToScreenPoint(world);
    return Platform::Vector2{p.x, p.y};
  };
  // The screen point is worked out after the fly-to, because the same planet lies elsewhere on the
  // screen before it.
  map->ViewController()->CommandClick(screen(mission));
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], levels[0]);

  // The log is checked before Destroy, so it covers loading, building and the click.
  EXPECT_TRUE(ExpectNoErrors());
  map->Destroy();
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
