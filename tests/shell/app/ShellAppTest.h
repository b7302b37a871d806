#pragma once
// The app-shell tests' fixture: the headless engine with the program's modules registered (the
// app's fixed part and the program's own, TestModules.h, and the test modules below), the real
// preferences store in a temporary data folder, the content's resources and scenes, and the
// service layers emptied after each test. Each test's content registry is built afresh from what
// is registered by then. LoadEntry loads the content's entry scene, which makes the permanent
// services; the descriptors of modules the program does not register are none (each with one
// logged warning), so the menu shows the program's games only.
//
// Test modules: "Quiz_Game_Assembly" marks PuzzleContent and PuzzleState (first marks) and a
// second pair that is ignored, and declares PuzzleStartService (KeyType IPuzzleService);
// "Rival_Game_Assembly" pairs RivalContent with RivalState; "Lessons_Game_Assembly" pairs the app
// content LessonsContent with LessonsState; "Tools_Assembly" marks a pair that is no game
// module's.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/testing/EngineTest.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/content/AppContentBase.h"

namespace Velmoor::App::Testing {

// What the test states and services did, in order.
std::vector<std::string>& Journal();

class PuzzleContent : public Platform::ScriptableObject {
 public:
  PuzzleContent() = default;
};
class DerivedPuzzleContent final : public PuzzleContent {};
class IgnoredContent final : public Platform::ScriptableObject {};
class RivalContent final : public Platform::ScriptableObject {};
class ToolsContent final : public Platform::ScriptableObject {};

// A content state that journals its steps as "<name>.<step>".
class JournalState : public AppStateBase, public IContentState {
 public:
  explicit JournalState(std::string name) : name_(std::move(name)) {}
  Platform::Ref<Platform::ScriptableObject> Content() const override { return content_; }
  void Init(const Platform::Ref<Platform::ScriptableObject>& content) override;

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  std::string name_;
  Platform::Ref<Platform::ScriptableObject> content_;
};

class PuzzleState final : public JournalState {
 public:
  PuzzleState() : JournalState("Puzzle") {}
};
class RivalState final : public JournalState {
 public:
  RivalState() : JournalState("Rival") {}
};
class IgnoredState final : public JournalState {
 public:
  IgnoredState() : JournalState("Ignored") {}
};
class ToolsState final : public JournalState {
 public:
  ToolsState() : JournalState("Tools") {}
};

// "Lessons_Game_Assembly": an app content (its id set by its document) and the state it runs.
class LessonsContent final : public AppContentBase {
 public:
  LessonsContent() = default;
};
class LessonsState final : public JournalState {
 public:
  LessonsState() : JournalState("Lessons") {}
};

class IPuzzleService : public virtual Quarn::Service::IService {};
class PuzzleStartService final : public Quarn::Service::ServiceBase, public IPuzzleService {
 public:
  void Initialize() override { Journal().push_back("PuzzleStartService.Initialize"); }
};

// The view kit's test pair, a subclass informer it also serves, an informer nobody serves and
// a controller without the informer's constructor.
class KitController;
class KitInformer : public WindowInformer<KitController> {
 public:
  KitInformer() = default;
};
class DerivedKitInformer final : public KitInformer {};
class KitController final : public WindowController<KitInformer, KitController> {
 public:
  bool InformerKnewItsControllerWhenInitialized = true;

 protected:
  void OnInitialized() override {
    InformerKnewItsControllerWhenInitialized = informer_->Controller() != nullptr;
  }

 private:
  friend struct App::ControllerFactory;
  explicit KitController(Platform::Ref<KitInformer> informer)
      : WindowController(std::move(informer)) {}
};
class LonelyInformer final : public MonoInformerBase {};
class NoCtorInformer final : public MonoInformerBase {};
class NoCtorController final : public ControllerBase<NoCtorInformer> {
 public:
  NoCtorController() : ControllerBase(Platform::Ref<NoCtorInformer>()) {}
};
class PlainView final : public ViewInformer {
 public:
  PlainView() = default;
};

void RegisterShellTestTypes();
// Registers a test program's own module types with RegisterShellTestTypes, which every SetUp
// calls. Call from a static initialiser (or before the fixture's SetUp).
bool AddShellTestTypes(void (*registerTypes)());

struct PrefsFolder {
  PrefsFolder();
  std::filesystem::path folder;
};

class ShellAppTest : private PrefsFolder, public Platform::Testing::EngineTest {
 protected:
  ShellAppTest();
  void SetUp() override;
  void TearDown() override;

  const std::filesystem::path& PrefsFile() const { return prefsFile_; }
  static std::filesystem::path ContentDir();
  // Loads "Entry" (single) and steps a frame.
  void LoadEntry();
  // The configuration's run-time debug switch (its asset leaves the buttons off).
  static void UseDebugButtons(bool enabled);

 private:
  std::filesystem::path prefsFile_;
};

}  // namespace Velmoor::App::Testing
