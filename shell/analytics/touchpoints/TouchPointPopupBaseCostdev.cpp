/*
 * Decides when the interview invitation may appear, shows it, and opens the survey. The
 * constructor reads the settings, Check compares a stored time with now, and Show opens a window
 * whose answers lead to a new next time: cancel to the cooldown, the message to a snooze or never,
 * confirm through OpenCostDevUrl. The stored show count and opened flag choose the view and its
 * button text. Show does not call Check itself, so the caller must ask it first.
 */
#include "shell/analytics/touchpoints/TouchPointPopupBaseCostdev.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Application.h"
#include "shell/analytics/touchpoints/TouchPointBase.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/gate/ParentsWindows.h"

namespace Velmoor::Rarerar::TouchPoints {

namespace {

std::string PercentEncoded(const std::string& text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string encoded;
  // Unsigned bytes keep the shifted index below within 0 to 15 for non-ASCII text; '{' (0x7B), for
  // example, becomes %7B.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += hex[c >> 4];
      encoded += hex[c & 15];
    }
  }
  return encoded;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the pattern is not
  // replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

bool IsWebAddress(const std::string& url) {
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace

TouchPointPopupBaseCostdev::TouchPointPopupBaseCostdev(
    const Account::TouchPointsSettings* settings, const std::optional<std::string>& abTestOption)
    : TouchPointPopupBase(settings),
      next_("TouchPointPopupCostdev_NextTimeToShow", Base::DateTime::MinValue()),
      showTimes_("TouchPointPopupCostdev_ShowTimes", 0),
      urlOpened_("TouchPointPopupCostdev_UrlOpened", false) {
  if (!settings) return;
  auto table = settings->Popups.find(ToString(TouchPointPopupType::user_interview_invitation));
  if (table == settings->Popups.end()) return;
  const Account::JsonProperties& popup = table->second;
  auto option = popup.find("show_option");
  if (option == popup.end() || !option->second.is_string()) return;
  const std::string showOption = option->second.get<std::string>();
  // "abtest" is looked for first, so an option naming both words follows the test; without a test
  // option the popup stays disabled.
  if (showOption.find("abtest") != std::string::npos)
    enabled_ = abTestOption && abTestOption->find("enabled") != std::string::npos;
  else if (showOption.find("enabled") != std::string::npos)
    enabled_ = true;
  // A disabled popup keeps the default periods, reward and address.
  if (!enabled_) return;
  ReadSetting(popup, "cooldown_days", cooldownDays_);
  ReadSetting(popup, "cooldown_snooze_days", snoozeDays_);
  ReadSetting(popup, "reward", reward_);
  if (auto url = popup.find("url"); url != popup.end() && url->second.is_string())
    url_ = url->second.get<std::string>();
}

bool TouchPointPopupBaseCostdev::Check() {
  return enabled_ && Base::DateTime::UtcNow() >= next_.Value();
}

void TouchPointPopupBaseCostdev::SetNextTime(int amount) {
  const Base::DateTime now = Base::DateTime::UtcNow();
  // NeverDays (666666) comes to about 1825 years, but in debug it counts as minutes, about 463
  // days.
  next_.SetValue(debug_ ? now.AddMinutes(amount) : now.AddDays(amount));
}

void TouchPointPopupBaseCostdev::Show(TouchPointType type) {
  TouchPointPopupBase::Show(type);
  // The count is read before it is raised at the end, so the first showing sees 0 and the second
  // sees 1.
  const int shown = showTimes_.Value();
  window_ = CallParents::ParentsWindows::OpenConfirmWindow(
      shown == 0 ? FirstViewPath : LaterViewPath, App::FormShowMode::Front);
  window_->CommandSetTitle("InvitationToCustdev_HelpUsImprove", {std::to_string(reward_)});
  if (shown > 0)
    window_->SetCustomOKButtonText(Quarn::Engine::Localization::Localizator::GetString(
        urlOpened_.Value() ? "InvitationToCustdev_NeverShowThis"
                           : "InvitationToCustdev_SnoozeForAWeek"));
  window_->Cancelled().Subscribe([this](App::ConfirmWindowController& window) {
    SetNextTime(cooldownDays_);
    window.Close();
  });
  window_->Confirmed().Subscribe([this, type](App::ConfirmWindowController& window) {
    // Only the main menu's place puts the parental gate before the survey; the two entrance places
    // open it directly.
    if (type == TouchPointType::mainmenu_after_game_progress)
      CallParents::ParentsWindows::RunAfterGate(
          CallParents::CallParentsReference::CostDev_GameProgress,
          [this] { OpenCostDevUrl(true); });
    else
      OpenCostDevUrl(true);
    window.Close();
  });
  window_->MessageClicked().Subscribe([this](App::ConfirmWindowController& window) {
    // The same flag that chose the button text decides here, so the snooze text goes with
    // snoozeDays_ and the other with NeverDays.
    SetNextTime(urlOpened_.Value() ? NeverDays : snoozeDays_);
    window.Close();
  });
  window_->Closed().Subscribe([this](App::IWindowController& closed) {
    // A window that closes late must not clear the pointer to a newer one.
    if (window_.get() == &closed) window_.reset();
  });
  showTimes_.SetValue(shown + 1);
}

std::optional<std::string> TouchPointPopupBaseCostdev::SurveyUrl(const std::string& format,
                                                                 const std::string& accountId,
                                                                 const std::string& deviceId) {
  std::string url = format;
  // Literal replacement: braces elsewhere in the address are kept as they are.
  ReplaceAll(url, "{0}", PercentEncoded(accountId));
  // Encoding has turned braces into %7B and %7D, so an account id holding "{1}" is not filled in
  // by this second step.
  ReplaceAll(url, "{1}", PercentEncoded(deviceId));
  if (!IsWebAddress(url)) return std::nullopt;
  return url;
}

void TouchPointPopupBaseCostdev::OpenCostDevUrl(bool withAnalytics) {
  urlOpened_.SetValue(true);
  SetNextTime(cooldownDays_);
  auto auth = Quarn::Service::IService::GetOrNull<Account::AuthInfoProvider>();
  // Without the service or an account, the id goes in as an empty string and the survey can still
  // open.
  const std::string accountId = auth ? auth->GetAccountId().value_or("") : "";
  const std::string deviceId = auth ? auth->DeviceId() : "";
  std::optional<std::string> url = SurveyUrl(url_, accountId, deviceId);
  if (!url) {
    Quarn::LogUtil::LogError("The survey address is not a web address; nothing opened");
  } else {
    Quarn::LogUtil::Log("URL: " + *url);
    Platform::Application::OpenURL(*url);
  }
  if (withAnalytics) SendUseAnalytics(TouchPointPopupType::user_interview_invitation);
}

void TouchPointPopupBaseCostdev::Reset() {
  next_.SetValue(Base::DateTime::MinValue());
  showTimes_.SetValue(0);
  urlOpened_.SetValue(false);
}

}  // namespace Velmoor::Rarerar::TouchPoints
