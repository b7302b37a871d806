#pragma once
// The colouring data tests' fixture: the real asset manager, account and asset provider over
// small bundles packed by the test (a room's level bundle with two picture templates, Cat and
// Dog), the content descriptor (id 8, "artgame.json", English and German) and its save
// controller as the account registers it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "games/colouring/ArtgameGameContent.h"
#include "games/colouring/data/ArtgameStateData.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Artgame::Testing {

class ArtgameDataTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  static constexpr const char* kRoomBundle = "artgame-level-01-content";

  // Packs the bundles, writes `save` (when given) as the save file, describes the content and
  // starts the services.
  void Prepare(const std::string& save = {});
  std::shared_ptr<ArtgameStorage> Storage() const { return content->GetStorage(*Account()); }
  std::shared_ptr<ArtgameStateData> State() const { return Storage()->Data(); }
  std::filesystem::path SaveFile() const { return content->SaveFilePath(); }
  static std::string Read(const std::filesystem::path& path);

  Platform::Ref<ArtgameGameContent> content;
};

}  // namespace Velmoor::App::Artgame::Testing
