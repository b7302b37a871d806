#pragma once
// What the news window shows of the app's update state, from the account's server settings:
// whether an update is available, the time to the next one, the days it is announced ahead and
// the app's store page. AccountNewsSettingsProvider reads them from the app's account.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TimeSpan.h"

namespace Velmoor::App {
class FunvaleAccount;
}

namespace Velmoor::Rarerar::News {

class INewsSettingsProvider {
 public:
  virtual ~INewsSettingsProvider() = default;
  virtual bool IsUpdateAvailable() = 0;
  virtual Base::TimeSpan TimeToNextUpdate() = 0;
  virtual std::int32_t MaxDayTillUpdateShown() = 0;
  virtual std::string UpdateUrl() = 0;
};

class AccountNewsSettingsProvider final : public INewsSettingsProvider {
 public:
  explicit AccountNewsSettingsProvider(std::shared_ptr<App::FunvaleAccount> account)
      : account_(std::move(account)) {}
  bool IsUpdateAvailable() override;
  Base::TimeSpan TimeToNextUpdate() override;
  std::int32_t MaxDayTillUpdateShown() override;
  std::string UpdateUrl() override;

 private:
  std::shared_ptr<App::FunvaleAccount> account_;
};

}  // namespace Velmoor::Rarerar::News
