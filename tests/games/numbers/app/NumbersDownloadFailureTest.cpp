// The numbers game entered from the running app's menu when its first level's scene bundle does
// not come: the entry scene's services against the development backend, the real asset manager
// and root UI, the real preferences.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/numbers/NumbersGameState.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelData.h"
#include "games/numbers/NumbersViewInformer.h"
#include "platform/engine/Object.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/startup/AppStartupTest.h"

namespace Velmoor::App::Numbers::Testing {
namespace {

using Platform::Testing::ScriptedReply;

// The scene bundles of every difficulty set's levels: which set the fresh child gets is the
// account's business, not this test's.
constexpr int kLevelBundles = 18;

std::string SceneBundle(int n) { return "numbers-level-" + std::to_string(n) + "-content"; }

class NumbersDownloadFailureTest : public App::Testing::AppStartupTest {
 protected:
  void SetUp() override {
    AppStartupTest::SetUp();
    // The settings of the scripted numbers runs: the numbers wagon first, so the game's own
    // bundle and its level headers come before the menu.
    server.AttachBackend(PrefsFile().parent_path() / "devserver",
                         std::filesystem::path(FUNVALE_CONTENT_DIR).parent_path() / "tests" /
                             "app" / "numbers-settings.json",
                         PackedBundles());
  }

  // The served address of a bundle, as the asset manager asks for it.
  static std::string BundlePath(const std::string& name) {
    return "/bundles/" + ServedVersion() + "/Android/" + name;
  }
  static std::string ServedVersion() {
    std::string version = ReadFile(PackedBundles() / "ManifestVersion.txt");
    while (!version.empty() && (version.back() == '\n' || version.back() == '\r'))
      version.pop_back();
    return version;
  }
  // The packed archive of a bundle ("<name>_<hash>.bundle").
  static std::string PackedBytes(const std::string& name) {
    for (const auto& file : std::filesystem::directory_iterator(PackedBundles())) {
      const std::string fileName = file.path().filename().string();
      if (fileName.starts_with(name + "_") && fileName.ends_with(".bundle"))
        return ReadFile(file.path());
    }
    ADD_FAILURE() << "no packed bundle " << name;
    return {};
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::string text;
    if (FILE* file = std::fopen(path.string().c_str(), "rb")) {
      char buffer[1 << 16];
      for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, read);
      std::fclose(file);
    }
    return text;
  }

  // Every level scene bundle gets `reply` (its bytes filled in when it has none and is no fault).
  void ScriptSceneBundles(const ScriptedReply& reply, bool withBytes) {
    for (int n = 1; n <= kLevelBundles; ++n) {
      ScriptedReply scripted = reply;
      if (withBytes) scripted.body = PackedBytes(SceneBundle(n));
      server.Script("GET", BundlePath(SceneBundle(n)), {scripted});
    }
  }

  // Launches, waits for the menu with the game's bundle, and taps the numbers wagon's content.
  void EnterNumbersFromMenu() {
    Launch();
    ASSERT_TRUE(StepUntil([&] { return AtMenu(); }, 90.0)) << "the menu shows";
    ASSERT_TRUE(StepUntil(
        [&] {
          if (!Saved("numbers-content")) return false;
          for (int n = 1; n <= kLevelBundles; ++n)
            if (!Saved("numbers-level-" + std::to_string(n))) return false;
          return true;
        },
        60.0))
        << "the numbers wagon's bundle and the level headers come with the menu";
    const auto menu = std::dynamic_pointer_cast<MenuState>(AppContext::SM()->CurrentState());
    ASSERT_TRUE(menu);
    const auto content = FunvaleConfig::Instance()->GetContentById(GameContentId::Numbers);
    ASSERT_TRUE(content);
    menu->OnContentClick(content);
    ASSERT_TRUE(StepUntil([&] { return LoadingOverlay() != nullptr; }))
        << "the state starts behind the loading overlay";
    ASSERT_TRUE(NumbersGameState::Running());
  }

  static std::shared_ptr<StandardLoadingViewController> LoadingOverlay() {
    for (const auto& informer : Platform::Object::FindObjectsOfType<StandardLoadingViewInformer>())
      if (informer->GameObject()->ActiveInHierarchy())
        if (auto controller = informer->Controller(); controller && !controller->IsClosed())
          return controller;
    return nullptr;
  }
  static std::shared_ptr<ConfirmWindowController> CheckConnectionWindow() {
    for (const auto& informer : Platform::Object::FindObjectsOfType<ConfirmWindowInformer>())
      if (informer->GameObject()->ActiveInHierarchy())
        if (auto controller = informer->Controller();
            controller && !controller->IsClosed() &&
            controller->ConfirmCaptionTid == "Advertise_CheckConnectionTitle")
          return controller;
    return nullptr;
  }
  static bool ViewShown() {
    return !Platform::Object::FindObjectsOfType<NumbersViewInformer>().empty();
  }
  int LevelEnters() const { return CountLog("Event numbers_level_enter"); }
  bool Saved(const std::string& bundle) const {
    return CountLog("End save to cache downloaded bundle '" + bundle + ":") > 0;
  }
  bool AnySceneBundleSaved() const {
    for (int n = 1; n <= kLevelBundles; ++n)
      if (Saved(SceneBundle(n))) return true;
    return false;
  }

