/*
 * Builds a small running app around the alphabet game out of JSON documents composed in code,
 * which are packed into bundles and read back through the asset manager. SetUp prepares the
 * languages and the root UI; the test then calls Prepare, which packs the bundles, registers the
 * services, starts them and takes the content descriptor from the configuration. Start, Records
 * and MenuIsNext work on the content or the machine that Prepare leaves behind, so it has to run
 * before them. TearDown stops the machine while the content and bundles are still there.
 */
#include "tests/games/alphabet/AlphabetStateFixture.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/storage/localization/Localizator.h"
#include "games/alphabet/AlphabetNeighbours.h"
#include "games/alphabet/flow/AlphabetViewController.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "platform/audio/AudioSource.h"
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

namespace Velmoor::App::Alphabet::Testing {

namespace {

using Quarn::Engine::Localization::Localizator;

// The view and its controller as documents name them, for as long as the module does not
// declare them itself.
void RegisterAlphabetStateTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // The registry is global to the process, so a second call must find the module and leave; the
  // types would otherwise be declared twice.
  if (registry.FindModule("AlphabetStateTest_Assembly") != nullptr) return;
  auto m = registry.AddModule({.fullName = "AlphabetStateTest_Assembly"});
  if (registry.FindType("Velmoor.App.Alphabet.AlphabetViewInformer") == nullptr)
    m.Class<AlphabetViewInformer>("Velmoor.App.Alphabet.AlphabetViewInformer")
        .Base<NavigationViewInformer>()
        .DefaultConstructor();
  // The attribute ties the controller to its informer type and brings the constructor along, which
  // lets a controller be made for the informer found in the view's document.
  if (registry.FindType("Velmoor.App.Alphabet.AlphabetViewController") == nullptr)
    m.Class<AlphabetViewController>("Velmoor.App.Alphabet.AlphabetViewController")
        .Interface<IController>()
        .Attr<ControllerForAttribute>(
            Base::Reflection::TypeOf<AlphabetViewInformer>(),
            ControllerFactory::ConstructorOf<AlphabetViewController, AlphabetViewInformer>());
}

// The initialiser is what matters: it runs during static initialisation and so hands over the
// function before any test starts. Nothing reads the constant itself.
[[maybe_unused]] const bool kTestTypes =
    App::Testing::AddShellTestTypes(&RegisterAlphabetStateTestTypes);

constexpr const char* kCommon = "alphabet-content";

// Reference("Alphabet/Common/AlphabetView.prefab", "alphabet-content") gives the path
// "Assets/AssetBundle/Alphabet/Common/AlphabetView.prefab" with that bundle name. The text goes in
// unescaped, so neither argument may hold a quote or a backslash.
std::string Reference(const std::string& path, const std::string& bundle) {
  return R"({"_path": "Assets/AssetBundle/)" + path + R"(", "_bundleName": ")" + bundle + R"("})";
}

// Names the camera and the view alone; the other templates stay unset. Both paths must match the
// files Prepare packs, which carry an extra ".json".
std::string ConfigDocument() {
  return R"({"type": "Velmoor.App.Alphabet.AlphabetCommonBundleConfig", "fields": {)"
         R"("CameraPrefab": )" +
         Reference("Alphabet/Common/AlphabetCamera.prefab", kCommon) + R"(, "ViewInformer": )" +
         Reference("Alphabet/Common/AlphabetView.prefab", kCommon) +
         R"(, "LocalizedConfigs": [{"Language": "English", "LetterSet": "ABC"}]}})";
}

constexpr const char* kCamera = R"({"components": [{"type": "Platform.Camera"}]})";
// The panel reference is resolved by object name, so "Strip" must be spelled alike in the field
// and in the child.
constexpr const char* kView = R"({"rectTransform": {},
  "components": [{"type": "Velmoor.App.Alphabet.AlphabetViewInformer",
                  "fields": {"_navigationPanel": {"ref": "Strip"}}}],
  "children": [{"name": "Strip", "rectTransform": {},
                "components": [{"type": "Velmoor.App.NavigationPanel"}]}]})";

// Composes a level whose objects are named after the letter and their id: object 21 of letter B
// has "B21" as both its caption and its analytic name, the text the tests compare with.
std::string LevelDocument(const std::int32_t id, const std::string& name, std::int32_t index,
                          const std::vector<std::int32_t>& objects, const std::string& language) {
  std::string list;
  for (const std::int32_t object : objects) {
    // The comma goes before every object but the first, so one object has none and an empty list
    // still gives a valid "[]".
    if (!list.empty()) list += ", ";
    list += R"({"ID": )" + std::to_string(object) + R"(, "Caption": ")" + name +
            std::to_string(object) + R"(", "AnalyticName": ")" + name + std::to_string(object) +
            R"("})";
  }
  return R"({"type": "Velmoor.App.Alphabet.AlphabetLevel", "fields": {"_id": )" +
         std::to_string(id) + R"(, "_displayName": ")" + name + R"(", "_index": )" +
         std::to_string(index) + R"(, "Language": ")" + language + R"(", "Objects": [)" + list +
         "]}}";
}

}  // namespace

