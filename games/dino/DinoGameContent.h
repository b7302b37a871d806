#pragma once
// The dinosaur pet game's content descriptor ("Configs/Contents/Dino"): its bundles (the game's
// "dino-content" and the voice-overs in "dino-content-loc-<language>"), the world template and
// the child's save (DinoData at SaveFilePath).

#include <memory>

#include "framework/engine/assets/AssetReference.h"
#include "games/dino/DinoData.h"
#include "platform/engine/GameObject.h"
#include "shell/content/BundledGameContent.h"

namespace Velmoor::App::Dino {

class DinoGameContent final : public BundledGameContent {
 public:
  DinoGameContent() = default;

  // The template of the whole pet world; its root carries the DinoGameController.
  Quarn::Engine::AssetReference<Platform::GameObject>& GameScene() noexcept { return _gameScene; }

  void RegisterContentData(FunvaleAccount& account) override;
  // The current account's save file exists.
  bool HasSavedData() override;
  void ClearSavedData(FunvaleAccount& account) override;

  // The account's save controller of this content; none before RegisterContentData.
  std::shared_ptr<DinoDataStorage> GetStorage(FunvaleAccount& account);

  // The document's field.
  Quarn::Engine::AssetReference<Platform::GameObject> _gameScene;
};

}  // namespace Velmoor::App::Dino
