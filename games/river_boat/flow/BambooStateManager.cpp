#include "games/river_boat/flow/BambooStateManager.h"

namespace Velmoor::App::Bamboo {

BambooStateManager::BambooStateManager() = default;
BambooStateManager::~BambooStateManager() = default;

void BambooStateManager::Run(std::shared_ptr<IPlayerController> player,
                             std::shared_ptr<IRewardsController> rewards,
                             std::shared_ptr<BambooViewController> view,
                             Platform::Ref<BambooDifficulty> difficulty,
                             Platform::Ref<BambooGameContent> content,
                             std::shared_ptr<DataController> data,
                             std::shared_ptr<Entry> contentBundle,
                             Platform::Ref<Platform::GameObject> chunkTemplate) {
  _player = std::move(player);
  _rewards = std::move(rewards);
  _view = std::move(view);
  _difficulty = std::move(difficulty);
  _content = std::move(content);
  _data = std::move(data);
  _contentBundle = std::move(contentBundle);
  _chunkTemplate = std::move(chunkTemplate);
}

void BambooStateManager::GetFirstEmptyCargoAndContainer(
    std::shared_ptr<Common::CargoController>& cargo,
    std::shared_ptr<Common::IContainerController>& container) {
  cargo = nullptr;
  container = nullptr;
}

void BambooStateManager::Dispose() { _disposed = true; }

}  // namespace Velmoor::App::Bamboo
