#pragma once
// The safari train game's content descriptor: its configuration (SafariConfig) and the scene
// template of the whole location arrive in the content bundle. Its progress is the location save
// (SaveFilePath) with its level-start copy beside it; the game's own account file lies in the
// data folder too and is not part of the content's save.

#include <memory>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "games/safari/flow/SafariConfig.h"
#include "platform/engine/GameObject.h"
#include "shell/content/BundledGameContent.h"

namespace Velmoor::App::Safari {

class TrekwoodContent final : public BundledGameContent {
 public:
  static constexpr const char* LevelStartSuffix = "_level_start.json";

  TrekwoodContent() = default;

  // The save file name followed by "_level_start.json", in the data folder.
  std::string LevelStartSaveFilePath() const;
  bool HasSaveFile() const;

  // Nothing: the game keeps its own files.
  void RegisterContentData(FunvaleAccount& account) override;
  bool HasSavedData() override { return HasSaveFile(); }
  // Deletes the save file only (the level-start copy and the account file stay).
  void ClearSavedData(FunvaleAccount& account) override;
  // The one server save item of the save file.
  std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>> GetServerSerializableData(
      FunvaleAccount& account) override;
  // Deletes the registered content's save file and the default account file; for controls
  // bound in the editor.
  static void DeleteProgress();

  // The document's fields.
  Quarn::Engine::AssetReference<SafariConfig> _config;
  Quarn::Engine::AssetReference<Platform::GameObject> _scene;
};

}  // namespace Velmoor::App::Safari
