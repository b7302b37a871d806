/*
 * Writes a small dinosaur world as JSON assets, packs it into a bundle and runs the real game
 * state on it. The builders turn a WorldSpec into configs and prefabs, BundleFiles gives each its
 * path, and Prepare packs them, writes an optional save and starts the services. Start then
 * schedules a DinoGameState, using the machine and content that Prepare set, so Prepare must come
 * first. Controller and Elements look into the running state, while Data and SaveFile show what
 * was stored. FakeElement takes the place of the world's interactive elements and records the
 * state it is given.
 */
#include "tests/games/dino/flow/DinoWorldFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/storage/localization/Localizator.h"
#include "games/dino/DinoNeighbours.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/AppStage.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Dino::Testing {

namespace {

using Json = nlohmann::json;
using Quarn::Engine::Localization::Localizator;

constexpr const char* kBundle = "dino-content";
constexpr const char* kNS = "Velmoor.App.Dino.";

// The type name must equal the one World writes into its element components. A repeated call finds
// the module already there and returns.
void RegisterDinoWorldTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("DinoWorldTest_Assembly") != nullptr) return;
  auto m = registry.AddModule({.fullName = "DinoWorldTest_Assembly"});
  m.Class<FakeElement>("Velmoor.App.Dino.Testing.FakeElement")
      .Base<Platform::MonoBehaviour>()
      .Interface<IDinoInteractiveElement>()
      .DefaultConstructor()
      .Field("Award", &FakeElement::Award);
}

// Runs during static initialisation, so the registration function is handed over before any test
// starts. The value itself is never read.
[[maybe_unused]] const bool kTestTypes =
    App::Testing::AddShellTestTypes(&RegisterDinoWorldTestTypes);