void AlphabetStateTest::SetUp() {
  BundlesTest::SetUp();
  // The localizator is static and may hold another test's languages. The list has to be set before
  // the current language, because GetLanguage looks the name up in it.
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  for (const char* name : {"English", "German"})
    languages->push_back(
        std::make_shared<Quarn::Engine::Localization::LanguageInfo>(name, false, name));
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  // The app's root UI, as its entry scene holds it.
  const auto root = CreateObject("UI", {}, true);
  // No document fills this informer, so its fields are set through reflection; each string below
  // has to be the field's exact name.
  const auto informer = root->AddComponent<UIInformer>();
  const auto panel = [&](const char* name) {
    return CreateObject(name, root->Transform(), true)->Transform().As<Platform::RectTransform>();
  };
  Platform::Testing::SetField(*informer, "_hudPanel", Base::Any::From(panel("HUD")));
  Platform::Testing::SetField(*informer, "_foregroundPanel", Base::Any::From(panel("Foreground")));
  Platform::Testing::SetField(*informer, "_frontPanel", Base::Any::From(panel("Front")));
  Platform::Testing::SetField(
      *informer, "_fadeoutImage",
      Base::Any::From(CreateWith<Platform::Image>("Fade", root->Transform())));
  Platform::Testing::SetField(
      *informer, "_closeSound",
      Base::Any::From(CreateWith<Platform::AudioSource>("CloseSound", root->Transform())));
}

void AlphabetStateTest::TearDown() {
  // A test may end without having called Prepare, which leaves the machine null. The state is
  // stopped before the content is released, and the base class takes its bundles down last.
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  content = nullptr;
  Localizator::Reset();
  BundlesTest::TearDown();
}

void AlphabetStateTest::Prepare(const std::vector<Letter>& letters, bool withCommonBundle,
                                bool withConfig) {
  std::vector<Brisola::Funvale::AssetBundles::Testing::BundleSpec> bundles;
  // The app's main bundle and configuration: content 3 speaks English and German.
  bundles.push_back({"main", {{"Main/Badge.txt", "b"}}, {}, true});
  // The ContentId here and the _id in the content document below must both be 3, or the supported
  // languages would belong to another content.
  bundles.push_back({"config",
                     {{"Config/LocalizationConfig.asset.json",
                       R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
                       R"("ContentLocalizationConfigs": [{"ContentId": 3,)"
                       R"( "SupportedLanguages": ["English", "German"]}]}})"}},
                     {},
                     true});
  if (withCommonBundle) {
    std::map<std::string, std::string> files = {
        {"Alphabet/Common/AlphabetCamera.prefab.json", kCamera},
        {"Alphabet/Common/AlphabetView.prefab.json", kView}};
    // Leaving out the configuration alone keeps the bundle loadable, a different case from having
    // no common bundle. Without that bundle, withConfig has no effect.
    if (withConfig)
      files["Alphabet/Common/Assets/AlphabetCommonBundleConfig.asset.json"] = ConfigDocument();
    bundles.push_back({kCommon, files, {}, true});
    // A localised content bundle is no letter.
    bundles.push_back(
        {"alphabet-content-loc-english", {{"Alphabet/Common/En.txt", "en"}}, {}, true});
  }
  for (const Letter& letter : letters) {
    // Only the bundle's name is in lower case. Letter B is packed in "alphabet-b-loc-english",
    // while its asset stays "Alphabet/B/BLevel.asset.json" and its Language field stays "English".
    std::string language = letter.language;
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string lower = letter.name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bundles.push_back(
        {"alphabet-" + lower + "-loc-" + language,
         {{"Alphabet/" + letter.name + "/" + letter.name + "Level.asset.json",
           LevelDocument(letter.id, letter.name, letter.index, letter.objects, letter.language)}},
         {},
         true});
  }
  Pack(bundles);
  Describe({{"Alphabet", R"({"type": "Velmoor.App.Alphabet.AlphabetGameContent", "fields": {)"
                         R"("_id": 3, "_bundleBaseName": "alphabet",)"
                         R"( "_contentBundleName": "alphabet-content",)"
                         R"( "_saveFileName": "alphabet.json"}})"}});
  // The services must be registered before StartServices; the fixture keeps the machine's pointer
  // to drive it later.
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  PermanentServicesCreator::Add<IAlphabetNeighbours>(std::make_shared<AlphabetNeighbours>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  StartServices();
  // The one content described above is the first in the configuration; the cast gives null if its
  // document made another type.
  content = FunvaleConfig::Instance()->AppContents().at(0).As<AlphabetGameContent>();
  ASSERT_TRUE(content);
}

std::shared_ptr<AlphabetGameState> AlphabetStateTest::Start(bool learningPlan) {
  auto state = std::make_shared<AlphabetGameState>();
  // The launch mode is set before Init and before the state is scheduled, so the state knows it is
  // part of a plan from its start.
  if (learningPlan) state->SetLaunchMode(LaunchMode::LearningPlan);
  state->Init(content);
  machine->ScheduleState(state, true);
  // Scheduling only queues the state; this step lets the machine take it up.
  Step();
  return state;
}

std::shared_ptr<AlphabetGameState::StorageController> AlphabetStateTest::Records() const {
  // Fetched anew for the current account at each call, so a test sees the records as they are now.
  // The result is null if the content keeps another kind of storage.
  return std::dynamic_pointer_cast<AlphabetGameState::StorageController>(
      content->GetContentLevelData(*Account()));
}

bool AlphabetStateTest::MenuIsNext() const {
  // A switch that is scheduled but not yet stepped counts too, so a test need not step once more
  // before asking.
  return std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState()) ||
         std::dynamic_pointer_cast<MainMenu::MenuState>(machine->NextState());
}

}  // namespace Velmoor::App::Alphabet::Testing
