/*
 * Answers each question from the account when there is one; without it, no update is available,
 * the next is 20 days off, the announcement limit is 10 days and the store address is empty.
 */
#include "shell/analytics/news/INewsSettingsProvider.h"

#include "shell/backend/account/FunvaleAccount.h"

namespace Velmoor::Rarerar::News {

bool AccountNewsSettingsProvider::IsUpdateAvailable() {
  return account_ && account_->IsUpdateAvailable();
}

Base::TimeSpan AccountNewsSettingsProvider::TimeToNextUpdate() {
  return account_ ? account_->TimeToNextUpdate() : Base::TimeSpan::FromDays(20);
}

std::int32_t AccountNewsSettingsProvider::MaxDayTillUpdateShown() {
  return account_ ? account_->MaxDayTillUpdateShown() : 10;
}

std::string AccountNewsSettingsProvider::UpdateUrl() {
  return account_ ? account_->UpdateUrl() : std::string();
}

}  // namespace Velmoor::Rarerar::News
