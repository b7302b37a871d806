/*
 * Keeps the account's stored settings and makes its A/B decisions, leaving the user's own data and
 * the actual choice of an option to the derived account. The constructor registers each setting in
 * one list, through which they can all be reset together. An A/B check reads the stored option,
 * asks GetTestOption for a new one and writes a difference back into the stored list, which is
 * edited in place and then saved. Initialize must run before a changed game language reaches the
 * localiser and the analytics.
 */
#include "shell/backend/account/AccountBase.h"

#include <algorithm>

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/text/TextUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Screen.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/remote/BackendAnalytics.h"

namespace Velmoor::Rarerar::Account {

// A function-local static is built at the first call, so subscribers may come before any account
// exists.
Base::Event<ProductSection>& AccountBase::ProductSectionReceived() {
  static Base::Event<ProductSection> received;
  return received;
}

using Quarn::Engine::Localization::Localizator;
using Quarn::Service::IService;

// MakeSetting appends to settings_ while the members are being initialised, so settings_ must stay
// declared before the setting members in the class.
AccountBase::AccountBase()
    : gameLanguage_(MakeSetting<std::optional<std::string>>("Account.GameLanguage")),
      applicationVersion_(MakeSetting<std::optional<std::string>>("Account.ApplicationVersion")),
      dynamicLink_(MakeSetting<std::optional<std::string>>("Account.DynamicLink")),
      appsFlyerId_(MakeSetting<std::optional<std::string>>("Account.AppsFlyerId")),
      isSoundEnabled_(MakeSetting<bool>("Account.IsSoundEnabled", true)),
      crossPromoApps_(
          MakeSetting<std::shared_ptr<std::vector<CrossPromoApp>>>("Account.CrossPromoApps")),
      crossPromoWindowNext_(MakeSetting<std::int32_t>("Account.CrossPromoAppsWindowNextSession")),
      messagingToken_(MakeSetting<std::optional<std::string>>("Account.FirebaseMessagingToken")),
      pushShowNumber_(
          MakeSetting<std::int32_t>("Account.PushNotificationLastSessionShowNumber", -1)),
      nextSurvey_(
          MakeSetting<Base::DateTime>("Account.NextTimeToShowSurvey", Base::DateTime::MinValue())),
      surveyAccepted_(MakeSetting<bool>("Account.SurveyWasAccepted", false)),
      newVersionNext_(
          MakeSetting<std::int32_t>("Account.NextSessionToShowNewVersionAvailableWindow")),
      abTests_(MakeSetting<std::shared_ptr<ABTestOptionList>>("Account.ABTestSelectedOptions")),
      linkSource_(MakeSetting<std::shared_ptr<Account::LinkSourceData>>("Account.LinkSourceData")) {
}

AccountBase::~AccountBase() = default;

std::optional<std::string> AccountBase::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("Account");
  return name;
}

// Without a current language this is "", and the A/B checks then pass that on as the language.
std::string AccountBase::Language() const {
  const Localizator::LanguagePtr language = Localizator::CurrentLanguage();
  return language ? language->Name() : std::string();
}

std::optional<std::string> AccountBase::TagsText() const {
  // Only absent tags give none; a list that is present but empty is still joined.
  const std::optional<std::vector<std::string>> tags = Tags();
  if (!tags) return std::nullopt;
  return Base::Text::Join(", ", *tags);
}

std::string AccountBase::DeviceType() {
  const int width = Platform::Screen::Width();
  const int height = Platform::Screen::Height();
  const double longSide = std::max(width, height);
  const double shortSide = std::min(width, height);
  // The comparison is strict and does not depend on the screen's orientation. The limit is about
  // 1.678: 1280 x 800 gives 1.6, a "Tablet", and 1920 x 1080 gives about 1.778, a "Mobile". A zero
  // side is never divided by and counts as "Mobile".
  return shortSide > 0 && longSide / shortSide < 151.0 / 90.0 ? "Tablet" : "Mobile";
}

void AccountBase::Initialize() {
  accountV3_ = IService::GetOrNull<AccountV3>();
  AddDisposable(gameLanguage_->OnChanged().Subscribe(
      [](TextSetting&, const Quarn::ChangedEventArgument<std::optional<std::string>>& change) {
        // A language set back to none reaches both the localiser and the analytics as "".
        const std::string name = change.NewValue.value_or(std::string());
        Localizator::SetCurrentLanguage(name);
        if (auto analytics = IService::GetOrNull<Remote::IBackendAnalytics>())
          analytics->TrackLanguageChange(name);
      }));
}

// Clears nothing itself; a derived account that wants the settings back at their defaults calls
// ResetStoredSettings.
void AccountBase::Reset() { onReset_.Raise(); }

void AccountBase::ResetStoredSettings() {
  // Settings that a derived class made with MakeSetting, such as the user record of AccountBaseOf,
  // are in this list too.
  for (const auto& setting : settings_) setting->Reset();
}

bool AccountBase::UserHasTag(const std::string& tag) const {
  const std::optional<std::vector<std::string>> tags = Tags();
  return tags && std::find(tags->begin(), tags->end(), tag) != tags->end();
}

// Goes through the virtual text overload, so an override of that one also governs this check. A
// value without a case counts as a tag the user lacks.
bool AccountBase::UserHasTag(UserTags tag) const {
  switch (tag) {
    case UserTags::internal_tester:
      return UserHasTag(std::string("internal_tester"));
  }
  return false;
}

