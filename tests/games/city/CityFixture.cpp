/*
 * Builds a small city content in memory as JSON documents and WAV bytes, packs it into bundles and
 * runs the content's game state on the app state machine. The helpers at the top compose prefabs
 * and assets, and BundleFiles collects them under their bundle paths. A test calls Prepare first,
 * because it fills `content` and `machine`, then Start, which creates `state`; the accessors read
 * the running city through that state. The mini-game controllers write their calls to one
 * process-wide journal, which SetUp empties and TakeJournal drains.
 */
#include "tests/games/city/CityFixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/storage/localization/Localizator.h"
#include "games/city/CitylifeNeighbours.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CitylifeController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/SetField.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/AppStage.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Citylife::Testing {

namespace {

using Json = nlohmann::json;
using Quarn::Engine::Localization::Localizator;

// The same name goes into each asset reference, the Pack call and the descriptor, so references
// resolve only while all three agree.
constexpr const char* kBundle = "citylife-content";
constexpr const char* kNS = "Velmoor.App.Citylife.";
constexpr const char* kTestNS = "Velmoor.App.Citylife.Testing.";
// The index is the mini-game's kind: it picks the prefab and story names here and the flag read by
// FakeMinigameInformer::IsCompleted.
const char* const kGames[] = {"Excavator", "Mixer", "Crane"};

// The module name doubles as a guard: a second call finds the module and leaves, so the types are
// not registered twice. The registered names are the ones the JSON components must spell in
// "type".
void RegisterCityTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("CitylifeTest_Assembly") != nullptr) return;
  auto m = registry.AddModule({.fullName = "CitylifeTest_Assembly"});
  m.Class<FakeMinigameInformer>(std::string(kTestNS) + "FakeMinigameInformer")
      .Base<MonoInformerBase>()
      .Interface<ICitylifeMinigameInformer>()
      .DefaultConstructor()
      .Field("Kind", &FakeMinigameInformer::Kind);
  // The attribute pairs the controller with its informer type and supplies the constructor that
  // takes the informer, so the factory can build a FakeMinigame for a FakeMinigameInformer.
  m.Class<FakeMinigame>(std::string(kTestNS) + "FakeMinigame")
      .Interface<ICitylifeMinigameController>()
      .Attr<ControllerForAttribute>(
          Base::Reflection::TypeOf<FakeMinigameInformer>(),
          ControllerFactory::ConstructorOf<FakeMinigame, FakeMinigameInformer>());
}

// The variable exists for its initializer, which hands the registration function over during
// static initialization. Nothing reads the value.
[[maybe_unused]] const bool kTestTypes = App::Testing::AddShellTestTypes(&RegisterCityTestTypes);

