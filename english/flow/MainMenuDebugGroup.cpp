/*
 * Fills the debug menu with the hub's test buttons and takes them out again on disposal. The
 * constructor collects the services it can find, each of which may be missing, and Build runs only
 * when there is a debug menu. Clicks go to the hub's callbacks, the shake controller or the
 * counter provider through copies and weak pointers held by each button. Counter changes come back
 * through one subscription, which finds the button by its key and gives it a new title. Dispose
 * ends that subscription before the groups are removed.
 */
#include "english/flow/MainMenuDebugGroup.h"

#include "base/Format.h"
#include "english/content/GeneralDescription.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationDescription.h"
#include "english/conversations/ConversationTriggers.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/MiniGameController.h"
#include "english/state/WordvaleDebugFlags.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/debug/DebugFlagsUtils.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::Service::ServiceContainer;

// A value other than Enabled or Disabled reads as "Default", so the title has text for every
// input.
const char* OptionName(Quarn::DebugFlags::OverrideBoolOption option) {
  switch (option) {
    case Quarn::DebugFlags::OverrideBoolOption::Enabled:
      return "Enabled";
    case Quarn::DebugFlags::OverrideBoolOption::Disabled:
      return "Disabled";
    default:
      return "Default";
  }
}

}  // namespace

// The key already joins the game and the counter name: key "LaundryStart" with value 2 gives
// "R:LaundryStart-[2]".
std::string MainMenuDebugGroup::CounterTitle(const std::string& key, int value) {
  return Base::Format("R:{0}-[{1}]", key, value);
}

// Reads the flag on each call, so a title function built on it shows the current option.
std::string MainMenuDebugGroup::ComingSoonTitle() {
  return std::string("AccessToComingSoon[") +
         OptionName(WordvaleDebugFlags::OverrideAccessToComingSoon) + "]";
}

MainMenuDebugGroup::MainMenuDebugGroup(MainMenuDebugHub hub) : _mainMenu(std::move(hub)) {
  // The layer is checked before it is fetched. Without the layer or the service _shake stays null,
  // and the Shake button is still added but does nothing.
  if (ServiceContainer::HasLayer("MainMenuLayer"))
    _shake = ServiceContainer::GetLayer("MainMenuLayer")->TryGetService<ShakeController>();
  _debugMenuController = Quarn::Service::IService::GetOrNull<DebugMenuController>();
  if (ServiceContainer::HasLayer(WordvaleGameState::WordvaleLayerName))
    _gameCounters = WordvaleGameState::Services()->TryGetService<GameCountersProvider>();
  if (_debugMenuController) Build();
}

MainMenuDebugGroup::~MainMenuDebugGroup() { Dispose(); }

