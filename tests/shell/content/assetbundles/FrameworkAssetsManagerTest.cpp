// The framework asset manager (streamed or downloadable bundle handlers by the manifests' hash
// texts) and the bundle-ready visualiser's animation tracks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/reflection/Registry.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/engine/Application.h"
#include "platform/testing/EngineTest.h"
#include "shell/ShellTypes.h"
#include "shell/content/assetbundles/AssetBundleDescription.h"
#include "shell/content/assetbundles/AssetsManager.h"
#include "shell/content/assetbundles/BundleReadyStageVisualizer.h"
#include "shell/content/files/AssetBundleFileHandler.h"
#include "shell/content/files/FakeAssetBundleFileHandler.h"

namespace Velmoor::Rarerar::AssetBundles {
namespace {

// Builds a manifest from name and hash pairs, leaving the dependencies and MD5 empty because these
// tests turn on the hash text alone.
AssetBundleJsonManifest Manifest(std::vector<std::pair<std::string, std::string>> bundles) {
  AssetBundleJsonManifest manifest;
  for (auto& [name, hash] : bundles) manifest.Items.push_back({{name, hash}, {}, ""});
  return manifest;
}

class FrameworkAssetsManagerTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterShellTypes(Base::Reflection::Registry::Global());
  }
  // Runs at most the given number of frames and stops as soon as the condition holds. The
  // condition is checked before each step and once more at the end, so a result from the last
  // frame still counts.
  bool StepUntil(const std::function<bool()>& done, int frames = 20) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }
  // The file stream is a temporary, so the text is written and the file closed by the time this
  // returns. Call it before Initialize, which starts the reading of the manifest.
  void WriteStreamingManifest(const std::string& text) {
    const auto folder = Platform::Application::StreamingAssetsPath();
    std::filesystem::create_directories(folder);
    std::ofstream(folder / AssetsManager::StreamingAssetsManifestName) << text;
  }
};

TEST_F(FrameworkAssetsManagerTest, TheSameHashTextServesTheShippedBundleAndAnotherTheDownload) {
  // The text starts with a UTF-8 byte order mark, so the manifest must load in spite of it.
  WriteStreamingManifest(
      "\xEF\xBB\xBF"
      R"({"Items":[{"Description":{"Name":"menu","Hash128":"aa"},"Dependencies":[],"MD5":""},
                   {"Description":{"Name":"game","Hash128":"old"},"Dependencies":[],"MD5":""}]})");
  AssetsManager manager("FrameworkBundles");
  manager.Initialize();
  // Loading is not finished when Initialize returns, so frames are stepped until both items are
  // there. The handlers below are chosen by comparing against this manifest.
  ASSERT_TRUE(StepUntil([&] { return manager.StreamingAssetsManifest().Items.size() == 2; }));
  EXPECT_TRUE(ExpectLog("Streaming assets manifest loaded"));

  // The hash of "menu" is "aa" in both manifests, so the shipped file serves. For "game" the
  // shipped hash is "old" and the update's is "new", so it has to be downloaded.
  manager.SetCurrentUpdate("https://cdn.example/1.2-3/Android/",
                           Manifest({{"menu", "aa"}, {"game", "new"}}));
  auto shipped = std::dynamic_pointer_cast<Files::AssetBundleFileHandler>(
      manager.GetAssetBundleHandler("menu"));
  ASSERT_TRUE(shipped);
  // The shipped file carries a ".bundle" extension, while the download address below ends in the
  // bare bundle name.
  EXPECT_EQ(shipped->Url(),
            "file://" + (Platform::Application::StreamingAssetsPath() / "menu.bundle").string());
  auto downloaded = std::dynamic_pointer_cast<Files::AssetBundleFileHandler>(
      manager.GetAssetBundleHandler("game"));
  ASSERT_TRUE(downloaded);
  EXPECT_EQ(downloaded->Url(), "https://cdn.example/1.2-3/Android/game");
  // The local name joins bundle name and hash, so another hash leads to another file and an older
  // download is not mistaken for the new one.
  EXPECT_EQ(std::filesystem::path(downloaded->LocalFileName()).filename(), "game_new");
  // Asking again returns the same handler object, not a second one for the same file.
  EXPECT_EQ(manager.GetAssetBundleHandler("game"), downloaded);

  // The message is checked as well as the type, which is why this is a try block. The added
  // failure reports the case where nothing is thrown.
  try {
    manager.GetAssetBundleHandler("absent");
    ADD_FAILURE() << "no error";
  } catch (const Base::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "Bundle 'absent' not found in manifest");
  }
}

