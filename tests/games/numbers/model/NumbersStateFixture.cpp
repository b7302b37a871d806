/*
 * Packs a small numbers game out of JSON strings and runs the real state on it. SetUp creates the
 * language and the UI objects, Prepare then packs the bundles, adds and starts the services and
 * takes the content from the running configuration, and Start schedules a state on the machine.
 * That order is fixed, as Start and Records use members that Prepare fills. Level documents load
 * as FakeNumbersLevel, whose controllers gather in a static list, so SetUp and TearDown both clear
 * it.
 */
#include "tests/games/numbers/model/NumbersStateFixture.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/storage/localization/Localizator.h"
#include "games/numbers/NumbersGameTypes.h"
#include "games/numbers/NumbersNeighbours.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/SetField.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Numbers::Testing {

namespace {

using Quarn::Engine::Localization::Localizator;

// Registers the fake level as a type that documents can name. The registry is shared by the whole
// process, so the module lookup makes a second call do nothing.
void RegisterNumbersStateTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("NumbersStateTest_Assembly") != nullptr) return;
  // The game's own types come first, because the module added next refers to their assembly and
  // the fake level names NumbersLevelBase as its base.
  RegisterNumbersGameTypes(registry);
  auto m = registry.AddModule(
      {.fullName = "NumbersStateTest_Assembly", .references = {"Numbers_Game_Assembly"}});
  m.Class<FakeNumbersLevel>("Velmoor.App.Numbers.Testing.FakeNumbersLevel")
      .Base<NumbersLevelBase>()
      .DefaultConstructor();
}

// The variable exists for its initializer, which hands the function over during static
// initialization, before a test runs; its value isn't read.
[[maybe_unused]] const bool kTestTypes =
    App::Testing::AddShellTestTypes(&RegisterNumbersStateTestTypes);

constexpr const char* kContentBundle = "numbers-content";

// Gives the JSON form of an asset reference. For "Numbers/View/NumbersView.prefab" the path
// becomes "Assets/AssetBundle/Numbers/View/NumbersView.prefab", while the packed file has ".json"
// added to its name.
std::string Reference(const std::string& path, const std::string& bundle) {
  return R"({"_path": "Assets/AssetBundle/)" + path + R"(", "_bundleName": ")" + bundle + R"("})";
}

// The entries stand in the same order as the sets in Prepare: the second, "2_level", goes with the
// set from age five.
constexpr const char* kSelection = R"({"type": "Velmoor.App.Numbers.NumbersLevelSelectionConfig",
  "fields": {"DifficultySetSettings": [{"DifficultySuffix": ""},
                                       {"DifficultySuffix": "2_level"}]}})";
constexpr const char* kSounds = R"({"type": "Velmoor.App.Numbers.NumbersContentBundleConfig",
  "fields": {"NumberSounds": [{"Language": "English"}]}})";
// The "ref" value is the name of a child object, so renaming the camera child means changing the
// informer's field as well. The same holds for "Strip" in the view below.
constexpr const char* kScene = R"({"components": [
    {"type": "Velmoor.App.Numbers.NumbersRootInformer", "fields": {"NumbersCamera": {"ref": "Camera"}}}],
  "children": [{"name": "Camera", "transform": {"position": {"x": 0, "y": 0, "z": -10}},
                "components": [{"type": "Platform.Camera",
                                "fields": {"orthographic": true, "orthographicSize": 5.0}}]}]})";
constexpr const char* kView = R"({"rectTransform": {},
  "components": [{"type": "Velmoor.App.Numbers.NumbersViewInformer",
                  "fields": {"_navigationPanel": {"ref": "Strip"}}}],
  "children": [{"name": "Strip", "rectTransform": {},
                "components": [{"type": "Velmoor.App.NavigationPanel"}]}]})";

// For id 2 and index 1 this gives "_id": 2, "_index": 1 and the analytics name "level2". The type
// name has to match the one registered above, or the document can't become a fake level.
std::string LevelDocument(std::int32_t id, std::int32_t index) {
  return R"({"type": "Velmoor.App.Numbers.Testing.FakeNumbersLevel", "fields": {"_id": )" +
         std::to_string(id) + R"(, "_index": )" + std::to_string(index) +
         R"(, "_analyticsName": "level)" + std::to_string(id) + R"("}})";
}

}  // namespace

