#pragma once
// FirebaseService: the app's wrapper of the mobile analytics and app-services SDK
// (Platform::Sdk::MobileAnalytics). It brings the SDK up, fetches the remote configuration,
// turns dynamic links into scheduled actions, logs analytics events and crash-report keys for the
// analytics logger, and runs the push-permission flow: the pre-prompt window, the system's
// permission request, the push token and incoming messages.
//
//   Initialize (with the layer): dynamic links start scheduling "open_news", "open_mode",
//     "open_wagon" and "open_island" (in that order) from their query; the SDK's dependency check
//     starts. Its continuation comes on a worker thread and is handed to the main thread, where
//     a successful check makes the service ready, raises OnFirebaseInitialized, starts storing
//     each dynamic link in the account and fetches the remote configuration.
//   While not ready, LogEvent, SetUserId and InitPushNotifications try again every second.
//   ShowPushRequestIfNeeded decides whether to ask for push permission now (once per run; not
//     again once the user was asked or a token is stored; the main menu and the loading screen
//     ask again only from the third session after the pre-prompt was closed).
//   SubscribeToEvents (once per run) asks the system where the system API level needs the
//     notification permission, then attaches the token and message handlers and records in the
//     preference "PushNotificationPrompted" that the user was asked, whatever the answer.
//   A message opened from a notification goes to the notification service, unless the previous
//     message came less than a whole second ago; every message with "es_interaction_id" counts as
//     delivered for the push-CRM bookkeeping.
//
// Analytics parameters reach the SDK as integers, floating-point numbers or texts; a boolean goes
// as 1 or 0 and a missing value as the text "null". Tokens, e-mail addresses and the private
// parameters of links and push data never reach the log. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/sdk/MobileAnalytics.h"
#include "shell/analytics/AnalyticProperties.h"
#include "shell/backend/remote/BackendAnalytics.h"

namespace Velmoor::App {
enum class ConfirmWindowButton : std::int32_t;
}

namespace Velmoor::Rarerar::Firebase {

enum class PushRequestSource : std::int32_t {
  OnBoarding = 0,
  MainMenu = 1,
  Loading = 2,
  Worksheets = 3,
  Tutorial = 4,
};
std::string ToString(PushRequestSource source);

class FirebaseService final : public Quarn::Service::ServiceBase, public Remote::IPushMessaging {
 public:
  static constexpr const char* PushNotificationPromptedKey = "PushNotificationPrompted";
  static constexpr const char* PostNotificationsPermission =
      "android.permission.POST_NOTIFICATIONS";

  FirebaseService();
  ~FirebaseService() override;

  void Initialize() override;
  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.9f, 0.5f, 0.4f, 1.0f);
  }

  bool IsReady() const noexcept { return _firebase; }
  Base::Event<>& OnFirebaseInitialized() { return onFirebaseInitialized_; }
  Base::Event<>& OnNewConfigFetched() { return onNewConfigFetched_; }

  void FetchData();
  // Language name → whether the remote configuration enables it ("EnableLanguage_" keys).
  std::map<std::string, bool> GetLocalizationsConfig();
  void LogEvent(const std::string& eventName, const Brisola::Analytics::PropertiesRef& parameters);
  void SetUserProperty(const std::string& propName, const std::string& propValue);
  void SetUserId(const std::string& userId);
  void InitPushNotifications() override;
  bool ShowPushRequestIfNeeded(PushRequestSource ps, bool withModalWindow);
  void ShowPushRequest(bool withModalWindow);
  // Buttons none: Ok then Cancel; texts none: the welcome title and message.
  void ShowCustomPushRequest(
      Base::Action<> onConfirmed, Base::Action<> onCancelled,
      std::optional<std::string> customPath = std::nullopt,
      std::optional<std::string> titleTid = std::nullopt,
      std::optional<std::string> messageTid = std::nullopt,
      std::optional<std::vector<App::ConfirmWindowButton>> buttons = std::nullopt);
  void SubscribeToEvents();
  void GetTokenAsync();

  void DynamicLinksOnDynamicLinkReceived(const std::string& link);
  void HandleDynamicLinkReceived(const std::string& link);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const Platform::Sdk::PushMessage& message);

  bool PushWindowWasShown() const noexcept { return _pushWindowWasShown; }
  bool EventsSubscribed() const noexcept { return _eventsSubscribed; }
  static bool MessagingInitialized() noexcept { return messagingInitialized_; }
  static bool PushNotificationPrompted();
  // The preference "PushNotificationPrompted"; the backend client sets it through
  // IPushMessaging.
  static void StorePushNotificationPrompted(bool prompted);
  void SetPushNotificationPrompted(bool prompted) override {
    StorePushNotificationPrompted(prompted);
  }

  // The decoded query parameters of a link, in order (standard URL query syntax).
  static std::vector<std::pair<std::string, std::string>> QueryParameters(std::string_view link);

 private:
  void OnDependencies(Platform::Sdk::DependencyStatus status);
  void HookUp();
  // `action` again after one second of real time, while this service lives.
  void RetryInASecond(Base::Action<> action);

  bool _firebase = false;
  std::int32_t _sessionCount = 0;
  bool _pushWindowWasShown = false;
  bool _eventsSubscribed = false;
  Base::DateTime _lastMessageTime;
  Base::Event<> onFirebaseInitialized_;
  Base::Event<> onNewConfigFetched_;
  // Expires with the service: callbacks that come later find it gone.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  static inline bool messagingInitialized_ = false;
};

}  // namespace Velmoor::Rarerar::Firebase
