#include "onboarding/questionnaire/QuestionnaireLinks.h"

#include "framework/core/services/IService.h"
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

void OpenAccountUrl(std::string (Rarerar::Account::AccountBase::*url)()) {
  const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>();
  if (!account) return;
  App::ExternalLinks::OpenAfterGate(((*account).*url)(), App::CallParentsReference::SignView);
}

}  // namespace

bool QuestionnaireLinks::SignedIn() {
  const auto auth = IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
  return auth && auth->LoggedIn();
}

void QuestionnaireLinks::Login(QuestionnairePageView& page, bool loginOfferShown,
                               const std::string& reference, Base::Func<bool, bool> completeWhen) {
  Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingLoginClicked(page.AnaliticsName,
                                                                           loginOfferShown ? 2 : 1);
  const auto accountV3 = IService::GetOrNull<Rarerar::Account::AccountV3>();
  const auto presenter = accountV3 ? accountV3->LoginViewPresenter() : nullptr;
  if (!presenter) return;
  const Platform::Ref<QuestionnairePageView> self(&page);
  presenter->Show(reference, "FullScreen", [self, completeWhen] {
    if (self && completeWhen && completeWhen(SignedIn())) self->CompletePage();
  });
}

void QuestionnaireLinks::OpenPrivacyPolicy() {
  OpenAccountUrl(&Rarerar::Account::AccountBase::PrivacyPolicyUrl);
}

void QuestionnaireLinks::OpenTermsOfUse() {
  OpenAccountUrl(&Rarerar::Account::AccountBase::TermsOfUseUrl);
}

}  // namespace Velmoor::Onboarding