std::shared_ptr<LevelControllerBase> FakeNumbersLevel::Create(
    const Platform::Ref<NumbersViewInformer>& view) {
  auto controller = std::make_shared<FakeLevelController>(view);
  // The list shares ownership, so a test can still read the counters of a controller after the
  // state has let go of it.
  made.push_back(controller);
  return controller;
}

void NumbersStateTest::SetUp() {
  BundlesTest::SetUp();
  FakeNumbersLevel::made.clear();
  // The languages are static state that outlives a test. After the reset the list has to be set
  // first, because GetLanguage looks "English" up in it.
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  languages->push_back(
      std::make_shared<Quarn::Engine::Localization::LanguageInfo>("English", false, "English"));
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  // The app's root UI, as its entry scene holds it.
  const auto root = CreateObject("UI", {}, true);
  const auto informer = root->AddComponent<UIInformer>();
  // Creates a panel under the UI root and returns its transform as the RectTransform that the
  // informer's panel fields take.
  const auto panel = [&](const char* name) {
    return CreateObject(name, root->Transform(), true)->Transform().As<Platform::RectTransform>();
  };
  // Fields are set by their registered names, so these strings have to follow any renaming in
  // UIInformer.
  Platform::Testing::SetField(*informer, "_hudPanel", Base::Any::From(panel("HUD")));
  Platform::Testing::SetField(*informer, "_foregroundPanel", Base::Any::From(panel("Foreground")));
  Platform::Testing::SetField(*informer, "_frontPanel", Base::Any::From(panel("Front")));
  Platform::Testing::SetField(
      *informer, "_fadeoutImage",
      Base::Any::From(CreateWith<Platform::Image>("Fade", root->Transform())));
  Platform::Testing::SetField(
      *informer, "_closeSound",
      Base::Any::From(CreateWith<Platform::AudioSource>("CloseSound", root->Transform())));
  // The UI camera and its circle effect (the leaving level's circle fade draws with them).
  const auto uiCamera = CreateWith<Platform::Camera>("UICamera");
  uiCamera->SetOrthographic(true);
  uiCamera->SetOrthographicSize(5.0f);
  uiCamera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  const auto circle = CreateObject("CircleEffect", uiCamera->Transform());
  // The camera sits at z -10 and the circle 10 in front of it, which puts the circle at z 0 in the
  // world.
  circle->Transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
  circle->AddComponent<Platform::MeshRenderer>();
  // The effect starts switched off, so it draws nothing until a fade turns it on.
  circle->SetActive(false);
  Platform::Testing::SetField(*informer, "_uiCamera", Base::Any::From(uiCamera));
  Platform::Testing::SetField(*informer, "_circleEffectMeshFilter",
                              Base::Any::From(circle->AddComponent<Platform::MeshFilter>()));
  // The shell's own views (the loading overlay).
  Platform::Resources::AddRoot(ContentDir() / "Resources");
}

// Takes things down in the reverse order of their use: the running state is stopped while the
// content and services it works with still exist, and the base goes last. A test that didn't call
// Prepare has no machine, hence the null check.
void NumbersStateTest::TearDown() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  content = nullptr;
  FakeNumbersLevel::made.clear();
  Localizator::Reset();
  BundlesTest::TearDown();
}

