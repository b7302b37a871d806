// The shipped city content (tools/city writes it): the descriptor with its two save files, and
// the game's bundle with the configuration, the root view, the city, the screen and the
// blueprints, each loading without a load error.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "games/city/CitylifeConfig.h"
#include "games/city/CitylifeGameContent.h"
#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/flow/CityInformer.h"
#include "games/city/flow/CitylifeInformer.h"
#include "games/city/flow/ICitylifeMinigame.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Citylife {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

// Serves as the folder name under Bundles, the packed bundle's name and the name expected in the
// descriptor.
constexpr const char* kGameBundle = "citylife-content";

class CitylifeContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // Packs the content folder at test time, so the checks follow the files on disk and need no
  // bundle built beforehand.
  Ref<Platform::AssetBundle> Load() {
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack(
        kGameBundle, fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / kGameBundle);
    // The member keeps the buffer alive beyond this call, as the bundle is used for the rest of
    // the test. A second Load would replace it, so call it once per test.
    bytes_ = std::move(packed.bytes);
    return Platform::AssetBundle::LoadFromMemory(bytes_);
  }
  // Adds the common prefix and dereferences the bundle, so assert the bundle first.
  template <class T>
  static Ref<T> Get(const Ref<Platform::AssetBundle>& bundle, const std::string& path) {
    return bundle->LoadAsset<T>("Assets/AssetBundle/" + path);
  }

  std::vector<std::uint8_t> bytes_;
};

// The descriptor comes from Resources, so this test needs no bundle. Existing saves depend on the
// two file names staying the same.
TEST_F(CitylifeContentTest, TheDescriptorIsTheCitysContentWithItsTwoSaves) {
  const auto content = Platform::Resources::Load<CitylifeGameContent>("Configs/Contents/CityLife");
  ASSERT_TRUE(content);
  EXPECT_EQ(static_cast<int>(content->ID()), 10);
  EXPECT_EQ(content->SaveFileName(), "citylife.json");
  EXPECT_EQ(content->_levelsSaveFileName, "citylife-levels.json");
  EXPECT_EQ(content->ContentBundleName(), kGameBundle);
  EXPECT_TRUE(ExpectNoErrors());
}

// ASSERT guards whatever is dereferenced afterwards; EXPECT covers the rest, so one run reports
// several missing parts.
TEST_F(CitylifeContentTest, TheBundleHoldsAPlayableCity) {
  const auto bundle = Load();
  ASSERT_TRUE(bundle);
  const auto config = Get<CitylifeConfig>(bundle, CitylifeConfig::AssetPath);
  ASSERT_TRUE(config);
  ASSERT_EQ(config->MiniGames.size(), 3u) << "excavator, concrete mixer, crane";
  // The trace adds the prefab's name to failures inside the loop, which would otherwise look alike
  // for all three games.
  for (const MiniGameConfig& entry : config->MiniGames) {
    ASSERT_TRUE(entry.MiniGameInformer);
    SCOPED_TRACE(entry.MiniGameInformer->Name());
    EXPECT_NE(entry.Informer(), nullptr) << "the view keeps the mini-game contract";
    EXPECT_TRUE(entry.Sprite);
    const LocalizedMiniGameStorySettings* stories = entry.FindStories("English");
    ASSERT_NE(stories, nullptr);
    // Confirms that the entry found is the English one and not one for another language.
    EXPECT_EQ(stories->Language, "English");
    // Story paths are already complete, so they go straight to LoadAsset without the prefix Get
    // adds. At least two clips means the main story plus one random story.
    std::vector<std::string> clips{stories->MainStory.Path()};
    for (const auto& story : stories->RandomStories) clips.push_back(story.Path());
    EXPECT_GE(clips.size(), 2u);
    for (const std::string& clip : clips)
      EXPECT_TRUE(bundle->LoadAsset<Platform::Object>(clip)) << clip;
  }
  EXPECT_TRUE(config->MusicTheme);

  const auto root = Get<Platform::GameObject>(bundle, "Citylife/Prefabs/Citylife.prefab");
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->GetComponent<CitylifeInformer>());
  const auto city = Get<Platform::GameObject>(bundle, "Citylife/Prefabs/City.prefab");
  ASSERT_TRUE(city);
  const auto view = city->GetComponent<CityInformer>();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->CityCamera);
  EXPECT_TRUE(view->CameraBehaviour());
  EXPECT_TRUE(view->DragCameraCollider);
  EXPECT_TRUE(view->StoryAudioSource);
  EXPECT_TRUE(view->TutorialHand);
  EXPECT_TRUE(view->Celebration);
  EXPECT_FALSE(view->PlacementBoxes.empty());
  EXPECT_FALSE(view->ConstructionBoxes.empty());
  // The search includes inactive children, and one match is enough: IDs 3, 0, 5 leave the flag
  // true.
  bool hasPlacementZero = false;
  for (const auto& placement : city->GetComponentsInChildren<BuildingPlacement>(true))
    hasPlacementZero |= placement->ID == 0;
  EXPECT_TRUE(hasPlacementZero);
  const auto screen = Get<Platform::GameObject>(bundle, "Citylife/UI/CityView.prefab");
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->GetComponent<CitylifeViewInformer>());
  // Checked last so that it covers errors from all the loads above, including those that still
  // returned an object.
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Citylife
