#pragma once
// The river boat game's content descriptor: its configuration asset arrives in the content
// bundle, its progress is one BambooData record in its save file ("BambooGameData").

#include "framework/engine/assets/AssetReference.h"
#include "games/river_boat/flow/BambooConfig.h"
#include "shell/content/BundledGameContent.h"

namespace Velmoor::App::Bamboo {

class BambooGameContent final : public BundledGameContent {
 public:
  BambooGameContent() = default;

  // Registers a ContentDataController<BambooData> at the content's save file.
  void RegisterContentData(FunvaleAccount& account) override;

  // The document's field.
  Quarn::Engine::AssetReference<BambooConfig> Config;
};

}  // namespace Velmoor::App::Bamboo
