/*
 * Runs the hub between locations: taps choose a next state, and stopping the hub hands that state
 * to the game's inner state machine. OnStart builds the window with its service layer and
 * subscribes to the window's events through weak references. The tap handlers end in
 * LaunchMiniGame or the customization, which fill _nextState and then end the hub. OnStop reads
 * _nextState, so it has to be set before End is called.
 */
#include "english/state/WQkMainMenuState.h"

#include "base/Format.h"
#include "english/awards/AwardView.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationTriggers.h"
#include "english/hub/MainMenuWindowController.h"
#include "english/hub/ShakeController.h"
#include "english/state/MainMenuStarter.h"
#include "english/state/MiniGameState.h"
#include "english/state/ServiceLayerKeeper.h"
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

// Gives the first entry of the type, skipping null ones, and an empty reference while no general
// description is loaded.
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
  std::weak_ptr<WordvaleStateBase> weak = Weak();
  // The window's handlers reach the hub only through this lock. A strong reference would form a
  // cycle, as the hub owns the window that holds the handlers.
  const auto self = [weak] { return std::static_pointer_cast<WQkMainMenuState>(weak.lock()); };
  _mainMenu = std::make_shared<MainMenuWindowController>();
  _mainMenu->Clicked().Subscribe([self](MiniGameType type, bool isActive) {
    if (const auto hub = self()) hub->HandleMenuItemClicked(type, isActive);
  });
  _mainMenu->CustomizationClicked().Subscribe([self] {
    if (const auto hub = self()) hub->HandleCustomizationClicked();
  });
  ServiceContainer::Add(MainMenuLayerId, _mainMenu);
  ServiceContainer::Add(MainMenuLayerId, std::make_shared<AwardView>());
  ServiceContainer::Add(MainMenuLayerId, std::make_shared<EngineEventProxy>());
  ServiceContainer::Add(MainMenuLayerId, std::make_shared<ShakeController>(4.4f, 2.0f));
  ServiceContainer::InitializeLayer(MainMenuLayerId);
  // Create looks the layer up once, so the keeper is made after the layer exists; made earlier it
  // would keep nothing.
  _keeper = ServiceLayerKeeper::Create(MainMenuLayerId);
  _mainMenu->ExitClicked().Subscribe([] {
    if (const auto running = WordvaleGameState::Instance()) running->Exit();
  });

  _starter = std::make_shared<MainMenuStarter>();
  std::weak_ptr<MainMenuWindowController> window = _mainMenu;
  _starter->Completed().Subscribe([window] {
    if (const auto controller = window.lock()) controller->Start();
  });
  const auto ui = AppContext::UI();
  _starter->Start(ui ? Platform::Ref<Platform::MonoBehaviour>(ui->Informer())
                     : Platform::Ref<Platform::MonoBehaviour>());
  if (ui) ui->FadeOutAll();
}

void WQkMainMenuState::HandleMenuItemClicked(MiniGameType type, bool isActive) {
  LogUtil::Log(*this, Base::Format("Clicked {0}", ToString(type)));
  // Only two taps in a row on one tile count: A, B, A starts A's conversation again, while A, A
  // launches A.
  if (isActive && _previousMenuItemClicked == type) {
    LaunchMiniGame(type);
    if (_mainMenu) _mainMenu->DisposeCustomConversation();
    return;
  }
  if (_previousMenuItemClicked && _mainMenu) _mainMenu->DisposeCustomConversation();
  if (!isActive) {
    _previousMenuItemClicked.reset();
    return;
  }
  // Remembered before the entry is looked up, so a second tap launches even when the lookup fails.
  _previousMenuItemClicked = type;
  const auto header = HeaderOf(type);
  if (!header) {
    LogUtil::LogError(*this, "No menu entry for " + ToString(type) + " in the general description");
    return;
  }
  // The loop has no break, so a later match replaces an earlier one: if the first and third
  // entries hold, the third one's conversation plays.
  Platform::Ref<ConversationDescription> chosen;
  for (const auto& entry : header->StartGameConversations)
    if (entry && entry->CheckConditions()) chosen = entry->Conversation();
  if (!chosen || !_mainMenu) {
    LaunchMiniGame(type);
    return;
  }
  std::weak_ptr<WordvaleStateBase> weak = Weak();
  // The completion may arrive when the hub is gone or already ending; the Active check keeps it
  // from replacing a next state chosen meanwhile.
  _mainMenu->LockButtonsAndPlay(chosen, [weak, type] {
    if (const auto hub = std::static_pointer_cast<WQkMainMenuState>(weak.lock());
        hub && hub->Status() == Quarn::States::StateStatus::Active)
      hub->LaunchMiniGame(type);
  });
}

void WQkMainMenuState::HandleCustomizationClicked() {
  _nextState = std::make_shared<CustomizationGameState>();
  End(false);
}

void WQkMainMenuState::LaunchMiniGame(MiniGameType type) {
  // Without a state nothing has changed yet, so the hub simply goes on.
  auto state = MiniGameState::Create(type, HeaderOf(type));
  if (!state) {
    // Cartoons and Songs are menu entries without a screen of the hub.
    LogUtil::Log(*this, "The hub has no state for " + ToString(type));
    return;
  }
  if (const auto game = WordvaleGameState::Instance()) game->OnMinigameStarted(type);
  _nextState = std::move(state);
  End(false);
}

void WQkMainMenuState::ClearMainMenuAndStopConversations() {
  if (!_mainMenu) return;
  _mainMenu->DisposeAllConversationsAndHint();
  _mainMenu->UnlockButtons();
}

void WQkMainMenuState::OnStop() {
  _starter = nullptr;
  // The machine may drop the ended hub before the fade ends: the callback holds the next state.
  const auto afterCover = [next = _nextState, keeper = std::exchange(_keeper, {})] {
    // The layer may already be gone through the keeper, hence the check. The keeper is destroyed
    // after the layer, when it has nothing left to dispose.
    if (ServiceContainer::HasLayer(MainMenuLayerId)) ServiceContainer::Dispose(MainMenuLayerId);
    if (keeper) Platform::Object::Destroy(keeper);
    if (!next) return;
    // Looked up when the fade is over, not when it starts, because the game may have ended in
    // between.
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
