#pragma once
// A tester's service: whoever adds it to a layer and initialises the layer gets the debug group
// "Test" with previews of the app's permission windows (each opens the confirm window with its
// texts, buttons and icon; confirm and cancel close it), "UserUpdate" (asks the backend client
// to send the user properties) and "Login" (the login window). Disposing removes the buttons and
// the group. The English game registers it in no layer.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::App {
class DebugMenuController;
class DebugControlBase;
class UIController;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

struct ConfirmWindowSettings {
  std::optional<std::string> TitleTid;
  std::string MessageTid;
  std::vector<ConfirmWindowButton> Buttons;
  WindowIconType Icon = WindowIconType::None;
  std::optional<std::string> CustomConfirmButtonTid;
  bool operator==(const ConfirmWindowSettings&) const = default;
};

class TestHelperService final : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* TestGroupName = "Test";
  static constexpr const char* AndroidPermissionRequest_Title_Tid =
      "AndroidPermissionRequest_Title";
  static constexpr const char* AndroidPermissionRequest_Message_Tid =
      "AndroidPermissionRequest_Message";
  static constexpr const char* AndroidNoPermission_Title_Tid = "AndroidNoPermission_Title";
  static constexpr const char* AndroidNoPermission_Message_Tid = "AndroidNoPermission_Message";
  static constexpr const char* General_MicrophoneNeed_Tid = "General_MicrophoneNeed";
  static constexpr const char* General_MicrophoneFail_Tid = "General_MicrophoneFail";
  static constexpr const char* MediaLibrary_PermissionRequest_Message_Tid =
      "MediaLibrary_PermissionRequest_Message";
  static constexpr const char* CheckPermissions_GoToSettings_Tid = "CheckPermissions_GoToSettings";

  TestHelperService();
  std::optional<std::string> LogName() const override { return "TestHelperService"; }
  void Initialize() override;

  // The previews by button title, in button order.
  const std::vector<std::pair<std::string, ConfirmWindowSettings>>& ConfirmWindows() const {
    return _confirmWindowSettings;
  }
  // What a preview button does.
  void ShowPreview(const ConfirmWindowSettings& settings);

 protected:
  void OnDispose() override;

 private:
  std::vector<std::pair<std::string, ConfirmWindowSettings>> _confirmWindowSettings;
  std::shared_ptr<UIController> _uiController;
  std::shared_ptr<DebugMenuController> _debugMenuController;
  std::vector<std::shared_ptr<DebugControlBase>> _buttons;
  bool _groupAdded = false;
};

}  // namespace Velmoor::App::Wordvale