TEST_F(FrameworkAssetsManagerTest, EmulatedLoadingHandsOutFakesAndABrokenManifestIsLogged) {
  // In this mode neither a manifest nor an update is set, and still any name gets a handler.
  AssetsManager emulated("FrameworkBundles", App::BundleAssetsSourceInEditor::EngineDatabase);
  emulated.Initialize();
  EXPECT_TRUE(std::dynamic_pointer_cast<Files::FakeAssetBundleFileHandler>(
      emulated.GetAssetBundleHandler("anything")));

  WriteStreamingManifest("{ not json");
  AssetsManager manager("FrameworkBundles");
  manager.Initialize();
  // The parse error must not escape from the stepping. It ends up in the log, and the manifest
  // stays empty.
  ASSERT_TRUE(StepUntil([&] { return CountLog("The bundle manifest cannot be read") > 0; }));
  EXPECT_TRUE(manager.StreamingAssetsManifest().Items.empty());
}

TEST(FrameworkAssetsManager, ADescriptionReferenceNamesTheBundleByItsFileName) {
  // The folder and the extension are dropped, and a bare name stays as it is.
  EXPECT_EQ(AssetBundleDescriptionReference("Assets/Bundles/english-content.asset").BundleName(),
            "english-content");
  EXPECT_EQ(AssetBundleDescriptionReference("menu").BundleName(), "menu");
}

// The result is the path segment before "Android", with dots and hyphens turned into underscores:
// 1.2-3 becomes 1_2_3. What follows "Android" does not matter, and a path without that segment
// gives an empty text.
TEST(FrameworkAssetsManager, HashFromUpdatePath) {
  EXPECT_EQ(AssetsManager::GetHashFromUpdatePath("https://cdn.example/bundles/1.2-3/Android/"),
            "1_2_3");
  EXPECT_EQ(AssetsManager::GetHashFromUpdatePath("https://cdn/v/2.0/Android/x"), "2_0");
  EXPECT_EQ(AssetsManager::GetHashFromUpdatePath("a/b"), "");
}

class BundleReadyStageVisualizerTest : public FrameworkAssetsManagerTest {
 protected:
  // Builds a visualiser on a one-bone skeleton whose animations each last half a second. The waits
  // in the tests are measured against that length. The transition is optional so that both ways of
  // changing the overlay can be tested.
  Platform::Ref<BundleReadyStageVisualizer> Make(bool withTransition) {
    nlohmann::json animations = nlohmann::json::array();
    for (const char* name : {"NotStarted", "Loading", "ReadyToPlay", "add_NotStarted",
                             "add_Loading", "add_ReadyToPlay"})
      animations.push_back({{"name", name}, {"duration", 0.5}});
    if (withTransition)
      animations.push_back({{"name", "add_NotStarted -> Loading"}, {"duration", 0.5}});
    auto asset = Platform::SkeletonDataAsset::FromJson(
        {{"bones", {{{"name", "root"}}}}, {"animations", animations}}, "stages");
    auto object = CreateObject("Item", nullptr, true);
    auto graphic = object->AddComponent<Platform::SkeletonGraphic>();
    graphic->SetSkeletonDataAsset(asset);
    auto visualizer = object->AddComponent<BundleReadyStageVisualizer>();
    // The graphic and the progress image are assigned directly, and both must be set before the
    // first SetState, which uses them.
    visualizer->_graphic = graphic;
    visualizer->_progressImage =
        CreateObject("Progress", object->Transform(), true)->AddComponent<Platform::Image>();
    return visualizer;
  }
  // Returns an empty text when nothing plays on the track, so a comparison fails cleanly instead
  // of dereferencing an empty entry.
  static std::string Track(const Platform::Ref<BundleReadyStageVisualizer>& v, int track) {
    auto entry = v->_graphic->AnimationState()->GetCurrent(track);
    return entry ? entry->Animation()->Name() : std::string();
  }
};

