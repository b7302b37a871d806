/*
 * Gives the questionnaire pages their sign-in check, login window and policy links. Services are
 * looked up at each call and may be absent: the sign-in check then answers false, the login shows
 * no window, and the links fall back to fixed pages.
 */
#include "onboarding/questionnaire/QuestionnaireLinks.h"

#include "framework/core/services/IService.h"
#include "onboarding/questionnaire/OnboardingPageInformerWithPolicy.h"
#include "onboarding/questionnaire/QuestionnairePageView.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/login/LoginViewPresenter.h"

namespace Velmoor::Onboarding {

namespace {

using Quarn::Service::IService;

// The account's address, else (no server settings yet on a first start) the app's own page.
void OpenAccountUrl(std::string (Rarerar::Account::AccountBase::*url)(), const char* fallback) {
  // The member pointer selects which address to ask for, so both links share the fallback and the
  // gate.
  const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>();
  std::string address = account ? ((*account).*url)() : std::string();
  if (address.empty()) address = fallback;
  App::ExternalLinks::OpenAfterGate(address, App::CallParentsReference::SignView);
}

}  // namespace

bool QuestionnaireLinks::SignedIn() {
  const auto auth = IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
  return auth && auth->LoggedIn();
}

void QuestionnaireLinks::Login(QuestionnairePageView& page, bool loginOfferShown,
                               const std::string& reference, Base::Func<bool, bool> completeWhen) {
  // Tracked before the presenter is looked up, so a click counts even when no window can open.
  Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingLoginClicked(page.AnaliticsName,
                                                                           loginOfferShown ? 2 : 1);
  const auto accountV3 = IService::GetOrNull<Rarerar::Account::AccountV3>();
  const auto presenter = accountV3 ? accountV3->LoginViewPresenter() : nullptr;
  if (!presenter) return;
  // The window may outlive the page, so the callback tests this reference before using it.
  const Platform::Ref<QuestionnairePageView> self(&page);
  presenter->Show(reference, "FullScreen", [self, completeWhen] {
    // Sign-in is checked when the callback runs, not at the press. For the welcome page, closing
    // while signed out gives false and the page stays.
    if (self && completeWhen && completeWhen(SignedIn())) self->CompletePage();
  });
}

void QuestionnaireLinks::OpenPrivacyPolicy() {
  OpenAccountUrl(&Rarerar::Account::AccountBase::PrivacyPolicyUrl,
                 OnboardingPageInformerWithPolicy::PrivacyPolicyUrl);
}

void QuestionnaireLinks::OpenTermsOfUse() {
  OpenAccountUrl(&Rarerar::Account::AccountBase::TermsOfUseUrl,
                 OnboardingPageInformerWithPolicy::TermsOfUseUrl);
}

}  // namespace Velmoor::Onboarding