void NumbersStateTest::Prepare(const std::vector<Level>& levels) {
  std::vector<Brisola::Funvale::AssetBundles::Testing::BundleSpec> bundles;
  bundles.push_back({"main", {{"Main/Badge.txt", "b"}}, {}, true});
  // The ContentId 5 here has to equal the "_id" of the content described below, as that is how the
  // supported languages find their content.
  bundles.push_back({"config",
                     {{"Config/LocalizationConfig.asset.json",
                       R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
                       R"("ContentLocalizationConfigs": [{"ContentId": 5,)"
                       R"( "SupportedLanguages": ["English"]}]}})"}},
                     {},
                     true});
  bundles.push_back({kContentBundle,
                     {{"Numbers/Configs/LevelSelection.asset.json", kSelection},
                      {"Numbers/Configs/Sounds.asset.json", kSounds},
                      {"Numbers/Scene/NumbersScene.prefab.json", kScene},
                      {"Numbers/View/NumbersView.prefab.json", kView}},
                     {},
                     true});
  // Each level gives two bundles. For "a_level" they are "numbers-level-a_level" with the level
  // asset and "numbers-level-a_level-content", which the first depends on. The header is shipped
  // in either case, so a level can be known while its scene still has to be fetched.
  for (const Level& level : levels) {
    const std::string header = "numbers-level-" + level.name;
    bundles.push_back(
        {header,
         {{"Numbers/Levels/" + level.name + ".asset.json", LevelDocument(level.id, level.index)}},
         {header + "-content"},
         true});
    bundles.push_back({header + "-content",
                       {{"Numbers/Levels/" + level.name + "/Background.txt", level.name}},
                       {},
                       level.shipped});
  }
  Pack(bundles);
  // The file names packed above and the paths referred to here must agree, and so must the bundle
  // names: "_contentBundleName" repeats kContentBundle, and the level bundles begin with the base
  // name "numbers".
  Describe({{"Numbers",
             R"({"type": "Velmoor.App.Numbers.NumbersGameContent", "fields": {)"
             R"("_id": 5, "_bundleBaseName": "numbers", "_contentBundleName": "numbers-content",)"
             R"( "_saveFileName": "numbers.json", "GeneralConfig": {)"
             R"("NumbersContentBundleConfigRef": )" +
                 Reference("Numbers/Configs/Sounds.asset", kContentBundle) +
                 R"(, "LevelSelectionConfig": )" +
                 Reference("Numbers/Configs/LevelSelection.asset", kContentBundle) +
                 R"(, "View": )" + Reference("Numbers/View/NumbersView.prefab", kContentBundle) +
                 R"(}, "NumbersGameScene": )" +
                 Reference("Numbers/Scene/NumbersScene.prefab", kContentBundle) + "}}"}});
  // Kept under its concrete type, because the zoom steps are set on it after it has been
  // registered as IUIController.
  const auto ui = std::make_shared<UIController>();
  PermanentServicesCreator::Add<IUIController>(ui);
  PermanentServicesCreator::Add<INumbersNeighbours>(std::make_shared<NumbersNeighbours>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  // All services are added by now; the content can be read from the configuration only after this
  // start.
  StartServices();
  // The app configuration's circle steps (the described configuration has none, and a circle
  // without steps would cover the screen on the next frame).
  ui->SetZoomSteps({{.Duration = 0.35f, .Scale = 0.4f}, {.Duration = 0.25f, .Scale = 0.0f}});
  // One content is described, so it is the first in the list. The cast gives null for another
  // type, which the assertion catches.
  content = FunvaleConfig::Instance()->AppContents().at(0).As<NumbersGameContent>();
  ASSERT_TRUE(content);
  // The default set from any age, the "2_level" one from five.
  const auto sets = Platform::ScriptableObject::CreateInstance<DifficultySetsConfig>();
  // A set applies from its age up to the start of the next: 3 belongs to the first, 6 to the
  // second.
  sets->Sets = {{"Toddler", 0}, {"School", 5}};
  Platform::Testing::SetField(*FunvaleConfig::Instance(), "_difficultyDifficultySetsConfig",
                              Base::Any::From(sets));
}

std::shared_ptr<NumbersGameState> NumbersStateTest::Start(bool learningPlan) {
  auto state = std::make_shared<NumbersGameState>();
  // The launch mode is set before Init and before scheduling, so the state already has it when it
  // is first run.
  if (learningPlan) state->SetLaunchMode(LaunchMode::LearningPlan);
  state->Init(content);
  machine->ScheduleState(state, true);
  // Scheduling alone doesn't switch states; one frame lets the machine take up the new one before
  // the caller looks at it.
  Step();
  return state;
}

// Fetches the controller through the account on each call instead of keeping it. A controller of
// another type would come back as null, and Record uses the result unchecked, so call this after
// Prepare.
std::shared_ptr<NumbersGameState::StorageController> NumbersStateTest::Records() const {
  return std::dynamic_pointer_cast<NumbersGameState::StorageController>(
      content->GetContentLevelData(*Account()));
}

bool NumbersStateTest::MenuIsNext() const {
  // Both places are checked because a scheduled state becomes the current one only on a later
  // step. A null state casts to null and so counts as "not the menu".
  return std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState()) ||
         std::dynamic_pointer_cast<MainMenu::MenuState>(machine->NextState());
}

}  // namespace Velmoor::App::Numbers::Testing
