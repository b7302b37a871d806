/*
 * Checks how a drawing page's picture, thumbnail and small JSON record are stored, read back and
 * reset, using real files below the persistent data path. SetUp registers the asset provider, then
 * makes the counters, then the store that is given them, and tears them down the other way round.
 * A test passes a page description to the store, whose id names the files, and looks at both the
 * returned objects and the disk. Broken files and unusable ids must lead to neutral results and a
 * logged error, not to an exception.
 */
#include "english/locations/drawing/DrawingDataProvider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "english/learning/GameCountersProvider.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/FileStorageService.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Application.h"
#include "tests/english/avatar/AvatarFixture.h"
#include "tests/english/locations/drawing/DrawingFixture.h"

namespace Velmoor::App::Wordvale {
namespace {

namespace fs = std::filesystem;
using Platform::Color32;
using Platform::Ref;
using Platform::Texture2D;

// A file that is missing or cannot be opened reads as an empty string, so a comparison with
// expected text fails instead of throwing.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of the statement, so the text is on disk when
  // the function returns.
  std::ofstream(path, std::ios::binary) << text;
}

std::set<std::uint32_t> Colours(const Ref<Texture2D>& texture) {
  std::set<std::uint32_t> colours;
  // Packs red highest and alpha lowest, so opaque black is 0x000000FF. The masks in the outline
  // test rely on this order.
  for (const Color32& c : texture->GetPixels32())
    colours.insert(static_cast<std::uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a);
  return colours;
}

class DrawingDataProviderTest : public Testing::DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    assets = std::make_shared<Testing::PathAssetProvider>();
    Quarn::Service::ServiceContainer::Add<Quarn::Engine::IAssetProviderService>("Permanent",
                                                                                assets);
    // One column and one row of outline, at x = 10 and y = 50. Pixel (5, 5), which a later test
    // samples, is on neither.
    border = Testing::LinePicture(64, 64, [](int x, int y) { return x == 10 || y == 50; });
    assets->Assets["Drawing/Cat.png"] = Testing::WholeSprite(border);
    counters = std::make_shared<GameCountersProvider>(
        "GameCounters",
        std::make_shared<Code::Lib::Quarn::Storage::FileStorageService>("drawing-test.json"));
    counters->Initialize();
    store = std::make_shared<DrawingDataProvider>();
    // The store takes its last opened level from these counters, so it gets them before it is
    // initialized.
    store->SetGameCounters(counters);
    store->Initialize();
    level = Level("cat");
  }
  void TearDown() override {
    store->Dispose();
    counters->Dispose();
    Quarn::Service::ServiceContainer::Dispose("Permanent");
    DrawingFixture::TearDown();
  }
  // The descriptions share one border picture and differ by id alone, so a test can try odd ids
  // without touching the assets.
  static Ref<DrawingLevelDescription> Level(const std::string& id) {
    auto level = Platform::ScriptableObject::CreateInstance<DrawingLevelDescription>();
    level->Id = id;
    level->BorderSprite = Quarn::Engine::AssetReference<Platform::Sprite>("Drawing/Cat.png");
    return level;
  }
  // A 64 × 64 drawing: red on the left half, clear on the right.
  static Ref<Texture2D> Drawing(Color32 left = Color32(255, 0, 0, 255)) {
    auto texture = Platform::Object::CreateAsset<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) texture->SetPixel(x, y, x < 32 ? left : Color32(0, 0, 0, 0));
    texture->Apply();
    return texture;
  }

  std::shared_ptr<Testing::PathAssetProvider> assets;
  std::shared_ptr<GameCountersProvider> counters;
  std::shared_ptr<DrawingDataProvider> store;
  Ref<Texture2D> border;
  Ref<DrawingLevelDescription> level;
};

TEST_F(DrawingDataProviderTest, APageNeverStoredShowsOutlinesOnlyAndAnEmptyRecord) {
  EXPECT_FALSE(store->GetDrawingTexture(level));
  EXPECT_EQ(store->GetCustomData(level), DrawingLevelCustomData{});
  const Ref<Platform::Sprite> thumbnail = store->GetThumbnail(level);
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->Texture()->Width(), 256);
  EXPECT_EQ(thumbnail->Texture()->Height(), 256);
  EXPECT_EQ(thumbnail->Pivot(), Platform::Vector2(128, 128));
  // Scaling 64 pixels up to 256 may soften the lines, so black of any alpha passes, as does any
  // colour that is fully clear: 0x00000080 is accepted and 0x404040FF is not.
  for (std::uint32_t colour : Colours(thumbnail->Texture()))
    EXPECT_TRUE(colour == 0x000000FFu || (colour & 0xFFu) == 0u || (colour & 0xFFFFFF00u) == 0)
        << std::hex << colour << ": black outlines on clear";
  EXPECT_EQ(store->GetThumbnail(level), thumbnail) << "cached";
  EXPECT_FALSE(fs::exists(store->Directory())) << "reading writes nothing";
}

