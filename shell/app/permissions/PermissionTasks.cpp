/*
 * Holds the loading tasks that obtain device permissions and the notifications welcome. Each Body
 * is a routine that yields a frame, returns early when nothing has to be asked, and otherwise
 * opens a window and polls once per frame for the outcome. On Android the outcome arrives through
 * callbacks that set members, on iOS through the audio session's status, and for the welcome
 * through a shared flag set by the window's handlers. SetIsCompleted is what marks a task as done,
 * so a return without it leaves the task open.
 */
#include "shell/app/permissions/PermissionTasks.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/device/DevicePermissions.h"
#include "platform/engine/Routine.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/permissions/SetupAudioSession.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::App {

using Quarn::LogUtil;

namespace {

// The confirm window with the keys and icon and only the given buttons; `onCreated` gets it.
void ShowWindow(const std::string& title, const std::string& message, WindowIconType icon,
                std::vector<ConfirmWindowButton> buttons,
                Base::Action<std::shared_ptr<ConfirmWindowController>> onCreated) {
  const auto ui = AppContext::UI();
  if (!ui) {
    LogUtil::LogError("No root UI: the permission window \"" + message + "\" is not shown");
    return;
  }
  // The fade is taken out before the modal begins; the Android confirm handler fades in again
  // ahead of the system request.
  ui->FadeOutAll({}, true);
  ui->BeginShowModal(title, message, &buttons, onCreated, std::nullopt, icon, nullptr);
}

}  // namespace

// ---- the Android checker ---------------------------------------------------------------------

AndroidPermissionChecker::AndroidPermissionChecker(
    std::vector<std::string> permissions, std::string requestTitleTid,
    std::string requestMessageTid, std::string requestOkButtonTid, std::string noPermissionTitleTid,
    std::string noPermissionMessageTid, WindowIconType windowIconType, bool required)
    : ProgressTaskBase("AndroidPermissionChecker" + (permissions.empty() ? "" : permissions[0]),
                       1.0f),
      _permissions(std::move(permissions)),
      _requestTitleTid(std::move(requestTitleTid)),
      _requestMessageTid(std::move(requestMessageTid)),
      _requestOkButtonTid(std::move(requestOkButtonTid)),
      _noPermissionTitleTid(std::move(noPermissionTitleTid)),
      _noPermissionMessageTid(std::move(noPermissionMessageTid)),
      _windowIconType(windowIconType),
      _required(required) {}

Platform::Routine AndroidPermissionChecker::Body() {
  co_await Platform::NextFrame{};
  // Only the first permission decides whether to ask. For the storage checker that is
  // WRITE_EXTERNAL_STORAGE: once it is granted, the task completes without asking for the read
  // permission. An empty list completes as well.
  if (_permissions.empty() ||
      Platform::Device::Permissions().IsPermissionGranted(_permissions[0])) {
    if (const auto ui = AppContext::UI()) ui->FadeOutAll({}, true);
    SetIsCompleted(true);
    co_return;
  }
  // Only opens the explaining window. The wait below lasts until a callback of
  // ProcessRequestPermissions sets _completed, which takes the user's confirmation first.
  ShowPermission();
  while (!_completed) co_await Platform::NextFrame{};
  // Raised for a refusal too, and before the required check, so listeners learn the answer
  // whichever way the task goes on.
  permissionRequested_.Raise(_permissionReceived);
  // A refused required permission ends here without SetIsCompleted, so the task stays open behind
  // the no-permission window. An optional one falls through and completes despite the refusal.
  if (!_permissionReceived && _required) {
    ShowNoPermission();
    co_return;
  }
  if (const auto ui = AppContext::UI()) ui->FadeOutAll({}, true);
  SetIsCompleted(true);
}

void AndroidPermissionChecker::ShowPermission() {
  ShowWindow(_requestTitleTid, _requestMessageTid, _windowIconType, {ConfirmWindowButton::Confirm},
             [this](std::shared_ptr<ConfirmWindowController> window) {
               if (!window) return;
               if (!_requestOkButtonTid.empty())
                 window->CommandSetButtonText(ConfirmWindowButton::Ok, _requestOkButtonTid);
               // The system request is chained: confirm, close this window, fade in, and only when
               // the fade reports its end ask the device. Without a UI at that moment the request
               // is not made.
               window->Confirmed().Subscribe([this](ConfirmWindowController& confirmed) {
                 confirmed.Close();
                 if (const auto ui = AppContext::UI())
                   ui->FadeInAll([this] { ProcessRequestPermissions(); }, true);
               });
             });
}

