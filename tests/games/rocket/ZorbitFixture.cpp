#include "tests/games/rocket/ZorbitFixture.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/storage/localization/Localizator.h"
#include "games/rocket/ZorbitNeighbours.h"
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
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Zorbit::Testing {

namespace {

using Json = nlohmann::json;
using Brisola::Funvale::AssetBundles::Testing::BundleSpec;
using Quarn::Engine::Localization::Localizator;

// One name serves the packed bundle, the asset links inside it and the content descriptor, so the
// three cannot drift apart.
constexpr const char* kBundle = "space-content";
constexpr const char* kNS = "Velmoor.App.Zorbit.Testing.";

template <class TScreen, class TInformer>
void Screen(Base::Reflection::ModuleBuilder& m, const std::string& name) {
  m.Class<TInformer>(kNS + name + "Informer")
      .template Base<MonoInformerBase>()
      .DefaultConstructor();
  m.Class<TScreen>(kNS + name)
      .template Interface<IController>()
      .template Attr<ControllerForAttribute>(
          Base::Reflection::TypeOf<TInformer>(),
          ControllerFactory::ConstructorOf<TScreen, TInformer>());
}

// The registry is global, so a second call finds the module by name and returns before anything is
// registered twice.
void RegisterZorbitTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("ZorbitTest_Assembly") != nullptr) return;
  auto m = registry.AddModule({.fullName = "ZorbitTest_Assembly"});
  Screen<FakeMap, FakeMapInformer>(m, "FakeMap");
  Screen<FakeHangar, FakeHangarInformer>(m, "FakeHangar");
  Screen<FakeLaunching, FakeLaunchingInformer>(m, "FakeLaunching");
  Screen<FakeFlight, FakeFlightInformer>(m, "FakeFlight");
  Screen<FakeLanding, FakeLandingInformer>(m, "FakeLanding");
}

// The initializer matters for its side effect: it hands the registration function to the shell
// fixture during static initialization. The value itself is not read.
[[maybe_unused]] const bool kTestTypes = App::Testing::AddShellTestTypes(&RegisterZorbitTestTypes);

std::string Path(const std::string& name) { return "Assets/AssetBundle/Space/" + name; }
// Links between assets inside the bundle use the keys "asset" and "bundle". Reference below holds
// the same two facts under "_path" and "_bundleName", the form the content descriptor uses for its
// configuration.
Json Asset(const std::string& name) { return {{"asset", Path(name)}, {"bundle", kBundle}}; }
Json Reference(const std::string& name) {
  return {{"_path", Path(name)}, {"_bundleName", kBundle}};
}

