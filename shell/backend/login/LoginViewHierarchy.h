#pragma once
// The view parts of the login window's panes, as set in the window's templates: the shared base
// (the panel shown while a request runs, an optional close button), the sign pane (e-mail field,
// sign-in and sign-up buttons, optional policy button, texts and the wrong-address look), the
// sign pane with a benefit slider, the code pane and its resend button.

#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"

class AdvancedButton;

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class GameObject;
class Image;
class RichTextInputField;
class RichTextUI;
class Sprite;
}  // namespace Platform

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::Rarerar::Account {

class LoginViewBenefitSlider;

class LoginViewHierarchyBase : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::GameObject> ProcessingPanel;
  Platform::Ref<AdvancedButton> CloseButton;  // optional

 protected:
  LoginViewHierarchyBase() = default;
};

class SignViewHierarchy : public LoginViewHierarchyBase {
 public:
  SignViewHierarchy() = default;

  Platform::Ref<Platform::RichTextInputField> EmailInputField;
  Platform::Ref<AdvancedButton> SignInButton;
  Platform::Ref<AdvancedButton> SignUpButton;
  Platform::Ref<AdvancedButton> PolicyButton;  // optional
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Title;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Description;  // optional
  bool DontMoveOnEdit = false;
  Platform::Ref<Platform::Image> WrongEmailInputImage;
  Platform::Ref<Platform::Sprite> WrongEmailInputSprite;
  Platform::Color WrongEmailInputSpriteColor = Platform::Color(1, 0.4f, 0.4f, 1);
  Platform::Color WrongEmailInputTextColor = Platform::Color(0.8f, 0, 0, 1);
  std::string DescriptionNormalTid;
  std::string DescriptionWorksheetTid;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> ErrorText;  // optional
  bool DontLockLoginButton = false;
};

class SignViewWithFeaturesHierarchy final : public SignViewHierarchy {
 public:
  SignViewWithFeaturesHierarchy() = default;

  Platform::Ref<LoginViewBenefitSlider> BenefitSlider;
};

class RequestAnswerButtonHierarchy final : public Platform::MonoBehaviour {
 public:
  RequestAnswerButtonHierarchy() = default;

  Platform::Ref<AdvancedButton> Button;
  Platform::Ref<Platform::GameObject> BackgroundEnabled;
  Platform::Ref<Platform::GameObject> BackgroundDisabled;
  Platform::Ref<Platform::RichTextUI> Counter;
};

class SendAnswerViewHierarchy final : public LoginViewHierarchyBase {
 public:
  SendAnswerViewHierarchy() = default;

  Platform::Ref<Platform::RichTextInputField> AnswerInputField;
  Platform::Ref<AdvancedButton> SendAnswerButton;
  Platform::Ref<Account::RequestAnswerButtonHierarchy> RequestAnswerButtonHierarchy;
  Platform::Ref<AdvancedButton> ReturnButton;
  // Its key's text places the parameter "email".
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> Message;
};

}  // namespace Velmoor::Rarerar::Account
