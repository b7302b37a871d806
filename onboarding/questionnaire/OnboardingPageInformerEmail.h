#pragma once
// The e-mail pages: the address is sent (as a mail subscription for the page's name) when the
// user tries to leave the page with a valid one; an invalid one is not sent and does not block.
// EmailTMP makes "e-mail required" of the subscription a setting (Email always requires it).
// EmailRequired refuses to be left without a valid address and shows its hint meanwhile.

#include "onboarding/questionnaire/OnboardingPageInformerWithPolicy.h"

namespace Platform {
class InputFieldBase;
}

namespace Velmoor::Onboarding {

class OnboardingPageInformerEmail : public OnboardingPageInformerWithPolicy {
 public:
  OnboardingPageInformerEmail() = default;

  bool CanCompletePage() override;

 protected:
  std::string Address() const;
  bool AddressIsValid() const;
  void SendAddress();
  virtual bool EmailRequired() const { return true; }

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::InputFieldBase> _emailInput;
};

class OnboardingPageInformerEmailTMP : public OnboardingPageInformerEmail {
 public:
  OnboardingPageInformerEmailTMP() = default;

 protected:
  bool EmailRequired() const override { return _emailRequired; }

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  bool _emailRequired = true;
};

class OnboardingPageInformerEmailRequired final : public OnboardingPageInformerEmailTMP {
 public:
  OnboardingPageInformerEmailRequired() = default;

  void Show(const OnboardingPageShowParams& params) override;
  bool CanCompletePage() override;
  void OnEmailTextChanged();

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  bool _required = true;
  Platform::Ref<Platform::GameObject> _hint;
};

}  // namespace Velmoor::Onboarding
