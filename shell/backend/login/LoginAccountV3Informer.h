#pragma once
// The login window's view: its two panes, the loading panel, the background button, the close
// buttons and whether the window stays open after a sign-in. Fields are set in its template.

#include <vector>

#include "shell/app/ui/WindowInformer.h"

class AdvancedButton;

namespace Platform {
class Button;
class GameObject;
}  // namespace Platform

namespace Velmoor::Rarerar::Account {

class LoginAccountV3WindowController;
class SendAnswerViewHierarchy;
class SignViewHierarchy;

class LoginAccountV3Informer final : public App::WindowInformer<LoginAccountV3WindowController> {
 public:
  LoginAccountV3Informer() = default;

  Platform::Ref<Account::SignViewHierarchy> SignViewHierarchy;
  Platform::Ref<Account::SendAnswerViewHierarchy> SendAnswerViewHierarchy;
  Platform::Ref<Platform::GameObject> LoadingAccountDataPanel;
  Platform::Ref<Platform::Button> BackgroundButton;
  std::vector<Platform::Ref<AdvancedButton>> CloseButtons;
  bool DontAutoCloseAfterLogin = false;
};

}  // namespace Velmoor::Rarerar::Account
