/*
 * Builds a running edition for tests out of the shipped content, on top of the bundles fixture.
 * SetUp provides languages, a root UI and a sound player; PrepareShipped then lays out files and
 * bundles, registers the app's permanent services and starts them; Start puts a new game state on
 * the app machine. The order matters, because Start uses the machine and the content that
 * PrepareShipped leaves in the members. TearDown undoes this so that SetUp can follow again, which
 * lets one test run several cases.
 */
#include "tests/edition/EditionFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenGameController.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/Localizator.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/FunvaleConfig.h"
#include "tests/shell/app/AppStage.h"

namespace Velmoor::Marwen::Core::Testing {

namespace {

using Json = nlohmann::json;
using Quarn::Engine::Localization::Localizator;
namespace Bundles = Brisola::Funvale::AssetBundles::Testing;

// A missing file gives an empty string and no error, so a wrong path shows up later, as empty
// content.
std::string ReadEditionFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::vector<std::string> EditionTest::EditionBundles() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles"))
    if (entry.path().filename().string().starts_with("marwen-"))
      names.push_back(entry.path().filename().string());
  // The directory iterator gives no fixed order; sorting makes the packing order the same on each
  // machine.
  std::sort(names.begin(), names.end());
  return names;
}

void EditionTest::SetUp() {
  BundlesTest::SetUp();
  // The localizer is static state that outlives a fixture, so it is cleared before use here and
  // again in TearDown.
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  for (const char* name : {"English", "Russian", "Arabic"})
    languages->push_back(
        std::make_shared<Quarn::Engine::Localization::LanguageInfo>(name, false, name));
  Localizator::SetLanguagesList(languages);
  // The language is looked up by name in the list just set, so the list has to come first.
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  Velmoor::App::Testing::AddRootUi();
  Velmoor::App::Testing::AddSoundPlayer();
}

void EditionTest::TearDown() {
  // The running state is stopped while the services and the localizer still exist, and the base
  // fixture is torn down last. The checks cover a test that never prepared or started the edition.
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  state.reset();
  content = nullptr;
  Localizator::Reset();
  BundlesTest::TearDown();
}

void EditionTest::PrepareShipped(const std::set<std::string>& served,
                                 const std::optional<std::string>& progress) {
  // Written before the services start and before any state exists, so the edition finds it as
  // progress from an earlier run.
  if (progress) {
    std::filesystem::create_directories(DataFolder());
    std::ofstream(DataFolder() / "marwen.json", std::ios::binary) << *progress;
  }
  // The shipped resources (the wait window, the configurations, the pictures) are the app's
  // resources, which the bundles fixture replaces.
  for (const char* folder : {"Sampler", "Configs", "Prefabs", "UI"})
    std::filesystem::copy(
        std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources" / folder, resources / folder,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
  std::vector<Bundles::BundleSpec> specs = {{"main", {{"Main/Badge.txt", "b"}}, {}, true}};
  for (const std::string& name : EditionBundles()) {
    std::map<std::string, std::string> files = Bundles::ShippedBundleFiles(name);
    // The hook gets the file map before it is moved into the spec, so a test must set editBundle
    // before calling PrepareShipped.
    if (editBundle) editBundle(name, files);
    // The last field is true for a bundle on the device. With served = {"marwen-common"}, that one
    // gets false and the others true.
    specs.push_back({name, std::move(files), {}, served.count(name) == 0});
  }
  Pack(specs);
  Describe({{"Marwen", ReadEditionFile(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources" /
                                       "Configs" / "Contents" / "Marwen.asset.json")}});
  // The app's, with the connection-error window's template.
  Velmoor::App::PermanentServicesCreator::Add<Velmoor::App::IUIController>(
      Velmoor::App::UiControllerCreator::Create());
  Velmoor::App::PermanentServicesCreator::Add(
      std::make_shared<Velmoor::App::UiOrientationService>());
  machine = Velmoor::App::PermanentServicesCreator::Add(
      std::make_shared<Velmoor::App::AppStateMachine>());
  // Comes after the packing, the descriptor and the permanent services, which have to be in place
  // by then.
  StartServices(true);
  if (!served.empty()) Serve();
  content = Velmoor::App::FunvaleConfig::Instance()
                ->AppContents()
                .at(0)
                .As<Velmoor::FV::Marwen::MarwenGameContent>();
  // A fatal assertion in a helper leaves just the helper; the calling test would carry on with a
  // null content.
  ASSERT_TRUE(content);
}

std::shared_ptr<MarwenGameState> EditionTest::Start(const std::optional<std::string>& openMode) {
  // Each call makes a new state. The open mode is set before Init, and both come before the state
  // is handed to the machine.
  state = std::make_shared<MarwenGameState>();
  if (openMode) state->SetOpenMode(*openMode);
  state->Init(content);
  machine->ScheduleState(state, true);
  Step();
  return state;
}

void EditionTest::Stop() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  Step();
}

void EditionTest::Wait(float seconds) { StepSeconds(seconds); }

std::shared_ptr<MarwenContextProvider> EditionTest::Provider() const {
  // Null until a state with a controller exists, and null again once the state has dropped its
  // controller, so callers check it first.
  return state && state->Controller() ? state->Controller()->MarwenContext() : nullptr;
}

std::shared_ptr<MarwenGameController> EditionTest::Controller() const {
  return state ? state->Controller() : nullptr;
}

bool EditionTest::Logged(const std::string& text) const { return CountLog(text) > 0; }

std::string EditionTest::ProgressFile() const {
  return ReadEditionFile(DataFolder() / "marwen.json");
}

}  // namespace Velmoor::Marwen::Core::Testing
