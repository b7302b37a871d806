#pragma once
// The app's own question, asked after a long enough game at most once per cooldown: the
// threshold ("custom_playTimeShowSecs", 60 s by default) and the cooldown
// ("custom_nextShowTimeDays", 1 day; below 1, 10 minutes) are read once per run. A parent who
// answers "like" goes to the store's prompt and is never asked the own question again; the
// cooldown starts when a check decides to ask, not when the question is answered.
//
// Stored: "RateUsCustom_NextTimeToShow" (UTC; default the smallest date) and
// "RateUsCustom_Licked" (the key is spelled so).

#include <memory>

#include "base/DateTime.h"
#include "framework/storage/StoredSetting.h"
#include "shell/analytics/rateus/IRateUsMode.h"

namespace Velmoor::App {
class ConfirmWindowController;
}

namespace Velmoor::Rarerar::RateUs {

class RateUsModeCustom final : public IRateUsMode {
 public:
  static constexpr const char* ViewPath = "UI/Views/RateUsCustomView";
  static constexpr const char* PlayTimeKey = "play_time";

  RateUsModeCustom();

  bool Check(const Account::RateUsSettings* settings, AdditionalData& data) override;
  void Show(Base::Action<> showNative) override;
  void Reset() override;
  void CloseWindows() override;

  Quarn::Engine::Settings::StoredSetting<Base::DateTime>& NextTimeToShow() { return next_; }
  Quarn::Engine::Settings::StoredSetting<bool>& Liked() { return liked_; }
  const std::shared_ptr<App::ConfirmWindowController>& Window() const noexcept { return window_; }

 private:
  Quarn::Engine::Settings::StoredSetting<Base::DateTime> next_;
  Quarn::Engine::Settings::StoredSetting<bool> liked_;
  int playTimeThreshold_ = -1;
  int cooldownDays_ = 1;
  std::shared_ptr<App::ConfirmWindowController> window_;
};

}  // namespace Velmoor::Rarerar::RateUs
