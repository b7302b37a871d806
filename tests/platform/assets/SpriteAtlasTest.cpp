/*
 * Covers sprite atlases: reading them from a bundle or from the resources, rejecting malformed
 * ones, and handing them out on request through SpriteAtlasManager. An atlas document lists
 * pictures by file name beside itself, and loading it gathers the sprites of those pictures in
 * that order. The manager tests depend on sequence: listeners are subscribed first, then atlases
 * are requested, then the bundle is unloaded to see the binding lapse.
 */
#include "platform/assets/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "tests/platform/assets/AssetTestTypes.h"

namespace Platform::Testing {
namespace {

class SpriteAtlasTest : public AssetsTest {
 protected:
  // Wraps the binary picture for WriteFile, which takes text. Building the string from a range
  // keeps zero bytes that a C string would stop at.
  std::string PngText(int w, int h) const {
    const std::vector<std::uint8_t> png = Png(w, h);
    return std::string(png.begin(), png.end());
  }
  // A bundle "icons" whose atlas packs a picture and a two-sprite sheet.
  Ref<AssetBundle> IconsBundle() {
    const auto folder = TempFolder() / "Bundles" / "icons";
    WriteFile(folder / "Ui" / "Icons.spriteatlas", R"({"packables": ["Star.png", "Sheet.png"]})");
    WriteFile(folder / "Ui" / "Star.png", PngText(4, 4));
    WriteFile(folder / "Ui" / "Sheet.png", PngText(8, 4));
    // The sidecar cuts the 8 x 4 sheet into two 4 x 4 halves, so this picture gives two sprites
    // and Star.png, without a sidecar, gives one.
    WriteFile(folder / "Ui" / "Sheet.sprite.json",
              R"({"sprites": [{"name": "Left", "rect": [0, 0, 4, 4]},
                              {"name": "Right", "rect": [4, 0, 4, 4]}]})");
    return AssetBundle::LoadFromMemory(BundleWriter::Pack("icons", folder).bytes);
  }
};

TEST_F(SpriteAtlasTest, AnAtlasInABundlePacksTheSpritesOfItsPicturesInOrder) {
  Ref<AssetBundle> bundle = IconsBundle();
  ASSERT_TRUE(bundle);
  const std::vector<std::string> names = bundle->GetAllAssetNames();
  // Names in a bundle are lower case and start with "assets/assetbundle/", although the file was
  // written as Ui/Icons.spriteatlas.
  EXPECT_NE(std::find(names.begin(), names.end(), "assets/assetbundle/ui/icons.spriteatlas"),
            names.end());
  Ref<SpriteAtlas> atlas =
      bundle->LoadAsset<SpriteAtlas>("assets/assetbundle/ui/icons.spriteatlas");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->Tag(), "Icons");
  ASSERT_EQ(atlas->SpriteCount(), 3);
  std::vector<std::string> sprites;
  for (const Ref<Sprite>& s : atlas->GetSprites()) sprites.push_back(s->Name());
  // Order follows the packables first and the sidecar's list within a picture.
  EXPECT_EQ(sprites, (std::vector<std::string>{"Star", "Left", "Right"}));
  // The same sprites the bundle hands out for the picture.
  EXPECT_EQ(atlas->GetSprite("Star"), bundle->LoadAsset<Sprite>("assets/assetbundle/ui/star.png"));
  EXPECT_TRUE(atlas->CanBindTo(atlas->GetSprite("Right")));
  EXPECT_FALSE(atlas->GetSprite("Missing"));
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(SpriteAtlasTest, AnAtlasInTheResourcesLoadsTheSameWay) {
  Write("Atlases/Ui.spriteatlas", R"({"packables": ["Dot.png"]})");
  WriteBytes("Atlases/Dot.png", Png(2, 2));
  Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("Atlases/Ui");
  ASSERT_TRUE(atlas);
  // A picture without a sidecar counts as a single sprite named after the file.
  EXPECT_EQ(atlas->SpriteCount(), 1);
  EXPECT_EQ(atlas->GetSprite("Dot")->Texture()->Width(), 2);
}

// One malformed document. `name` becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct BadAtlas {
  const char* name;
  const char* text;
};

class SpriteAtlasFiles : public SpriteAtlasTest, public ::testing::WithParamInterface<BadAtlas> {};

TEST_P(SpriteAtlasFiles, AMalformedAtlasIsALoadError) {
  Write("Atlases/Bad.spriteatlas", GetParam().text);
  // The picture is really there, so a failure is due to the document and not to an empty folder.
  WriteBytes("Atlases/Dot.png", Png(2, 2));
  EXPECT_FALSE(Resources::Load<SpriteAtlas>("Atlases/Bad"));
  // The reason differs from case to case; the shared rule is that the error names the file.
  EXPECT_TRUE(ExpectLog("Bad.spriteatlas", LogType::Error));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteAtlasFiles,
    ::testing::Values(BadAtlas{"NotJson", "{packables"}, BadAtlas{"NoList", R"({"x": 1})"},
                      BadAtlas{"MissingPicture", R"({"packables": ["Nope.png"]})"},
                      BadAtlas{"OutsideTheFolder", R"({"packables": ["../Dot.png"]})"},
                      BadAtlas{"NotAName", R"({"packables": [3]})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteAtlasTest, ARequestIsAnsweredByTheFirstListenerThatBindsAndThenFromTheBinding) {
  Ref<AssetBundle> bundle = IconsBundle();
  Ref<SpriteAtlas> icons =
      bundle->LoadAsset<SpriteAtlas>("assets/assetbundle/ui/icons.spriteatlas");
  std::vector<std::string> asked;
  int registered = 0;
  // Adds 1 for the expected atlas and 100 for another, so a total of 1 proves both the number of
  // events and the object.
  Base::Subscription onRegistered = SpriteAtlasManager::AtlasRegistered().Subscribe(
      [&](const Ref<SpriteAtlas>& atlas) { registered += atlas == icons ? 1 : 100; });
  Base::Subscription onRequest = SpriteAtlasManager::AtlasRequested().Subscribe(
      [&](const std::string& tag, const SpriteAtlasManager::BindAtlas& bind) {
        asked.push_back(tag);
        if (tag == "Icons") bind(icons);
      });

  EXPECT_EQ(SpriteAtlasManager::RequestAtlas("Icons"), icons);
  EXPECT_EQ(SpriteAtlasManager::RequestAtlas("Icons"), icons);
  EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Other"));
  // Three requests but two questions: the second "Icons" was answered from the binding. "Other"
  // was asked and left unbound.
  EXPECT_EQ(asked, (std::vector<std::string>{"Icons", "Other"}));
  EXPECT_EQ(registered, 1);

  // A destroyed atlas is asked for again.
  bundle->Unload(true);
  EXPECT_FALSE(SpriteAtlasManager::BoundAtlas("Icons"));
  EXPECT_FALSE(SpriteAtlasManager::RequestAtlas("Icons"));
  EXPECT_EQ(asked.size(), 3u);
  // The events are static while the listeners capture locals of this test by reference, so both
  // subscriptions end here.
  onRequest.Dispose();
  onRegistered.Dispose();
}

}  // namespace
}  // namespace Platform::Testing
