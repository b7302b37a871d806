/*
 * Hands the data of a tapped push to the services that react to it, one key at a time; a missing
 * key or service skips only its own step. Actions are stored first and then run at once, unless
 * the app is still in its loading state. The analytics text is cut into pairs that stay available
 * until a later push replaces them.
 */
#include "shell/app/notifications/FunvaleNotificationService.h"

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/push/TelvaneService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/ExternalLinks.h"
#include "shell/app/services/NavigationService.h"
#include "shell/app/states/LoadingState.h"

namespace Velmoor::App {

void FunvaleNotificationService::ParseNotificationData(
    const std::map<std::string, std::string>* data) {
  if (data == nullptr) return;
  std::string pairs;
  for (const auto& [key, value] : *data) pairs += key + "=" + value + ";";
  Quarn::LogUtil::Log(*this, "LastRespondedNotification: " + pairs);
  if (const auto found = data->find("actions"); found != data->end()) {
    Quarn::LogUtil::Log(*this, "LastRespondedNotification: actions " + found->second);
    SetLastReceivedActionInNotification(found->second);
    const auto machine = AppContext::SM();
    // Without a state machine this is false, so the actions go straight to the navigation service.
    const bool loading =
        machine && std::dynamic_pointer_cast<LoadingState>(machine->CurrentState());
    if (!loading)
      if (auto navigation = GetOrNull<NavigationService>()) navigation->ParseAndReact();
  }
  if (const auto found = data->find("es_interaction_id"); found != data->end())
    if (auto telvane = GetOrNull<RareRar::Code::Notification::TelvaneService>())
      telvane->PushClicked(found->second);
  if (const auto found = data->find("vq_analytics"); found != data->end())
    ParseAndSetPushAnalytics(found->second);
  if (const auto found = data->find("update_url"); found != data->end())
    ExternalLinks::OpenAfterGate(found->second, CallParentsReference::NewVersionAvailableWindow);
  if (const auto found = data->find("analytic_id"); found != data->end())
    Brisola::Analytics::StandardAnalyticTracker::TrackPushOpened(found->second);
}

void FunvaleNotificationService::ParseAndSetPushAnalytics(const std::string& value) {
  Quarn::LogUtil::Log(*this, "PushAnalytics: " + value);
  if (value.empty()) return;
  const std::vector<std::string> parts = Base::Text::Split(value, '&');
  if (parts.empty()) return;
  // Starts a new map, so pairs of an earlier push do not mix with these; an empty value returned
  // above and leaves the earlier ones in place.
  _pushAnalytics.emplace();
  for (const std::string& part : parts) {
    const std::vector<std::string> pieces = Base::Text::Split(part, '=');
    // "source=mail&x" stores push_source = mail and logs "x" as unknown; "a=b=c" gives three
    // pieces and is refused too. For a repeated key try_emplace keeps the first value.
    if (pieces.size() == 2)
      _pushAnalytics->try_emplace("push_" + pieces[0], pieces[1]);
    else
      Quarn::LogUtil::LogError(*this, "PushAnalytics: Unknown param pair - " + part);
  }
}

}  // namespace Velmoor::App
