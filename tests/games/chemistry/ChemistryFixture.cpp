/*
 * Builds a small chemistry game for a test, or sets up the shipped one, and drives it by frames
 * and direct clicks. Prepare and PrepareShipped both write the saves, pack the bundles, describe
 * the content and then start the services; Start() comes after them and puts a game state on the
 * machine. The scene and table documents name their classes by string, so the fakes and the
 * recorder must be registered before a prefab is loaded. Fakes and recorder append to one static
 * journal, which SetUp and Start clear and TakeJournal empties. Wait moves the overridden clock
 * together with the frames.
 */
#include "tests/games/chemistry/ChemistryFixture.h"

#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/localization/Localizator.h"
#include "games/chemistry/ChemistryNeighbours.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/flow/ChemistryRootInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/AppStage.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Chemistry::Testing {

namespace {

using Json = nlohmann::json;
using Quarn::Engine::Localization::Localizator;

constexpr const char* kBundle = "chemistry-content";
constexpr const char* kNS = "Velmoor.App.Chemistry.";
// Used both to register the test types and to name them in the JSON documents; the two have to
// agree to the letter for a prefab to find its class.
constexpr const char* kTestNS = "Velmoor.App.Chemistry.Testing.";

// Records the root screen's events from the moment the scene is made, before its first screen.
class RootEventsRecorder final : public Platform::MonoBehaviour {
 public:
  RootEventsRecorder() = default;

 protected:
  // Looks for the root screen on its own object, which is where Scene() puts both. Without one it
  // subscribes to nothing and the journal gets no events.
  void Awake() override {
    const Platform::Ref<ChemistryRootInformer> root = GetComponent<ChemistryRootInformer>();
    if (!root) return;
    const auto record = [](const char* name) {
      // The inner parentheses make a std::string first; name + " " would try to add two char
      // pointers and not compile. "ElementEntered" with id 29 gives "ElementEntered 29". The
      // captured pointer stays valid because the names passed in are string literals.
      return [name](std::int32_t id) { Journal().push_back(name + (" " + std::to_string(id))); };
    };
    subscriptions_ = {
        root->ElementEntered.Subscribe(record("ElementEntered")),
        root->ElementExited.Subscribe(record("ElementExited")),
        root->EnterLaboratory.Subscribe(record("EnterLaboratory")),
        root->ExitLaboratory.Subscribe(record("ExitLaboratory")),
        root->MinigameStarted.Subscribe(record("MinigameStarted")),
        root->MinigameFinished.Subscribe(record("MinigameFinished")),
        root->ExitGameInvoked.Subscribe([] { Journal().push_back("ExitGameInvoked"); })};
  }
  // Ends the subscriptions along with the object, so a later scene's events are not recorded by an
  // old recorder.
  void OnDestroy() override {
    for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  }

 private:
  std::vector<Base::Subscription> subscriptions_;
};

void RegisterChemistryTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // The registry is global and outlives a single test, so a repeated call has to leave the module
  // as it is and not add it again.
  if (registry.FindModule("ChemistryTest_Assembly") != nullptr) return;
  auto m = registry.AddModule({.fullName = "ChemistryTest_Assembly"});
  m.Class<FakeTable>(std::string(kTestNS) + "FakeTable")
      .Base<ChemistryElementMenuInformer>()
      .DefaultConstructor();
  m.Class<FakeLab>(std::string(kTestNS) + "FakeLab")
      .Base<ChemistryLabInformer>()
      .DefaultConstructor();
  m.Class<RootEventsRecorder>(std::string(kTestNS) + "RootEventsRecorder")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
}

// The initializer runs during static initialization, ahead of the tests. The constant exists for
// the sake of that call and is not read, hence maybe_unused.
[[maybe_unused]] const bool kTestTypes =
    App::Testing::AddShellTestTypes(&RegisterChemistryTestTypes);