std::string Path(const std::string& name) { return "Assets/AssetBundle/Citylife/" + name; }
// An object reference inside a document. Reference below carries the same path and bundle under
// other keys, for fields that hold a path, such as the stories and the level's building.
Json Asset(const std::string& name) { return {{"asset", Path(name)}, {"bundle", kBundle}}; }
Json Reference(const std::string& name) {
  return {{"_path", Path(name)}, {"_bundleName", kBundle}};
}
Json Component(const std::string& type, Json fields = Json::object()) {
  return {{"type", type}, {"fields", std::move(fields)}};
}
// Components and children are arrays even for a single entry, which is why callers wrap one
// component in braces.
Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array(),
          Json position = {{"x", 0}, {"y", 0}, {"z", 0}}) {
  return {{"name", name},
          {"transform", {{"position", std::move(position)}}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}
Json V3(double x, double y, double z) { return {{"x", x}, {"y", y}, {"z", z}}; }
// Paths start below the prefab's root, not at the node holding the component: the camera's
// behaviour reaches its sibling as "Terrain", and a placement must prefix its own name, as in
// "Placement0/Touch".
Json Link(const std::string& path, const std::string& component) {
  return {{"ref", path}, {"component", component}};
}

// A second of a quiet tone as 8 kHz 16-bit mono WAV; `pitch` tells the clips apart.
std::string Wav(int pitch) {
  // 8000 samples of two bytes give 16000 data bytes, which follow a 44-byte header.
  const std::uint32_t count = 8000, bytes = count * 2;
  std::string data(44 + bytes, '\0');
  // Writes the low `size` bytes of the value, lowest first, as WAV demands whatever the host's
  // byte order: 8000 is 0x1F40 and becomes 40 1F 00 00.
  auto put = [&data](std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) data[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  std::memcpy(data.data(), "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 + 16000 = 16036 for a file of 16044.
  put(4, 36 + bytes, 4);
  std::memcpy(data.data() + 8, "WAVEfmt ", 8);
  // The format chunk is 16 bytes long: PCM (1), one channel, 8000 samples a second, 16000 bytes a
  // second (8000 * 2), 2 bytes a frame and 16 bits a sample. Changing the rate or width means
  // changing the derived fields too.
  put(16, 16, 4);
  put(20, 1, 2);
  put(22, 1, 2);
  put(24, 8000, 4);
  put(28, 16000, 4);
  put(32, 2, 2);
  put(34, 16, 2);
  std::memcpy(data.data() + 36, "data", 4);
  put(40, bytes, 4);
  // A sawtooth from 0 to 63 * 64 = 4032, well inside the signed 16-bit range. Sample 1 equals
  // pitch * 64 for pitches below 64, so such clips differ in bytes; pitch 65 would repeat pitch 1.
  for (std::uint32_t i = 0; i < count; ++i)
    put(44 + 2 * i, static_cast<std::uint16_t>(((i * pitch) % 64) * 64), 2);
  return data;
}

Json Sound(const std::string& clip, bool looping) {
  return {
      {"type", "Quarn.Sound.AudioClipSound"},
      {"fields",
       {{"Data",
         {{"Clip", Asset("Sounds/" + clip + ".wav")}, {"Volume", 1.0}, {"IsLooping", looping}}}}}};
}

// `kind` must be 0 to 2, as it indexes kGames unchecked. The German entry has a main story but an
// empty random list, and French, which SetUp also offers, has no entry at all.
Json MiniGame(int kind) {
  const std::string game = kGames[kind];
  return {{"MiniGameInformer", Asset("Games/" + game + ".prefab")},
          {"LocalizedStories",
           {{{"Language", "English"},
             {"MainStory", Reference("Stories/" + game + "Main.wav")},
             {"RandomStories",
              {Reference("Stories/" + game + "Random1.wav"),
               Reference("Stories/" + game + "Random2.wav")}}},
            {{"Language", "German"},
             {"MainStory", Reference("Stories/" + game + "GermanMain.wav")},
             {"RandomStories", Json::array()}}}}};
}

// BlueprintIds holds 1 to match the `_id` of HouseLevel.asset. The child positions are local, so
// the view camera stays 8 up and 8 back from the placement wherever `x` puts it.
Json Placement(const std::string& name, int id, double x) {
  return Node(name,
              {Component(std::string(kNS) + "BuildingPlacement",
                         {{"ID", id},
                          {"BlueprintIds", {1}},
                          {"TouchCollider", Link(name + "/Touch", "Platform.BoxCollider")},
                          {"BuildingCamera", Link(name + "/View", "Platform.Camera")},
                          {"ConstructionBoxPosition", Link(name + "/Box", "Platform.Transform")}})},
              {Node("Touch", {Component("Platform.BoxCollider", {{"size", V3(4, 1, 4)}})}),
               Node("View", {Component("Platform.Camera", {{"fieldOfView", 40.0}})}, Json::array(),
                    V3(0, 8, -8)),
               Node("Box")},
              V3(x, 0, 0));
}

// The placements stand at x = -6 and 6 with colliders 4 wide, covering -8 to -4 and 4 to 8, so
// they do not overlap and a touch hits one at most. ID 1 comes before ID 0, so code that takes the
// first child instead of the lowest ID gives a different result.
Json City() {
  return Node("City",
              {Component(std::string(kNS) + "CityInformer",
                         {{"DragCameraCollider", Link("Terrain", "Platform.BoxCollider")},
                          {"CityCamera", Link("CityCamera", "Platform.Camera")},
                          {"ConstructionBoxes", {Asset("Prefabs/UsedBox.prefab")}},
                          {"PlacementBoxes", {Asset("Prefabs/FreshBox.prefab")}},
                          {"TutorialHand", Asset("Prefabs/Hand.prefab")},
                          {"StartConstructionMiniGameSound", Asset("Sounds/Construction.asset")},
                          {"StartSaleMiniGameSound", Asset("Sounds/Sale.asset")},
                          {"StoryAudioSource", Link("Story", "Platform.AudioSource")}})},
              {Node("CityCamera",
                    {Component("Platform.Camera", {{"fieldOfView", 60.0}}),
                     Component(std::string(kNS) + "CityCameraBehaviour",
                               {{"_terrainCollider", Link("Terrain", "Platform.BoxCollider")}})},
                    Json::array(), V3(0, 20, -20)),
               Node("Terrain", {Component("Platform.BoxCollider", {{"size", V3(200, 1, 200)}})}),
               Node("Story", {Component("Platform.AudioSource", {{"playOnAwake", false}})}),
               Placement("Placement1", 1, -6), Placement("Placement0", 0, 6)});
}

// UI nodes carry a "rectTransform" in place of the "transform" that Node writes, hence the local
// builder. Both item templates point at one prefab.
Json Screen() {
  const auto rect = [](const std::string& name, Json components = Json::array(),
                       Json children = Json::array()) {
    return Json{{"name", name},
                {"layer", "UI"},
                {"rectTransform", Json::object()},
                {"components", std::move(components)},
                {"children", std::move(children)}};
  };
  return rect("CityView",
              {Component(std::string(kNS) + "CitylifeViewInformer",
                         {{"_exitButton", {{"ref", "Exit"}}},
                          {"_backButton", {{"ref", "Back"}}},
                          {"_constructionPanel", Link("Panel", "Platform.RectTransform")},
                          {"_itemsContainer", Link("Panel/Items", "Platform.RectTransform")},
                          {"_itemTemplate", Asset("UI/Item.prefab")},
                          {"_blockStyleItemTemplate", Asset("UI/Item.prefab")},
                          {"_tutorHandTemplate", Asset("Prefabs/Hand.prefab")}})},
              {rect("Exit"), rect("Back"), rect("Panel", Json::array(), {rect("Items")})});
}

// Maps bundle paths to file contents. Documents get ".json" after the asset's own name while sound
// data keeps its plain name: "Prefabs/City.prefab" is stored as
// "Citylife/Prefabs/City.prefab.json". Without the configuration the other files stay, so just
// that one asset is absent.
std::map<std::string, std::string> BundleFiles(bool withConfig) {
  std::map<std::string, std::string> files;
  const auto put = [&files](const std::string& name, const Json& document) {
    files["Citylife/" + name + ".json"] = document.dump();
  };
  if (withConfig)
    put("CitylifeConfig.asset", {{"type", std::string(kNS) + "CitylifeConfig"},
                                 {"fields",
                                  {{"MiniGames", {MiniGame(0), MiniGame(1), MiniGame(2)}},
                                   {"MusicTheme", Asset("Sounds/Theme.asset")}}}});
  put("Prefabs/Citylife.prefab",
      Node("Citylife", {Component(std::string(kNS) + "CitylifeInformer")}));
  put("Prefabs/City.prefab", City());
  put("UI/CityView.prefab", Screen());
  put("UI/Item.prefab",
      {{"name", "Item"},
       {"layer", "UI"},
       {"rectTransform", Json::object()},
       {"components",
        {Component("Platform.Image"), Component(std::string(kNS) + "CitylifePanelItem",
                                                {{"_image", Link("", "Platform.Image")}})}},
       {"children", Json::array()}});
  put("Prefabs/Hand.prefab", Node("Hand", Json::array(), Json::array(), V3(0, 0, 0)));
  put("Prefabs/FreshBox.prefab", Node("FreshBox"));
  put("Prefabs/UsedBox.prefab", Node("UsedBox"));
  // Kind is written into the prefab, and it is how each instance later knows which completion flag
  // to read and which number to journal.
  for (int kind = 0; kind < 3; ++kind)
    put(std::string("Games/") + kGames[kind] + ".prefab",
        Node(kGames[kind],
             {Component(std::string(kTestNS) + "FakeMinigameInformer", {{"Kind", kind}})}));
  put("Blueprints/HouseLevel.asset",
      {{"type", std::string(kNS) + "CitylifeSelectableLevel"},
       {"fields", {{"_id", 1}, {"_index", 1}, {"Building", Reference("Buildings/House.prefab")}}}});
  put("Buildings/House.prefab",
      Node("House",
           {Component(std::string(kNS) + "BuildingInformer",
                      {{"BlocksOrder", Json::array()}, {"GroundBlocksIndexes", Json::array()}})}));
  // The counter runs on through both loops: the three sounds take 1 to 3 and the twelve stories 4
  // to 15, so no two clips share their bytes.
  int pitch = 1;
  for (const auto& [sound, looping] : std::vector<std::pair<std::string, bool>>{
           {"Theme", true}, {"Construction", false}, {"Sale", false}}) {
    // Each sound needs two files, the sound asset and the clip it refers to.
    put("Sounds/" + sound + ".asset", Sound(sound, looping));
    files["Citylife/Sounds/" + sound + ".wav"] = Wav(pitch++);
  }
  // These suffixes must match the ones MiniGame puts in its references, or a story would point at
  // no file.
  for (const char* game : kGames)
    for (const char* story : {"Main", "Random1", "Random2", "GermanMain"})
      files[std::string("Citylife/Stories/") + game + story + ".wav"] = Wav(pitch++);
  return files;
}

// A file that cannot be opened reads as an empty string, so callers cannot tell a missing save
// from an empty one.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// A function-local static, so it is ready at first use and outlives the single test; the reference
// lets callers modify it.
std::vector<std::string>& MinigameJournal() {
  static std::vector<std::string> journal;
  return journal;
}

// Kind 2 and any other value fall to the default and read `Complited`.
bool FakeMinigameInformer::IsCompleted(const CitylifeLevelData& record) const {
  switch (Kind) {
    case 0:
      return record.IsExcavatorCompleted;
    case 1:
      return record.IsConcreteMixerCompleted;
    default:
      return record.Complited;
  }
}

// The entry is written before the base Initialize() runs, so it stays first even if that call
// leads to further entries. "none" marks an empty placement.
void FakeMinigame::Initialize(const Platform::Ref<BuildingPlacement>& placement,
                              const std::shared_ptr<CityController>&) {
  MinigameJournal().push_back("Initialize " +
                              (placement ? std::to_string(placement->ID) : std::string("none")));
  Initialize();
}

// The number comes from the informer, not from the configuration passed in; -1 means there is no
// informer.
void FakeMinigame::Start(const MiniGameConfig&) {
  MinigameJournal().push_back("Start " + std::to_string(informer_ ? informer_->Kind : -1));
}

void FakeMinigame::Exit() { MinigameJournal().push_back("Exit"); }

// The journal and the localizator are static and would leak from one test into the next, so both
// are reset. The language list is set before "English" is looked up in it.
void CityTest::SetUp() {
  BundlesTest::SetUp();
  MinigameJournal().clear();
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  for (const char* name : {"English", "German", "French"})
    languages->push_back(
        std::make_shared<Quarn::Engine::Localization::LanguageInfo>(name, false, name));
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  Velmoor::App::Testing::AddRootUi();
  Velmoor::App::Testing::AddSoundPlayer();
}

// The running state is stopped while the bundles and services are still up, and the base tears
// down last. The null checks serve tests that never called Prepare.
void CityTest::TearDown() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  state.reset();
  content = nullptr;
  Localizator::Reset();
  BundlesTest::TearDown();
}

// Saves, bundles, descriptor and services must all be in place before StartServices. The closing
// ASSERT leaves only this function, not the calling test, which goes on with an empty `content`.
void CityTest::Prepare(bool withConfig, const std::string& stateSave,
                       const std::string& levelsSave) {
  // Empty text creates no file at all, which gives the test a first run without saves.
  const auto save = [](const char* file, const std::string& text) {
    if (text.empty()) return;
    std::filesystem::create_directories(DataFolder());
    std::ofstream out(DataFolder() / file, std::ios::binary);
    out << text;
  };
  save("citylife.json", stateSave);
  save("citylife-levels.json", levelsSave);
  // The ContentId in the localization configuration is the descriptor's `_id`, 10; change both
  // together.
  Pack(
      {{"main", {{"Main/Badge.txt", "b"}}, {}, true},
       {"config",
        {{"Config/LocalizationConfig.asset.json",
          R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
          R"("ContentLocalizationConfigs": [{"ContentId": 10, "SupportedLanguages": ["English"]}]}})"}},
        {},
        true},
       {kBundle, BundleFiles(withConfig), {}, true}});
  Describe({{"CityLife", Json{{"type", std::string(kNS) + "CitylifeGameContent"},
                              {"fields",
                               {{"_id", 10},
                                {"_bundleBaseName", "citylife"},
                                {"_contentBundleName", kBundle},
                                {"_saveFileName", "citylife.json"},
                                {"_levelsSaveFileName", "citylife-levels.json"}}}}
                             .dump()}});
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  PermanentServicesCreator::Add<ICitylifeNeighbours>(std::make_shared<CitylifeNeighbours>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  StartServices();
  // Index 0 works because Describe is given a single content.
  content = FunvaleConfig::Instance()->AppContents().at(0).As<CitylifeGameContent>();
  ASSERT_TRUE(content);
}

// Needs a successful Prepare. The state is only scheduled here, and the step gives the machine the
// frame in which to enter it.
std::shared_ptr<CitylifeGameState> CityTest::Start() {
  state = std::make_shared<CitylifeGameState>();
  state->Init(content);
  machine->ScheduleState(state, true);
  Step();
  return state;
}

// `state` is kept, so a test can still inspect it after the stop.
void CityTest::Stop() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  Step();
}

// Null until the state has a controller, so the accessors built on it can be called at any time.
std::shared_ptr<CityController> CityTest::City() const {
  return state && state->Controller() ? state->Controller()->City() : nullptr;
}

// Matches by ID and not by position: 0 passes over "Placement1" and returns the second one. An
// unknown ID or no running city gives an empty reference.
Platform::Ref<BuildingPlacement> CityTest::Placement(std::int32_t id) const {
  const auto city = City();
  if (!city || !city->Informer()) return {};
  for (const auto& placement : city->Informer()->Placements())
    if (placement->ID == id) return placement;
  return {};
}

// Takes the data from the account's storage object, while StateFile reads what reached the disk,
// so the two can be compared. `content` is not checked, so Prepare must have succeeded.
std::shared_ptr<CitylifeStateData> CityTest::StateData() const {
  return content->GetStateStorage(*Account())->Data();
}

std::shared_ptr<CitylifeLevelData> CityTest::Record(std::int32_t placementId) const {
  return content->GetLevelStorage(*Account())->Get(placementId);
}

// A scheduled menu counts as well as a current one, so the answer does not depend on whether a
// frame has been stepped since the request.
bool CityTest::MenuIsNext() const {
  return std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState()) ||
         std::dynamic_pointer_cast<MainMenu::MenuState>(machine->NextState());
}

// A clip playing on two sources is listed twice, and the order is that of the object search, so
// compare without relying on it.
std::vector<std::string> CityTest::PlayingClips() const {
  std::vector<std::string> clips;
  for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>())
    if (source->IsPlaying() && source->Clip()) clips.push_back(source->Clip()->Name());
  return clips;
}

Platform::Ref<Platform::AudioSource> CityTest::StorySource() const {
  const auto city = City();
  return city && city->Informer() ? city->Informer()->StoryAudioSource
                                  : Platform::Ref<Platform::AudioSource>();
}

std::string CityTest::StateFile() const { return ReadFile(DataFolder() / "citylife.json"); }
std::string CityTest::LevelsFile() const { return ReadFile(DataFolder() / "citylife-levels.json"); }

// A moved-from vector has no guaranteed content, so it is cleared explicitly. After "Initialize 0"
// and "Start 1" are taken, a later "Exit" comes back alone.
std::vector<std::string> CityTest::TakeJournal() {
  std::vector<std::string> taken = std::move(MinigameJournal());
  MinigameJournal().clear();
  return taken;
}

bool CityTest::Logged(const std::string& text) const { return CountLog(text) > 0; }

}  // namespace Velmoor::App::Citylife::Testing