// Sends the whole list in one request. The callbacks are told one permission name at a time, and
// the first accepted answer ends the wait in Body.
void AndroidPermissionChecker::ProcessRequestPermissions() {
  LogUtil::Log(*this, "ProcessRequestPermissions");
  Platform::Device::PermissionCallbacks callbacks;
  callbacks.PermissionGranted = [this](const std::string& name) {
    // A grant for a name outside this task's list neither ends the wait nor counts as received.
    if (std::find(_permissions.begin(), _permissions.end(), name) == _permissions.end()) return;
    _completed = true;
    // One grant is enough for the whole list; a second one, as with the two storage permissions,
    // is only logged.
    if (_permissionReceived)
      LogUtil::Log(*this, "Permission already received");
    else
      _permissionReceived = true;
  };
  // _permissionReceived is left as it is, so a refusal does not take back a grant that came before
  // it.
  callbacks.PermissionDenied = [this](const std::string& name) {
    LogUtil::LogWarning(*this, "PermissionDenied:" + name);
    _completed = true;
  };
  // Same outcome as a plain refusal; only the log tells them apart.
  callbacks.PermissionDeniedAndDontAskAgain = [this](const std::string& name) {
    LogUtil::LogWarning(*this, "PermissionDeniedAndDontAskAgain:" + name);
    _completed = true;
  };
  Platform::Device::Permissions().RequestPermissions(_permissions, callbacks);
}

void AndroidPermissionChecker::ShowNoPermission() {
  ShowWindow(_noPermissionTitleTid, _noPermissionMessageTid, _windowIconType, {},
             [](std::shared_ptr<ConfirmWindowController> window) {
               if (!window) return;
               window->Confirmed().Subscribe(
                   [](ConfirmWindowController& confirmed) { confirmed.Close(); });
             });
}

// Always required, so a refusal keeps this task open. The request has no title and no button text
// of its own; the empty button text makes ShowPermission leave the label alone.
AndroidMicrophonePermissionChecker::AndroidMicrophonePermissionChecker()
    : AndroidPermissionChecker({"android.permission.RECORD_AUDIO"}, "", General_MicrophoneNeed_Tid,
                               "", "", General_MicrophoneFail_Tid, WindowIconType::Microphone,
                               true) {}

// The order matters: Body tests only the first entry, the write permission, before it decides to
// ask for both.
AndroidReadWritePermissionChecker::AndroidReadWritePermissionChecker(bool required)
    : AndroidPermissionChecker(
          {"android.permission.WRITE_EXTERNAL_STORAGE", "android.permission.READ_EXTERNAL_STORAGE"},
          AndroidPermissionRequest_Title_Tid, Popup_Permission_PhoneData_Tid,
          Popup_Permission_OK_Tid, AndroidNoPermission_Title_Tid, AndroidNoPermission_Message_Tid,
          WindowIconType::SaveFile, required) {}

// ---- the audio-session task ------------------------------------------------------------------

MicrophoneCheckPermissionTaskBase::MicrophoneCheckPermissionTaskBase(
    std::string requestTitleTid, std::string requestMessageTid, std::string noPermissionTitleTid,
    std::string noPermissionMessageTid, WindowIconType iconType)
    : ProgressTaskBase("IosMicrophoneCheckPermission", 1.0f),
      _requestTitleTid(std::move(requestTitleTid)),
      _requestMessageTid(std::move(requestMessageTid)),
      _noPermissionTitleTid(std::move(noPermissionTitleTid)),
      _noPermissionMessageTid(std::move(noPermissionMessageTid)),
      _iconType(iconType) {}

// Acts on three states: granted completes at once, undetermined asks and waits for the answer, and
// anything else goes straight to the no-permission window, with no second system request.
Platform::Routine IosMicrophoneCheckPermissionTask::Body() {
  co_await Platform::NextFrame{};
  int status = SetupAudioSession::GetMicrophonePermissionStatus();
  if (status == SetupAudioSession::NotDetermined) {
    ShowPermission();
    // The request returns no answer to this task, so the status is read every frame until it
    // leaves NotDetermined. The last value read stays in status and decides what follows.
    while ((status = SetupAudioSession::GetMicrophonePermissionStatus()) ==
           SetupAudioSession::NotDetermined)
      co_await Platform::NextFrame{};
    const bool granted = status == SetupAudioSession::Granted;
    // Raised only when the question was asked in this run; a status that was settled before raises
    // nothing.
    permissionRequested_.Raise(granted);
    if (granted) {
      SetIsCompleted(true);
      co_return;
    }
  } else if (status == SetupAudioSession::Granted) {
    SetIsCompleted(true);
    co_return;
  }
  ShowNoPermission();
  while (SetupAudioSession::GetMicrophonePermissionStatus() != SetupAudioSession::Granted)
    co_await Platform::NextFrame{};
}

// The device is asked from the confirm handler, so the status stays undetermined, and Body keeps
// waiting, until the user has confirmed this window.
void IosMicrophoneCheckPermissionTask::ShowPermission() {
  ShowWindow(_requestTitleTid, _requestMessageTid, _iconType, {ConfirmWindowButton::Confirm},
             [](std::shared_ptr<ConfirmWindowController> window) {
               if (!window) return;
               window->Confirmed().Subscribe([](ConfirmWindowController& confirmed) {
                 confirmed.Close();
                 SetupAudioSession::RequestMicrophonePermission();
               });
             });
}

