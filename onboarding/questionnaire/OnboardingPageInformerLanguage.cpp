/*
 * Lets the user pick a language and applies it only when the answers are collected, so a click
 * merely records the choice. The list page works by language name through the localisation
 * service, which hides whether the account or the localiser stores the setting. The drop-down page
 * asks the localiser directly and works by index into a name list it rebuilds on each Show. Both
 * start from the current language when it is among those offered.
 */
#include "onboarding/questionnaire/OnboardingPageInformerLanguage.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::Onboarding {

namespace {

using Quarn::Engine::Localization::Localizator;

// Takes the largest x of all corners rather than a fixed one, so the result does not depend on
// corner order or rotation.
float RightEdge(const Platform::RectTransform& rect) {
  float right = rect.GetWorldCorners()[0].x;
  for (const Platform::Vector3& corner : rect.GetWorldCorners()) right = std::max(right, corner.x);
  return right;
}

float WorldWidth(const Platform::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  float left = corners[0].x;
  for (const Platform::Vector3& corner : corners) left = std::min(left, corner.x);
  return RightEdge(rect) - left;
}

}  // namespace

// ---- the localisation service ----

std::vector<std::string> LocalizatorLocalizationService::SupportedLanguages() const {
  std::vector<std::string> names;
  // Empty entries are skipped, so callers can use each name without a check.
  for (const auto& language : Localizator::AvailableLanguages())
    if (language) names.push_back(language->Name());
  return names;
}

std::string LocalizatorLocalizationService::CurrentLanguage() const {
  const auto language = Localizator::CurrentLanguage();
  // An empty name stands for no current language.
  return language ? language->Name() : std::string();
}

void LocalizatorLocalizationService::SetCurrentLanguage(const std::string& language) {
  if (const auto account = Quarn::Service::IService::GetOrNull<App::FunvaleAccount>())
    account->SetGameLanguage(language);
  else
    Localizator::SetCurrentLanguage(language);
}

Platform::Ref<Platform::Sprite> LocalizatorLocalizationService::GetIconByLanguage(
    const std::string& language) const {
  return Platform::Resources::Load<Platform::Sprite>(std::string(IconFolder) + language);
}

// ---- the list page ----

void OnboardingPageInformerLanguage::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerBase::Show(params);
  _list.Clear();
  selectedLanguage_.reset();
  const auto service = Quarn::Service::IService::GetOrNull<ILocalizationService>();
  // Without the service the list stays empty and nothing is selected, so CanContinue stays false.
  if (!service) {
    Quarn::LogUtil::LogError(*this, "no localisation service for the language page");
    return;
  }
  const Platform::Ref<OnboardingPageInformerLanguage> self(this);
  for (const std::string& language : service->SupportedLanguages())
    _list.AddItem(
        Base::Any::From(language),
        [self](const Base::Any& data, bool selected) {
          if (!self) return;
          // The selected flag is only logged: switching an item off stores its language as well,
          // so a click never clears the choice.
          self->selectedLanguage_ = data.Cast<std::string>();
          Quarn::LogUtil::Log(*self, Base::Format("{0} - {1}", *self->selectedLanguage_, selected));
          self->UserDoneSomething();
        },
        [&](OnboardingListItemInformer& item) {
          // This setup lambda captures the loop's language and the service by reference, so it is
          // valid only while the AddItem call runs. The click callback above captures by value
          // because it is used later.
          if (!item.Texts.empty() && item.Texts[0])
            item.Texts[0]->SetKey("LanguageSelect_" + language);
          if (item.Icon)
            if (const auto icon = service->GetIconByLanguage(language)) item.Icon->SetSprite(icon);
        });
  _list.HideTemplate();
  const std::string current = service->CurrentLanguage();
  for (const auto& item : _list.Items)
    if (item && item->Data().Cast<std::string>() == current) {
      // Stored directly, so the choice holds even if the item has no Toggle component to switch
      // on.
      selectedLanguage_ = current;
      if (const auto toggle = item->GameObject()->GetComponent<Platform::Toggle>())
        toggle->SetIsOn(true);
      BringIntoView(*item);
      break;
    }
  _list.Start(Platform::Ref<Platform::Object>(this));
}