TEST_F(DrawingDataProviderTest, StoringWritesThreeFilesAndStoringAgainReplacesThem) {
  const Ref<Platform::Sprite> before = store->GetThumbnail(level);
  // Held apart from the sprite so that the test can see both go. A reference turns false once its
  // object is destroyed, and that happens only at the frame step below, not inside SetData.
  const Ref<Texture2D> beforeTexture = before->Texture();
  ASSERT_TRUE(store->SetData(level, Drawing(), border, {4, 9}));
  const fs::path dir = Platform::Application::PersistentDataPath() / "Drawing";
  EXPECT_EQ(ReadText(dir / "cat_custom.json"), R"({"ZonesWithSparkle":[4,9]})");
  ASSERT_TRUE(fs::exists(dir / "cat.png"));
  ASSERT_TRUE(fs::exists(dir / "cat_thumbnail.png"));
  EXPECT_EQ(store->GetCustomData(level).ZonesWithSparkle, (std::vector<std::int32_t>{4, 9}));

  const Ref<Texture2D> picture = store->GetDrawingTexture(level);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 64);
  // Index 5 + 5 * 64 is pixel (5, 5), in the coloured left half.
  EXPECT_EQ(picture->GetPixels32()[5 + 5 * 64], Color32(255, 0, 0, 255));
  const Ref<Platform::Sprite> thumbnail = store->GetThumbnail(level);
  EXPECT_NE(thumbnail, before);
  EXPECT_EQ(thumbnail->Texture()->Width(), 256);
  EXPECT_GT(Colours(thumbnail->Texture()).size(), 2u) << "red, black outlines and clear";
  Step();
  EXPECT_FALSE(before) << "the old thumbnail's sprite is destroyed";
  EXPECT_FALSE(beforeTexture);

  ASSERT_TRUE(store->SetData(level, Drawing(Color32(0, 0, 255, 255)), border, {}));
  EXPECT_EQ(ReadText(dir / "cat_custom.json"), R"({"ZonesWithSparkle":[]})");
  EXPECT_EQ(store->GetDrawingTexture(level)->GetPixels32()[5 + 5 * 64], Color32(0, 0, 255, 255));
  Step();
  EXPECT_FALSE(thumbnail);

  // A new provider reads the stored thumbnail file.
  auto again = std::make_shared<DrawingDataProvider>();
  // This provider has no thumbnail in memory, so equal pixels mean that the stored file holds the
  // same picture as the first provider's copy.
  again->SetGameCounters(counters);
  EXPECT_EQ(again->GetThumbnail(level)->Texture()->GetPixels32(),
            store->GetThumbnail(level)->Texture()->GetPixels32());
}

TEST_F(DrawingDataProviderTest, TheResetZeroesTheLastLevelAndDeletesThePagesFiles) {
  store->SetLastLevelOpened(3);
  EXPECT_EQ(store->LastLevelOpened(), 3);
  EXPECT_EQ(counters->GetCounterValue("Drawing", "LastLevelOpened"), 3);
  store->HandleResetDrawing();  // no directory yet: nothing to delete
  EXPECT_EQ(store->LastLevelOpened(), 0);
  ASSERT_TRUE(store->SetData(level, Drawing(), border, {2}));
  store->HandleResetDrawing();
  // The directory itself has to survive the reset, as is_empty throws for a path that does not
  // exist.
  EXPECT_TRUE(fs::is_empty(store->Directory()));
  EXPECT_FALSE(store->GetDrawingTexture(level));
}

TEST_F(DrawingDataProviderTest, BadFilesGiveNeutralResultsAndStayOnDisk) {
  const fs::path dir = store->Directory();
  WriteText(dir / "cat.png", "not a picture");
  EXPECT_FALSE(store->GetDrawingTexture(level));
  EXPECT_EQ(ReadText(dir / "cat.png"), "not a picture") << "kept";
  WriteText(dir / "cat_thumbnail.png", "not a picture");
  EXPECT_EQ(store->GetThumbnail(level)->Texture()->Width(), 256) << "outlines instead";

  // Covers an empty file, cut-off text, a wrong root, a wrong field type and one bad element. The
  // list [1,"x"] yields the empty record and not a record with the 1.
  for (const std::string record :
       {"", "{", "[]", "{\"ZonesWithSparkle\":3}", "{\"ZonesWithSparkle\":[1,\"x\"]}", "null"}) {
    WriteText(dir / "cat_custom.json", record);
    ClearLog();
    EXPECT_EQ(store->GetCustomData(level), DrawingLevelCustomData{}) << record;
    EXPECT_EQ(CountLog("Broken drawing record", Platform::LogType::Error), 1) << record;
  }
}

TEST_F(DrawingDataProviderTest, AnIdThatIsNotAPlainFileNameIsRefused) {
  for (const std::string id : {"../cat", "a/b", "a\\b", "..", ""}) {
    // Cleared for each id, so that the count of one belongs to this id's SetData and not to an
    // earlier round.
    ClearLog();
    EXPECT_FALSE(store->SetData(Level(id), Drawing(), border, {})) << id;
    EXPECT_EQ(CountLog("Drawing page id refused", Platform::LogType::Error), 1) << id;
    EXPECT_FALSE(store->GetDrawingTexture(Level(id)));
  }
  // Where "../cat" would have landed, one level above the drawing directory.
  EXPECT_FALSE(fs::exists(Platform::Application::PersistentDataPath() / "cat.png"));
  EXPECT_FALSE(fs::exists(store->Directory() / "b.png"));
}

}  // namespace
}  // namespace Velmoor::App::Wordvale
