#pragma once
// The cafe's content descriptor: the configuration asset. The child's save is one CafeStateData
// record in the content's save file.

#include <memory>

#include "framework/engine/assets/AssetReference.h"
#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeStateData.h"
#include "shell/content/BundledGameContent.h"

namespace Velmoor::Cafe {

class CafeGameContent final : public App::BundledGameContent {
 public:
  CafeGameContent() = default;

  // The save: a CafeStorage at SaveFilePath.
  void RegisterContentData(App::FunvaleAccount& account) override;

  // The developer action: every loaded ingredient that is neither available from the start nor
  // a meal's base is added to UnlockedIngredients (each name once); one flush at the end.
  static void OpenAllIngredients(const CafeConfig& config, CafeStorage& storage);

  // The document's field.
  Quarn::Engine::AssetReference<CafeConfig> Config;
};

}  // namespace Velmoor::Cafe
