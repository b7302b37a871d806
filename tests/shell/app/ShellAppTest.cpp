/*
 * Prepares the process for each shell test and cleans up after it: reflection types for the test
 * modules, content roots, scenes, a private preferences folder and a few global switches.
 * Reflection types stay registered for the whole process, while the journal, the permanent
 * services and the folder are reset or removed around each test. Set-up therefore has to tolerate
 * running many times, and its order matters because the content registry pairs what is registered
 * at that moment.
 */
#include "tests/shell/app/ShellAppTest.h"

#include "shell/app/entry/EntryPoint.h"

#include <random>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Builder.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/StartAttribute.h"
#include "platform/assets/DocumentSceneSource.h"
#include "platform/assets/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PreferencesExtension.h"
#include "shell/app/Config.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/context/GameContentAttribute.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Testing {

// One list for the whole process, created on first use. The test states append "Name.Event"
// entries, so tests can check which calls happened and in what order.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void JournalState::Init(const Platform::Ref<Platform::ScriptableObject>& content) {
  content_ = content;
  Journal().push_back(name_ + ".Init");
}
void JournalState::OnStart() { Journal().push_back(name_ + ".OnStart"); }
void JournalState::OnStop() { Journal().push_back(name_ + ".OnStop"); }

namespace {
// A function-local static exists from the first call on, so other source files may add to it
// during their static initialisation, whatever order that runs in.
std::vector<void (*)()>& ExtraTestTypes() {
  static std::vector<void (*)()> registrations;
  return registrations;
}
}  // namespace

// Stores the function for later; the types are registered when the next SetUp runs. The constant
// result lets a call initialise a namespace-scope variable.
bool AddShellTestTypes(void (*registerTypes)()) {
  ExtraTestTypes().push_back(registerTypes);
  return true;
}

// Runs in every SetUp. The module types and the added functions are invoked each time and must
// cope with that themselves, whereas the block below is entered once per process.
void RegisterShellTestTypes() {
  RegisterTestModules();
  for (const auto registerTypes : ExtraTestTypes()) registerTypes();
  auto& registry = Base::Reflection::Registry::Global();
  // One type stands for all of those below: they are registered together, so finding it means the
  // rest are there too.
  if (registry.FindType("Puzzle.PuzzleContent") != nullptr) return;
  using Base::Reflection::TypeOf;
  {
    auto m = registry.AddModule({.fullName = "Quiz_Game_Assembly"});
    m.Class<PuzzleContent>("Puzzle.PuzzleContent")
        .Base<Platform::ScriptableObject>()
        .Attr<GameContentAttribute>()
        .DefaultConstructor();
    // Carries no content attribute of its own, unlike its base, so it shows how a derived content
    // type is treated.
    m.Class<DerivedPuzzleContent>("Puzzle.DerivedPuzzleContent")
        .Base<PuzzleContent>()
        .DefaultConstructor();
    m.Class<JournalState>("Puzzle.JournalState")
        .Base<AppStateBase>()
        .Interface<IContentState>()
        .Abstract();
    m.Class<PuzzleState>("Puzzle.PuzzleState")
        .Base<JournalState>()
        .Attr<GameStateAttribute>()
        .DefaultConstructor();
    m.Class<IgnoredContent>("Puzzle.IgnoredContent")
        .Base<Platform::ScriptableObject>()
        .Attr<GameContentAttribute>()
        .DefaultConstructor();
    m.Class<IgnoredState>("Puzzle.IgnoredState")
        .Base<JournalState>()
        .Attr<GameStateAttribute>()
        .DefaultConstructor();
    m.Interface<IPuzzleService>("Puzzle.IPuzzleService").Interface<Quarn::Service::IService>();
    // The attribute names IPuzzleService as the key, so the service can be found by that interface
    // as well as by its class.
    m.Class<PuzzleStartService>("Puzzle.PuzzleStartService")
        .Base<Quarn::Service::ServiceBase>()
        .Interface<IPuzzleService>()
        .Attr<Quarn::Service::StartAttribute>(TypeOf<IPuzzleService>())
        .DefaultConstructor();
  }
  {
    auto m = registry.AddModule({.fullName = "Rival_Game_Assembly"});
    m.Class<RivalContent>("Rival.RivalContent")
        .Base<Platform::ScriptableObject>()
        .Attr<GameContentAttribute>()
        .DefaultConstructor();
    m.Class<RivalState>("Rival.RivalState")
        .Base<JournalState>()
        .Attr<GameStateAttribute>()
        .DefaultConstructor();
  }
  {
    auto m = registry.AddModule({.fullName = "Lessons_Game_Assembly"});
    m.Class<LessonsContent>("Lessons.LessonsContent")
        .Base<AppContentBase>()
        .Attr<GameContentAttribute>()
        .DefaultConstructor();
    m.Class<LessonsState>("Lessons.LessonsState")
        .Base<JournalState>()
        .Attr<GameStateAttribute>()
        .DefaultConstructor();
  }
  {
    auto m = registry.AddModule({.fullName = "Kit_Test"});
    m.Class<KitInformer>("Kit.KitInformer").Base<MonoInformerBase>().DefaultConstructor();
    m.Class<DerivedKitInformer>("Kit.DerivedKitInformer").Base<KitInformer>().DefaultConstructor();
    // The attribute ties the controller to its informer and supplies the function that constructs
    // it. NoCtorController below has the same tie but no such function.
    m.Class<KitController>("Kit.KitController")
        .Interface<IWindowController>()
        .Attr<ControllerForAttribute>(
            TypeOf<KitInformer>(), ControllerFactory::ConstructorOf<KitController, KitInformer>());
    m.Class<LonelyInformer>("Kit.LonelyInformer").Base<MonoInformerBase>().DefaultConstructor();
    m.Class<NoCtorInformer>("Kit.NoCtorInformer").Base<MonoInformerBase>().DefaultConstructor();
    m.Class<NoCtorController>("Kit.NoCtorController")
        .Interface<IController>()
        .Attr<ControllerForAttribute>(TypeOf<NoCtorInformer>());
    m.Class<PlainView>("Kit.PlainView").Base<ViewInformer>().DefaultConstructor();
  }
  {
    // Marks outside a game module are not read.
    auto m = registry.AddModule({.fullName = "Tools_Assembly"});
    // These two carry the same attributes as the game types above, so the module they belong to is
    // what sets them apart.
    m.Class<ToolsContent>("Tools.ToolsContent")
        .Base<Platform::ScriptableObject>()
        .Attr<GameContentAttribute>()
        .DefaultConstructor();
    m.Class<ToolsState>("Tools.ToolsState")
        .Base<JournalState>()
        .Attr<GameStateAttribute>()
        .DefaultConstructor();
  }
}

