/*
 * Builds the whole world of a groundwork game in code and offers the actions and look-ups the
 * tests need. SetUp prepares services, pointer input, materials and a default building file; a
 * test may then replace that file, and must call MakeCity before it starts a game. MakeCity makes
 * the configuration, storages, state, city and placement, and the start helpers clone a view from
 * that configuration and run its controller. Saves go to files in the data folder, which
 * StoredRecord reads back independently. TearDown takes city and state down in the reverse order.
 */
#include "tests/games/city/groundworks/GroundworksFixture.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "games/city/flow/CitylifeInformer.h"
#include "games/city/groundworks/GroundworksMinigameViews.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Citylife::Testing::Groundworks {

using Platform::Ref;
using Platform::Vector3;

namespace {

// The blueprint refers to its building by this path, and UseBuilding writes the file of the same
// name plus ".json". Change the two together.
constexpr const char* kBuildingPath = "Assets/AssetBundle/Citylife/Buildings/House.prefab";

// A cube with edge 1 centred on its origin, made of twelve triangles that share eight corners.
// Each triangle's corners are ordered so that (b - a) x (c - a) points outwards: 0, 2, 1 on the z
// = -0.5 face gives (0, 0, -1). Keep that order when editing the indices.
Ref<Platform::Mesh> Cube() {
  const std::array<Vector3, 8> corners = {Vector3(-0.5f, -0.5f, -0.5f), Vector3(0.5f, -0.5f, -0.5f),
                                          Vector3(0.5f, 0.5f, -0.5f),   Vector3(-0.5f, 0.5f, -0.5f),
                                          Vector3(-0.5f, -0.5f, 0.5f),  Vector3(0.5f, -0.5f, 0.5f),
                                          Vector3(0.5f, 0.5f, 0.5f),    Vector3(-0.5f, 0.5f, 0.5f)};
  const std::array<int, 36> faces = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                     3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
  auto mesh = Platform::Mesh::Create();
  mesh->SetVertices(corners);
  mesh->SetTriangles(faces);
  return mesh;
}

// Each call makes a new material, so tests can tell materials apart by reference even if their
// colours were equal.
Ref<Platform::Material> Solid(float r, float g, float b, float a = 1.0f) {
  auto material = Platform::Material::Create(Platform::Shader::Find("Unlit/Color"));
  material->SetColor("_Color", Platform::Color(r, g, b, a));
  return material;
}

}  // namespace

// The base comes first, as the rest builds on it. MakeCity is left to the tests so that they can
// call UseBuilding before it; the materials must exist by then, since the blocks and views take
// them.
void GroundworksTest::SetUp() {
  BundlesTest::SetUp();
  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  Pack({});
  Describe({});
  StartServices();
  UseBuilding({1, 2, 3});
  groundMaterial = Solid(0.5f, 0.35f, 0.2f);
  concreteMaterial = Solid(0.7f, 0.7f, 0.7f);
  blinkingMaterial = Solid(1.0f, 1.0f, 1.0f, 0.3f);
}

// A test may end before MakeCity has made the city or the state, hence the null checks. The city
// goes first because its controller was built on the state's. The input source is cleared so that
// the next test does not read this one's pointer.
void GroundworksTest::TearDown() {
  if (city) city->Destroy();
  city.reset();
  if (state) state->StopGame();
  state.reset();
  Platform::Input::SetSource(nullptr);
  BundlesTest::TearDown();
}

// Opening the file truncates it, so a second call replaces the first building. The stream is a
// temporary and closes at the end of its statement: the file is complete on return. The outer
// braces after "components" make an array with one object in it; for {1, 2, 3} its field reads
// "GroundBlocksIndexes": [1,2,3].
void GroundworksTest::UseBuilding(const std::vector<int>& foundation) {
  nlohmann::json building = {{"name", "House"},
                             {"components",
                              {{{"type", "Velmoor.App.Citylife.BuildingInformer"},
                                {"fields", {{"GroundBlocksIndexes", foundation}}}}}}};
  std::ofstream(resources / "House.prefab.json") << building.dump();
}

// All blocks share groundMaterial, which lets a test see that a block got exactly this material
// back after blinking. No EventTrigger is added here, and PressBlock has no effect on a block
// without one.
Ref<Platform::GameObject> GroundworksTest::MakeBlock(int id, const Vector3& position,
                                                     const Ref<Platform::Transform>& parent) {
  auto object = CreateObject("Ground" + std::to_string(id), parent);
  object->Transform()->SetPosition(position);
  object->AddComponent<Platform::MeshFilter>()->SetSharedMesh(Cube());
  object->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(groundMaterial);
  object->AddComponent<Platform::BoxCollider>();
  object->AddComponent<GroundBlockBehaviour>()->ID = id;
  return object;
}

