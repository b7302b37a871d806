#include "games/city/flow/CityController.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "games/city/CitylifeGameState.h"
#include "games/city/flow/CitylifeController.h"
#include "games/city/flow/ICitylifeMinigame.h"

namespace Velmoor::App::Citylife {

CityController::CityController(Platform::Ref<CityInformer> informer,
                               const std::shared_ptr<Citylife::CitylifeController>& root)
    : ControllerInformerBase(std::move(informer)), _citylifeController(root) {}

CityController::~CityController() = default;

std::shared_ptr<CitylifeGameState> CityController::GameState() const {
  const auto root = CitylifeController();
  return root ? root->GameState() : nullptr;
}

Platform::Ref<CitylifeConfig> CityController::Config() const {
  const auto state = GameState();
  return state ? state->Config() : Platform::Ref<CitylifeConfig>();
}

std::shared_ptr<CitylifeViewController> CityController::ViewController() const {
  const auto root = CitylifeController();
  return root ? root->CityViewController() : nullptr;
}

std::shared_ptr<CitylifeStateData> CityController::StateData() const {
  const auto state = GameState();
  return state ? state->StateData() : nullptr;
}

void CityController::FlushState() {
  if (const auto state = GameState()) state->FlushState();
}

std::shared_ptr<CitylifeLevelData> CityController::LevelData(std::int32_t placementId) const {
  const auto state = GameState();
  return state ? state->LevelData(placementId) : nullptr;
}

void CityController::OnInitialized() { ControllerInformerBase::OnInitialized(); }

void CityController::Destroy() {
  if (const auto minigame = std::exchange(_minigameController, nullptr)) minigame->Exit();
  ControllerInformerBase::Destroy();
}

}  // namespace Velmoor::App::Citylife
