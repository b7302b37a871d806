#pragma once
// The invitation to a user interview: a confirm window whose title names the reward, and a
// survey page that carries the account id and the device id. Enabled by the settings'
// "show_option" ("enabled", or "abtest": the "UserInterviewInvitation" option contains
// "enabled"). The first showing offers the survey; later ones offer to snooze
// ("cooldown_snooze_days") or, once the survey was opened, never to ask again.
//
// The survey address is the server's "url" with "{0}" replaced by the account id and "{1}" by
// the device id, each percent-encoded; it opens only when it is an http(s) address.
//
// Stored: "TouchPointPopupCostdev_NextTimeToShow" (UTC), "TouchPointPopupCostdev_ShowTimes",
// "TouchPointPopupCostdev_UrlOpened".

#include <memory>
#include <string>

#include "base/DateTime.h"
#include "framework/storage/StoredSetting.h"
#include "shell/analytics/touchpoints/TouchPointPopupBase.h"

namespace Velmoor::App {
class ConfirmWindowController;
}

namespace Velmoor::Rarerar::TouchPoints {

class TouchPointPopupBaseCostdev final : public TouchPointPopupBase {
 public:
  static constexpr const char* FirstViewPath = "Prefabs/UI/SurveyCusdev/SurveyCustdevView";
  static constexpr const char* LaterViewPath = "Prefabs/UI/SurveyCusdev/SurveyCustdev2ButtonsView";
  static constexpr const char* DefaultSurveyUrl = "https://survey.funvale.invalid/?a={0}&d={1}";
  static constexpr int NeverDays = 666666;

  TouchPointPopupBaseCostdev(const Account::TouchPointsSettings* settings,
                             const std::optional<std::string>& abTestOption);

  bool Enabled() override { return enabled_; }
  bool Check() override;
  void Show(TouchPointType type) override;
  void Reset() override;
  void OpenCostDevUrl(bool withAnalytics);
  void SetNextTime(int amount);

  // The survey address for these ids; none when the result is not an http(s) address.
  static std::optional<std::string> SurveyUrl(const std::string& format,
                                              const std::string& accountId,
                                              const std::string& deviceId);

  Quarn::Engine::Settings::StoredSetting<Base::DateTime>& NextTimeToShow() { return next_; }
  Quarn::Engine::Settings::StoredSetting<int>& ShowTimes() { return showTimes_; }
  Quarn::Engine::Settings::StoredSetting<bool>& UrlOpened() { return urlOpened_; }
  const std::shared_ptr<App::ConfirmWindowController>& Window() const noexcept { return window_; }
  int Reward() const noexcept { return reward_; }

 private:
  Quarn::Engine::Settings::StoredSetting<Base::DateTime> next_;
  Quarn::Engine::Settings::StoredSetting<int> showTimes_;
  Quarn::Engine::Settings::StoredSetting<bool> urlOpened_;
  int cooldownDays_ = 1;
  int snoozeDays_ = 7;
  int reward_ = 15;
  std::string url_ = DefaultSurveyUrl;
  bool enabled_ = false;
  std::shared_ptr<App::ConfirmWindowController> window_;
};

}  // namespace Velmoor::Rarerar::TouchPoints
