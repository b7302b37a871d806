/*
 * Sets up what the colouring data tests run on, in an order that matters. Three small bundles are
 * packed, an optional save text is put on disk, the content is described and then the services are
 * started, so the save file is already there when they come up. The content is taken from the
 * running configuration last, and the fixture's storage, state and save path helpers all go
 * through it.
 */
#include "tests/games/colouring/data/ArtgameDataFixture.h"

#include <fstream>
#include <iterator>

#include "base/reflection/Registry.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "platform/engine/Application.h"
#include "shell/content/FunvaleConfig.h"

namespace Velmoor::App::Artgame::Testing {

namespace {

void RegisterArtgameDataTestTypes() {
  RegisterArtgameGameTypes(Base::Reflection::Registry::Global());
}

[[maybe_unused]] const bool kTestTypes =
    App::Testing::AddShellTestTypes(&RegisterArtgameDataTestTypes);

constexpr const char* kPicture = R"({"name": "Drawing", "components": []})";

constexpr const char* kContent = R"({"type": "Velmoor.App.Artgame.ArtgameGameContent", "fields": {
  "_id": 8, "_bundleBaseName": "artgame", "_contentBundleName": "artgame-content",
  "_saveFileName": "artgame.json",
  "_localizationTemplateBundleName": "Artgame-Content-Loc-{language}",
  "_levelBundleNames": [
    {"_startLevel": 1, "_localizationTemplateBundleName": "artgame-rooms-a-loc-{language}"},
    {"_startLevel": 5, "_localizationTemplateBundleName": "artgame-rooms-b-loc-{language}"}]}})";

}  // namespace

void ArtgameDataTest::Prepare(const std::string& save) {
  Pack({{"main", {{"Main/Badge.txt", "b"}}, {}, true},
        {"config",
         {{"Config/LocalizationConfig.asset.json",
           R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
           R"("ContentLocalizationConfigs": [{"ContentId": 8,)"
           R"( "SupportedLanguages": ["English", "German"]}]}})"}},
         {},
         true},
        {kRoomBundle,
         {{"Artgame/Room1/Cat/Drawing.prefab.json", kPicture},
          {"Artgame/Room1/Dog/Drawing.prefab.json", kPicture}},
         {},
         true}});
  // An empty text writes no file, which gives a test the state of a first start.
  if (!save.empty()) {
    // The directory is made first because ofstream does not create one. The unnamed stream closes
    // at the end of its statement, so the whole text is on disk before StartServices.
    std::filesystem::create_directories(Platform::Application::PersistentDataPath());
    std::ofstream(std::filesystem::path(Platform::Application::PersistentDataPath()) /
                  "artgame.json")
        << save;
  }
  Describe({{"Artgame", kContent}});
  StartServices();
  content = FunvaleConfig::Instance()->AppContents().at(0).As<ArtgameGameContent>();
  // ASSERT returns from the function it stands in, so Prepare has to stay void.
  ASSERT_TRUE(content);
  ASSERT_TRUE(Storage());
}

std::string ArtgameDataTest::Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace Velmoor::App::Artgame::Testing