// Track 0 plays the animation named after the stage, and track 1 the overlay with the "add_"
// prefix. The progress bar is active only during Loading.
TEST_F(BundleReadyStageVisualizerTest, StagesPickTheirAnimationsAndTheProgressBar) {
  auto visualizer = Make(false);
  visualizer->SetState(ReadyStage::NotStarted);
  EXPECT_EQ(Track(visualizer, 0), "NotStarted");
  EXPECT_EQ(Track(visualizer, 1), "add_NotStarted");
  EXPECT_FALSE(visualizer->_progressImage->GameObject()->ActiveSelf());

  visualizer->SetState(ReadyStage::Loading);
  visualizer->SetProgress(0.25f);
  EXPECT_TRUE(visualizer->_progressImage->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(visualizer->_progressImage->FillAmount(), 0.25f);
  EXPECT_EQ(Track(visualizer, 0), "Loading");
  EXPECT_EQ(Track(visualizer, 1), "add_Loading");  // no transition animation: the overlay at once

  visualizer->SetState(ReadyStage::ReadyToPlay);
  EXPECT_FALSE(visualizer->_progressImage->GameObject()->ActiveSelf());
  EXPECT_EQ(Track(visualizer, 0), "ReadyToPlay");
}

TEST_F(BundleReadyStageVisualizerTest, ATransitionAnimationPlaysBeforeTheNewOverlay) {
  auto visualizer = Make(true);
  visualizer->SetState(ReadyStage::NotStarted);
  visualizer->SetState(ReadyStage::Loading);
  EXPECT_EQ(Track(visualizer, 1), "add_NotStarted -> Loading");
  // 0.7 seconds is longer than the 0.5 second transition, so by now the overlay of the new stage
  // has followed it.
  StepSeconds(0.7f);
  EXPECT_EQ(Track(visualizer, 1), "add_Loading");
}

TEST_F(BundleReadyStageVisualizerTest, OutOfFocusTheIdleAnimationStopsExceptWhileLoading) {
  auto visualizer = Make(false);
  visualizer->SetState(ReadyStage::ReadyToPlay);
  auto first = visualizer->_graphic->AnimationState()->GetCurrent(0);
  // The 0.5 second animation ends within this wait. Entries are compared rather than names, since
  // a replay has the same name but a new entry.
  StepSeconds(0.7f);
  auto repeated = visualizer->_graphic->AnimationState()->GetCurrent(0);
  EXPECT_NE(repeated, first);  // focused: played again

  visualizer->SetInFocus(false);
  // The longer wait lets a play already under way run out before the entry is recorded. If it were
  // taken too early, the next comparison could catch a legitimate change.
  StepSeconds(1.2f);
  auto stopped = visualizer->_graphic->AnimationState()->GetCurrent(0);
  StepSeconds(0.7f);
  EXPECT_EQ(visualizer->_graphic->AnimationState()->GetCurrent(0), stopped);

  // The visualiser is still out of focus here, so a new entry after the wait shows that Loading
  // goes on repeating regardless.
  visualizer->SetState(ReadyStage::Loading);
  auto loading = visualizer->_graphic->AnimationState()->GetCurrent(0);
  StepSeconds(0.7f);
  EXPECT_NE(visualizer->_graphic->AnimationState()->GetCurrent(0), loading);
}

}  // namespace
}  // namespace Velmoor::Rarerar::AssetBundles
