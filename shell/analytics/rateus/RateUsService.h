#pragma once
// Asks the parent to rate the app, the way the server settings choose: not at all, with the
// store's own prompt, or with the app's own question after a long enough game. The main menu
// calls TryOpen at its rate-us step and CloseWindows when it goes; the end of every game hands
// over "play_time" through SetAdditionalData. Without settings the mode stays what it was
// (Disable at start); a mode value without an entry asks nothing.

#include <map>
#include <memory>

#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/AnalyticsNeighbours.h"
#include "shell/analytics/rateus/IRateUsMode.h"
#include "shell/backend/account/TouchPointsSettings.h"

namespace Velmoor::Rarerar::Account {
class AccountBase;
}

namespace Velmoor::Rarerar::RateUs {

class RateUsService : public Quarn::Service::ServiceBase,
                      public Brisola::Analytics::IRateUsAdditionalData {
 public:
  RateUsService();
  ~RateUsService() override;

  void Initialize() override;
  void TryOpen();
  void ForceOpen();
  // Stores or replaces the value under the key (the trackers hand over "play_time").
  void SetAdditionalData(const std::string& key,
                         const Brisola::Analytics::AnalyticValue& value) override;
  void CloseWindows();
  void Reset();

  std::shared_ptr<Account::RateUsSettings> Settings() const;
  Account::RateUsMode CurrentMode() const noexcept { return currentMode_; }
  IRateUsMode* Mode(Account::RateUsMode mode) const;
  const AdditionalData& Data() const noexcept { return additionalData_; }

 private:
  void ReadMode();

  std::shared_ptr<Account::AccountBase> account_;
  std::map<Account::RateUsMode, std::unique_ptr<IRateUsMode>> modes_;
  AdditionalData additionalData_;
  Account::RateUsMode currentMode_ = Account::RateUsMode::Disable;
};

}  // namespace Velmoor::Rarerar::RateUs