// Turns "Configs/Voice.asset" into "Assets/AssetBundle/Dino/Configs/Voice.asset".
std::string Path(const std::string& name) { return "Assets/AssetBundle/Dino/" + name; }
Json Asset(const std::string& name) { return {{"asset", Path(name)}, {"bundle", kBundle}}; }
// The form used by the content description for its scene; fields inside the bundle's own assets
// use the one from Asset.
Json Reference(const std::string& name) {
  return {{"_path", Path(name)}, {"_bundleName", kBundle}};
}
Json Component(const std::string& type, Json fields = Json::object()) {
  return {{"type", type}, {"fields", std::move(fields)}};
}
Json V3(double x, double y, double z) { return {{"x", x}, {"y", y}, {"z", z}}; }
Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array(),
          Json position = V3(0, 0, 0)) {
  return {{"name", name},
          {"transform", {{"position", std::move(position)}}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}
// Leaves the component key out when no type is given, so the link names just the object.
Json Link(const std::string& path, const std::string& component = {}) {
  Json link = {{"ref", path}};
  if (!component.empty()) link["component"] = component;
  return link;
}

// Both kinds in the bundle are written from this same document, so it does not matter which one a
// dinosaur gets. The one weighted activity leaves a draw a single outcome.
Json Kind(const WorldSpec& spec) {
  return {
      {"type", std::string(kNS) + "DinoLifeLineConfig"},
      {"fields",
       {{"_growthPlan", {{{"StartAfterSec", spec.wishAfter}, {"GrowthTarget", 0}, {"Bonuses", 0}}}},
        {"_growthPlanCycleLastItemCount", 1},
        {"_activityWeights", {{{"Activity", 20}, {"Weight", 1.0}}}}}}};
}

Json Config(const WorldSpec& spec) {
  // Starts as an explicit array, so a spec without levels is written as [] and not as null.
  Json levels = Json::array();
  for (const auto& [experience, award] : spec.levels)
    levels.push_back({{"Expirience", experience}, {"Award", static_cast<int>(award)}});
  // The egg care ranges have equal ends, 3 to 3 and 30 to 30, which makes a draw from them
  // predictable.
  return {
      {"type", std::string(kNS) + "DinoConfig"},
      {"fields",
       {{"_dinos",
         {Asset("Configs/DinoLifeLineConfig1.asset"), Asset("Configs/DinoLifeLineConfig2.asset")}},
        {"_playerLevels", levels},
        {"_offlineTimeSlowRatio", spec.offlineRatio},
        {"_localizationConfig", Asset("Configs/Voice.asset")},
        {"_eggCareCount", {{"Min", 3}, {"Max", 3}}},
        {"_eggCareInterval", {{"Min", 30}, {"Max", 30}}}}}};
}

// SetUp makes English the current language, so a spec without the English voice leaves only a
// German entry to choose from.
Json Voice(const WorldSpec& spec) {
  Json items = Json::array();
  items.push_back({{"Language", "German"}});
  if (spec.withEnglishVoice) items.push_back({{"Language", "English"}});
  return {{"type", std::string(kNS) + "DinoLocalizationConfig"}, {"fields", {{"_items", items}}}};
}

// The collider is 1 high and centred at 0.5, so the egg stands on height 0. World links its
// draggable part, its animator and the object itself to the controller.
Json Egg() {
  return Node("Egg",
              {Component("Platform.Animator", {{"controller", Asset("Animations/Egg.controller")}}),
               Component("Platform.BoxCollider", {{"size", V3(1, 1, 1)}}),
               Component("Velmoor.Lib.Util.SimpleDraggableBehaviour")},
              Json::array(), V3(-2, 0.5, 0));
}

// The link paths are the names of the nodes built below, so renaming a node means changing its
// link too.
Json World(const WorldSpec& spec) {
  Json elements = Json::array();
  // Two awards in the spec give Element0 and Element1 under Location, each carrying its own Award.
  for (std::size_t i = 0; i < spec.elements.size(); ++i)
    elements.push_back(Node("Element" + std::to_string(i),
                            {Component("Velmoor.App.Dino.Testing.FakeElement",
                                       {{"Award", static_cast<int>(spec.elements[i])}})}));
  Json fields = {
      {"_dinoCamera", Link("Camera", "Platform.Camera")},
      {"_draggableCamera", Link("Camera", "Velmoor.Lib.Cameras.DraggableCamera")},
      {"_startDinoBirthMinigameButton", Link("Egg", "Velmoor.Lib.Util.SimpleDraggableBehaviour")},
      {"_locationRoot", Link("Location", "Platform.Transform")},
      {"_dinoEgg", Link("Egg")},
      {"_dinoEggHelpHand", Link("EggHand")},
      {"_dinoLocationHelpHand", Link("LocationHand")},
      {"_dinoEggAnimator", Link("Egg", "Platform.Animator")},
      {"_areaMesh", Link("Ground", "Platform.MeshRenderer")},
      {"_spawnPoints",
       {Link("Spawn0", "Platform.Transform"), Link("Spawn1", "Platform.Transform")}},
      {"_bornPlace", Link("Born", "Platform.Transform")},
      {"_dinoRoot", Link("Dinos", "Platform.Transform")},
      {"_dinoPrefab", Asset("Prefabs/Dino.prefab")}};
  // Without a config the field is left out altogether, though the config file is still packed.
  if (spec.withConfig) fields["_dinoConfig"] = Asset("DinoConfig.asset");
  return Node("PetWorld", {Component(std::string(kNS) + "DinoGameController", fields)},
              {Node("Camera",
                    {Component("Platform.Camera", {{"fieldOfView", 40.0}}),
                     Component("Velmoor.Lib.Cameras.DraggableCamera")},
                    Json::array(), V3(0, 5, -10)),
               Node("Ground", {Component("Platform.MeshRenderer"),
                               Component("Platform.BoxCollider", {{"size", V3(40, 1, 12)}})}),
               Node("Location", Json::array(), elements),
               Node("Spawn0", Json::array(), Json::array(), V3(-1, 0, 1)),
               Node("Spawn1", Json::array(), Json::array(), V3(2, 0, 2)),
               Node("Born", Json::array(), Json::array(), V3(-2, 0, 1)), Node("Dinos"), Egg(),
               Node("EggHand"), Node("LocationHand")});
}

// An empty link path stands for the Dino node itself, which carries the agent, the rigid body and
// the audio source.
Json Dino() {
  Json dino = Node(
      "Dino",
      {Component("Platform.Rigidbody"), Component("Platform.BoxCollider", {{"size", V3(1, 1, 1)}}),
       Component("Platform.NavMeshAgent"), Component("Platform.AudioSource"),
       Component(std::string(kNS) + "DinoController",
                 {{"_bodyRoot", Link("Body", "Platform.Transform")},
                  {"_navMeshAgent", Link("", "Platform.NavMeshAgent")},
                  {"_dinoRigidbody", Link("", "Platform.Rigidbody")},
                  {"_dinoAudioSource", Link("", "Platform.AudioSource")}})},
      {Node("Body")});
  // Stored inactive, so a copy does not run until it is activated.
  dino["active"] = false;
  return dino;
}

// Maps each file's path in the bundle to its text. The names given to put must match those passed
// to Asset, or a reference finds nothing.
std::map<std::string, std::string> BundleFiles(const WorldSpec& spec) {
  std::map<std::string, std::string> files;
  const auto put = [&files](const std::string& name, const Json& document) {
    // "Configs/Voice.asset" is stored as "Dino/Configs/Voice.asset.json".
    files["Dino/" + name + ".json"] = document.dump();
  };
  put("DinoConfig.asset", Config(spec));
  put("Configs/DinoLifeLineConfig1.asset", Kind(spec));
  put("Configs/DinoLifeLineConfig2.asset", Kind(spec));
  put("Configs/Voice.asset", Voice(spec));
  // When the world is left out, the content description still names this prefab, which lets a test
  // see how a missing scene is handled.
  if (spec.withWorld) put("Prefabs/PetWorld.prefab", World(spec));
  put("Prefabs/Dino.prefab", Dino());
  // Written directly because put would add ".json" to the name.
  files["Dino/Animations/Egg.controller"] =
      Json{{"name", "Egg"},
           {"parameters", {{{"name", "On"}, {"type", "Bool"}}}},
           {"clips", Json::array()},
           {"layers",
            {{{"name", "Base Layer"},
              {"defaultState", "Idle"},
              {"states", {{{"name", "Idle"}, {"transitions", Json::array()}}}}}}}}
          .dump();
  return files;
}

// A file that cannot be opened reads as an empty string. Binary mode keeps the bytes as they were
// written.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

Platform::Ref<Platform::Transform> FakeElement::BodyTransform() const { return Transform(); }

// The state is stored before the event is raised, so a listener that reads State sees the new
// value. The event is raised even when the state stays the same.
void FakeElement::SetActivationState(InteractiveElementActivationState state) {
  State = state;
  _changed.Raise(ElementRef(this), state);
}

// Takes the first state silently, without raising the event, and counts the calls so that a test
// can check them.
void FakeElement::Init(const Platform::Ref<DinoGameController>&,
                       InteractiveElementActivationState state) {
  ++InitCount;
  State = state;
}

// Ends at once, so a visit to a fake element takes no time and changes nothing.
Platform::Routine FakeElement::Interact(Platform::Ref<DinoController>) { co_return; }

Platform::Ref<Platform::GameObject> FakeElement::GetGameObject() const { return GameObject(); }

// The localizator is global, so it is reset first in case an earlier test left languages in it.
// The list has to be set before GetLanguage can find "English" there.
void DinoWorldTest::SetUp() {
  BundlesTest::SetUp();
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  for (const char* name : {"English", "German"})
    languages->push_back(
        std::make_shared<Quarn::Engine::Localization::LanguageInfo>(name, false, name));
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  Velmoor::App::Testing::AddRootUi();
  Velmoor::App::Testing::AddSoundPlayer();
}

// Stops a running state while the content and services it uses are still there, then lets go of
// the objects before the base class tears down. The checks cover a test that never called Prepare
// or has already stopped.
void DinoWorldTest::TearDown() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  state.reset();
  content = nullptr;
  Localizator::Reset();
  BundlesTest::TearDown();
}

// Call once per test, before Start. The save is written before the services start, so it is on
// disk when the game looks for it; an empty string writes no file, as for a new player.
void DinoWorldTest::Prepare(const WorldSpec& spec, const std::string& save) {
  if (!save.empty()) {
    std::filesystem::create_directories(DataFolder());
    std::ofstream out(DataFolder() / "dino.json", std::ios::binary);
    out << save;
  }
  Pack({{"main", {{"Main/Badge.txt", "b"}}, {}, true}, {kBundle, BundleFiles(spec), {}, true}});
  Describe({{"Dino", Json{{"type", std::string(kNS) + "DinoGameContent"},
                          {"fields",
                           {{"_id", 9},
                            {"_bundleBaseName", "dino"},
                            {"_contentBundleName", kBundle},
                            {"_saveFileName", "dino.json"},
                            {"_gameScene", Reference("Prefabs/PetWorld.prefab")}}}}
                         .dump()}});
  // The UI controller, the neighbours and the machine are added first, so that they are present
  // when StartServices runs.
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  PermanentServicesCreator::Add<IDinoNeighbours>(std::make_shared<DinoNeighbours>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  StartServices();
  content = FunvaleConfig::Instance()->AppContents().at(0).As<DinoGameContent>();
  // A failed assertion leaves only this function, so the test body still goes on after the call.
  ASSERT_TRUE(content);
}

// Steps once, so the machine can take up the scheduled state; a test that waits for more has to
// step further itself.
std::shared_ptr<DinoGameState> DinoWorldTest::Start() {
  state = std::make_shared<DinoGameState>();
  state->Init(content);
  machine->ScheduleState(state, true);
  Step();
  return state;
}

// Does nothing to a machine without a current state. The state member is kept, so Controller still
// asks the stopped state.
void DinoWorldTest::Stop() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  Step();
}

// Gives a null reference before Start has been called.
Platform::Ref<DinoGameController> DinoWorldTest::Controller() const {
  return state ? state->Controller() : Platform::Ref<DinoGameController>();
}

std::shared_ptr<DinoData> DinoWorldTest::Data() const {
  return content->GetStorage(*Account())->Data();
}

// Empty while there is no controller; elements of other types are skipped.
std::vector<Platform::Ref<FakeElement>> DinoWorldTest::Elements() const {
  std::vector<Platform::Ref<FakeElement>> found;
  if (const auto controller = Controller())
    for (const auto& element : controller->InteractiveElements())
      if (const auto fake = element.As<FakeElement>()) found.push_back(fake);
  return found;
}

// A missing file and an empty one both give an empty string; SaveExists tells them apart.
std::string DinoWorldTest::SaveFile() const { return ReadFile(DataFolder() / "dino.json"); }

bool DinoWorldTest::SaveExists() const {
  return std::filesystem::exists(DataFolder() / "dino.json");
}

// Looks at the next state as well, since the menu may be scheduled but not yet entered. Needs the
// machine from Prepare.
bool DinoWorldTest::MenuIsNext() const {
  return std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState()) ||
         std::dynamic_pointer_cast<MainMenu::MenuState>(machine->NextState());
}

}  // namespace Velmoor::App::Dino::Testing
