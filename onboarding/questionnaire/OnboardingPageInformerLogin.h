#pragma once
// The login page: a login button (while signed out) that opens the e-mail login window, an
// optional sign-up button and the page's own continue button; it goes on once continue was
// pressed, or once the user signed in and the account's data arrived.

#include <memory>

#include "base/Event.h"
#include "onboarding/questionnaire/OnboardingPageInformerWithPolicy.h"

namespace Platform {
class Button;
}

namespace Velmoor::Rarerar::Account {
class SignUpButtonController;
class SignUpButtonHierarchy;
}  // namespace Velmoor::Rarerar::Account

namespace Velmoor::Onboarding {

class OnboardingPageInformerLogin final : public OnboardingPageInformerWithPolicy {
 public:
  static constexpr const char* AnalyticsReference = "OnBoardingLoginButton";

  OnboardingPageInformerLogin() = default;

  void Show(const OnboardingPageShowParams& params) override;
  void Hide() override;
  bool CanContinue() const override { return continuePressed_ || accountDataReceived_; }

  void OnLoginButtonClicked();
  void OnContinueButtonClicked();

 protected:
  void OnDestroy() override;

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  void StopListening();

  Platform::Ref<Platform::Button> _loginButton;
  Platform::Ref<Rarerar::Account::SignUpButtonHierarchy> _signUpButtonHierarchy;
  std::shared_ptr<Rarerar::Account::SignUpButtonController> signUpController_;
  Base::Subscription serverData_;
  bool continuePressed_ = false;
  bool accountDataReceived_ = false;
};

}  // namespace Velmoor::Onboarding