void GroundworksTest::MakeCity() {
  // The configuration: the excavator's and the mixer's views, each with its window.
  config = Platform::ScriptableObject::CreateInstance<CitylifeConfig>();
  auto excavatorWindow = CreateObject("ExcavatorWindow", {}, true);
  auto excavatorScreen = excavatorWindow->AddComponent<ExcavatorMinigameViewInformer>();
  excavatorScreen->_backButton = CreateObject("Back", excavatorWindow->Transform(), true);
  excavatorScreen->_forwardButton = CreateObject("Forward", excavatorWindow->Transform(), true);
  auto excavatorView = CreateObject("ExcavatorView");
  auto excavator = excavatorView->AddComponent<ExcavatorCitylifeMinigameInformer>();
  excavator->UI = excavatorWindow;
  excavator->_excavatorAnimator = CreateObject("ExcavatorMachine");
  excavator->_hook = CreateObject("Scoop");
  // Takes a block's centre from y = 0.5 to -1.0 and its top to -0.5, below the ground.
  excavator->DigDepth = kDigDepth;
  excavator->_scoopHeight = 2.0f;
  // The waits in the tests rest on this value and the next: 0.7 s must end in mid-dig and 1.2 s
  // after it. Adjust them together.
  excavator->_scoopSpeed = 0.5f;
  excavator->_digDuration = 0.5f;
  excavator->GroundMaterial = groundMaterial;

  auto mixerWindow = CreateObject("MixerWindow", {}, true);
  auto mixerScreen = mixerWindow->AddComponent<ConcreteMixerMinigameViewInformer>();
  mixerScreen->_backButton = CreateObject("Back", mixerWindow->Transform(), true);
  mixerScreen->_forwardButton = CreateObject("Forward", mixerWindow->Transform(), true);
  mixerScreen->_timeLabel = CreateObject("TimeLabel", mixerWindow->Transform(), true);
  CreateObject("Seconds", mixerScreen->_timeLabel->Transform(), true)
      ->AddComponent<Platform::RichTextUI>();
  auto mixerView = CreateObject("MixerView");
  auto mixer = mixerView->AddComponent<ConcreteMixerCitylifeMinigameInformer>();
  mixer->UI = mixerWindow;
  mixer->_concreteMixerAnimator = CreateObject("MixerTruck");
  mixer->_hook = CreateObject("Pipe");
  mixer->ConcreteMaterial = concreteMaterial;
  mixer->_concreteBlinkingMaterial = blinkingMaterial;
  // The order matters: StartExcavator takes entry 0 and StartMixer entry 1.
  config->MiniGames.push_back(MiniGameConfig{{}, excavatorView, {}});
  config->MiniGames.push_back(MiniGameConfig{{}, mixerView, {}});

  // The saves and the state, run through its test hook.
  storage_ = std::make_shared<CitylifeStateStorage>();
  storage_->Initialize((DataFolder() / "citylife.json").string(), nullptr);
  levelStorage_ = std::make_shared<CitylifeLevelStorage>();
  // StoredRecord opens the same file by name, so the two names must stay equal.
  levelStorage_->Initialize((DataFolder() / "citylife-levels.json").string(), nullptr);
  state = std::make_shared<CitylifeGameState>();
  auto rootTemplate = CreateObject("CitylifeRoot");
  rootTemplate->AddComponent<CitylifeInformer>();
  // A failure here leaves MakeCity only, not the test; city is then still empty, which TearDown
  // allows for.
  ASSERT_TRUE(state->UseGame(config, storage_, levelStorage_, rootTemplate));

  blueprint = Platform::ScriptableObject::CreateInstance<CitylifeSelectableLevel>();
  blueprint->_id = kBlueprintId;
  blueprint->Building = Quarn::Engine::AssetReference<Platform::GameObject>(kBuildingPath);

  // The city: camera, terrain, hand and placement 0 with its four foundation blocks.
  auto root = CreateObject("City");
  auto cameraObject = CreateObject("CityCamera", root->Transform());
  cameraObject->Transform()->SetPosition(Vector3(3.0f, 12.0f, -12.0f));
  cameraObject->Transform()->LookAt(Vector3(3.0f, 0.0f, 0.0f));
  auto camera = cameraObject->AddComponent<Platform::Camera>();
  auto terrain = CreateObject("Terrain", root->Transform());
  auto terrainCollider = terrain->AddComponent<Platform::BoxCollider>();
  terrainCollider->SetSize(Vector3(40.0f, 0.1f, 40.0f));
  auto hand = CreateObject("Hand", root->Transform());
  hand->SetActive(false);
  auto placementObject = CreateObject("Placement0", root->Transform());
  const auto at = [&](const char* name, const Vector3& position) {
    auto object = CreateObject(name, placementObject->Transform());
    object->Transform()->SetPosition(position);
    return object;
  };
  // The height of 0.5 is half the cube's edge, so the blocks stand on y = 0.
  for (int id = 1; id <= 4; ++id)
    MakeBlock(id, Vector3(2.0f * (id - 1), 0.5f, 0.0f), placementObject->Transform());
  placement = placementObject->AddComponent<BuildingPlacement>();
  placement->ID = 0;
  placement->BlueprintIds = {kBlueprintId};
  placement->ExcavatorCamera =
      at("ExcavatorCamera", Vector3(3.0f, 6.0f, -6.0f))->AddComponent<Platform::Camera>();
  placement->ConcreteMixerCamera =
      at("MixerCamera", Vector3(3.0f, 6.0f, -5.0f))->AddComponent<Platform::Camera>();
  placement->BuildingCamera =
      at("BuildingCamera", Vector3(3.0f, 8.0f, -8.0f))->AddComponent<Platform::Camera>();
  placement->ExcavatorPosition = at("ExcavatorStand", Vector3(-3.0f, 0.0f, 2.0f))->Transform();
  placement->ConcreteMixerPosition = at("MixerStand", Vector3(-3.0f, 0.0f, -2.0f))->Transform();
  placement->TouchCollider = placementObject->AddComponent<Platform::BoxCollider>();
  cityView = root->AddComponent<CityInformer>();
  cityView->CityCamera = camera;
  cityView->DragCameraCollider = terrainCollider;
  cityView->TutorialHand = hand;

  city = std::make_shared<CityController>(cityView, state->Controller());
  city->Initialize();
  // Comes after the city is initialized and passes it as a raw pointer; the fixture's shared_ptr
  // remains the owner.
  placement->SetBuilding(city.get(), blueprint);
  Step();
}

