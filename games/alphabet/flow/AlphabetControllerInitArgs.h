#pragma once
// What the game state hands the level controller for one level start.

#include <memory>
#include <optional>
#include <string>

#include "games/alphabet/AlphabetGeneralConfig.h"
#include "platform/engine/Object.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Velmoor::App::Alphabet {

class AlphabetGameState;
class AlphabetCommonBundleConfig;
class AlphabetGameContent;
class AlphabetLevel;

struct AlphabetControllerInitArgs {
  using BundleEntry = std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry>;

  AlphabetControllerInitArgs() = default;
  AlphabetControllerInitArgs(AlphabetGameState* gameState, BundleEntry contentCommonBundle,
                             Platform::Ref<AlphabetCommonBundleConfig> contentCommonBundleConfig,
                             Platform::Ref<AlphabetGameContent> gameContent,
                             Platform::Ref<AlphabetLevel> level,
                             std::optional<AlphabetGeneralConfig> config, bool forceDrawing,
                             std::optional<std::string> forceObject)
      : GameState(gameState),
        ContentCommonBundle(std::move(contentCommonBundle)),
        ContentCommonBundleConfig(std::move(contentCommonBundleConfig)),
        GameContent(std::move(gameContent)),
        Level(std::move(level)),
        Config(std::move(config)),
        ForceDrawing(forceDrawing),
        ForceObject(std::move(forceObject)) {}

  AlphabetGameState* GameState = nullptr;
  BundleEntry ContentCommonBundle;
  Platform::Ref<AlphabetCommonBundleConfig> ContentCommonBundleConfig;
  Platform::Ref<AlphabetGameContent> GameContent;
  Platform::Ref<AlphabetLevel> Level;
  // None: the content's GeneralConfig.
  std::optional<AlphabetGeneralConfig> Config;
  // Always start with letter tracing.
  bool ForceDrawing = false;
  // The AnalyticName of the only object to show and play (the learning plan's object step).
  std::optional<std::string> ForceObject;
};

}  // namespace Velmoor::App::Alphabet