// A second of a quiet tone as 8 kHz 16-bit mono WAV; `pitch` tells the clips apart.
std::string Wav(int pitch) {
  // 8000 samples of 2 bytes give 16000 bytes of sound, and the string is 44 bytes longer for the
  // header. Starting from zeros, only the used bytes need writing.
  const std::uint32_t count = 8000, bytes = count * 2;
  std::string data(44 + bytes, '\0');
  // Writes the low `size` bytes of the value, lowest first, as WAV expects whatever the byte order
  // of the host: put(24, 8000, 4) stores 40 1F 00 00.
  auto put = [&data](std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) data[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  std::memcpy(data.data(), "RIFF", 4);
  // The RIFF size leaves out the 8 bytes before it, so it is the 44-byte header less 8, plus the
  // samples: 36 + 16000 = 16036.
  put(4, 36 + bytes, 4);
  std::memcpy(data.data() + 8, "WAVEfmt ", 8);
  put(16, 16, 4);
  // PCM format, then one channel, 8000 samples a second, 16000 bytes a second (8000 * 2), 2 bytes
  // per sample frame and 16 bits per sample. A change of rate or width has to be carried through
  // all of these.
  put(20, 1, 2);
  put(22, 1, 2);
  put(24, 8000, 4);
  put(28, 16000, 4);
  put(32, 2, 2);
  put(34, 16, 2);
  std::memcpy(data.data() + 36, "data", 4);
  put(40, bytes, 4);
  // A sawtooth that climbs in steps of 64 * pitch and wraps below 4096, so the peak is 63 * 64 =
  // 4032 of a possible 32767. A higher pitch wraps sooner: every 64 samples for 1, every 32 for 2.
  for (std::uint32_t i = 0; i < count; ++i)
    put(44 + 2 * i, static_cast<std::uint16_t>(((i * pitch) % 64) * 64), 2);
  return data;
}

// The part's template has the same name as the part, which is what lets ZorbitTest::Part find it
// by PartName.
Json Part(const std::string& name, bool open) {
  return {
      {"type", "Velmoor.App.Zorbit.ZorbitRocketItemConfig"},
      {"fields", {{"_isOpenedOnStart", open}, {"_prefab", Asset("Parts/" + name + ".prefab")}}}};
}

Json Mission(const std::string& reward) {
  Json mission = {{"FactsCount", 2}, {"FragmentsCount", 10}, {"ObjectsPatterns", Json::array()}};
  // An empty reward leaves the key out altogether, so the mission has no reward link rather than a
  // link to a file that is not in the bundle.
  if (!reward.empty()) mission["Reward"] = Asset("Parts/" + reward + ".asset");
  return mission;
}

// Makes one mission per entry of `rewards`, in order, so {"", ""} still means two missions, both
// without a reward. The ID doubles as the index and as the number in the display name.
Json Level(int id, const std::vector<std::string>& rewards) {
  Json missions = Json::array();
  for (const std::string& reward : rewards) missions.push_back(Mission(reward));
  return {{"type", "Velmoor.App.Zorbit.ZorbitSelectableLevel"},
          {"fields",
           {{"_id", id},
            {"_displayName", "Planet" + std::to_string(id)},
            {"_index", id},
            {"_missions", missions},
            {"_facts", Json::array()},
            {"_skinName", "planet"}}}};
}

// BundleFiles passes true for `looping` to the sounds whose name ends in "Music", so the two
// planet sounds play once.
Json Sound(const std::string& clip, bool looping) {
  return {
      {"type", "Quarn.Sound.AudioClipSound"},
      {"fields",
       {{"Data",
         {{"Clip", Asset("Sounds/" + clip + ".wav")}, {"Volume", 1.0}, {"IsLooping", looping}}}}}};
}

// Only the red of the tint differs between the skies, which makes each material recognizable.
Json Sky(double red) {
  return {{"shader", "Skybox/Cubemap"}, {"properties", {{"_Tint", {red, 0.0, 0.0, 1.0}}}}};
}

// Every link here needs a file of the same name in BundleFiles. The lists of Asset objects become
// JSON arrays, because the library makes an object only from pairs that start with a string.
Json Config() {
  return {{"type", "Velmoor.App.Zorbit.ZorbitConfig"},
          {"fields",
           {{"_mapInformerPrefab", Asset("Screens/Map.prefab")},
            {"_mapPrefab", Asset("Screens/MapContent.prefab")},
            {"_hangarInformerPrefab", Asset("Screens/Hangar.prefab")},
            {"_launchingInformerPrefab", Asset("Screens/Launching.prefab")},
            {"_flightInformerPrefab", Asset("Screens/Flight.prefab")},
            {"_landingInformerPrefab", Asset("Screens/Landing.prefab")},
            {"_levels",
             {Asset("Levels/Planet1Level.asset"), Asset("Levels/Planet2Level.asset"),
              Asset("Levels/Planet3Level.asset")}},
            {"_commandCenters", {Asset("Parts/TopA.asset"), Asset("Parts/TopB.asset")}},
            {"_fuelTanks", {Asset("Parts/MidA.asset"), Asset("Parts/MidB.asset")}},
            {"_engines", {Asset("Parts/BotA.asset"), Asset("Parts/BotB.asset")}},
            {"_skyboxMap", Asset("Materials/Map.mat")},
            {"_skyboxFlight", Asset("Materials/Flight.mat")},
            {"_skyboxLaunching", Asset("Materials/Launching.mat")},
            {"_skyboxLanding", Asset("Materials/Landing.mat")},
            {"_levelAvailableSound", Asset("Sounds/Available.asset")},
            {"_levelLockedSound", Asset("Sounds/Locked.asset")},
            {"_mapMusic", Asset("Sounds/MapMusic.asset")},
            {"_hungarMusic", Asset("Sounds/HangarMusic.asset")},
            {"_launchingMusic", Asset("Sounds/LaunchingMusic.asset")},
            {"_flightMusic", Asset("Sounds/FlightMusic.asset")},
            {"_landingMusic", Asset("Sounds/LandingMusic.asset")}}}};
}

// Returns the bundle's files as path to text. Without the configuration the other files are still
// there and `dropped` has no effect, while the descriptor in Prepare keeps pointing at the
// configuration.
std::map<std::string, std::string> BundleFiles(bool withConfig,
                                               const std::vector<std::string>& dropped) {
  std::map<std::string, std::string> files;
  // JSON documents go under the asset's own name plus ".json": "Parts/TopA.asset" becomes
  // "Space/Parts/TopA.asset.json". Materials and sounds are stored without that suffix, so they
  // bypass this helper.
  const auto put = [&files](const std::string& name, const Json& document) {
    files["Space/" + name + ".json"] = document.dump();
  };
  if (withConfig) {
    Json config = Config();
    // Erasing a key that does not exist does nothing, so a misspelt field name leaves the
    // configuration whole without an error.
    for (const std::string& field : dropped) config["fields"].erase(field);
    put("Configs/ZorbitConfig.asset", config);
  }
  // The closed parts are exactly the rewards: TopB and BotB from planet 1, MidB from planet 2.
  // Tests rely on this when they compare unlocked parts.
  put("Levels/Planet1Level.asset", Level(1, {"TopB", "BotB"}));
  put("Levels/Planet2Level.asset", Level(2, {"MidB"}));
  put("Levels/Planet3Level.asset", Level(3, {"", ""}));
  for (const auto& [name, open] : std::vector<std::pair<std::string, bool>>{{"TopA", true},
                                                                            {"TopB", false},
                                                                            {"MidA", true},
                                                                            {"MidB", false},
                                                                            {"BotA", true},
                                                                            {"BotB", false}}) {
    put("Parts/" + name + ".asset", Part(name, open));
    put("Parts/" + name + ".prefab", {{"name", name}});
  }
  for (const char* screen : {"Map", "Hangar", "Launching", "Flight", "Landing"})
    put(std::string("Screens/") + screen + ".prefab",
        {{"name", screen},
         {"components", {{{"type", std::string(kNS) + "Fake" + screen + "Informer"}}}}});
  put("Screens/MapContent.prefab", {{"name", "MapContent"}});
  // Gives the reds 0.2, 0.4, 0.6 and 0.8 in the order of the list.
  int red = 1;
  for (const char* sky : {"Map", "Flight", "Launching", "Landing"})
    files[std::string("Space/Materials/") + sky + ".mat"] = Sky(0.2 * red++).dump();
  // The map and the hangar play the same clip.
  for (const auto& [sound, clip] :
       std::vector<std::pair<std::string, std::string>>{{"Available", "Available"},
                                                        {"Locked", "Locked"},
                                                        {"MapMusic", "Theme"},
                                                        {"HangarMusic", "Theme"},
                                                        {"LaunchingMusic", "Launch"},
                                                        {"FlightMusic", "Flight"},
                                                        {"LandingMusic", "Landing"}})
    put("Sounds/" + sound + ".asset", Sound(clip, sound.ends_with("Music")));
  // Six clips get pitches 1 to 6, so no two files hold the same samples.
  int pitch = 1;
  for (const char* clip : {"Available", "Locked", "Theme", "Launch", "Flight", "Landing"})
    files[std::string("Space/Sounds/") + clip + ".wav"] = Wav(pitch++);
  return files;
}

}  // namespace

