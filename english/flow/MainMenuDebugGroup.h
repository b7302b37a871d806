#pragma once
// The hub's debug-menu groups while the hub window exists: "Menu" (the button "Shake", the
// coming-soon switch "AccessToComingSoon[<option>]"), under it "Conversations" ("Back",
// "R:StartConversation", "PlayNextWelcomeConversation", "P:<name>" for the first-start, welcome
// and after-game conversations) and "Game Counters" ("R:<MiniGameName>Start-[<value>]" per
// location, a click sets that counter to 0; the titles follow the counters' changes). Dispose
// removes the three groups (while the debug menu exists). Main thread only.

#include <map>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Velmoor::App {
class DebugMenuController;
class DebugControlBase;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

class ConversationDescription;
class GameCountersProvider;
class ShakeController;

// What the group asks of the hub window.
struct MainMenuDebugHub {
  // Disposes every conversation and the hint, then greets again as on a first visit of the run.
  Base::Action<> PlayNextWelcomeConversation;
  // Clears the stored first-start flag through the current welcome controller, if any.
  Base::Action<> ResetStartConversation;
  Base::Action<const Platform::Ref<ConversationDescription>&> StartConversation;
};

class MainMenuDebugGroup final : public Base::IDisposable {
 public:
  static constexpr const char* MenuGroupName = "Menu";
  static constexpr const char* ConversationsGroupName = "Conversations";
  static constexpr const char* GameCountersGroupName = "Game Counters";
  static constexpr const char* ShakeButtonName = "Shake";
  static constexpr const char* ResetStartConversationButtonName = "R:StartConversation";

  // Takes the ShakeController of "MainMenuLayer", the debug menu and the game counters of the
  // English layer; builds nothing without the debug menu.
  explicit MainMenuDebugGroup(MainMenuDebugHub hub);
  ~MainMenuDebugGroup() override;
  void Dispose() override;

  // "R:{0}-[{1}]" with the counter key and its value.
  static std::string CounterTitle(const std::string& key, int value);
  // "AccessToComingSoon[" + the option's name + "]".
  static std::string ComingSoonTitle();

 private:
  void Build();

  MainMenuDebugHub _mainMenu;
  std::shared_ptr<DebugMenuController> _debugMenuController;
  std::shared_ptr<ShakeController> _shake;
  std::shared_ptr<GameCountersProvider> _gameCounters;
  std::map<std::string, std::weak_ptr<DebugControlBase>> _counterButtons;
  Base::Subscription _counterChanged;
  bool _disposed = false;
};

}  // namespace Velmoor::App::Wordvale
