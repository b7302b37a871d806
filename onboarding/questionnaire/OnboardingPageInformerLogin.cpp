/*
 * Ties one showing of the login page to the account service: Show subscribes to server-data
 * changes and builds the sign-up controller, and Hide or OnDestroy releases both through
 * StopListening. The handlers do not move the page themselves; they set two flags that CanContinue
 * reads.
 */
#include "onboarding/questionnaire/OnboardingPageInformerLogin.h"

#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/controls/Button.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/login/LoginViewPresenter.h"
#include "shell/backend/login/SignUpButtonController.h"

namespace Velmoor::Onboarding {

namespace {

bool SignedIn() {
  const auto auth = Quarn::Service::IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
  return auth && auth->LoggedIn();
}

}  // namespace

void OnboardingPageInformerLogin::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerWithPolicy::Show(params);
  // A second Show without a Hide between must not keep the old subscription and controller. This
  // also leaves the controller null, so a new one is built below.
  StopListening();
  if (const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountV3>()) {
    const Platform::Ref<OnboardingPageInformerLogin> self(this);
    serverData_ = account->ServerDataChanged().Subscribe([self](auto&&...) {
      // Data that changes while the user is signed out does not let the page go on.
      if (self && SignedIn()) self->accountDataReceived_ = true;
    });
  }
  // Both answers belong to one showing, so a page shown again waits anew.
  continuePressed_ = false;
  accountDataReceived_ = false;
  if (_signUpButtonHierarchy && !signUpController_) {
    signUpController_ = std::make_shared<Rarerar::Account::SignUpButtonController>(
        _signUpButtonHierarchy, AnalyticsReference);
    signUpController_->Show();
  }
  if (_loginButton) _loginButton->GameObject()->SetActive(!SignedIn());
}

void OnboardingPageInformerLogin::OnLoginButtonClicked() {
  const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountV3>();
  if (account && account->LoginViewPresenter())
    account->LoginViewPresenter()->Show(AnalyticsReference, {});
}

void OnboardingPageInformerLogin::OnContinueButtonClicked() { continuePressed_ = true; }

void OnboardingPageInformerLogin::Hide() {
  StopListening();
  OnboardingPageInformerWithPolicy::Hide();
}

void OnboardingPageInformerLogin::OnDestroy() { StopListening(); }

void OnboardingPageInformerLogin::StopListening() {
  serverData_.Dispose();
  if (signUpController_) signUpController_->Dispose();
  signUpController_ = nullptr;
}

}  // namespace Velmoor::Onboarding