// A function-local static, made on first use and shared by all the screens of the process. Entries
// would outlive a test if SetUp did not clear them.
std::vector<std::string>& ScreenJournal() {
  static std::vector<std::string> journal;
  return journal;
}

void ZorbitTest::SetUp() {
  BundlesTest::SetUp();
  ScreenJournal().clear();
  // Language state is static too, so it is reset before this test's list goes in. The list has to
  // be set before English is asked for by name.
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  languages->push_back(
      std::make_shared<Quarn::Engine::Localization::LanguageInfo>("English", false, "English"));
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  // The app's root UI, as its entry scene holds it.
  const auto root = CreateObject("UI", {}, true);
  const auto informer = root->AddComponent<UIInformer>();
  const auto panel = [&](const char* name) {
    return CreateObject(name, root->Transform(), true)->Transform().As<Platform::RectTransform>();
  };
  // No scene file fills the informer here, so its fields are set by name. The strings have to
  // match the field names exactly.
  Platform::Testing::SetField(*informer, "_hudPanel", Base::Any::From(panel("HUD")));
  Platform::Testing::SetField(*informer, "_foregroundPanel", Base::Any::From(panel("Foreground")));
  Platform::Testing::SetField(*informer, "_frontPanel", Base::Any::From(panel("Front")));
  Platform::Testing::SetField(
      *informer, "_fadeoutImage",
      Base::Any::From(CreateWith<Platform::Image>("Fade", root->Transform())));
  Platform::Testing::SetField(
      *informer, "_closeSound",
      Base::Any::From(CreateWith<Platform::AudioSource>("CloseSound", root->Transform())));
  // The sound player, with a music source template.
  const auto prefab = [this](const char* name) {
    auto object = CreateObject(name);
    object->SetActive(false);
    auto source = object->AddComponent<Platform::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
  };
  const auto instancePrefab = prefab("InstancePrefab");
  const auto musicPrefab = prefab("MusicPrefab");
  auto player = CreateObject("SoundPlayer");
  // The player stays inactive while the component is added and its three fields are set.
  // Activating it last keeps it from waking up with empty fields.
  player->SetActive(false);
  const auto source =
      CreateObject("Default", player->Transform())->AddComponent<Platform::AudioSource>();
  source->SetPlayOnAwake(false);
  const auto component = player->AddComponent<Quarn::Sound::SoundPlayer>();
  Platform::Testing::SetField(*component, "_defaultAudioSource", Base::Any::From(source));
  Platform::Testing::SetField(*component, "_defaultAudioInstancePrefab",
                              Base::Any::From(instancePrefab));
  Platform::Testing::SetField(*component, "_defaultMusicAudioSourcePrefab",
                              Base::Any::From(musicPrefab));
  player->SetActive(true);
}

