// The level-selection tile and screen made from a template: the parts a document wires, the
// marks the tile switches off together, and its download state under the level tracking.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/engine/Time.h"
#include "shell/app/levels/DownloadTrackingHandler.h"
#include "shell/app/levels/LevelSelectItemInformer.h"
#include "shell/app/levels/LevelSelectViewInformer.h"
#include "tests/shell/app/levels/LevelsFixture.h"

namespace Velmoor::App::Testing {
namespace {

// Builds a screen and its tile from a JSON template and checks that the wired parts arrive, that
// the marks switch off and that the tile reports a download. Documents() creates one child and one
// field per name in this list, so a name here must match a field of the tile. SetUp() writes the
// template, loads it and keeps the screen and its tile; Active() then reads a mark through the
// hierarchy and not through the informer.
constexpr const char* kMarks[] = {
    "IconNew",         "IconComingSoon", "IconPanel", "IconStarCompleted", "IconStarNotCompleted",
    "IconDownloading", "IconLocked",     "IconAds"};

// A tile whose every mark is an active child named after its field, and a screen holding it.
std::string Documents() {
  // Each fragment begins with a comma because it is appended after an existing element: the marks
  // after "Picture", the fields after "Colors". For "IconNew" the field points to "Tile/IconNew".
  std::string marks, fields;
  for (const char* mark : kMarks) {
    marks += std::string(R"(,{"name": ")") + mark + R"(", "layer": "UI", "rectTransform": {}})";
    fields += std::string(R"(, ")") + mark + R"(": {"ref": "Tile/)" + mark + R"("})";
  }
  // "BackButton" is left out here, and the wiring test relies on that.
  return R"({"name": "Screen", "layer": "UI", "rectTransform": {},
  "components": [{"type": "Velmoor.App.LevelSelectViewInformer", "fields": {
    "ItemTemplate": {"ref": "Tile"}, "ItemsPanel": {"ref": "Items", "component": "Platform.RectTransform"},
    "Pointer": {"ref": "Items"}}}],
  "children": [{"name": "Items", "layer": "UI", "rectTransform": {}},
   {"name": "Tile", "layer": "UI", "rectTransform": {},
    "components": [{"type": "Velmoor.App.LevelSelectItemInformer", "fields": {
      "Icon": {"ref": "Tile/Picture", "component": "Platform.Image"},
      "BodyTransform": {"ref": "Tile/Picture"},
      "LevelConnections": [{"ref": "Tile/IconNew"}, {"ref": "Tile/IconAds"}],
      "Colors": {"IconFadeColor": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1}})" +
         fields + R"(}}],
    "children": [{"name": "Picture", "layer": "UI", "rectTransform": {},
      "components": [{"type": "Platform.Image"}]})" +
         marks + "]}]}";
}

class LevelSelectViewsTest : public LevelsTest {
 protected:
  void SetUp() override {
    LevelsTest::SetUp();
    std::filesystem::create_directories(resources / "UI");
    // The temporary stream is closed before the load below, which names the file without
    // ".prefab.json".
    std::ofstream(resources / "UI" / "LevelScreen.prefab.json") << Documents();
    screen = Platform::Object::Instantiate(
                 Platform::Resources::Load<Platform::GameObject>("UI/LevelScreen"))
                 ->GetComponent<LevelSelectViewInformer>();
    ASSERT_TRUE(screen);
    // This is the template itself, not a copy, so a test changes the object that later copies are
    // made from.
    tile = screen->ItemTemplate()->GetComponent<LevelSelectItemInformer>();
    ASSERT_TRUE(tile);
  }
  bool Active(const char* mark) const {
    // Reads the mark's own flag, whatever its parents' state; the mark must exist under the tile.
    return tile->GameObject()->Transform()->Find(mark)->GameObject()->ActiveSelf();
  }

  Platform::Ref<LevelSelectViewInformer> screen;
  Platform::Ref<LevelSelectItemInformer> tile;
};

TEST_F(LevelSelectViewsTest, TheTemplateWiresTheScreenAndTheTile) {
  EXPECT_EQ(screen->ItemsPanel()->GameObject()->Name(), "Items");
  EXPECT_EQ(screen->InformerBehaviour(), screen);
  EXPECT_FALSE(screen->BackButton()) << "an unset part stays none";
  EXPECT_EQ(tile->IconLocked()->Name(), "IconLocked");
  EXPECT_EQ(tile->LevelConnections().size(), 2u);
  EXPECT_EQ(tile->Colors().IconFadeColor, Platform::Color(0.5f, 0.5f, 0.5f, 1));
  tile->SetName("Level 3");
  EXPECT_EQ(tile->GameObject()->Name(), "Level 3");
}

TEST_F(LevelSelectViewsTest, DisableAllIconsLeavesTheExtraMarkAlone) {
  tile->DisableAllIcons();
  for (const char* mark : kMarks) EXPECT_EQ(Active(mark), std::string(mark) == "IconAds") << mark;
}

TEST_F(LevelSelectViewsTest, ATrackedTileShowsItsDownloadAndADestroyedOneIsSkipped) {
  const auto levels = MakeLevels(2, false);
  // Copied before tracking touches the tile, so each of the two has its own state.
  const auto other = Platform::Object::Instantiate(screen->ItemTemplate())
                         ->GetComponent<LevelSelectItemInformer>();
  DownloadTrackingHandler<LevelSelectItemInformer> handler(*content);
  handler.GetCacheState(levels[0], tile, true);
  handler.GetCacheState(levels[1], other, true);
  EXPECT_TRUE(Active("IconDownloading"));
  // Half of the level's query (its own bundle) and the content's progress.
  EXPECT_FLOAT_EQ(tile->Icon()->FillAmount(), (0.5f + 0.8f) * 0.5f);

  // The handler still holds this tile's entry, so the update below meets a destroyed item and has
  // to drop it without reporting to it.
  Platform::Object::Destroy(other->GameObject());
  Cache("shared-1");
  Cache("shared-2");
  Cache("alpha-content");
  // Update() does its work on frames whose number divides by ten.
  do Step();
  while (Platform::Time::FrameCount() % 10 != 0);
  handler.Update();
  EXPECT_FALSE(Active("IconDownloading"));
  EXPECT_EQ(tile->Icon()->FillAmount(), 1);
  EXPECT_TRUE(handler.TrackingItems().empty()) << "both done, the destroyed tile's entry too";
}

}  // namespace
}  // namespace Velmoor::App::Testing
