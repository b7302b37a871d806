/*
 * Feeds links carrying the app's scheme, whether they arrive while running or launched the app,
 * into one handler. It extracts the action text and gives it to the navigation service, or to the
 * scheduled actions if there is none.
 */
#include "shell/analytics/actions/UrlSchemeService.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "shell/analytics/AnalyticsPrivacy.h"
#include "shell/analytics/actions/ActionNavigation.h"
#include "shell/analytics/actions/ScheduledActionsService.h"

namespace Velmoor::Rarerar {

void UrlSchemeService::Initialize() {
  deepLinks_ = Platform::Application::DeepLinkActivated().Subscribe(
      [this](const std::string& url) { onDeepLinkActivated(url); });
  AddDisposable(deepLinks_);
  // The launch link is read separately, after subscribing, and takes the same path as later ones.
  if (const std::string launch = Platform::Application::AbsoluteURL(); !launch.empty())
    onDeepLinkActivated(launch);
}

std::optional<std::string> UrlSchemeService::ActionText(const std::string& url) {
  if (url.empty() || url.find(Scheme) == std::string::npos) return std::nullopt;
  const std::size_t first = url.find('?');
  // A link without "?" is passed on whole as the action text, while one with two is refused. For a
  // single "?", only what follows counts: "open_mode=classroom" from a link ending in
  // "?open_mode=classroom".
  if (first == std::string::npos) return url;
  if (url.find('?', first + 1) != std::string::npos) return std::nullopt;
  return url.substr(first + 1);
}

void UrlSchemeService::onDeepLinkActivated(const std::string& url) {
  if (url.empty() || url.find(Scheme) == std::string::npos) return;
  Quarn::LogUtil::Log(*this,
                      "deeplink activated: " + Brisola::Analytics::AnalyticsPrivacy::MaskLink(url));
  const std::optional<std::string> actions = ActionText(url);
  if (!actions) return;
  using ScheduledActions::IActionNavigation;
  if (const auto navigation = IService::GetOrNull<IActionNavigation>()) {
    // Must precede ParseAndReact, which works on the last received text.
    navigation->SetLastReceivedActionInNotification(*actions);
    navigation->ParseAndReact();
  } else if (const auto scheduled =
                 IService::GetOrNull<ScheduledActions::ScheduledActionsService>()) {
    scheduled->ParseActions(*actions);
  }
}

}  // namespace Velmoor::Rarerar