namespace {

template <class TController, class TInformer>
std::shared_ptr<TController> StartGame(const std::shared_ptr<CityController>& city,
                                       const Ref<BuildingPlacement>& placement,
                                       const MiniGameConfig& entry) {
  // Each start works on a fresh clone, so a second game begins with a new view, and changes to the
  // configured template show in later starts only. Initialize hands over placement and city before
  // Start begins the play.
  auto view = Platform::Object::Instantiate(entry.MiniGameInformer);
  auto controller = ControllerFactory::Create<TController>(view->GetComponent<TInformer>());
  controller->Initialize(placement, city);
  controller->Start(entry);
  return controller;
}

}  // namespace

std::shared_ptr<ExcavatorCitylifeMinigameController> GroundworksTest::StartExcavator() {
  return StartGame<ExcavatorCitylifeMinigameController, ExcavatorCitylifeMinigameInformer>(
      city, placement, config->MiniGames[0]);
}

std::shared_ptr<ConcreteMixerCitylifeMinigameController> GroundworksTest::StartMixer() {
  return StartGame<ConcreteMixerCitylifeMinigameController, ConcreteMixerCitylifeMinigameInformer>(
      city, placement, config->MiniGames[1]);
}

// Gives an empty reference for an ID that is not on the placement.
Ref<GroundBlockBehaviour> GroundworksTest::Block(int id) const {
  for (const auto& block : placement->GroundBlocks())
    if (block->ID == id) return block;
  return {};
}

// Always blocks 1 to 3, the default building's foundation, whatever UseBuilding was last given.
std::vector<Ref<GroundBlockBehaviour>> GroundworksTest::Foundation() const {
  return {Block(1), Block(2), Block(3)};
}

// A new storage for each call has nothing cached from the running game, so a save that was
// forgotten cannot be hidden. The key 0 is the placement's ID.
std::shared_ptr<CitylifeLevelData> GroundworksTest::StoredRecord() const {
  CitylifeLevelStorage fresh;
  fresh.Initialize((DataFolder() / "citylife-levels.json").string(), nullptr);
  return fresh.Get(0);
}

// Goes straight to the trigger, with no ray cast and no regard for the collider. An empty block or
// one without a trigger is silently skipped, so a test that relies on the press should check the
// block first.
void GroundworksTest::PressBlock(const Ref<GroundBlockBehaviour>& block) {
  const auto trigger = block ? block->GetComponent<Platform::EventTrigger>() : nullptr;
  if (!trigger) return;
  auto data = std::make_shared<Platform::PointerEventData>(Ref<Platform::EventSystem>{});
  trigger->OnPointerDown(*data);
}

void GroundworksTest::Hold(bool down) {
  // Repeated calls with the same state are dropped, so the pointer gets strictly alternating
  // presses and releases. Only the pointer is moved here: entering the copy is a separate call on
  // the mixer's view, OnCopyPointerEnter.
  if (down == mixerHeld_) return;
  mixerHeld_ = down;
  if (down) {
    pointer->Press(Platform::Vector2(10.0f, 10.0f));
  } else {
    pointer->Release(Platform::Vector2(10.0f, 10.0f));
  }
}

}  // namespace Velmoor::App::Citylife::Testing::Groundworks