std::vector<std::string> AccountBase::GetAnalyticTags() const {
  return Tags().value_or(std::vector<std::string>{});
}

void AccountBase::UpdateInternalTesterState() {
  // The configuration's debug-button switch joins this rule once the app configuration has it.
  if (UserHasTag(UserTags::internal_tester)) isInternalTester_ = true;
}

void AccountBase::SetGameLanguage(const std::string& language) {
  gameLanguage_->SetValue(language);
}

// ---- A/B tests ----------------------------------------------------------------------------------

std::optional<std::string> AccountBase::GetAbTestSelectedOptionBySetName(
    std::string_view setName) const {
  // A set that is not stored and a set stored without an option both answer none, so callers can't
  // tell them apart.
  const std::shared_ptr<ABTestOptionList>& options = abTests_->Value();
  if (!options) return std::nullopt;
  for (const ABTestOptionId& option : *options)
    if (option.TestSetName == setName) return option.SelectedOption;
  return std::nullopt;
}

std::optional<std::string> AccountBase::GetAbTestId(std::string_view setName) const {
  const std::optional<std::string> option = GetAbTestSelectedOptionBySetName(setName);
  if (!option) return std::nullopt;
  const std::vector<std::string> parts = Base::Text::Split(*option, U'_');
  // "Popup_3" gives "Popup", while "Popup" alone or "Popup_3_b" gives none.
  // AbTestsHelper::GetAbTestName is more lenient and accepts both.
  if (parts.size() != 2) return std::nullopt;
  return parts[0];
}

void AccountBase::StoreAbTestOption(const std::string& setName,
                                    const std::optional<std::string>& value) {
  // The list starts as none, so the first write has to create it before an entry can be added.
  if (!abTests_->Value()) abTests_->SetValue(std::make_shared<ABTestOptionList>());
  ABTestOptionList& options = *abTests_->Value();
  const auto found = std::find_if(options.begin(), options.end(), [&](const ABTestOptionId& o) {
    return o.TestSetName == setName;
  });
  // Overwriting the entry found keeps one entry per set, which matters because lookups stop at the
  // first match.
  if (found != options.end()) {
    found->SelectedOption = value;
  } else {
    options.push_back({setName, value});
  }
  // The entry was changed inside the shared list and not through SetValue, hence the explicit
  // save.
  abTests_->Save();
}

bool AccountBase::CheckAbTestOption(const std::string& setName) {
  const std::optional<std::string> oldOption = GetAbTestSelectedOptionBySetName(setName);
  const std::optional<std::string> newOption =
      GetTestOption(setName, Country(), Language(), DeviceType(), oldOption);
  // None and "" count as different here, so going from one to the other is stored and reported as
  // a change.
  const bool changed = newOption != oldOption;
  if (changed) StoreAbTestOption(setName, newOption);
  if (auto analytics = IService::GetOrNull<Remote::IBackendAnalytics>())
    analytics->SetOwnUserProperty("abtest_" + Quarn::Text::TextUtil::ToSnakeCase(setName),
                                  newOption);
  return changed;
}

bool AccountBase::CheckAbTestOption(std::optional<std::string>& testValue,
                                    const std::string& setName, bool isNewUser,
                                    const std::optional<std::string>& overrideValue) {
  const std::optional<std::string> oldOption = GetAbTestSelectedOptionBySetName(setName);
  // Unlike the overload above, this one treats a stored "" as no old option.
  const bool hasOld = oldOption && !oldOption->empty();
  // GetTestOption decides for a new user, or when the stored option differs from the override.
  // With "A_1" stored and "B_2" as override, the result comes from GetTestOption and not from the
  // override.
  if (isNewUser || (hasOld && oldOption != overrideValue)) {
    testValue = GetTestOption(setName, Country(), Language(), DeviceType(), oldOption);
    if (testValue == oldOption) return false;
  } else {
    // Reached by a user who is not new and has no old option, or one equal to the override. With
    // nothing stored and override "B_2", "B_2" is stored; in the cases that return here testValue
    // keeps what the caller put in.
    if (hasOld || !overrideValue || overrideValue->empty()) return false;
    testValue = overrideValue;
  }
  StoreAbTestOption(setName, testValue);
  return true;
}

// Adds the set when it has no stored choice yet, which UpdateAbTest does not do.
void AccountBase::SetAbTestSelectedOptionBySetName(const std::string& setName,
                                                   const std::optional<std::string>& value) {
  StoreAbTestOption(setName, value);
}

void AccountBase::UpdateAbTest(const std::string& setName,
                               const std::optional<std::string>& value) {
  const std::shared_ptr<ABTestOptionList>& options = abTests_->Value();
  if (!options) return;
  for (ABTestOptionId& option : *options) {
    if (option.TestSetName != setName) continue;
    option.SelectedOption = value;
    // Saves and stops at the first match; when no entry matches, nothing is saved.
    abTests_->Save();
    return;
  }
}

void AccountBase::RemoveAbTest(const std::string& setName) {
  const std::shared_ptr<ABTestOptionList>& options = abTests_->Value();
  if (!options) return;
  const auto found = std::find_if(options->begin(), options->end(), [&](const ABTestOptionId& o) {
    return o.TestSetName == setName;
  });
  if (found == options->end()) return;
  // Erasing ends the use of the iterator, and only the first entry of that name goes. An unknown
  // set returns earlier, without a save.
  options->erase(found);
  abTests_->Save();
}

}  // namespace Velmoor::Rarerar::Account
