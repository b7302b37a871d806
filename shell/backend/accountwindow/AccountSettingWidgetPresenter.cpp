/*
 * Connects the language, sound and difficulty controls to the account. OnViewObjectCreated
 * attaches the listeners and then calls an Update method for each group, which copies the stored
 * state into the controls; the listeners carry the user's changes the other way. The presenter
 * keeps no copy of the settings, and the account is looked up on each use. Missing view parts or
 * services make the step concerned do nothing.
 */
#include "shell/backend/accountwindow/AccountSettingWidgetPresenter.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/storage/localization/LanguageService.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/ui/controls/Toggle.h"
#include "shell/app/widgets/small/IOSStyleToggleComponent.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Rarerar::Account {

namespace {

using Quarn::Engine::Localization::Localizator;
using Quarn::Service::IService;

// May return null, so callers test the result.
std::shared_ptr<AccountBase> TheAccount() { return IService::GetOrNull<AccountBase>(); }

}  // namespace

void AccountSettingWidgetPresenter::OnViewObjectCreated(
    const Platform::Ref<Platform::GameObject>& created) {
  hierarchy_ = created->GetComponent<AccountSettingWidgetHierarchy>();
  if (!hierarchy_) {
    Quarn::LogUtil::LogError("[AccountWindow] the settings widget has no view parts");
    return;
  }
  std::weak_ptr<TabbedWindowWidgetPresenterBase> weak = weak_from_this();
  // Gives the presenter while it lives and null afterwards; the cast is needed because the weak
  // pointer has the base type.
  auto self = [weak] {
    return std::static_pointer_cast<AccountSettingWidgetPresenter>(weak.lock());
  };
  if (hierarchy_->LanguageButton)
    hierarchy_->LanguageButton->OnClick().AddListener([self] {
      auto languages = IService::GetOrNull<Brisola::Lib::Localization::LanguageService>();
      if (!languages) return;
      // The answer comes through a callback, so the presenter is looked up again then. If the tab
      // has gone, the choice is dropped.
      languages->ShowChooseLanguageWindow([self](std::string language) {
        if (auto held = self()) held->OnLanguageChosen(language);
      });
    });
  UpdateLanguage();

  if (const auto& sound = hierarchy_->SoundButton; sound && sound->Toggle) {
    sound->Init();
    sound->Toggle->OnValueChanged().AddListener([self](bool isOn) {
      if (auto held = self()) held->SoundToggleChanged(isOn);
    });
  }
  UpdateSoundToggle();

  // One step has to stay on, so pressing the chosen one cannot leave the group without a choice.
  if (hierarchy_->DifficultiesToggleGroup)
    hierarchy_->DifficultiesToggleGroup->SetAllowSwitchOff(false);
  for (const auto& step : hierarchy_->Difficulties) {
    if (!step.Toggle || !step.Toggle->Toggle) continue;
    step.Toggle->Init();
    step.Toggle->Toggle->OnValueChanged().AddListener([age = step.Age](bool isOn) {
      // Moving to another step changes two toggles; only the one turned on may write its age.
      if (!isOn) return;
      if (auto account = TheAccount()) account->SetChildsAge(static_cast<float>(age));
    });
  }
  UpdateDifficulties();
}

void AccountSettingWidgetPresenter::UpdateLanguage() {
  if (!hierarchy_) return;
  const auto current = Localizator::CurrentLanguage();
  // A language named "English" gives the key "Language_English"; without a current language the
  // key is just "Language_".
  const std::string name = current ? current->Name() : std::string();
  if (hierarchy_->LanguageName)
    Quarn::Engine::Localization::LocalizedRichText::SetText(
        *hierarchy_->LanguageName, Localizator::GetFormattedString("Language_" + name));
  if (!hierarchy_->LanguageImage) return;
  if (auto languages = IService::GetOrNull<Brisola::Lib::Localization::LanguageService>()) {
    const auto info = languages->GetLanguageInfo(name);
    // A language without a picture leaves the previous one in place.
    if (info.Sprite) hierarchy_->LanguageImage->SetSprite(info.Sprite);
  }
}

void AccountSettingWidgetPresenter::UpdateSoundToggle() {
  const auto account = TheAccount();
  if (!hierarchy_ || !account || !hierarchy_->SoundButton || !hierarchy_->SoundButton->Toggle)
    return;
  hierarchy_->SoundButton->Toggle->SetIsOn(account->IsSoundEnabled().Value());
}

// The two steps are independent: the music follows the switch even when there is no account to
// store the flag.
void AccountSettingWidgetPresenter::SoundToggleChanged(bool isOn) {
  if (const auto account = TheAccount()) account->IsSoundEnabled().SetValue(isOn);
  if (auto player = Quarn::Sound::SoundPlayer::Instance()) player->SetMusicEnabled(isOn);
}

void AccountSettingWidgetPresenter::UpdateDifficulties() {
  const auto account = TheAccount();
  if (!hierarchy_ || !account) return;
  const float age = account->ChildsAge();
  const auto& steps = hierarchy_->Difficulties;
  // Walks from the oldest step down and relies on the list being ordered youngest first. With
  // steps 2, 4 and 6 and an age of 5, step 6 is passed over and step 4 is turned on; an age of 1
  // turns on none. The search ends at the first match even if that step has no toggle.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (static_cast<float>(step->Age) > age) continue;
    if (step->Toggle && step->Toggle->Toggle) step->Toggle->Toggle->SetIsOn(true);
    return;
  }
}

void AccountSettingWidgetPresenter::OnLanguageChosen(const std::string& language) {
  // The account is told first because UpdateLanguage takes the language from Localizator, not from
  // this argument.
  if (const auto account = TheAccount()) account->SetGameLanguage(language);
  UpdateLanguage();
}

}  // namespace Velmoor::Rarerar::Account
