/*
 * Builds the world that river boat state tests run in, from bundle files and root UI to a running
 * state machine, and takes it down again. SetUp resets the shared Localizator and makes the UI
 * objects; a test then calls Prepare, which packs content, registers services and starts them, and
 * after that Start, which puts a game state on the machine. Start needs the content and machine
 * that Prepare stores, so the order is fixed. Saved, SaveText and MenuIsNext look at the outcome,
 * while PlayUntilBlocked moves the game on frame by frame.
 */
#include "tests/games/river_boat/flow/BambooStateFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/storage/localization/Localizator.h"
#include "games/river_boat/BambooGameTypes.h"
#include "games/river_boat/BambooNeighbours.h"
#include "games/river_boat/IBambooNeighbours.h"
#include "games/river_boat/flow/BambooStateManager.h"
#include "games/river_boat/world/BambooSceneController.h"
#include "games/river_boat/world/BambooSceneInformer.h"
#include "games/river_boat/world/IPlayerController.h"
#include "games/river_boat/world/IPlayerInformer.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/SetField.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Bamboo::Testing {

namespace {

namespace fs = std::filesystem;
using Quarn::Engine::Localization::Localizator;

void RegisterTypes() { RegisterBambooGameTypes(Base::Reflection::Registry::Global()); }

// The value itself is not used: initialising this constant makes the call during static
// initialisation, so the registration function is handed over before main runs a test.
[[maybe_unused]] const bool kTestTypes = App::Testing::AddShellTestTypes(&RegisterTypes);

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

BambooStateTest::Files BambooStateTest::GameBundle() {
  Files files;
  const fs::path root = ContentDir() / "Bundles" / "bamboo-content";
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // The .bundle.json files describe the bundle and are left out of the packed content.
    if (!entry.is_regular_file() || entry.path().filename() == ".bundle.json") continue;
    // Keys are relative to the bundle's folder and use forward slashes on every platform, so an
    // edit function can name a file the same way everywhere.
    files[fs::relative(entry.path(), root).generic_string()] = ReadFile(entry.path());
  }
  return files;
}

void BambooStateTest::SetUp() {
  BundlesTest::SetUp();
  // The Localizator is static and outlives a test, so it is reset here and again in TearDown.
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
  Platform::Testing::SetField(*informer, "_hudPanel", Base::Any::From(panel("HUD")));
  Platform::Testing::SetField(*informer, "_foregroundPanel", Base::Any::From(panel("Foreground")));
  Platform::Testing::SetField(*informer, "_frontPanel", Base::Any::From(panel("Front")));
  Platform::Testing::SetField(
      *informer, "_fadeoutImage",
      Base::Any::From(CreateWith<Platform::Image>("Fade", root->Transform())));
  Platform::Testing::SetField(
      *informer, "_closeSound",
      Base::Any::From(CreateWith<Platform::AudioSource>("CloseSound", root->Transform())));
  Platform::Resources::AddRoot(ContentDir() / "Resources");
}

// The machine is stopped while the services and objects it may use still exist; only then are the
// references dropped and the base fixture taken down. A test that never called Prepare has no
// machine, hence the null check.
void BambooStateTest::TearDown() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  content = nullptr;
  Localizator::Reset();
  BundlesTest::TearDown();
}

void BambooStateTest::Prepare(const std::function<void(Files&)>& edit, const std::string& save) {
  Files files = GameBundle();
  // The edit works on this call's own copy of the files, so a changed or removed file does not
  // reach the next test.
  if (edit) edit(files);
  Pack({{"main", {{"Main/Badge.txt", "b"}}, {}, true}, {"bamboo-content", files, {}, true}});
  Describe({{"Bamboo", ReadFile(ContentDir() / "Resources" / "Configs" / "Contents" /
                                "Bamboo.asset.json")}});
  // The save has to be on disk before StartServices. An empty string means that no file is
  // written, so an existing but empty save cannot be asked for here.
  if (!save.empty()) {
    std::ofstream out(DataFolder() / BambooConfig::SaveFileName, std::ios::binary);
    out << save;
  }
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  PermanentServicesCreator::Add<IBambooNeighbours>(std::make_shared<BambooNeighbours>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  StartServices();
  content = FunvaleConfig::Instance()->AppContents().at(0).As<BambooGameContent>();
  // A failed ASSERT leaves only Prepare; the calling test still runs on with a null content.
  ASSERT_TRUE(content);
}

std::shared_ptr<BambooGameState> BambooStateTest::Start() {
  auto state = std::make_shared<BambooGameState>();
  state->Init(content);
  machine->ScheduleState(state, true);
  Step(3);
  return state;
}

// Returns a copy, or a default record when the controller has another type or holds no data yet. A
// default result therefore does not prove that something was saved.
BambooData BambooStateTest::Saved() const {
  const auto controller = std::dynamic_pointer_cast<BambooGameState::DataController>(
      content->GetContentData(*Account()));
  return controller && controller->Data() ? *controller->Data() : BambooData{};
}

std::string BambooStateTest::SaveText() const {
  const fs::path file = DataFolder() / BambooConfig::SaveFileName;
  return fs::exists(file) ? ReadFile(file) : std::string();
}

// The menu counts both as the current and as the scheduled state, so the answer does not depend on
// whether the switch has already happened.
bool BambooStateTest::MenuIsNext() const {
  return std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState()) ||
         std::dynamic_pointer_cast<MainMenu::MenuState>(machine->NextState());
}

bool BambooStateTest::PlayUntilBlocked(const BambooGameState& state) {
  // 3600 frames, which is 60 seconds at 60 frames a second, bound the loop so that a boat that
  // never arrives gives false instead of hanging the test.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    const auto& manager = state.Manager();
    if (manager && manager->CurrentScene() && state.Player() && state.Player()->View()) {
      const float boat = state.Player()->View()->Transform()->Position().x;
      const float block = manager->CurrentScene()->Informer()->BlockPoint().x;
      // The small tolerance accepts a boat that stops a rounding error short: with the block at
      // 12, an x of 11.99995 counts as arrived. A completed level does not count as blocked.
      if (boat >= block - 1e-4f && !manager->IsLevelComplete()) {
        Step(2);
        return true;
      }
    }
    Step();
  }
  return false;
}

}  // namespace Velmoor::App::Bamboo::Testing