// Moves the item panel left just enough to show the item plus a margin of 15% of its width. An
// item 2 wide with its right edge at 10 needs 10.3; if the view ends at 9, the panel shifts by
// 1.3. Only overflow on the right is handled, and all values are world coordinates.
void OnboardingPageInformerLanguage::BringIntoView(const OnboardingListItemInformer& item) {
  const auto rect = item.Transform().As<Platform::RectTransform>();
  if (!rect || !_itemPanel || !_viewPanel) return;
  const float itemRight = RightEdge(*rect) + 0.15f * WorldWidth(*rect);
  const float viewRight = RightEdge(*_viewPanel);
  if (viewRight > itemRight) return;
  Platform::Vector3 position = _itemPanel->Position();
  position.x -= itemRight - viewRight;
  _itemPanel->SetPosition(position);
}

void OnboardingPageInformerLanguage::Hide() {
  _list.Stop();
  OnboardingPageInformerBase::Hide();
}

// Although const, this changes the application's language as a side effect. The answer is written
// first and is kept even when no service is available.
void OnboardingPageInformerLanguage::CollectData(OnboardingAnswers& answers) const {
  if (!selectedLanguage_) return;
  answers["Language"] = Base::Any::From(*selectedLanguage_);
  if (const auto service = Quarn::Service::IService::GetOrNull<ILocalizationService>())
    service->SetCurrentLanguage(*selectedLanguage_);
}

// ---- the drop-down page ----

void OnboardingPageInformerLanguageDropdown::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerBase::Show(params);
  languages_.clear();
  selectedIndex_.reset();
  // Names and index are already cleared here, so without a drop-down CollectData answers nothing.
  if (!_dropdown) return;
  std::vector<std::string> texts;
  for (const auto& language : Localizator::AvailableLanguages())
    if (language) {
      // Names and texts are appended together and empty languages are skipped for both, so a
      // drop-down index always addresses the matching name.
      languages_.push_back(language->Name());
      texts.push_back(Localizator::GetString("Language_" + language->Name()));
    }
  // Old options go first, or a second Show would append duplicates and break the match with
  // languages_.
  _dropdown->ClearOptions();
  _dropdown->AddOptions(texts);
  const auto current = Localizator::CurrentLanguage();
  for (std::size_t i = 0; i < languages_.size(); ++i)
    if (current && languages_[i] == current->Name()) {
      // Set without notifying, so preselecting does not count as a user action. The index is
      // stored by hand instead, which means an untouched page still answers with the current
      // language.
      _dropdown->SetValueWithoutNotify(static_cast<int>(i));
      selectedIndex_ = static_cast<std::int32_t>(i);
    }
}

void OnboardingPageInformerLanguageDropdown::OnLanguageSelected(std::int32_t index) {
  selectedIndex_ = index;
  UserDoneSomething();
}

void OnboardingPageInformerLanguageDropdown::CollectData(OnboardingAnswers& answers) const {
  // OnLanguageSelected stores its index unchecked, so the range is tested here: with three
  // languages, 0 to 2 are accepted and -1 or 3 give no answer.
  if (!selectedIndex_ || *selectedIndex_ < 0 ||
      *selectedIndex_ >= static_cast<std::int32_t>(languages_.size()))
    return;
  const std::string& name = languages_[static_cast<std::size_t>(*selectedIndex_)];
  answers["Language"] = Base::Any::From(name);
  if (const auto account = Quarn::Service::IService::GetOrNull<App::FunvaleAccount>())
    if (const auto language = Localizator::GetLanguage(name)) account->CommandSetLanguage(language);
}

}  // namespace Velmoor::Onboarding