void IosMicrophoneCheckPermissionTask::ShowNoPermission() {
  ShowWindow(_noPermissionTitleTid, _noPermissionMessageTid, _iconType,
             {ConfirmWindowButton::Confirm}, [](std::shared_ptr<ConfirmWindowController> window) {
               if (!window) return;
               window->CommandSetButtonText(ConfirmWindowButton::Confirm,
                                            CheckPermissions_GoToSettings_Tid);
               // Unlike the request window, this handler does not close its window; it only brings
               // up the parental gate, and does nothing when no gate service is registered.
               window->Confirmed().Subscribe([](ConfirmWindowController&) {
                 if (const auto gate = Quarn::Service::IService::GetOrNull<IParentalGate>())
                   gate->ShowParentalGate({}, {}, {}, CallParentsReference::MicrophoneCheck);
               });
             });
}

// ---- the fake task ---------------------------------------------------------------------------

Platform::Routine FakeMicrophoneCheckPermissionTask::Body() {
  // Completes after one frame without checking a permission, opening a window or raising
  // permissionRequested_.
  co_await Platform::NextFrame{};
  SetIsCompleted(true);
}

// ---- the push welcome --------------------------------------------------------------------------

FakePushNotificationCheckPermissionTask::FakePushNotificationCheckPermissionTask()
    : ProgressTaskBase("FakePushNotificationCheckPermissionTask", 1.0f),
      _pushNotificationPrompted(std::make_shared<Quarn::Engine::Settings::StoredSetting<bool>>(
          PushNotificationPromptedKey, false)),
      webPageUrl_(std::make_shared<Quarn::Engine::Settings::StoredSetting<std::string>>(
          WebPageUrlKey, std::string(ExternalLinks::HelpPageUrl))) {}

// The stored prompted flag decides whether the welcome appears. Only confirming sets it, so after
// a cancel or a plain close the welcome comes up again the next time this task runs.
Platform::Routine FakePushNotificationCheckPermissionTask::Body() {
  co_await Platform::NextFrame{};
  if (_pushNotificationPrompted->Value()) {
    SetIsCompleted(true);
    co_return;
  }
  *_closed = false;
  // _closed has to be reset before this call: without a UI ShowPushRequest sets it to true itself,
  // and a later reset would make the loop below wait forever.
  ShowPushRequest();
  while (!*_closed) co_await Platform::NextFrame{};
  SetIsCompleted(true);
}

void FakePushNotificationCheckPermissionTask::ShowPushRequest() {
  const auto ui = AppContext::UI();
  if (!ui) {
    LogUtil::LogError(*this, "No root UI: the notifications welcome is not shown");
    *_closed = true;
    // The flag set above releases Body, so a missing UI skips the welcome instead of holding up
    // the task.
    return;
  }
  const std::vector<ConfirmWindowButton> buttons{ConfirmWindowButton::Confirm,
                                                 ConfirmWindowButton::Cancel};
  ui->BeginShowModal(
      PushNotification_Welcome_Title_Tid, std::string(PushNotification_Welcome_Message_Tid),
      &buttons,
      [this](const std::shared_ptr<ConfirmWindowController>& window) {
        if (!window) return;
        // Of the two requested buttons only Confirm is shown again; the Cancelled handler below
        // still covers a cancel that reaches the window another way.
        window->CommandHideButtons();
        window->CommandShowButton(ConfirmWindowButton::Confirm);
        window->CommandSetButtonText(ConfirmWindowButton::Confirm,
                                     CheckPermissions_GoToSettings_Tid);
        // The handlers below capture this shared flag and the shared settings instead of the task,
        // so they stay valid if the window outlives it.
        const std::shared_ptr<bool> closed = _closed;
        window->Closed().Subscribe([closed](IWindowController&) {
          *closed = true;
          // Notes the session in which the welcome was closed; without an account or analytics the
          // number is left unchanged.
          const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountBase>();
          const auto analytics = Brisola::Analytics::AnalyticService::Instance();
          if (account && analytics)
            account->PushNotificationLastSessionShowNumber().SetValue(
                analytics->SessionCounter().Value());
        });
        // Sets the same flag as the other handlers; setting it twice changes nothing, so it does
        // not matter whether Close also raises Closed.
        window->Cancelled().Subscribe([closed](ConfirmWindowController& cancelled) {
          *closed = true;
          cancelled.Close();
        });
        window->Confirmed().Subscribe([closed, prompted = _pushNotificationPrompted,
                                       page = webPageUrl_](ConfirmWindowController& confirmed) {
          ExternalLinks::OpenAfterGate(page->Value(), CallParentsReference::None,
                                       [closed] { *closed = true; });
          // Stored without waiting for the gate's result: confirming alone is enough to keep the
          // welcome from showing again, even if the page is never opened.
          prompted->SetValue(true);
          confirmed.Close();
        });
      },
      std::nullopt, WindowIconType::None, nullptr);
}

}  // namespace Velmoor::App
