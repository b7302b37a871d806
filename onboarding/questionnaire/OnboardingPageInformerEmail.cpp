/*
 * Reads the typed address, checks it and shares it at the moment the page is asked whether it may
 * be left, so the completion check doubles as the send step. The required variant puts a refusal
 * in front of that step and keeps its hint in line with the text as it changes.
 */
#include "onboarding/questionnaire/OnboardingPageInformerEmail.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/text/TextUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"
#include "shell/backend/accountwindow/EmailSharingUtil.h"

namespace Velmoor::Onboarding {

std::string OnboardingPageInformerEmail::Address() const {
  return _emailInput ? _emailInput->Text() : std::string();
}

bool OnboardingPageInformerEmail::AddressIsValid() const {
  return Quarn::Text::TextUtil::IsValidEmail(Address());
}

void OnboardingPageInformerEmail::SendAddress() {
  if (!AddressIsValid()) return;
  const std::string address = Address();
  // For a page type "Base" the tracked reference is "onboarding_Base". Reference and address are
  // captured by value, so the callback does not depend on the page still existing.
  const std::string reference = "onboarding_" + PType();
  Rarerar::Account::EmailSharingUtil::ShareEmail(
      address, PType(),
      [reference, address] {
        Brisola::Analytics::StandardAnalyticTracker::TrackEmailCollected(reference);
        Brisola::Analytics::TelvaneAnalyticTracker::TrackOnboardingEmailShared(address);
      },
      false, EmailRequired());
}

bool OnboardingPageInformerEmail::CanCompletePage() {
  SendAddress();
  return true;
}

void OnboardingPageInformerEmailRequired::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerEmailTMP::Show(params);
  if (_hint) _hint->SetActive(_required);
}

bool OnboardingPageInformerEmailRequired::CanCompletePage() {
  Quarn::LogUtil::Log(*this, "CanCompletePage");
  // The check comes before sending, so a refused attempt shares nothing. With _required off, an
  // invalid address passes here and SendAddress drops it.
  if (_required && !AddressIsValid()) {
    if (_hint) _hint->SetActive(true);
    return false;
  }
  if (_hint) _hint->SetActive(false);
  SendAddress();
  return true;
}

void OnboardingPageInformerEmailRequired::OnEmailTextChanged() {
  if (_required && _hint) _hint->SetActive(!AddressIsValid());
}

}  // namespace Velmoor::Onboarding