// Stops the running state while the engine and services are still up, then lets go of the machine,
// the state and the content before the base fixture tears down. A test that never called Prepare
// has no machine, hence the check.
void ZorbitTest::TearDown() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  state.reset();
  content = nullptr;
  Localizator::Reset();
  BundlesTest::TearDown();
}

void ZorbitTest::Prepare(bool withConfig, const std::string& stateSave,
                         const std::string& levelsSave, const std::vector<std::string>& dropped) {
  // Empty text writes no file, which gives the test a player without that save. The files must
  // exist before the services start and the records are read.
  const auto save = [](const char* file, const std::string& text) {
    if (text.empty()) return;
    std::filesystem::create_directories(DataFolder());
    std::ofstream out(DataFolder() / file, std::ios::binary);
    out << text;
  };
  save("space.json", stateSave);
  save("space-levels.json", levelsSave);
  // The localization entry is for content 11, the ID the descriptor below gives the rocket game.
  // The two numbers have to change together.
  Pack(
      {{"main", {{"Main/Badge.txt", "b"}}, {}, true},
       {"config",
        {{"Config/LocalizationConfig.asset.json",
          R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
          R"("ContentLocalizationConfigs": [{"ContentId": 11, "SupportedLanguages": ["English"]}]}})"}},
        {},
        true},
       {kBundle, BundleFiles(withConfig, dropped), {}, true}});
  // The save names are the same ones that `save` wrote above and that StateFile and LevelsFile
  // read back.
  Describe({{"Space", Json{{"type", "Velmoor.App.Zorbit.ZorbitGameContent"},
                           {"fields",
                            {{"_id", 11},
                             {"_bundleBaseName", "space"},
                             {"_contentBundleName", kBundle},
                             {"_saveFileName", "space.json"},
                             {"_levelsSaveFileName", "space-levels.json"},
                             {"_config", Reference("Configs/ZorbitConfig.asset")}}}}
                          .dump()}});
  // The UI controller, the neighbours and the state machine are added before StartServices, so
  // that they are in place when it runs.
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  PermanentServicesCreator::Add<IZorbitNeighbours>(std::make_shared<ZorbitNeighbours>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  StartServices();
  // The rocket game is the only content described, so it is the first entry.
  content = FunvaleConfig::Instance()->AppContents().at(0).As<ZorbitGameContent>();
  ASSERT_TRUE(content);
}

// Needs Prepare first. The state receives its content before it is scheduled, and the single step
// lets the machine enter it.
std::shared_ptr<ZorbitGameState> ZorbitTest::Start() {
  state = std::make_shared<ZorbitGameState>();
  state->Init(content);
  machine->ScheduleState(state, true);
  Step();
  return state;
}

// Gives null before Start, so a test can ask at any time.
std::shared_ptr<ZorbitController> ZorbitTest::Flow() const {
  return state ? state->Controller() : nullptr;
}

std::shared_ptr<ZorbitLevelData> ZorbitTest::Record(std::int32_t levelId) const {
  return content->GetLevelStorage(*Account())->Get(levelId);
}

std::shared_ptr<ZorbitStateData> ZorbitTest::StateData() const {
  return content->GetStateStorage(*Account())->Data();
}

// Needs a started state. Empty entries in the list are skipped, and an unknown ID gives an empty
// reference.
Platform::Ref<ZorbitSelectableLevel> ZorbitTest::Planet(std::int32_t id) const {
  for (const auto& level : state->Config()->Levels())
    if (level && level->ID() == id) return level;
  return {};
}

Platform::Ref<ZorbitRocketItemConfig> ZorbitTest::Part(const std::string& name) const {
  const auto config = state->Config();
  // The lists are walked through pointers, so none is copied. The order is command centers, fuel
  // tanks, engines, and the first part with that name wins.
  for (const auto* parts : {&config->CommandCenters(), &config->FuelTanks(), &config->Engines()})
    for (const auto& part : *parts)
      if (part && part->PartName() == name) return part;
  return {};
}

// Position 0 is planet 1: {2, 0, 1} sets planet 1 to 2, planet 2 to 0 and planet 3 to 1. A shorter
// list leaves the later planets as they were. The completed flag follows the count, so zero and
// negative counts clear it.
void ZorbitTest::SetCompleted(const std::vector<std::int32_t>& counts) const {
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const auto record = Record(static_cast<std::int32_t>(i + 1));
    record->CompletedCount = counts[i];
    record->Complited = counts[i] > 0;
  }
  content->GetLevelStorage(*Account())->FlushBuffers();
}

// Looks at the waiting state as well as the current one, since a scheduled change may not have
// happened yet.
bool ZorbitTest::MenuIsNext() const {
  return std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState()) ||
         std::dynamic_pointer_cast<MainMenu::MenuState>(machine->NextState());
}

namespace {
// A missing file reads as an empty string, so a search in it simply finds nothing.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

std::string ZorbitTest::StateFile() const { return ReadFile(DataFolder() / "space.json"); }
std::string ZorbitTest::LevelsFile() const { return ReadFile(DataFolder() / "space-levels.json"); }

std::vector<std::string> ZorbitTest::TakeJournal() {
  std::vector<std::string> taken = std::move(ScreenJournal());
  // A moved-from vector is valid but its contents are unspecified, so it is cleared explicitly to
  // start the next stretch empty.
  ScreenJournal().clear();
  return taken;
}

}  // namespace Velmoor::App::Zorbit::Testing
