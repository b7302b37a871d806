#pragma once
// The app's navigation service: the actions of the last tapped push or deep link
// (FunvaleNotificationService::LastReceivedActionInNotification) become a change of app state.
//
//   "open_mode=marwen…"   the partner edition's state, with that mode
//   "open_mode=classroom" the classroom's state
//   "open_mode=worksheets" the main menu (the current one when it is on screen; it takes the
//                          action itself)
//   "open_wagon=…", "open_popup=…"  a new main menu, which opens them
//
// A switch closes the parental gate, covers the screen, and goes through a one-second
// TransitionState. Nothing happens while the app is loading (the loading state runs pending
// actions at its hand-over). A content that no module runs is a logged error and nothing
// changes. Adds the push test buttons to the debug menu's "Test" group. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/app/services/NavigationService.h"

namespace Quarn::States {
class IStateMachineService;
}
namespace Velmoor::Rarerar::CallParents {
class CallParentsService;
}
namespace Velmoor::Rarerar::ScheduledActions {
class ScheduledActionsService;
}

namespace Velmoor::App {

class AppStateBase;
class UIController;
class DebugButtonController;
class DebugMenuController;

class FunvaleNavigationService final : public NavigationService {
 public:
  static constexpr const char* kNotificationActionPlase = "push_in_game";
  static constexpr const char* DebugGroup = "Test";
  // The maker's web site, for the popup test button.
  static inline std::string WebSiteUrl = "https://www.funvale.example";

  FunvaleNavigationService() = default;
  ~FunvaleNavigationService() override;

  void Initialize() override;
  void Dispose() override;
  void ParseAndReact() override;
  std::optional<std::string> LogName() const override { return "FunvaleNavigationService"; }

  // The state an "open_mode" action asks for, at that place; none when there is none.
  std::shared_ptr<AppStateBase> GetStateForOpenMode(const std::string& processPlace);

 private:
  std::shared_ptr<AppStateBase> ContentState(std::int32_t contentId,
                                             const std::optional<std::string>& mode);
  void FadeInAndStartNextState(std::shared_ptr<AppStateBase> state);
  void AddDebugButtons();

  std::shared_ptr<Rarerar::CallParents::CallParentsService> _callParentsService;
  std::shared_ptr<Rarerar::ScheduledActions::ScheduledActionsService> _scheduledActionsService;
  std::shared_ptr<UIController> _ui;
  std::shared_ptr<Quarn::States::IStateMachineService> _sm;
  std::shared_ptr<DebugMenuController> _debugMenu;
  std::vector<std::shared_ptr<DebugButtonController>> debugButtons_;
};

}  // namespace Velmoor::App
