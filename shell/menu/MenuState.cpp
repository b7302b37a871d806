#include "shell/menu/MenuState.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App {

bool MenuState::ReactOnScheduledAction() {
  const auto actions = Quarn::Service::IService::GetOrNull<
      Rarerar::ScheduledActions::ScheduledActionsService>();
  if (!actions) return false;
  Rarerar::ScheduledActions::NotificationAction action;
  if (!actions->GetAction("open_mode", std::string(ProcessPlace), action) ||
      action.Parameter != "worksheets")
    return false;
  actions->GetActionAndProcess("open_mode", std::string(ProcessPlace), action);
  worksheetsOpened_ = true;
  Quarn::LogUtil::Log(*this, "worksheets");
  return true;
}

Quarn::Sound::AudioInfo MenuState::PlayCallYourParentsVoice() { return {}; }

void MenuState::OnStart() {
  Quarn::LogUtil::Log(*this, "started");
  if (WorksheetStartFromDeeplink) {
    WorksheetStartFromDeeplink = false;
    worksheetsOpened_ = true;
    Quarn::LogUtil::Log(*this, "worksheets");
  } else {
    ReactOnScheduledAction();
  }
  if (auto ui = AppContext::UI()) ui->FadeOutAll();
}

}  // namespace Velmoor::App
