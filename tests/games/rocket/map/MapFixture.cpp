/*
 * Builds, in code, the small star map the map tests run on. SetUp registers the game types and
 * fixes the screen before a test creates its objects; the Make methods then assemble object trees
 * and write some of their fields by name through SetField. MakeMapController ties the parts
 * together: it keeps or creates `camera`, replaces `mapInformer`, and passes both on to a
 * controller that answers to the fake host. Tests share these members, and ScreenOf needs `camera`
 * to be set first.
 */
#include "tests/games/rocket/map/MapFixture.h"

#include <nlohmann/json.hpp>

#include "base/reflection/Registry.h"
#include "games/rocket/ZorbitGameTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/testing/SetField.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit::Testing {

namespace {

// The controller has one state and no transitions, so the animator stays in "Idle" and the two
// bools keep whatever the constellation last wrote. Tests read them back with GetBool.
Platform::Ref<Platform::Animator> MapFadeAnimator(
    const Platform::Ref<Platform::GameObject>& object) {
  const auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": [{"name": "FadeIn", "type": "Bool"},
          {"name": "FadeOut", "type": "Bool"}],
          "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
      "Constellation"));
  return animator;
}

// Boxes are 2 units wide and neighbours stand 3 apart, so they never touch: the marker at x = 3
// covers 2 to 4, the next one 5 to 7. A tap on a centre meets one box of its row.
void AddMapCollider(const Platform::Ref<Platform::GameObject>& object) {
  object->AddComponent<Platform::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});
}

}  // namespace

void FakeMapHost::CreateMapView(::Base::Action<Platform::Ref<ZorbitMapViewInformer>> onCreated) {
  if (makesView)
    made = Platform::GameObject::Create("MapView")->AddComponent<ZorbitMapViewInformer>();
  // The callback runs before this method returns, and also when no view is made; it then gets an
  // empty reference, even if `made` still holds a view from an earlier call.
  if (onCreated) onCreated(makesView ? made : Platform::Ref<ZorbitMapViewInformer>());
}

void MapTest::SetUp() {
  EngineTest::SetUp();
  RegisterZorbitGameTypes(Base::Reflection::Registry::Global());
  Platform::Screen::SetResolution(kWidth, kHeight, true);
  Platform::Screen::SetDpi(kDpi);
}

Platform::Ref<ZorbitMapCameraController> MapTest::MakeCamera() {
  const auto object = CreateObject("MapCamera");
  const auto cam = object->AddComponent<Platform::Camera>();
  cam->SetOrthographic(true);
  // This is half the visible height: 20 units fit from top to bottom and 20 * 1080 / 1920 = 11.25
  // across.
  cam->SetOrthographicSize(10.0f);
  object->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  const auto controller = object->AddComponent<ZorbitMapCameraController>();
  // This frame starts the controller, so callers get it with its look-at point and zoom already
  // taken from the camera.
  Step();
  return controller;
}

Platform::Ref<ZorbitSelectableLevel> MapTest::MakeLevel(int id, bool available, bool selected) {
  const auto level = Platform::ScriptableObject::CreateInstance<ZorbitSelectableLevel>();
  level->SetName("Planet" + std::to_string(id));
  Platform::Testing::SetField(level, "_id", static_cast<std::int32_t>(id));
  level->SetAvailable(available);
  level->SetSelected(selected);
  return level;
}

Platform::Ref<Platform::GameObject> MapTest::MakeMapTemplate(
    const std::vector<Platform::Ref<ZorbitSelectableLevel>>& levels, int constellations,
    int objects) {
  const auto root = CreateObject("Map");
  root->AddComponent<ZorbitMapComponent>();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto marker = CreateObject("Marker" + std::to_string(i + 1), root->Transform());
    marker->Transform()->SetLocalPosition({3.0f * static_cast<float>(i), 0.0f, 0.0f});
    AddMapCollider(marker);
    // The lock is created active, so a test that finds it off on an open level has seen the map
    // switch it off.
    const auto lock = CreateObject("Lock", marker->Transform());
    const auto component = marker->AddComponent<ZorbitMapLevelComponent>();
    component->SetLevelData(levels[i]);
    Platform::Testing::SetField(component, "LockedObject", lock);
  }
  for (int i = 0; i < constellations; ++i) {
    const auto object = CreateObject("Constellation" + std::to_string(i + 1), root->Transform());
    object->Transform()->SetLocalPosition({3.0f * static_cast<float>(i), 6.0f, 0.0f});
    AddMapCollider(object);
    const auto component = object->AddComponent<ZorbitMapConstellationComponent>();
    Platform::Testing::SetField(component, "Animator", MapFadeAnimator(object));
  }
  for (int i = 0; i < objects; ++i) {
    const auto object = CreateObject("Object" + std::to_string(i + 1), root->Transform());
    object->Transform()->SetLocalPosition({3.0f * static_cast<float>(i), -6.0f, 0.0f});
    AddMapCollider(object);
    object->AddComponent<ZorbitMapObjectComponent>();
  }
  // The children move along with the root and keep their local positions. The template's colliders
  // are live, so near the origin they would get in the way of taps meant for the clone.
  root->Transform()->SetPosition(kTemplatePlace);
  return root;
}

Platform::Ref<ZorbitMapLevelControlComponent> MapTest::MakeSelectionMarker() {
  const auto root = CreateObject("SelectionMarker");
  const auto selected = CreateObject("Selected", root->Transform());
  const auto animator = selected->AddComponent<Platform::Animator>();
  const auto hand = CreateObject("Hand", root->Transform());
  // The hand starts off so that a test can tell when the map turns it on.
  hand->SetActive(false);
  const auto marker = root->AddComponent<ZorbitMapLevelControlComponent>();
  Platform::Testing::SetField(marker, "_selected", animator);
  Platform::Testing::SetField(marker, "_helpHand", hand);
  root->Transform()->SetPosition(kTemplatePlace);
  return marker;
}

std::shared_ptr<ZorbitMapController> MapTest::MakeMapController() {
  // An existing camera is reused with its present position and zoom. A test that wants a fresh one
  // must clear `camera` before calling this.
  if (!camera) camera = MakeCamera();
  const auto object = CreateObject("MapInformer");
  mapInformer = object->AddComponent<ZorbitMapInformer>();
  Platform::Testing::SetField(mapInformer, "CameraController", camera);
  Platform::Testing::SetField(mapInformer, "LevelControlPrefab", MakeSelectionMarker());
  auto controller = ControllerFactory::Create<ZorbitMapController>(mapInformer);
  controller->Initialize();
  // The host is in place before the caller runs Init, which this method leaves to the test.
  controller->SetHost(host);
  return controller;
}

// The result holds for the camera's present position and zoom, so take it just before the tap. At
// size 10 over the origin a unit is 1920 / 20 = 96 pixels, and (1, 0, 0) gives (636, 960).
Platform::Vector2 MapTest::ScreenOf(const Platform::Vector3& world) const {
  const Platform::Vector3 point = camera->Camera()->WorldToScreenPoint(world);
  return {point.x, point.y};
}

}  // namespace Velmoor::App::Zorbit::Testing