  // The child's records of the set as the running state holds them: (id, started, completed).
  static std::vector<std::string> Records() {
    std::vector<std::string> rows;
    const NumbersGameState* state = NumbersGameState::Running();
    if (state == nullptr || !state->Storage()) return rows;
    for (const auto& level : state->LevelsForDifficulty()) {
      const auto record = state->Storage()->Get(level->ID());
      rows.push_back(std::to_string(level->ID()) + ":" +
                     (record ? std::to_string(record->LevelStartCount) + "," +
                                   (record->Complited ? "done" : "open")
                             : "none"));
    }
    return rows;
  }
};

struct FailingServer {
  const char* name;
  ScriptedReply reply;
};

class NumbersFailingSceneBundleTest : public NumbersDownloadFailureTest,
                                      public ::testing::WithParamInterface<FailingServer> {};

TEST_P(NumbersFailingSceneBundleTest, ShowsCheckConnectionOverTheOverlayAndClosingItGoesBack) {
  ScriptSceneBundles(GetParam().reply, false);
  EnterNumbersFromMenu();
  if (HasFatalFailure()) return;
  const std::vector<std::string> before = Records();
  ASSERT_FALSE(before.empty()) << "the level headers came with the game";

  ASSERT_TRUE(StepUntil([&] { return CheckConnectionWindow() != nullptr; }))
      << "a failed download says so";
  const auto overlay = LoadingOverlay();
  const auto check = CheckConnectionWindow();
  ASSERT_TRUE(overlay) << "the overlay stays under the window";
  const auto overlayObject = overlay->Informer()->GameObject()->Transform();
  const auto checkObject = check->Informer()->GameObject()->Transform();
  ASSERT_EQ(overlayObject->Parent(), checkObject->Parent()) << "both in the front panel";
  EXPECT_GT(checkObject->GetSiblingIndex(), overlayObject->GetSiblingIndex())
      << "the window is drawn over the overlay";
  EXPECT_FALSE(ViewShown());
  EXPECT_EQ(LevelEnters(), 0);
  EXPECT_EQ(Records(), before) << "no level started, nothing counted";

  // The child confirms the window, then closes the overlay.
  check->CommandClose();
  Step();
  ASSERT_TRUE(LoadingOverlay()) << "confirming the window leaves the overlay";
  LoadingOverlay()->CommandClose();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); })) << "closing the overlay leaves the game";
  EXPECT_EQ(NumbersGameState::Running(), nullptr);
  EXPECT_FALSE(ViewShown());
  EXPECT_EQ(LevelEnters(), 0);
  EXPECT_FALSE(AnySceneBundleSaved());
}

INSTANTIATE_TEST_SUITE_P(
    Server, NumbersFailingSceneBundleTest,
    ::testing::Values(FailingServer{"NotFound", ScriptedReply::Answer(404, "Not found")},
                      FailingServer{"Dropped", ScriptedReply::Broken(ScriptedReply::Fault::Drop)}),
    [](const ::testing::TestParamInfo<FailingServer>& info) { return info.param.name; });

TEST_F(NumbersDownloadFailureTest, ClosingTheOverlayDuringTheDownloadGoesBackForGood) {
  // Long enough for the child's close to come first; the bundle then arrives whole.
  ScriptSceneBundles(ScriptedReply::Answer(200).After(std::chrono::milliseconds(2500)), true);
  EnterNumbersFromMenu();
  if (HasFatalFailure()) return;
  const std::vector<std::string> before = Records();
  ASSERT_FALSE(before.empty());

  LoadingOverlay()->CommandClose();
  ASSERT_TRUE(StepUntil([&] { return AtMenu(); })) << "closing the overlay leaves the game";
  ASSERT_TRUE(StepUntil([&] { return AnySceneBundleSaved(); }))
      << "the download goes on to its end";
  StepSeconds(2.0f);
  EXPECT_TRUE(AtMenu()) << "the finished download does not open the game again";
  EXPECT_EQ(NumbersGameState::Running(), nullptr);
  EXPECT_FALSE(ViewShown());
  EXPECT_EQ(LevelEnters(), 0) << "the level did not start";
  EXPECT_EQ(CountLog("Event numbers_level_completed"), 0);
}

}  // namespace
}  // namespace Velmoor::App::Numbers::Testing
