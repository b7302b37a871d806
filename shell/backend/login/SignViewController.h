#pragma once
// The login window's sign pane: the parent types an e-mail address and presses either button,
// both of which start the sign-in-or-up without a code (AutoSignUpIn). An empty or malformed
// address shows its error and the wrong-address look (the frame's sprite and colour and the
// text colour, the buttons locked unless DontLockLoginButton); the next edit puts the remembered
// look back. The policy button opens the privacy policy behind the parental gate. Errors show
// in the view's ErrorText when it has one, else as a top error notification.

#include <optional>

#include "platform/engine/math/Color.h"
#include "shell/backend/login/LoginViewBaseController.h"

namespace Platform {
class Sprite;
}

namespace Velmoor::Rarerar::Account {

class SignViewHierarchy;

class SignViewController final : public LoginViewBaseController {
 public:
  SignViewController(Platform::Ref<SignViewHierarchy> hierarchy,
                     std::shared_ptr<LoginAccountV3WindowContext> context);

  void Show();
  void Hide();
  // Puts the text in the field and runs the input check once.
  void SetEmail(const std::string& email);
  void SetDescriptionKey(const std::string& key);
  // A press of the sign-in or sign-up button.
  void StartSign(SignMethodType method);

 protected:
  void OnInitialize() override;
  void OnSignCompletedWithError(const std::string& error) override;
  void ShowError(const std::string& messageKey) override;
  void DismissShownError() override;

 private:
  void CheckInput();
  void ShowWrongEmailLook();
  void SetButtonsInteractable(bool interactable);

  Platform::Ref<SignViewHierarchy> view_;
  // The frame's own look, remembered the first time the wrong look replaced it.
  bool defaultLookKept_ = false;
  Platform::Ref<Platform::Sprite> defaultSprite_;
  Platform::Color defaultColor_;
  Platform::Color defaultTextColor_;
};

}  // namespace Velmoor::Rarerar::Account
