#pragma once
// What the numbers game state hands a level controller: the scene, the level, the configurations,
// the save records and the two callbacks through which the level ends. Set once, read only.

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "games/numbers/NumbersGeneralConfig.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelData.h"
#include "games/numbers/NumbersLevelSelectionConfig.h"
#include "platform/engine/Object.h"
#include "shell/backend/data/LevelDataController.h"

namespace Platform {
class CircleCollider2D;
}

namespace Velmoor::App::Numbers {

class NumbersContentBundleConfig;
class NumbersGameContent;
class NumbersGameState;
class NumbersRootInformer;

class NumbersControllerInitArgs {
 public:
  using DataController = Rarerar::Data::LevelDataController<NumbersLevelData>;
  // Leaves the level: the background's target circle when the level ends by itself, none on back.
  using BackAction = Base::Action<Platform::Ref<Platform::CircleCollider2D>>;

  NumbersControllerInitArgs(
      NumbersGameState* gameState, Platform::Ref<NumbersRootInformer> numbersScene,
      Platform::Ref<NumbersLevelBase> level, NumbersGeneralConfig config, BackAction backToMainMenu,
      Platform::Ref<NumbersGameContent> gameContent, Base::Action<> onLevelCompleted,
      std::shared_ptr<DataController> numbersLevelDataController,
      Platform::Ref<Numbers::NumbersContentBundleConfig> numbersContentBundleConfig,
      Numbers::DifficultySetSetting difficultySetSetting, std::vector<std::string> languages)
      : gameState_(gameState),
        numbersScene_(std::move(numbersScene)),
        level_(std::move(level)),
        config_(std::move(config)),
        backToMainMenu_(std::move(backToMainMenu)),
        gameContent_(std::move(gameContent)),
        onLevelCompleted_(std::move(onLevelCompleted)),
        numbersLevelDataController_(std::move(numbersLevelDataController)),
        numbersContentBundleConfig_(std::move(numbersContentBundleConfig)),
        difficultySetSetting_(std::move(difficultySetSetting)),
        languages_(std::move(languages)) {}

  // May be none in tests of a single controller.
  NumbersGameState* GameState() const noexcept { return gameState_; }
  const Platform::Ref<NumbersRootInformer>& NumbersScene() const noexcept { return numbersScene_; }
  const Platform::Ref<NumbersLevelBase>& Level() const noexcept { return level_; }
  const NumbersGeneralConfig& Config() const noexcept { return config_; }
  // Either may be empty: a callback not given is skipped.
  const BackAction& BackToMainMenu() const noexcept { return backToMainMenu_; }
  const Base::Action<>& OnLevelCompleted() const noexcept { return onLevelCompleted_; }
  const Platform::Ref<NumbersGameContent>& GameContent() const noexcept { return gameContent_; }
  const std::shared_ptr<DataController>& NumbersLevelDataController() const noexcept {
    return numbersLevelDataController_;
  }
  const Platform::Ref<Numbers::NumbersContentBundleConfig>& NumbersContentBundleConfig()
      const noexcept {
    return numbersContentBundleConfig_;
  }
  // Its GameConfig is the tracing's; the sticker of the tracing writes nothing into it.
  const Numbers::DifficultySetSetting& DifficultySetSetting() const noexcept {
    return difficultySetSetting_;
  }
  // Element 0 is the main language; a second one speaks the numbers after the first.
  const std::vector<std::string>& Languages() const noexcept { return languages_; }

  // The level's record (created when missing); none without a data controller.
  std::shared_ptr<NumbersLevelData> LevelData() const;
  // Writes the records; nothing without a data controller.
  void FlushLevelData() const;

 private:
  NumbersGameState* gameState_;
  Platform::Ref<NumbersRootInformer> numbersScene_;
  Platform::Ref<NumbersLevelBase> level_;
  NumbersGeneralConfig config_;
  BackAction backToMainMenu_;
  Platform::Ref<NumbersGameContent> gameContent_;
  Base::Action<> onLevelCompleted_;
  std::shared_ptr<DataController> numbersLevelDataController_;
  Platform::Ref<Numbers::NumbersContentBundleConfig> numbersContentBundleConfig_;
  Numbers::DifficultySetSetting difficultySetSetting_;
  std::vector<std::string> languages_;
};

}  // namespace Velmoor::App::Numbers
