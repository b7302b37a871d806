#include "games/city/flow/CitylifeController.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"

namespace Velmoor::App::Citylife {

namespace {
using Quarn::LogUtil;
const std::vector<MiniGameConfig> kNoMiniGames;
}  // namespace

CitylifeController::CitylifeController(Platform::Ref<CitylifeInformer> informer,
                                       const std::shared_ptr<CitylifeGameState>& gameState)
    : GameControllerBase(std::move(informer), gameState) {}

CitylifeController::~CitylifeController() {
  _exitClicked.Dispose();
  _backClicked.Dispose();
}

Platform::Ref<CitylifeConfig> CitylifeController::Config() const {
  const auto state = GameState();
  return state ? state->Config() : Platform::Ref<CitylifeConfig>();
}

const std::vector<MiniGameConfig>& CitylifeController::GetMinigamesForLevel(
    const Platform::Ref<CitylifeSelectableLevel>&) const {
  const Platform::Ref<CitylifeConfig> config = Config();
  return config ? config->MiniGames : kNoMiniGames;
}

void CitylifeController::SetSelectedMinigame(const MiniGameConfig& entry) {
  if (_city) _city->CommandStartMiniGame(entry);
}

void CitylifeController::CommandSetSelectedBlueprint(
    const Platform::Ref<CitylifeSelectableLevel>& blueprint) {
  if (_city) _city->CommandSelectBlueprint(blueprint);
}

void CitylifeController::OnInitialized() {
  GameControllerBase::OnInitialized();
  const auto state = GameState();
  if (!state) return;
  CreateCity(state->LoadContentAsset<Platform::GameObject>(CityViewPath),
             state->LoadContentAsset<Platform::GameObject>(ScreenViewPath));
}

void CitylifeController::CreateCity(const Platform::Ref<Platform::GameObject>& cityTemplate,
                                    const Platform::Ref<Platform::GameObject>& screenTemplate) {
  (void)screenTemplate;
  if (!_city) {
    const Platform::Ref<Platform::GameObject> city =
        cityTemplate ? Platform::Object::Instantiate(cityTemplate)
                     : Platform::Ref<Platform::GameObject>();
    const Platform::Ref<CityInformer> view =
        city ? city->GetComponent<CityInformer>() : Platform::Ref<CityInformer>();
    if (view) {
      auto self = std::dynamic_pointer_cast<CitylifeController>(shared_from_this());
      _city = std::make_shared<CityController>(view, self);
      const std::shared_ptr<CityController> made = _city;
      made->Initialize();
    } else {
      LogUtil::LogError(std::string("[CitylifeController] The city view ") + CityViewPath +
                        " is missing or has no CityInformer");
      if (city) Platform::Object::Destroy(city);
    }
  }
}

void CitylifeController::OnExitClicked() {
  if (const auto state = GameState()) state->Exit();
}

void CitylifeController::OnBackClicked() {
  if (_city) _city->CommandExitFromPlacementToCity();
}

void CitylifeController::Destroy() {
  _exitClicked.Dispose();
  _backClicked.Dispose();
  if (const std::shared_ptr<CityController> city = std::exchange(_city, nullptr)) city->Destroy();
  GameControllerBase::Destroy();
}

}  // namespace Velmoor::App::Citylife
