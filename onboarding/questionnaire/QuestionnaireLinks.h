#pragma once
// The welcome pages' ways out of the questionnaire: the login window and the account's privacy
// policy and terms of use, which open in the system browser only behind the parental gate (a
// child must not leave the app from the first screen).

#include <string>

#include "base/Delegate.h"

namespace Velmoor::Onboarding {

class QuestionnairePageView;

struct QuestionnaireLinks {
  static bool SignedIn();
  // Sends the login-clicked event (state 2 while the login offer shows, else 1) and opens the
  // full-screen login window; when it closes, the page completes if `completeWhen` says so for
  // the user's sign-in state.
  static void Login(QuestionnairePageView& page, bool loginOfferShown, const std::string& reference,
                    Base::Func<bool, bool> completeWhen);
  static void OpenPrivacyPolicy();
  static void OpenTermsOfUse();
};

}  // namespace Velmoor::Onboarding
