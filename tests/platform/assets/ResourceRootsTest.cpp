/*
 * Checks how Resources finds assets when more than one folder is searched. The tests write files
 * below the usual root with Write and below a second folder with WritePacked, hand that folder to
 * Resources::AddRoot and then load by path. Between them they pin down which folder wins, how
 * listings merge and when added folders are forgotten.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "tests/platform/assets/AssetTestTypes.h"

namespace Platform::Testing {
namespace {

// Packed() is just a path below the temporary folder; it is not searched until a test passes it to
// AddRoot.
class ResourceRootsTest : public AssetsTest {
 protected:
  std::filesystem::path Packed() const { return TempFolder() / "Packed" / "Resources"; }
  void WritePacked(std::string_view relative, std::string_view text) const {
    WriteFile(Packed() / std::string(relative), text);
  }
};

TEST_F(ResourceRootsTest, AnAddedFolderIsSearchedAfterTheRootAndTheRootWins) {
  Write("Texts/Both.txt", "authored");
  WritePacked("Texts/Both.txt", "packed");
  WritePacked("EmbededBundles/Android.manifest.json", R"({"Items": []})");
  Resources::AddRoot(Packed());

  EXPECT_EQ(Resources::Load<TextAsset>("Texts/Both")->Text(), "authored");
  Ref<TextAsset> manifest = Resources::Load<TextAsset>("EmbededBundles/Android.manifest");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->Text(), R"({"Items": []})");

  // A folder is listed across both, each path once.
  WritePacked("Texts/Extra.txt", "more");
  std::vector<std::string> texts;
  for (const Ref<TextAsset>& t : Resources::LoadAll<TextAsset>("Texts")) texts.push_back(t->Text());
  EXPECT_EQ(texts, (std::vector<std::string>{"authored", "more"}));
}

TEST_F(ResourceRootsTest, SiblingsAreFoundInWhicheverFolderHoldsThem) {
  // The atlas lies in the added folder and its picture in the root, so "Dot.png" must be looked up
  // across both.
  WritePacked("Atlases/Ui.spriteatlas", R"({"packables": ["Dot.png"]})");
  const std::vector<std::uint8_t> png = Png(2, 2);
  WriteBytes("Atlases/Dot.png", png);
  Resources::AddRoot(Packed());
  Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("Atlases/Ui");
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(atlas->GetSprite("Dot"));
}

TEST_F(ResourceRootsTest, SettingTheRootDropsTheAddedFolders) {
  WritePacked("Only/Here.txt", "x");
  Resources::AddRoot(Packed());
  ASSERT_TRUE(Resources::Load<TextAsset>("Only/Here"));
  // Sets the very same root again, so losing the added folder is the one change that can explain
  // the failed load.
  Resources::SetRoot(Resources::Root());
  EXPECT_FALSE(Resources::Load<TextAsset>("Only/Here"));
}

}  // namespace
}  // namespace Platform::Testing
