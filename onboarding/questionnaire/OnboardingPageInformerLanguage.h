#pragma once
// The language pages and the localisation service the list page asks.
// Language: one blinking list item per supported language ("LanguageSelect_" + its name, its
// icon); the current language starts selected and is scrolled into view; answers "Language" and
// makes it the current language. LanguageDropdown: the localiser's available languages by their
// "Language_" + name texts; answers "Language" and sets the account's language, once the user
// picked one (a current language missing from the list counts as no choice).

#include <optional>
#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "onboarding/questionnaire/OnboardingListItemInformer.h"
#include "onboarding/questionnaire/OnboardingPageInformerBase.h"

namespace Platform {
class Dropdown;
class RectTransform;
class Sprite;
}  // namespace Platform

namespace Velmoor::Onboarding {

class ILocalizationService : public virtual Quarn::Service::IService {
 public:
  virtual std::vector<std::string> SupportedLanguages() const = 0;
  virtual std::string CurrentLanguage() const = 0;
  virtual void SetCurrentLanguage(const std::string& language) = 0;
  // None when the language has no icon.
  virtual Platform::Ref<Platform::Sprite> GetIconByLanguage(const std::string& language) const = 0;
};

// Over the localiser: its available languages; setting one goes through the account (so the
// choice is stored as the game language) or, without an account, to the localiser alone. Icons
// are the resources "UI/Onboarding/Languages/" + the language name.
class LocalizatorLocalizationService final : public Quarn::Service::ServiceBase,
                                             public ILocalizationService {
 public:
  static constexpr const char* IconFolder = "UI/Onboarding/Languages/";

  LocalizatorLocalizationService() = default;

  std::vector<std::string> SupportedLanguages() const override;
  std::string CurrentLanguage() const override;
  void SetCurrentLanguage(const std::string& language) override;
  Platform::Ref<Platform::Sprite> GetIconByLanguage(const std::string& language) const override;
};

class OnboardingPageInformerLanguage final : public OnboardingPageInformerBase {
 public:
  OnboardingPageInformerLanguage() = default;

  void Show(const OnboardingPageShowParams& params) override;
  void Hide() override;
  bool CanContinue() const override { return selectedLanguage_.has_value(); }
  void CollectData(OnboardingAnswers& answers) const override;

  const std::optional<std::string>& SelectedLanguage() const noexcept { return selectedLanguage_; }
  OnboardingBlinkingList& List() noexcept { return _list; }

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  void BringIntoView(const OnboardingListItemInformer& item);

  Platform::Ref<Platform::RectTransform> _itemPanel;
  Platform::Ref<Platform::RectTransform> _viewPanel;
  OnboardingBlinkingList _list;
  std::optional<std::string> selectedLanguage_;
};

class OnboardingPageInformerLanguageDropdown final : public OnboardingPageInformerBase {
 public:
  OnboardingPageInformerLanguageDropdown() = default;

  void Show(const OnboardingPageShowParams& params) override;
  void CollectData(OnboardingAnswers& answers) const override;
  void OnLanguageSelected(std::int32_t index);

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Dropdown> _dropdown;
  std::vector<std::string> languages_;
  std::optional<std::int32_t> selectedIndex_;
};

}  // namespace Velmoor::Onboarding
