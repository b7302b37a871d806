/*
 * Builds a small city as JSON, packs it into the shipped content bundle and runs the game on it
 * for the building tests. The free functions put the document together from nodes, and Prepare
 * swaps it in for the shipped city, writes the saves, describes the content and starts the
 * services. Start then puts a game state on the app state machine, and the lookups reach the city,
 * placements, blocks and records through `state` and `content`. Prepare must therefore come before
 * Start, and both before the lookups; TearDown stops the machine before letting go of what it
 * runs.
 */
#include "tests/games/city/building/BuildingFixture.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "framework/engine/sound/SoundPlayer.h"
#include "framework/storage/localization/Localizator.h"
#include "games/city/CitylifeConfig.h"
#include "games/city/building/BuildingBlockBehaviour.h"
#include "games/city/building/BuildingInformer.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/building/CraneCitylifeMinigameController.h"
#include "games/city/building/CraneCitylifeMinigameInformer.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "games/city/flow/CitylifeController.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/SetField.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/content/FunvaleConfig.h"
#include "tests/shell/app/AppStage.h"

namespace Velmoor::App::Citylife::BuildingTesting {

// Named, not anonymous: the test program is a unity build.
namespace building_documents {

using Json = nlohmann::json;
using Quarn::Engine::Localization::Localizator;

// The same name is used in asset references, for packing and in the content's descriptor. If they
// differ, the references point into a bundle that was not packed.
constexpr const char* kBundle = "citylife-content";
// Prefix of the game's component type names. It is wrapped in std::string where it is used because
// two C strings can't be joined with +.
constexpr const char* kNS = "Velmoor.App.Citylife.";

Json V3(double x, double y, double z) { return {{"x", x}, {"y", y}, {"z", z}}; }
// Refers to an asset in the content bundle by its full path, whereas DocRef refers to a node of
// this same document. DocRef paths start below the root, so the camera is "CityCamera" and not
// "City/CityCamera".
Json Asset(const std::string& name) {
  return {{"asset", "Assets/AssetBundle/Citylife/" + name}, {"bundle", kBundle}};
}
Json DocRef(const std::string& path) { return {{"ref", path}}; }

// Writes one object with its components and children. Only a position goes into the transform; a
// caller that needs a rotation adds it to the result. "active" is written only when false, so the
// key's absence stands for an active object.
Json Node(const std::string& name, Json position, Json components = Json::array(),
          Json children = Json::array(), bool active = true) {
  Json node = {{"name", name},
               {"transform", {{"position", std::move(position)}}},
               {"components", std::move(components)},
               {"children", std::move(children)}};
  if (!active) node["active"] = false;
  return node;
}

Json Panel(const std::string& name, Json position, double width, double height) {
  // Json::array is spelled out because nlohmann reads a braced list of string-and-value pairs as
  // an object; without it a list with one component could change its shape.
  return Node(name, std::move(position),
              Json::array({{{"type", "Platform.SpriteRenderer"},
                            {"fields",
                             {{"sprite", {{"asset", "Sampler/Panel"}}},
                              {"drawMode", "Sliced"},
                              {"size", {{"x", width}, {"y", height}}}}}}}));
}

// Turns {"Brick", "Wood"} into [{"StyleName": "Brick"}, {"StyleName": "Wood"}], the form in which
// a block lists its looks. An empty list gives an empty array, not null.
Json Styles(const std::vector<std::string>& names) {
  Json styles = Json::array();
  for (const auto& name : names) styles.push_back({{"StyleName", name}});
  return styles;
}

// These cameras start inactive, unlike the city's own camera, which CityDocument builds with
// Node's default.
Json Camera(const std::string& name, Json position) {
  return Node(name, std::move(position),
              Json::array({{{"type", "Platform.Camera"},
                            {"fields", {{"fieldOfView", 50.0}, {"orthographic", false}}}}}),
              Json::array(), false);
}

// The shipped placement's shape, at `prefix` from the city's root.
Json PlacementNode(int id, double x) {
  // References are full paths from the root, so for id 1 the building camera is
  // "Placements/Placement1/Cameras/Building". Renaming or moving a node in the tree returned below
  // means changing the matching reference too.
  const std::string prefix = "Placements/Placement" + std::to_string(id) + "/";
  Json ground = Json::array();
  for (int block = 0; block < 2; ++block) {
    // The blocks are 1.5 wide and centred at -0.8 and 0.8, so their inner edges lie at -0.05 and
    // 0.05 and they don't overlap.
    Json node =
        Panel("Ground" + std::to_string(block), V3(block == 0 ? -0.8 : 0.8, 0, 0), 1.5, 1.5);
    // The ids 0 and 1 are what a building's GroundBlocksIndexes refer to; with other ids the
    // buildings would find no ground here.
    node["components"].push_back(
        {{"type", std::string(kNS) + "GroundBlockBehaviour"}, {"fields", {{"ID", block}}}});
    node["components"].push_back(
        {{"type", "Platform.BoxCollider"}, {"fields", {{"size", V3(1.5, 1.5, 0.2)}}}});
    ground.push_back(node);
  }
  // A decoration with a choice of looks. Its names must be among the placement's BlockStyles
  // below, and its StyledRenderers refer back to the fence's own node, which carries the sprite
  // renderer.
  Json fence = Panel("Fence", V3(0, 0.25, -1.7), 4.2, 0.5);
  fence["components"].push_back(
      {{"type", std::string(kNS) + "BuildingBlockBehaviour"},
       {"fields",
        {{"Styles", Styles({"Brick", "Wood"})},
         {"StyledRenderers", Json::array({DocRef(prefix + "Decorations/Fence")})}}}});
  Json tree = Panel("Tree", V3(2.6, 0.8, 0.6), 0.8, 1.6);
  // No Styles field, so the tree offers no look to choose. How it appears comes from the second
  // component on the same object.
  tree["components"].push_back({{"type", std::string(kNS) + "BuildingBlockBehaviour"}});
  tree["components"].push_back(
      {{"type", std::string(kNS) + "BlockUndergroundPopAppearingBehaviour"},
       {"fields", {{"_yDelta", -1.0}}}});
  // The component ties the parts together by reference: cameras, stands, surface and the
  // decorations in their building order. Both placements get the same blueprints and looks and
  // differ only in id and position.
  Json placement = {
      {"type", std::string(kNS) + "BuildingPlacement"},
      {"fields",
       {{"ID", id},
        {"BlueprintIds", {1, 2}},
        {"TouchCollider", DocRef(prefix + "TouchArea")},
        {"BuildingCamera", DocRef(prefix + "Cameras/Building")},
        {"ExcavatorCamera", DocRef(prefix + "Cameras/Excavator")},
        {"ConcreteMixerCamera", DocRef(prefix + "Cameras/ConcreteMixer")},
        {"ExcavatorPosition", DocRef(prefix + "Stands/Excavator")},
        {"ConcreteMixerPosition", DocRef(prefix + "Stands/ConcreteMixer")},
        {"CranePosition", DocRef(prefix + "Stands/Crane")},
        {"Surface", DocRef(prefix + "Surface")},
        {"SurfaceMaterial", Asset("Materials/Surface.mat")},
        {"ConstructionBoxPosition", DocRef(prefix + "BoxPosition")},
        {"BlocksOrder",
         Json::array({DocRef(prefix + "Decorations/Fence"), DocRef(prefix + "Decorations/Tree")})},
        {"BlockStyles", Json::array({{{"StyleName", "Brick"},
                                      {"TextureReference",
                                       {{"_path", "Assets/AssetBundle/Citylife/Styles/Brick.png"},
                                        {"_bundleName", kBundle}}}},
                                     {{"StyleName", "Wood"},
                                      {"TextureReference",
                                       {{"_path", "Assets/AssetBundle/Citylife/Styles/Wood.png"},
                                        {"_bundleName", kBundle}}}}})}}}};
  // The names in this tree are the other end of the paths built from `prefix`. The touch areas are
  // 4.6 wide, so with the placements at x -4 and 4 they end at -1.7 and 1.7 and a touch can't fall
  // in both.
  return Node(
      "Placement" + std::to_string(id), V3(x, 0, 0), Json::array({placement}),
      Json::array(
          {Node("TouchArea", V3(0, 0.5, 0),
                Json::array({{{"type", "Platform.BoxCollider"},
                              {"fields", {{"isTrigger", true}, {"size", V3(4.6, 1, 3.4)}}}}})),
           Node("Cameras", V3(0, 0, 0), Json::array(),
                Json::array({Camera("Building", V3(0, 6, -9)), Camera("Excavator", V3(-1, 5, -6)),
                             Camera("ConcreteMixer", V3(1, 5, -6))})),
           Node("Stands", V3(0, 0, 0), Json::array(),
                Json::array({Node("Excavator", V3(-3.2, 0, 0)),
                             Node("ConcreteMixer", V3(3.2, 0, 0)), Node("Crane", V3(-3, 0, 1.2))})),
           Node("BoxPosition", V3(0, 0, 0)), Panel("Surface", V3(0, 0.01, 0), 4.4, 3.0),
           Node("Ground", V3(0, 0, 0), Json::array(), ground),
           Node("Decorations", V3(0, 0, 0), Json::array(), Json::array({fence, tree}))}));
}

Json CityDocument() {
  // The informer sits on the root and refers to scene nodes by path and to prefabs and sounds in
  // the bundle. The names of the two box lists matter: a test tells by the prefix "BoxNew" that a
  // box came from PlacementBoxes.
  Json informer = {
      {"type", std::string(kNS) + "CityInformer"},
      {"fields",
       {{"CityCamera", DocRef("CityCamera")},
        {"ConstructionBoxes",
         Json::array({Asset("Prefabs/BoxUsedA.prefab"), Asset("Prefabs/BoxUsedB.prefab")})},
        {"PlacementBoxes",
         Json::array({Asset("Prefabs/BoxNewA.prefab"), Asset("Prefabs/BoxNewB.prefab")})},
        {"TutorialHand", Asset("Prefabs/TutorialHand.prefab")},
        {"Celebration", Asset("Prefabs/Celebration.prefab")},
        {"StartConstructionMiniGameSound", Asset("Sounds/StartConstruction.asset")},
        {"StartSaleMiniGameSound", Asset("Sounds/StartSale.asset")},
        {"StoryAudioSource", DocRef("Story")}}}};
  Json camera = Node("CityCamera", V3(0, 12, -16),
                     Json::array({{{"type", "Platform.Camera"},
                                   {"fields", {{"fieldOfView", 45.0}, {"orthographic", false}}}}}));
  // Node writes only a position, so the tilt is added afterwards. Three plain numbers become a
  // JSON array here, while positions are objects with x, y and z.
  camera["transform"]["rotation"] = {35, 0, 0};
  return Node("City", V3(0, 0, 0), Json::array({informer}),
              Json::array({camera,
                           Node("Story", V3(0, 0, 0),
                                Json::array({{{"type", "Platform.AudioSource"},
                                              {"fields", {{"playOnAwake", false}}}}})),
                           Node("Placements", V3(0, 0, 0), Json::array(),
                                Json::array({PlacementNode(0, -4), PlacementNode(1, 4)}))}));
}

// A file that can't be opened gives an empty string and no error, so a test that looks for text in
// a save never written sees empty text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace building_documents

using namespace building_documents;

void BuildingTest::SetUp() {
  // The base fixture goes first here and last in TearDown, so everything added in between lives
  // inside its lifetime.
  BundlesTest::SetUp();
  // The stand-in pictures the shipped templates draw with.
  Platform::Resources::AddRoot(ContentDir() / "Resources");
  // The localizator's state is static and would carry over from one test to the next, hence the
  // reset here and again in TearDown. The list is set before the current language because
  // GetLanguage looks the language up.
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  languages->push_back(
      std::make_shared<Quarn::Engine::Localization::LanguageInfo>("English", false, "English"));
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  Velmoor::App::Testing::AddRootUi();
  Velmoor::App::Testing::AddSoundPlayer();
}

void BuildingTest::TearDown() {
  // A running state is stopped while the content and UI it uses still exist. The checks cover a
  // test that only called Prepare, where the machine has no state, and one that never got that
  // far, where there is no machine.
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  state.reset();
  content = nullptr;
  Localizator::Reset();
  BundlesTest::TearDown();
}

std::string LevelsSave(std::int32_t placementId, const std::string& recordJson) {
  Json record = Json::parse(recordJson);
  return Json{{"Rows", Json::array({{{"LevelId", placementId}, {"Data", record}}})}}.dump();
}

void BuildingTest::Prepare(const std::string& levelsSave, const std::string& stateSave,
                           bool shippedCity) {
  const auto save = [](const char* file, const std::string& text) {
    // Empty text writes no file at all, which is how a test gets a child who hasn't played yet.
    if (text.empty()) return;
    std::filesystem::create_directories(DataFolder());
    std::ofstream out(DataFolder() / file, std::ios::binary);
    out << text;
  };
  // The saves are put in place before the services start. The two file names must match those in
  // the descriptor below, or the game would not read them.
  save("citylife.json", stateSave);
  save("citylife-levels.json", levelsSave);
  auto files = Brisola::Funvale::AssetBundles::Testing::ShippedBundleFiles(kBundle);
  // `files` is this test's own copy of the shipped files. Only the city's prefab is replaced; the
  // blueprints, buildings and crane stay as shipped.
  if (!shippedCity) files["Citylife/Prefabs/City.prefab.json"] = CityDocument().dump();
  // Three bundles are packed: a main one with a token file, one with the localization config and
  // the content itself. The ContentId 10 in the config has to equal the `_id` in the descriptor
  // below.
  Pack(
      {{"main", {{"Main/Badge.txt", "b"}}, {}, true},
       {"config",
        {{"Config/LocalizationConfig.asset.json",
          R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
          R"("ContentLocalizationConfigs": [{"ContentId": 10, "SupportedLanguages": ["English"]}]}})"}},
        {},
        true},
       {kBundle, files, {}, true}});
  Describe({{"CityLife", Json{{"type", std::string(kNS) + "CitylifeGameContent"},
                              {"fields",
                               {{"_id", 10},
                                {"_bundleBaseName", "citylife"},
                                {"_contentBundleName", kBundle},
                                {"_saveFileName", "citylife.json"},
                                {"_levelsSaveFileName", "citylife-levels.json"}}}}
                             .dump()}});
  // The UI controller and the state machine are registered before StartServices, so they are
  // already there when the services start.
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  StartServices();
  // Only one content is described, so it is the first. Should it be of another type, the ASSERT
  // ends Prepare alone; the calling test carries on, with the failure recorded.
  content = FunvaleConfig::Instance()->AppContents().at(0).As<CitylifeGameContent>();
  ASSERT_TRUE(content);
}

// The state is kept in the member because City, Placement and StartCrane all go through it.
// Scheduling is followed by one frame before the test looks at anything.
std::shared_ptr<CitylifeGameState> BuildingTest::Start() {
  state = std::make_shared<CitylifeGameState>();
  state->Init(content);
  machine->ScheduleState(state, true);
  Step();
  return state;
}

std::shared_ptr<CitylifeGameState> BuildingTest::Run(const std::string& levelsSave) {
  // The state save keeps its default, in which the tutorial was already shown, so tests that use
  // Run start without it.
  Prepare(levelsSave);
  return Start();
}

// Gives null as long as any link is missing, so it may be called before Start or after a failed
// one.
std::shared_ptr<CityController> BuildingTest::City() const {
  auto root = state ? state->Controller() : nullptr;
  return root ? root->City() : nullptr;
}

// Searches by ID, not by position in the list, and gives an empty reference if no placement has
// it.
Platform::Ref<BuildingPlacement> BuildingTest::Placement(std::int32_t id) const {
  auto city = City();
  if (!city || !city->Informer()) return {};
  for (const auto& placement : city->Informer()->Placements())
    if (placement->ID == id) return placement;
  return {};
}

// Tests also write through the returned record to change what the game has stored. It needs
// `content`, so Prepare must have run.
std::shared_ptr<CitylifeLevelData> BuildingTest::Record(std::int32_t placementId) const {
  return content->GetLevelStorage(*Account())->Get(placementId);
}

std::string BuildingTest::LevelsFile() const {
  // Reads what is on disk and flushes nothing itself; changes still held in memory don't show.
  return ReadFile(DataFolder() / "citylife-levels.json");
}

std::shared_ptr<CraneCitylifeMinigameController> BuildingTest::StartCrane(
    std::int32_t placementId) {
  auto city = City();
  if (!city) return nullptr;
  // The placement is entered first, since the mini-game starts on the one the city is at.
  city->CommandEnterPlacement(Placement(placementId));
  const auto [entry, view] = state->Config()->FindMiniGame<CraneCitylifeMinigameInformer>();
  if (!entry) return nullptr;
  city->CommandStartMiniGame(*entry);
  // The cast gives null if the city has no mini-game running or one of another kind, so a test
  // should check the result before using it.
  return std::dynamic_pointer_cast<CraneCitylifeMinigameController>(city->MinigameController());
}

Platform::Ref<BuildingBlockBehaviour> BuildingTest::Block(
    const Platform::Ref<BuildingPlacement>& placement, const std::string& name) const {
  // Works on a copy, so adding the building's blocks leaves the placement's own BlocksOrder as it
  // was. The decorations come first and win if a building block has the same name; without a
  // building only they can be found.
  std::vector<Platform::Ref<BuildingBlockBehaviour>> blocks = placement->BlocksOrder;
  if (auto building = placement->BuildingInformerView())
    blocks.insert(blocks.end(), building->BlocksOrder.begin(), building->BlocksOrder.end());
  for (const auto& block : blocks)
    if (block && block->GameObject()->Name() == name) return block;
  return {};
}

}  // namespace Velmoor::App::Citylife::BuildingTesting