void MainMenuDebugGroup::Build() {
  DebugMenuController& menu = *_debugMenuController;
  menu.AddGroup(MenuGroupName, std::string(DebugMenuController::DebugMainGroup));
  // The button gets a weak pointer, so the menu does not keep the shake controller alive.
  std::weak_ptr<ShakeController> shake = _shake;
  menu.AddButton(MenuGroupName, ShakeButtonName, [shake](DebugButtonController&) {
    if (const auto controller = shake.lock()) controller->InvokeShake();
  });

  menu.AddGroup(ConversationsGroupName, std::string(MenuGroupName));
  // A strong pointer here would make the menu own a button that owns the menu, and neither would
  // be freed.
  std::weak_ptr<DebugMenuController> weakMenu = _debugMenuController;
  menu.AddButton(ConversationsGroupName, "Back", [weakMenu](DebugButtonController&) {
    if (const auto debug = weakMenu.lock()) debug->SwitchGroup(MenuGroupName);
  });
  // Each handler copies the hub's callbacks, so a click does not reach through this object. A
  // callback that was left empty is skipped at click time.
  const MainMenuDebugHub hub = _mainMenu;
  menu.AddButton(ConversationsGroupName, ResetStartConversationButtonName,
                 [hub](DebugButtonController&) {
                   if (hub.ResetStartConversation) hub.ResetStartConversation();
                 });
  menu.AddButton(ConversationsGroupName, "PlayNextWelcomeConversation",
                 [hub](DebugButtonController&) {
                   if (hub.PlayNextWelcomeConversation) hub.PlayNextWelcomeConversation();
                 });
  // Captures menu and hub by reference, which is fine only because it is called inside Build. The
  // click handler it creates outlives Build, so that one copies hub and the conversation
  // reference. A null conversation gets no button.
  const auto addPlay = [&menu, &hub](const Platform::Ref<ConversationDescription>& conversation) {
    if (!conversation) return;
    menu.AddButton(ConversationsGroupName, "P:" + conversation->Name(),
                   [hub, conversation](DebugButtonController&) {
                     if (hub.StartConversation) hub.StartConversation(conversation);
                   });
  };
  const auto& general = WordvaleGameState::GeneralDescription();
  // Without a general or welcome description the Conversations group keeps just its three fixed
  // buttons.
  const auto welcome = general ? general->WelcomeDescription : Platform::Ref<WelcomeDescription>();
  if (welcome) {
    addPlay(welcome->FirstStartConversation);
    for (const auto& entry : welcome->WelcomeConversations)
      if (entry) addPlay(entry->Conversation());
    for (const auto& conversation : welcome->AfterGameConversations) addPlay(conversation);
  }

  menu.AddGroup(GameCountersGroupName, std::string(MenuGroupName));
  // The group above is added even when this condition fails; it then stays empty.
  if (general && _gameCounters) {
    std::weak_ptr<GameCountersProvider> counters = _gameCounters;
    for (const auto& header : general->MiniGames) {
      if (!header) continue;
      const std::string game = header->MiniGameName;
      // This key must be built the same way as the lookup in the subscription below, game name
      // first and counter name second, or titles would stop following the counters.
      const std::string key = game + MiniGameController::StartCounterName;
      const int value = _gameCounters->GetCounterValue(game, MiniGameController::StartCounterName);
      // The click only writes 0 to the provider. The button's title changes through the
      // CounterChanged handler at the end of Build.
      auto button = menu.AddButton(GameCountersGroupName, CounterTitle(key, value),
                                   [counters, game](DebugButtonController&) {
                                     if (const auto provider = counters.lock())
                                       provider->SetCounterValue(
                                           game, MiniGameController::StartCounterName, 0);
                                   });
      // The map holds weak pointers, so a button that the menu has dropped is passed over in the
      // handler.
      _counterButtons[key] = button;
    }
  }

  menu.AddButton(
      MenuGroupName, [](DebugControlBase&) { return ComingSoonTitle(); },
      [](DebugButtonController& button) {
        Quarn::DebugFlags::DebugFlagsUtils::SwitchOverrideBool(
            WordvaleDebugFlags::OverrideAccessToComingSoon);
        // The title function runs again only on request, so the switch has to come first for the
        // new option to show.
        button.UpdateTitle();
      });

  // The handler captures this, so the subscription must end before the object does. Dispose, also
  // run by the destructor, sees to that.
  if (_gameCounters)
    _counterChanged = _gameCounters->CounterChanged().Subscribe(
        [this](const std::string& game, const std::string& counter, std::int32_t value) {
          // The event also carries counters that have no button here; those are not in the map and
          // are ignored.
          const auto found = _counterButtons.find(game + counter);
          if (found == _counterButtons.end()) return;
          // A title function: the menu recomputes a control's title from its function.
          if (const auto button = found->second.lock())
            button->SetTitle(
                [title = CounterTitle(found->first, value)](DebugControlBase&) { return title; });
        });
}

void MainMenuDebugGroup::Dispose() {
  // The destructor calls Dispose again after an explicit call; the flag makes the second run
  // return at once.
  if (std::exchange(_disposed, true)) return;
  _counterChanged.Dispose();
  _counterButtons.clear();
  // The debug menu may be gone first when the app shuts down.
  if (const auto menu = Quarn::Service::IService::GetOrNull<DebugMenuController>();
      menu && menu == _debugMenuController) {
    // Goes from the two child groups to their parent "Menu". The comparison above leaves a menu
    // created later untouched, and the count check skips a group that is already gone.
    for (const char* group : {GameCountersGroupName, ConversationsGroupName, MenuGroupName})
      if (menu->Groups().count(group) != 0) menu->RemoveGroup(group);
  }
  _debugMenuController = nullptr;
}

}  // namespace Velmoor::App::Wordvale
