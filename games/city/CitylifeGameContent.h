#pragma once
// The city game's content descriptor. Its levels are the blueprints (they arrive in the game's
// bundle). The child's saves are two files: the state record (CitylifeStateData) at SaveFilePath
// and the per-placement records (CitylifeLevelData by placement ID) at LevelsSaveFilePath. The
// configuration is not a field here: the state loads it from the content bundle.

#include <memory>
#include <string>
#include <vector>

#include "games/city/CitylifeSelectableLevel.h"
#include "games/city/CitylifeStateData.h"
#include "shell/content/LevelsBundledGameContent.h"

namespace Velmoor::App::Citylife {

class CitylifeGameContent final : public LevelsBundledGameContent<CitylifeSelectableLevel> {
 public:
  CitylifeGameContent() = default;

  // The persistent data folder with _levelsSaveFileName.
  std::string LevelsSaveFilePath() const;

  void RegisterContentData(FunvaleAccount& account) override;
  // Either file exists.
  bool HasSavedData() override;
  // Both records cleared.
  void ClearSavedData(FunvaleAccount& account) override;
  // Exactly two entries, the state controller first, the level controller second (an entry is
  // empty when its controller is missing).
  std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>> GetServerSerializableData(
      FunvaleAccount& account) override;

  // The account's controllers of this content; none before RegisterContentData.
  std::shared_ptr<CitylifeStateStorage> GetStateStorage(FunvaleAccount& account);
  std::shared_ptr<CitylifeLevelStorage> GetLevelStorage(FunvaleAccount& account);

  // The document's field.
  std::string _levelsSaveFileName;
};

}  // namespace Velmoor::App::Citylife
