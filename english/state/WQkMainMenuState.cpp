#include "english/state/WQkMainMenuState.h"

#include "base/Format.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationTriggers.h"
#include "english/state/MainMenuStarter.h"
#include "english/state/MiniGameState.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::LogUtil;
using Quarn::Service::ServiceContainer;

Platform::Ref<MiniGameHeaderDescription> HeaderOf(MiniGameType type) {
  const auto& general = WordvaleGameState::GeneralDescription();
  if (!general) return {};
  for (const auto& header : general->MiniGames)
    if (header && header->miniGameType == type) return header;
  return {};
}

}  // namespace

WQkMainMenuState::WQkMainMenuState() = default;
WQkMainMenuState::~WQkMainMenuState() = default;

void WQkMainMenuState::OnStart() {
  const auto game = WordvaleGameState::Instance();
  if (game) {
    game->TrackEnd();
    Brisola::Core::Analytic::FunvaleAnalyticTracker::LogTimedEventStarted(game->TrackName());
  }
  ServiceContainer::Add(MainMenuLayerId, std::make_shared<EngineEventProxy>());
  ServiceContainer::Add(MainMenuLayerId, std::make_shared<ShakeController>(4.4f, 2.0f));
  ServiceContainer::InitializeLayer(MainMenuLayerId);

  _starter = std::make_shared<MainMenuStarter>();
  const auto ui = AppContext::UI();
  _starter->Start(ui ? Platform::Ref<Platform::MonoBehaviour>(ui->Informer())
                     : Platform::Ref<Platform::MonoBehaviour>());
  if (ui) ui->FadeOutAll();
}

void WQkMainMenuState::HandleMenuItemClicked(MiniGameType type, bool isActive) {
  LogUtil::Log(*this, Base::Format("Clicked {0}", ToString(type)));
  if (isActive && _previousMenuItemClicked == type) {
    LaunchMiniGame(type);
    return;
  }
  if (!isActive) {
    _previousMenuItemClicked.reset();
    return;
  }
  _previousMenuItemClicked = type;
  LaunchMiniGame(type);
}

void WQkMainMenuState::HandleCustomizationClicked() {
  _nextState = std::make_shared<CustomizationGameState>();
  End(false);
}

void WQkMainMenuState::LaunchMiniGame(MiniGameType type) {
  auto header = HeaderOf(type);
  auto state = MiniGameState::Create(type, header);
  if (!state) {
    LogUtil::Log(*this, "The hub has no state for " + ToString(type));
    return;
  }
  if (const auto game = WordvaleGameState::Instance()) game->OnMinigameStarted(type);
  _nextState = std::move(state);
  End(false);
}

void WQkMainMenuState::ClearMainMenuAndStopConversations() {}

void WQkMainMenuState::Fail(const std::string& what) {
  LogUtil::LogError(*this, what);
  if (const auto game = WordvaleGameState::Instance()) game->Exit();
}

void WQkMainMenuState::OnStop() {
  _starter = nullptr;
  // The machine may drop the ended hub before the fade ends: the callback holds the next state.
  const auto afterCover = [next = _nextState] {
    if (ServiceContainer::HasLayer(MainMenuLayerId)) ServiceContainer::Dispose(MainMenuLayerId);
    if (!next) return;
    const auto game = WordvaleGameState::Instance();
    if (game && game->InGameSM())
      game->InGameSM()->ScheduleState(next, true, Quarn::States::CanEnd::No);
  };
  // Without a next state the English game is leaving: its exit has covered the screen
  // already, and the hub's services go before the game's own layer does.
  const auto ui = AppContext::UI();
  if (ui && _nextState != nullptr)
    ui->FadeInAll(afterCover);
  else
    afterCover();
}

}  // namespace Velmoor::App::Wordvale
