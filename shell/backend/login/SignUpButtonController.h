#pragma once
// The account button: signed in it shows the account e-mail and cannot be pressed; signed out it
// shows its hint and a press opens the login window (a tap beside that window does not close
// it). It redraws whenever the account e-mail changes, until disposed.

#include <memory>
#include <string>

#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"

class AdvancedButton;

namespace Platform {
class RichTextUI;
}

namespace Velmoor::Rarerar::Account {

class AuthInfoProvider;
class AccountV3;

class SignUpButtonHierarchy final : public Platform::MonoBehaviour {
 public:
  SignUpButtonHierarchy() = default;

  Platform::Ref<Platform::GameObject> HintGameObject;
  Platform::Ref<Platform::GameObject> AccountNamePanel;
  Platform::Ref<Platform::RichTextUI> AccountNameTitle;
  Platform::Ref<AdvancedButton> AccountButton;
};

class SignUpButtonController final : public std::enable_shared_from_this<SignUpButtonController> {
 public:
  // A click opens the login window through AccountV3's presenter; `reference` names the place.
  SignUpButtonController(Platform::Ref<SignUpButtonHierarchy> hierarchy, std::string reference);
  ~SignUpButtonController();

  void Show();
  void Dispose();

 private:
  void Redraw();
  void OnClicked();

  Platform::Ref<SignUpButtonHierarchy> hierarchy_;
  std::string reference_;
  std::shared_ptr<AuthInfoProvider> authInfo_;
  std::shared_ptr<AccountV3> accountV3_;
  Base::Subscription emailChanged_;
  bool listening_ = false;
};

}  // namespace Velmoor::Rarerar::Account