// Two random numbers in the name keep test processes running side by side from sharing a
// preferences file.
PrefsFolder::PrefsFolder() {
  std::random_device device;
  folder = std::filesystem::temp_directory_path() /
           ("funvale-shell-prefs-" + std::to_string(device()) + std::to_string(device()));
  std::filesystem::create_directories(folder);
}

// The initialiser of EngineTest already reads `folder`, so PrefsFolder has to come before
// EngineTest among the bases. Swapping them would read a path that is not yet constructed.
ShellAppTest::ShellAppTest()
    : EngineTest(::App::PlatformExtensions().Replace(
          Platform::PreferencesExtension(folder / "prefs.sqlite"))),
      prefsFile_(folder / "prefs.sqlite") {}

std::filesystem::path ShellAppTest::ContentDir() { return FUNVALE_CONTENT_DIR; }

void ShellAppTest::SetUp() {
  RegisterShellTestTypes();
  // Pairs what is registered by now, however many tests ran before in this process.
  AppContext::ResetContentRegistry();
  EngineTest::SetUp();
  // The journal outlives a test, so entries of the test before would otherwise be counted in this
  // one.
  Journal().clear();
  Platform::Resources::SetRoot(ContentDir() / "Resources");
  // What the build packed beside it, as the app has it: the shipped bundles and their manifest.
  Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_PACKED_CONTENT_DIR) / "Resources");
  Platform::DocumentSceneSource::Install(ContentDir() / "Scenes");
  // The entry's own tests stop before the loading (the start-up tests switch it back on).
  EntryPoint::ScheduleLoadingState = false;
}

void ShellAppTest::TearDown() {
  using Quarn::Service::ServiceContainer;
  // The services are disposed while the engine is still running, because EngineTest::TearDown
  // comes after.
  ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  // The switch is static, so the value set in SetUp would otherwise carry over to code that
  // expects the loading to be scheduled.
  EntryPoint::ScheduleLoadingState = true;
  EngineTest::TearDown();
  std::error_code error;
  // Comes last, since the preferences file in this folder belongs to the engine just torn down.
  // The overload with an error code reports failure without throwing, so a file that cannot be
  // removed does not fail the test.
  std::filesystem::remove_all(folder, error);
}

// The step after the load lets the scene's start-up run before the caller looks at the result.
void ShellAppTest::LoadEntry() {
  Platform::SceneManager::LoadScene("Entry");
  Step();
}

// Writes to the shared Config instance. A test that depends on it at start-up has to call this
// before LoadEntry.
void ShellAppTest::UseDebugButtons(bool enabled) {
  Config::Instance()->EnableDebugButtonsInRuntime = enabled;
}

}  // namespace Velmoor::App::Testing
