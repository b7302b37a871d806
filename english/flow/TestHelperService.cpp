/*
 * Keeps a table of confirm-window settings and offers each entry as a debug-menu button. The
 * constructor fills the table, Initialize walks it to make the buttons, and a press hands its
 * entry to ShowPreview, which opens the modal. Initialize also remembers the menu and the controls
 * it made, and OnDispose uses both to take back what was added.
 */
#include "english/flow/TestHelperService.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/login/LoginViewPresenter.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::App::Wordvale {

using Button = ConfirmWindowButton;
using Icon = WindowIconType;

TestHelperService::TestHelperService() {
  const std::string settings = CheckPermissions_GoToSettings_Tid;
  // The vector's order becomes the button order, and the first string of each pair is the button's
  // title. The last value is the confirm button's own text: the NoPermission entries set it to the
  // settings text, the Request entries hold std::nullopt.
  _confirmWindowSettings = {
      {"Android Storage Request",
       {AndroidPermissionRequest_Title_Tid,
        AndroidPermissionRequest_Message_Tid,
        {Button::Ok, Button::Cancel},
        Icon::SaveFile,
        std::nullopt}},
      {"Android Storage NoPermission",
       {AndroidNoPermission_Title_Tid,
        AndroidNoPermission_Message_Tid,
        {Button::Confirm},
        Icon::SaveFile,
        settings}},
      {"Microphone Request",
       {std::nullopt,
        General_MicrophoneNeed_Tid,
        {Button::Ok, Button::Cancel},
        Icon::Microphone,
        std::nullopt}},
      {"Microphone NoPermission",
       {std::nullopt, General_MicrophoneFail_Tid, {Button::Confirm}, Icon::SaveFile, settings}},
      {"iOS Media Request",
       {std::nullopt,
        MediaLibrary_PermissionRequest_Message_Tid,
        {Button::Ok, Button::Cancel},
        Icon::Microphone,
        std::nullopt}},
      {"iOS Media NoPermission",
       {std::nullopt,
        MediaLibrary_PermissionRequest_Message_Tid,
        {Button::Confirm},
        Icon::SaveFile,
        settings}},
  };
}

void TestHelperService::Initialize() {
  ServiceBase::Initialize();
  _debugMenuController = GetOrNull<DebugMenuController>();
  _uiController = AppContext::UI();
  // Without a debug menu no group or button is made, yet _uiController is already set, so a direct
  // ShowPreview call can still open a window.
  if (!_debugMenuController) return;
  DebugMenuController& menu = *_debugMenuController;
  menu.AddGroup(TestGroupName, std::string(DebugMenuController::DebugMainGroup));
  _groupAdded = true;
  // Each callback holds its own copy of the settings but a bare this, so the buttons have to be
  // gone before the service is.
  for (const auto& [title, settings] : _confirmWindowSettings)
    _buttons.push_back(menu.AddButton(
        TestGroupName, title,
        [this, settings = settings](DebugButtonController&) { ShowPreview(settings); }));
  // The client is looked up at the press, not here, so a press without one does nothing.
  _buttons.push_back(menu.AddButton(TestGroupName, "UserUpdate", [](DebugButtonController&) {
    if (const auto remote = GetOrNull<Rarerar::Remote::RemoteService>())
      remote->ScheduleUserPropertiesUpdate();
  }));
  _buttons.push_back(menu.AddButton(TestGroupName, "Login", [](DebugButtonController&) {
    const auto account = GetOrNull<Rarerar::Account::AccountV3>();
    if (const auto presenter = account ? account->LoginViewPresenter() : nullptr)
      presenter->Show("DebugMenu", {});
    else
      Quarn::LogUtil::LogError("TestHelperService: no login view to show");
  }));
}

void TestHelperService::ShowPreview(const ConfirmWindowSettings& settings) {
  if (!_uiController) return;
  const auto custom = settings.CustomConfirmButtonTid;
  _uiController->BeginShowModal(
      settings.TitleTid.value_or(std::string()), settings.MessageTid, &settings.Buttons,
      [custom](std::shared_ptr<ConfirmWindowController> window) {
        if (!window) return;
        if (custom && !custom->empty()) window->CommandSetCustomConfirmButtonText(*custom);
        window->Confirmed().Subscribe([](ConfirmWindowController& w) { w.CommandClose(); });
        window->Cancelled().Subscribe([](ConfirmWindowController& w) { w.CommandClose(); });
      },
      std::nullopt, settings.Icon, nullptr);
}

void TestHelperService::OnDispose() {
  // The controls belong to the menu found by Initialize. If the lookup now gives none, or another
  // one, nothing is removed from it.
  if (const auto menu = GetOrNull<DebugMenuController>(); menu && menu == _debugMenuController) {
    for (const auto& button : _buttons)
      if (button) menu->RemoveButton(button);
    // The group goes after its buttons, and only if this service added it and the menu still lists
    // it.
    if (_groupAdded && menu->Groups().count(TestGroupName) != 0) menu->RemoveGroup(TestGroupName);
  }
  _buttons.clear();
  _debugMenuController = nullptr;
  ServiceBase::OnDispose();
}

}  // namespace Velmoor::App::Wordvale
