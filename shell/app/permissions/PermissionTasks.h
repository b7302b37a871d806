#pragma once
// Start-queue tasks that make sure a module holds a device permission before it runs. The
// Android checker explains the request in a confirm window, asks the system, reports the answer
// through PermissionRequested and, when a required permission was refused, shows the
// no-permission window and ends not completed so that the queue stops there. The
// microphone task of the audio-session hook waits for a decision in the same way and, refused,
// points to the settings behind the parental gate until the status reads granted. The fake
// tasks ask nothing of the system; the push one only welcomes the user to notifications once.

#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/tasks/ProgressTaskBase.h"
#include "framework/storage/StoredSetting.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::App {

class AndroidPermissionChecker : public Quarn::Engine::Tasks::ProgressTaskBase {
 public:
  AndroidPermissionChecker(std::vector<std::string> permissions, std::string requestTitleTid,
                           std::string requestMessageTid, std::string requestOkButtonTid,
                           std::string noPermissionTitleTid, std::string noPermissionMessageTid,
                           WindowIconType windowIconType, bool required);

  // Whether the permission was granted, once the system request has ended.
  Base::Event<bool>& PermissionRequested() { return permissionRequested_; }

 protected:
  Platform::Routine Body() override;
  void ShowPermission();
  void ProcessRequestPermissions();

 private:
  void ShowNoPermission();

  std::vector<std::string> _permissions;
  std::string _requestTitleTid, _requestMessageTid, _requestOkButtonTid;
  std::string _noPermissionTitleTid, _noPermissionMessageTid;
  WindowIconType _windowIconType;
  bool _required;
  bool _permissionReceived = false;
  bool _completed = false;
  Base::Event<bool> permissionRequested_;
};

class AndroidMicrophonePermissionChecker final : public AndroidPermissionChecker {
 public:
  static constexpr const char* General_MicrophoneNeed_Tid = "General_MicrophoneNeed";
  static constexpr const char* General_MicrophoneFail_Tid = "General_MicrophoneFail";

  AndroidMicrophonePermissionChecker();
};

class AndroidReadWritePermissionChecker final : public AndroidPermissionChecker {
 public:
  static constexpr const char* AndroidPermissionRequest_Title_Tid =
      "AndroidPermissionRequest_Title";
  static constexpr const char* Popup_Permission_PhoneData_Tid = "Popup_Permission_PhoneData";
  static constexpr const char* Popup_Permission_OK_Tid = "Popup_Permission_OK";
  static constexpr const char* AndroidNoPermission_Title_Tid = "AndroidNoPermission_Title";
  static constexpr const char* AndroidNoPermission_Message_Tid = "AndroidNoPermission_Message";

  explicit AndroidReadWritePermissionChecker(bool required);
};

// The microphone tasks' common part: their five window arguments, their queue name and the
// outcome event.
class MicrophoneCheckPermissionTaskBase : public Quarn::Engine::Tasks::ProgressTaskBase {
 public:
  MicrophoneCheckPermissionTaskBase(std::string requestTitleTid, std::string requestMessageTid,
                                    std::string noPermissionTitleTid,
                                    std::string noPermissionMessageTid, WindowIconType iconType);

  Base::Event<bool>& PermissionRequested() { return permissionRequested_; }

 protected:
  std::string _requestTitleTid, _requestMessageTid, _noPermissionTitleTid, _noPermissionMessageTid;
  WindowIconType _iconType;
  Base::Event<bool> permissionRequested_;
};

class IosMicrophoneCheckPermissionTask final : public MicrophoneCheckPermissionTaskBase {
 public:
  static constexpr const char* CheckPermissions_GoToSettings_Tid = "CheckPermissions_GoToSettings";

  using MicrophoneCheckPermissionTaskBase::MicrophoneCheckPermissionTaskBase;

 protected:
  Platform::Routine Body() override;

 private:
  void ShowPermission();
  void ShowNoPermission();
};

// Asks nothing and shows nothing; its PermissionRequested is never raised.
class FakeMicrophoneCheckPermissionTask final : public MicrophoneCheckPermissionTaskBase {
 public:
  using MicrophoneCheckPermissionTaskBase::MicrophoneCheckPermissionTaskBase;

 protected:
  Platform::Routine Body() override;
};

// Until the user once confirmed it, shows the notifications welcome window and completes when it
// closes: its one button opens, behind the parental gate, the web page of the stored setting
// "FakePushNotificationCheckPermissionTask.WebPageUrl" (through ExternalLinks, so only an
// allowed address opens). Every closing records the analytics session as the account's
// PushNotificationLastSessionShowNumber; only a confirm stores "PushNotificationPrompted".
class FakePushNotificationCheckPermissionTask final
    : public Quarn::Engine::Tasks::ProgressTaskBase {
 public:
  static constexpr const char* PushNotificationPromptedKey = "PushNotificationPrompted";
  static constexpr const char* WebPageUrlKey = "FakePushNotificationCheckPermissionTask.WebPageUrl";
  static constexpr const char* PushNotification_Welcome_Title_Tid =
      "PushNotification_Welcome_Title";
  static constexpr const char* PushNotification_Welcome_Message_Tid =
      "PushNotification_Welcome_Message";
  static constexpr const char* CheckPermissions_GoToSettings_Tid = "CheckPermissions_GoToSettings";

  FakePushNotificationCheckPermissionTask();

  Quarn::Engine::Settings::StoredSetting<bool>& PushNotificationPrompted() {
    return *_pushNotificationPrompted;
  }

 protected:
  Platform::Routine Body() override;
  void ShowPushRequest();

 private:
  // Shared with the window's handlers, which may run after the task has ended.
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<bool>> _pushNotificationPrompted;
  std::shared_ptr<Quarn::Engine::Settings::StoredSetting<std::string>> webPageUrl_;
  std::shared_ptr<bool> _closed = std::make_shared<bool>(false);
};

}  // namespace Velmoor::App
