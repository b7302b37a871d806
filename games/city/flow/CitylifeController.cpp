/*
 * Builds the city and the screen, owns both controllers and passes requests between them. Choices
 * made on the screen arrive here and are forwarded to the city controller, while the screen's exit
 * and back events arrive through two subscriptions. Creation runs city first, then screen, and
 * tear-down keeps that order after cutting the subscriptions. Either half may be absent, and the
 * forwarding methods then do nothing.
 */
#include "games/city/flow/CitylifeController.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "games/city/ICitylifeNeighbours.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "games/city/world/CitylifeViewController.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Citylife {

namespace {
using Quarn::LogUtil;
// GetMinigamesForLevel returns a reference, so its empty answer needs a vector that outlives the
// call.
const std::vector<MiniGameConfig> kNoMiniGames;
}  // namespace

CitylifeController::CitylifeController(Platform::Ref<CitylifeInformer> informer,
                                       const std::shared_ptr<CitylifeGameState>& gameState)
    : GameControllerBase(std::move(informer), gameState) {}

CitylifeController::~CitylifeController() {
  // Covers a controller released without Destroy; otherwise the subscriptions were already
  // disposed there.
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
  // Refers into the configuration itself, so the result is valid only as long as that
  // configuration lives.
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
  // A template that fails to load is passed on as none; CreateCity logs it and still tries the
  // other half.
  CreateCity(state->LoadContentAsset<Platform::GameObject>(CityViewPath),
             state->LoadContentAsset<Platform::GameObject>(ScreenViewPath));
}

void CitylifeController::CreateCity(const Platform::Ref<Platform::GameObject>& cityTemplate,
                                    const Platform::Ref<Platform::GameObject>& screenTemplate) {
  // City and screen are guarded separately, so a repeated call adds only the half that is still
  // missing.
  if (!_city) {
    const Platform::Ref<Platform::GameObject> city =
        cityTemplate ? Platform::Object::Instantiate(cityTemplate)
                     : Platform::Ref<Platform::GameObject>();
    const Platform::Ref<CityInformer> view =
        city ? city->GetComponent<CityInformer>() : Platform::Ref<CityInformer>();
    if (view) {
      auto self = std::dynamic_pointer_cast<CitylifeController>(shared_from_this());
      _city = std::make_shared<CityController>(view, self);
      // _city is set before Initialize so that City() already answers during it, and the local
      // copy keeps the controller alive should the member be cleared meanwhile. The screen does
      // not exist yet on a first run, so the city's start cannot count on ViewController().
      const std::shared_ptr<CityController> made = _city;
      made->Initialize();
    } else {
      LogUtil::LogError(std::string("[CitylifeController] The city view ") + CityViewPath +
                        " is missing or has no CityInformer");
      // The useless clone is removed and _city stays empty, which lets a later call try again.
      if (city) Platform::Object::Destroy(city);
    }
  }
  if (_cityViewController) return;
  const Platform::Ref<Platform::GameObject> screen = CreateCitylifeForm(screenTemplate);
  const Platform::Ref<CitylifeViewInformer> view =
      screen ? screen->GetComponent<CitylifeViewInformer>() : Platform::Ref<CitylifeViewInformer>();
  if (!view) {
    LogUtil::LogError(std::string("[CitylifeController] The screen ") + ScreenViewPath +
                      " is missing or has no CitylifeViewInformer");
    if (screen) Platform::Object::Destroy(screen);
    return;
  }
  _cityViewController = ControllerFactory::Create<CitylifeViewController>(view);
  const std::weak_ptr<CitylifeController> weak =
      std::dynamic_pointer_cast<CitylifeController>(shared_from_this());
  // The handlers capture the root weakly: the root owns the screen controller that holds them, and
  // a strong capture would close a cycle.
  _exitClicked = _cityViewController->ExitClicked.Subscribe([weak](CitylifeViewController&) {
    if (const auto self = weak.lock()) self->OnExitClicked();
  });
  _backClicked = _cityViewController->BackClicked.Subscribe([weak](CitylifeViewController&) {
    if (const auto self = weak.lock()) self->OnBackClicked();
  });
  const std::shared_ptr<CitylifeViewController> screenController = _cityViewController;
  // Binds the view too.
  screenController->Initialize(weak.lock());
  // Needs the view bound by Initialize, so it comes last.
  screenController->SetCityMode();
}

void CitylifeController::OnExitClicked() {
  if (const auto state = GameState()) state->Exit();
}

void CitylifeController::OnBackClicked() {
  if (_city) _city->CommandExitFromPlacementToCity();
}

void CitylifeController::Destroy() {
  // Cut first, so that closing the screen below cannot call back into the exit or back handler.
  _exitClicked.Dispose();
  _backClicked.Dispose();
  // The member is emptied before the call, while the screen is still set: a mini-game ending now
  // can reach the screen through the root, which closing the screen first would prevent.
  if (const std::shared_ptr<CityController> city = std::exchange(_city, nullptr)) city->Destroy();
  if (const std::shared_ptr<CitylifeViewController> screen =
          std::exchange(_cityViewController, nullptr))
    screen->Close();
  GameControllerBase::Destroy();
}

}  // namespace Velmoor::App::Citylife
