/*
 * Runs the edition between the app's state machine and its game controller. The open mode picks a
 * configuration as soon as the content is known; OnStart falls back to the content's default, then
 * builds the context provider and the controller over it. From there the controller drives the
 * screens, and its GameExited event comes back here to schedule the menu. OnStop undoes the start:
 * the subscription goes first, then the controller, then the bundles it was using.
 */
#include "edition/core/MarwenGameState.h"

#include <exception>
#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenGameController.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/host/FunvaleMarwenApplicationSpecificContext.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::Marwen::Core {

namespace {

using Quarn::LogUtil;
using Quarn::Service::IService;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

}  // namespace

MarwenGameState::~MarwenGameState() { gameExited_.Dispose(); }

void MarwenGameState::SetOpenMode(const std::string& mode) {
  openMode_ = mode;
  const Platform::Ref<Velmoor::FV::Marwen::MarwenGameContent> content = TypedContent();
  // The navigation service sets the mode before it hands the content over.
  _marwenConfig = {};
  // Without content the configuration stays null, but the mode is already kept in openMode_, so
  // InitContent can apply it later.
  if (!content) return;
  if (mode == "marwen")
    _marwenConfig = content->MathConfig();
  else if (mode == "marwen_english")
    _marwenConfig = content->EnglishConfig();
}

std::shared_ptr<MarwenLevelDataController> MarwenGameState::CurrentStorage() {
  const MarwenGameState* state = Instance();
  return state ? state->_storage : nullptr;
}

void MarwenGameState::InitContent(
    const Platform::Ref<Velmoor::FV::Marwen::MarwenGameContent>& content) {
  SaveableAndDownloadableGameContentBaseState::InitContent(content);
  // The argument refers to the string inside openMode_ itself, so SetOpenMode assigns that string
  // to itself, which leaves it unchanged.
  if (openMode_) SetOpenMode(*openMode_);
}

void MarwenGameState::OnStart() {
  SaveableAndDownloadableGameContentBaseState::OnStart();
  const Platform::Ref<Velmoor::FV::Marwen::MarwenGameContent> content = TypedContent();
  if (content) Tracker::TrackEnterMode(content->AnalyticName());
  // The cast gives null when the data store is of another type; the controller accepts that and
  // runs without recording progress.
  _storage = std::dynamic_pointer_cast<MarwenLevelDataController>(GetDataLevelStorage());
  // Still null here when no mode was set or when the mode was neither of the two known names, for
  // example "marwen_other".
  if (_marwenConfig.IsNull() && content) _marwenConfig = content->Config();
  if (const auto orientation = IService::GetOrNull<Velmoor::App::UiOrientationService>()) {
    orientation->SwitchOrientation(Velmoor::App::UiOrientationService::Orientation::Landscape);
    _uiMatchSize = orientation->ChangeCanvasScalerMatchWidthOrHeight(1.0f);
  }
  auto host = std::make_shared<Velmoor::FV::Marwen::FunvaleMarwenApplicationSpecificContext>();
  auto provider = std::make_shared<MarwenContextProvider>(_marwenConfig, std::move(host));
  _marwenGameController = std::make_shared<MarwenGameController>(std::move(provider), _storage);
  // The handler captures a plain this, so it first checks through the weak pointer that the state
  // is still owned.
  const auto alive = weak_from_this();
  gameExited_ = _marwenGameController->GameExited.Subscribe([this, alive] {
    if (alive.lock()) HandleGameExited();
  });
}

void MarwenGameState::HandleGameExited() {
  Tracker::TrackReturnToHomePageClicked("marwen");
  if (const auto machine = Velmoor::App::AppContext::SM())
    machine->ScheduleState(std::make_shared<Velmoor::App::MainMenu::MenuState>(), true);
}

void MarwenGameState::OnStop() {
  try {
    if (const auto orientation = IService::GetOrNull<Velmoor::App::UiOrientationService>())
      orientation->ChangeCanvasScalerMatchWidthOrHeight(_uiMatchSize);
    // Dropped before the controller is disposed, so an exit raised during its disposal cannot
    // schedule the menu.
    gameExited_.Dispose();
    // The member is emptied first, so Controller() already returns null while the local pointer
    // keeps the controller alive through its disposal.
    if (const auto controller = std::exchange(_marwenGameController, nullptr))
      controller->Dispose();
    if (const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance();
        manager && TypedContent())
      manager->UnloadGameContentBundles(*TypedContent());
    if (const auto ui = Velmoor::App::AppContext::UI()) ui->EnableBackgroundSound(1.0f);
    // Not the base stop: the save goes up on home and after levels, never here; only the base's
    // handlers are dropped.
    DropBundleSubscriptions();
    DropDataSubscriptions();
  } catch (const std::exception& error) {
    LogUtil::LogError(*this, std::string("The edition failed to stop: ") + error.what());
    throw;
  }
}

}  // namespace Velmoor::Marwen::Core
