/*
 * Picks the rating mode named by the account's settings and drives it: TryOpen shows it only if
 * its Check agrees, ForceOpen without asking. Both read the mode again first, while closing and
 * resetting act on the mode read last. Initialize fills the mode table, and a mode not in it makes
 * these calls do nothing.
 */
#include "shell/analytics/rateus/RateUsService.h"

#include <type_traits>
#include <variant>

#include "shell/analytics/rateus/RateUsModeCustom.h"
#include "shell/analytics/rateus/RateUsModeNative.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Rarerar::RateUs {

using Account::RateUsMode;

RateUsService::RateUsService() = default;
RateUsService::~RateUsService() = default;

void RateUsService::Initialize() {
  account_ = GetOrNull<Account::AccountBase>();
  additionalData_.clear();
  modes_.clear();
  modes_.emplace(RateUsMode::Disable, std::make_unique<RateUsModeDisable>());
  modes_.emplace(RateUsMode::Native, std::make_unique<RateUsModeNative>());
  modes_.emplace(RateUsMode::Custom, std::make_unique<RateUsModeCustom>());
}

std::shared_ptr<Account::RateUsSettings> RateUsService::Settings() const {
  return account_ ? account_->GetRateUsSettings() : nullptr;
}

IRateUsMode* RateUsService::Mode(RateUsMode mode) const {
  auto found = modes_.find(mode);
  return found != modes_.end() ? found->second.get() : nullptr;
}

void RateUsService::ReadMode() {
  // Without settings the mode read last stays in force.
  if (auto settings = Settings()) currentMode_ = settings->Mode;
}

void RateUsService::TryOpen() {
  ReadMode();
  IRateUsMode* mode = Mode(currentMode_);
  auto settings = Settings();
  // Check works on the stored values themselves: the custom mode removes the play time it has
  // used.
  if (mode && mode->Check(settings.get(), additionalData_)) ForceOpen();
}

void RateUsService::ForceOpen() {
  ReadMode();
  IRateUsMode* mode = Mode(currentMode_);
  if (!mode) return;
  // The native mode is looked up when the callback runs, as Initialize may have rebuilt the table
  // since.
  mode->Show([this] {
    if (IRateUsMode* native = Mode(RateUsMode::Native)) native->Show({});
  });
}

void RateUsService::SetAdditionalData(const std::string& key,
                                      const Brisola::Analytics::AnalyticValue& value) {
  additionalData_[key] = std::visit(
      [](const auto& v) -> nlohmann::json {
        // An empty value is stored as JSON null, which the custom mode counts as 0 seconds of
        // play.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
          return nullptr;
        else
          return v;
      },
      value);
}

void RateUsService::CloseWindows() {
  if (IRateUsMode* mode = Mode(currentMode_)) mode->CloseWindows();
}

void RateUsService::Reset() {
  if (IRateUsMode* mode = Mode(currentMode_)) mode->Reset();
}

}  // namespace Velmoor::Rarerar::RateUs