std::string Path(const std::string& name) { return "Assets/AssetBundle/Chemistry/" + name; }
// The bundle defaults to the game's own; an element that comes in a bundle of its own passes that
// name instead.
Json Reference(const std::string& name, const std::string& bundle = kBundle) {
  return {{"_path", Path(name)}, {"_bundleName", bundle}};
}
Json Component(const std::string& type, Json fields = Json::object()) {
  return {{"type", type}, {"fields", std::move(fields)}};
}
// A prefab object as JSON, placed at the origin. Components and children default to empty arrays,
// not null, so a bare Node("Emergence") is still a complete object.
Json Node(const std::string& name, Json components = Json::array(), Json children = Json::array(),
          bool active = true) {
  return {{"name", name},
          {"active", active},
          {"transform", {{"position", {{"x", 0}, {"y", 0}, {"z", 0}}}}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}
// Points a field at a component on another object. The path runs from the scene's root object, as
// in "Panel/Name". A field that holds the object itself, such as _showElementPanel, is given a
// bare ref with no component.
Json Link(const std::string& path, const std::string& component) {
  return {{"ref", path}, {"component", component}};
}

Json Scene(bool rootScreen) {
  const std::string button = "Velmoor.Lib.Util.SimpleDraggableBehaviour";
  Json components = Json::array();
  // Without the root screen the scene keeps its children but has neither informer nor recorder,
  // which lets a test start on a scene that lacks its root screen.
  if (rootScreen) {
    components.push_back(
        Component(std::string(kNS) + "ChemistryRootInformer",
                  {{"_chemistryCamera", Link("Camera", "Platform.Camera")},
                   {"_closeButton", Link("Close", button)},
                   {"_backButton", Link("Back", button)},
                   {"_labInformer", Link("Lab", std::string(kTestNS) + "FakeLab")},
                   {"_chemistryMiniGameOpenAudioSource", Link("OpenSound", "Platform.AudioSource")},
                   {"_showElementPanel", {{"ref", "Panel"}}},
                   {"_showElementPanelName", Link("Panel/Name", "Platform.RichTextWorld")},
                   {"_clickButtonAudioSource", Link("Click", "Platform.AudioSource")},
                   {"_showElementAudioSource", Link("PanelSound", "Platform.AudioSource")},
                   {"_chemThemeAudioSource", Link("Theme", "Platform.AudioSource")}}));
    components.push_back(Component(std::string(kTestNS) + "RootEventsRecorder"));
  }
  // playOnAwake is off so that a source plays when the game starts it and not as soon as the scene
  // loads.
  const auto source = [](const std::string& name) {
    return Node(name, {Component("Platform.AudioSource", {{"playOnAwake", false}})});
  };
  // These names are the targets of the links above, so renaming a child means changing its link
  // too. The panel has the single child "Name" here; the flow test counts two once the emergence
  // effect has joined it.
  return Node("ChemistryScene", components,
              {Node("Camera", {Component("Platform.Camera", {{"orthographic", true}})}),
               Node("Close", {Component(button)}), Node("Back", {Component(button)}),
               Node("Lab", {Component(std::string(kTestNS) + "FakeLab")}), source("OpenSound"),
               Node("Panel", Json::array(), {Node("Name", {Component("Platform.RichTextWorld")})}),
               source("Click"), source("PanelSound"), source("Theme")});
}

// The level document is packed with the game, but its experiment may be elsewhere: bromine's names
// "chemistry-content-level-br" for the prefab, while the emergence effect is taken from the game's
// bundle for all four elements.
Json LevelDocument(std::int32_t id, std::int32_t index, const std::string& symbol,
                   const std::string& name, const std::string& experimentBundle, Json localized) {
  return {{"type", std::string(kNS) + "ChemistryLevel"},
          {"fields",
           {{"_id", id},
            {"_index", index},
            {"_analyticsName", name},
            {"ShortTableName", symbol},
            {"LevelSettings",
             {{"MiniGameReference", Reference("Experiments/" + name + ".prefab", experimentBundle)},
              {"ElementEmergenceReference", Reference("Effects/Emergence.prefab")},
              {"LocalizedSettings", std::move(localized)}}}}}};
}

// One row in an array, so that a caller can append further languages, as Prepare does for copper's
// German name.
Json English(const std::string& name) {
  return Json::array({{{"Language", "English"}, {"DisplayName", name}}});
}

// The object carries the element's name, by which the flow tests tell which experiment was opened.
Json Experiment(const std::string& name) {
  return Node(name, {Component(std::string(kNS) + "ChemistryMiniGameInformer")});
}

// A file that cannot be opened gives an empty string and no error, so StateFile() and LevelsFile()
// return "" as long as nothing has been saved. Binary mode keeps the bytes as written.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Made on first use and kept for the whole run, so lines would carry over from one test to the
// next if SetUp did not clear it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void FakeTable::Init(const Platform::Ref<ChemistryGameContent>& game,
                     const Platform::Ref<ChemistryRootInformer>& root) {
  // The base method runs first in each of the table's overrides: its line appears once the real
  // work has returned, after any lines written during that work.
  ChemistryElementMenuInformer::Init(game, root);
  Journal().push_back("Table Init");
}
void FakeTable::Show() {
  ChemistryElementMenuInformer::Show();
  Journal().push_back("Table Show");
}
void FakeTable::Hide() {
  ChemistryElementMenuInformer::Hide();
  Journal().push_back("Table Hide");
}

void FakeLab::Init(const Platform::Ref<ChemistryRootInformer>& root) {
  ChemistryLabInformer::Init(root);
  Journal().push_back("Lab Init");
}
// Only opened and closed: the real laboratory's carousel and story are its own tests'.
void FakeLab::Show(std::int32_t elementId) {
  // The base Show is not called, so the inherited id is set by hand for code that reads the
  // current element from the laboratory.
  _currentElementId = elementId;
  GameObject()->SetActive(true);
  Journal().push_back("Lab Show " + std::to_string(elementId));
}
void FakeLab::Hide() {
  GameObject()->SetActive(false);
  Journal().push_back("Lab Hide");
}
// Recorded without a call to the base, since the fake's Show starts no story that could be
// stopped.
void FakeLab::StopStoryPlay() { Journal().push_back("Lab StopStoryPlay"); }
void FakeLab::UpdateNextButton() { Journal().push_back("Lab UpdateNextButton"); }

void ChemistryTest::SetUp() {
  // The base fixture comes first; the steps below build on what it sets up. Some flow tests run
  // TearDown and SetUp again inside a loop, so this must bring back a full starting state,
  // including the empty journal and the zeroed counter.
  BundlesTest::SetUp();
  Journal().clear();
  *playtimeEvents_ = 0;
  // A fixed start time makes timed events repeatable; from here the clock is moved on by Wait().
  clock_ = std::make_unique<Base::ClockOverride>(Base::DateTime(2026, 3, 1, 10, 0, 0));
  // The localizer's state is static, so languages from an earlier test are dropped before the
  // three used here are set.
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  for (const char* name : {"English", "German", "French"})
    languages->push_back(
        std::make_shared<Quarn::Engine::Localization::LanguageInfo>(name, false, name));
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  Velmoor::App::Testing::AddRootUi();
  Velmoor::App::Testing::AddSoundPlayer();
  // The handler captures its own share of the counter and not the fixture, so the number it writes
  // to lives as long as the subscription does.
  const std::shared_ptr<int> counter = playtimeEvents_;
  events_.push_back(Brisola::Core::Analytic::FunvaleAnalyticTracker::OnTrackPlaytime().Subscribe(
      [counter](const std::string& track, double) {
        if (track == "Chemistry") ++*counter;
      }));
}

void ChemistryTest::TearDown() {
  // Stopped first, while content, languages and bundles still exist for the state to use on its
  // way out. The check covers a test that ends before Prepare made a machine or Start gave it a
  // state.
  if (machine && machine->CurrentState()) machine->StopAndClear();
  for (Base::Subscription& subscription : events_) subscription.Dispose();
  events_.clear();
  machine.reset();
  state.reset();
  content = nullptr;
  Localizator::Reset();
  BundlesTest::TearDown();
  // Released after the base TearDown, so that shutdown still runs on the test's clock.
  clock_.reset();
}

ChemistryFiles ChemistryTest::Saved(const std::vector<std::int32_t>& completed,
                                    bool startFromLaboratory, std::int32_t elementId) {
  // An explicit empty array: with no completed elements the file then reads {"Rows":[]}, where a
  // default Json value would be written as null.
  Json rows = Json::array();
  // Saved({Copper}, true, Copper) gives one row with LevelId 29 and a state that starts in
  // laboratory 29. Callers pass -1 as elementId when no laboratory is open.
  for (const std::int32_t id : completed)
    rows.push_back({{"LevelId", id},
                    {"Data", {{"Complited", true}, {"LevelStartCount", 1}, {"LevelSeen", true}}}});
  return {
      Json{{"StartFromLaboratory", startFromLaboratory}, {"LaboratoryElementId", elementId}}.dump(),
      Json{{"Rows", rows}}.dump()};
}

void ChemistryTest::WriteSaves(const ChemistryFiles& files) {
  const auto save = [](const char* file, const std::optional<std::string>& text) {
    // An absent text writes no file at all, which differs from an empty file: this is how a first
    // start is set up.
    if (!text) return;
    std::filesystem::create_directories(DataFolder());
    std::ofstream out(DataFolder() / file, std::ios::binary);
    out << *text;
  };
  save("chemistry.json", files.state);
  save("chemistry-levels.json", files.levels);
}

// The UI controller, the neighbours and the machine are added before StartServices, so they are in
// place when the services start. Needs the bundles packed and the content described beforehand.
void ChemistryTest::StartGameServices() {
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  PermanentServicesCreator::Add<IChemistryNeighbours>(std::make_shared<ChemistryNeighbours>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  StartServices();
  // Index 0 is enough because both Prepare variants describe a single content. The assertion
  // catches a descriptor of another type, and it needs this helper to return void.
  content = FunvaleConfig::Instance()->AppContents().at(0).As<ChemistryGameContent>();
  ASSERT_TRUE(content);
}

void ChemistryTest::PrepareShipped(const ChemistryFiles& files, bool elementsOnDevice) {
  WriteSaves(files);
  // The shipped pictures are the app's resources, which this fixture replaces.
  std::filesystem::copy(
      std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources" / "Sampler", resources / "Sampler",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
  // ContentId must equal the descriptor's id, 7, for the supported languages to apply to this
  // content.
  const std::string config =
      R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
      R"("ContentLocalizationConfigs": [{"ContentId": 7, "SupportedLanguages": ["English"]}]}})";
  std::vector<Brisola::Funvale::AssetBundles::Testing::BundleSpec> specs = {
      {"main", {{"Main/Badge.txt", "b"}}, {}, true},
      {"config", {{"Config/LocalizationConfig.asset.json", config}}, {}, true},
      {kBundle, Brisola::Funvale::AssetBundles::Testing::ShippedBundleFiles(kBundle), {}, true},
      {"chemistry-content-loc-english",
       Brisola::Funvale::AssetBundles::Testing::ShippedBundleFiles("chemistry-content-loc-english"),
       {},
       true}};
  // Nine symbols and no "cu": copper's experiment is in the game's bundle. The last field of each
  // spec says whether the bundle is on the device, so by default these nine are left on the
  // server.
  for (const char* symbol : {"h", "f", "na", "p", "ca", "fe", "br", "au", "hg"}) {
    const std::string name = std::string("chemistry-content-level-") + symbol;
    specs.push_back({name,
                     Brisola::Funvale::AssetBundles::Testing::ShippedBundleFiles(name),
                     {},
                     elementsOnDevice});
  }
  Pack(specs);
  // Taken from the content folder as it is and passed on, so the tests built on it follow changes
  // to the real descriptor.
  const Json descriptor =
      Json::parse(ReadFile(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources" / "Configs" /
                           "Contents" / "Chemistry.asset.json"));
  Describe({{"Chemistry", descriptor.dump()}});
  StartGameServices();
}

void ChemistryTest::Prepare(const ChemistryFiles& files, const ChemistryBundles& bundles) {
  WriteSaves(files);

  std::map<std::string, std::string> game;
  // Reference() and this must lead to the same asset: "Experiments/Copper.prefab" is referenced as
  // "Assets/AssetBundle/Chemistry/Experiments/Copper.prefab" and packed as
  // "Chemistry/Experiments/Copper.prefab.json".
  const auto put = [](std::map<std::string, std::string>& into, const std::string& name,
                      const Json& document) {
    into["Chemistry/" + name + ".json"] = document.dump();
  };
  // The switches leave out the file but not the references to it in the descriptor or in copper's
  // level, so a test can see how the game copes with an asset that fails to load.
  if (bundles.scene) put(game, "Prefabs/ChemistryScene.prefab", Scene(bundles.rootScreen));
  if (bundles.table)
    put(game, "UI/Table.prefab", Node("Table", {Component(std::string(kTestNS) + "FakeTable")}));
  put(game, "Effects/Emergence.prefab", Node("Emergence"));
  if (bundles.copperExperiment) put(game, "Experiments/Copper.prefab", Experiment("Copper"));
  Json copper = English("Copper");
  copper.push_back({{"Language", "German"}, {"DisplayName", "Kupfer"}});
  put(game, "Levels/CopperLevel.asset", LevelDocument(Copper, 1, "Cu", "Copper", kBundle, copper));
  put(game, "Levels/BromineLevel.asset",
      LevelDocument(Bromine, 2, "Br", "Bromine", "chemistry-content-level-br", English("Bromine")));
  put(game, "Levels/GoldLevel.asset",
      LevelDocument(Gold, 3, "Au", "Gold", "chemistry-content-level-au", Json::array()));
  put(game, "Levels/SodiumLevel.asset",
      LevelDocument(Sodium, 4, "Na", "Sodium", "chemistry-content-level-na", English("Sodium")));
  // The element bundles hold nothing but the experiment. The level documents are in the game's
  // bundle, so gold can be listed in the table although its bundle is not on the device.
  std::map<std::string, std::string> bromine, gold, sodium;
  put(bromine, "Experiments/Bromine.prefab", Experiment("Bromine"));
  put(gold, "Experiments/Gold.prefab", Experiment("Gold"));
  put(sodium, "Experiments/Sodium.prefab", Experiment("Sodium"));
  Pack(
      {{"main", {{"Main/Badge.txt", "b"}}, {}, true},
       {"config",
        {{"Config/LocalizationConfig.asset.json",
          R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
          R"("ContentLocalizationConfigs": [{"ContentId": 7, "SupportedLanguages": ["English"]}]}})"}},
        {},
        true},
       {kBundle, game, {}, true},
       {"chemistry-content-level-br", bromine, {}, true},
       {"chemistry-content-level-au", gold, {}, false},
       {"chemistry-content-level-na", sodium, {}, true}});
  // The id and file names repeat those of the localization config and WriteSaves and have to stay
  // equal to them. The default volume of 0.8 is what the flow test expects of the theme.
  Describe({{"Chemistry", Json{{"type", std::string(kNS) + "ChemistryGameContent"},
                               {"fields",
                                {{"_id", 7},
                                 {"_analyticName", "Chemistry"},
                                 {"_bundleBaseName", "chemistry"},
                                 {"_contentBundleName", kBundle},
                                 {"_saveFileName", "chemistry.json"},
                                 {"_saveLevelDataFilePath", "chemistry-levels.json"},
                                 {"_scenePrefab", Reference("Prefabs/ChemistryScene.prefab")},
                                 {"_chemistryElementsView", Reference("UI/Table.prefab")},
                                 {"_defaultThemeVolumes", {{"_defaultVolume", 0.8}}},
                                 {"_whenStoryTalkingThemeVolumes", {{"_defaultVolume", 0.3}}}}}}
                              .dump()}});
  StartGameServices();
}

std::shared_ptr<ChemistryGameState> ChemistryTest::Start(bool learningPlan) {
  state = std::make_shared<ChemistryGameState>();
  // The launch mode is set before Init and before the state is scheduled, so that it already holds
  // when the state is entered.
  if (learningPlan) state->SetLaunchMode(LaunchMode::LearningPlan);
  state->Init(content);
  // Cleared after Init and before scheduling, so the journal begins with the entry into the state
  // and keeps what the first frame adds.
  Journal().clear();
  machine->ScheduleState(state, true);
  Step();
  return state;
}

// Does nothing but step a frame when no state is running. The journal is kept, so a test can still
// take the lines written while leaving.
void ChemistryTest::Stop() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  Step();
}

void ChemistryTest::Wait(float seconds) {
  // The clock jumps by the whole span before the first frame. After Wait(6.0f) begins, each of its
  // frames already sees a time six seconds later, so times read in the middle of a wait are not
  // gradual.
  if (clock_) clock_->Advance(Base::TimeSpan::FromSeconds(seconds));
  StepSeconds(seconds);
}

// Gives an empty reference before Start(), so callers can test the result without checking the
// state first. MiniGame() builds on this and is also empty while no experiment is open.
Platform::Ref<ChemistryRootInformer> ChemistryTest::Root() const {
  return state ? state->RootInformer() : Platform::Ref<ChemistryRootInformer>();
}

Platform::Ref<ChemistryMiniGameInformer> ChemistryTest::MiniGame() const {
  const auto root = Root();
  return root ? root->CurrentMiniGame() : Platform::Ref<ChemistryMiniGameInformer>();
}

Platform::Ref<ChemistryLevel> ChemistryTest::Level(std::int32_t id) const {
  return content->GetLevelById(id);
}

void ChemistryTest::ClickBack() {
  const auto root = Root();
  ASSERT_TRUE(root && root->_backButton);
  Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
  // The handler is called directly, with no hit test and no look at whether the button is showing.
  // A click that must have no effect therefore has to be refused by the root screen itself.
  root->_backButton->OnPointerClick(data);
}

// Reads the record the game holds for the account, while StateFile() reads the text on disk;
// comparing the two shows whether a change was saved.
std::shared_ptr<ChemistryStateData> ChemistryTest::StateData() const {
  return content->GetStateStorage(*Account())->Data();
}

std::shared_ptr<ChemistryLevelData> ChemistryTest::Record(std::int32_t id) const {
  return content->GetLevelStorage(*Account())->Get(id);
}

std::string ChemistryTest::StateFile() const { return ReadFile(DataFolder() / "chemistry.json"); }
std::string ChemistryTest::LevelsFile() const {
  return ReadFile(DataFolder() / "chemistry-levels.json");
}

bool ChemistryTest::MenuIsNext() const {
  // Looks at both states because the change to the menu may be done or still pending; casting an
  // empty pointer simply gives an empty one.
  return std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState()) ||
         std::dynamic_pointer_cast<MainMenu::MenuState>(machine->NextState());
}

std::vector<std::string> ChemistryTest::TakeJournal() {
  std::vector<std::string> taken = std::move(Journal());
  // A moved-from vector is valid, but its content is unspecified, so it is cleared to make sure
  // that the next lines start from nothing.
  Journal().clear();
  return taken;
}

}  // namespace Velmoor::App::Chemistry::Testing
