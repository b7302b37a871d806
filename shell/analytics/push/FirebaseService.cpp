/*
 * Connects the mobile SDK to the app's analytics, account, link and push services. Most entry
 * points depend on _firebase, which turns true once the dependency check succeeds; some calls made
 * earlier are repeated by timer. The push flow runs from ShowPushRequestIfNeeded through
 * ShowPushRequest and SubscribeToEvents to HookUp, with _pushWindowWasShown and _eventsSubscribed
 * keeping its steps from running twice. Delayed callbacks hold a weak reference to life_ and test
 * it before they touch the service.
 */
#include "shell/analytics/push/FirebaseService.h"

#include <cctype>

#include "base/Format.h"
#include "base/UrlEncoding.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/runtime/EngineMainThreadDispatcher.h"
#include "framework/core/utilities/TimeUtil.h"
#include "framework/engine/AndroidPermissionsManager.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/AnalyticsPrivacy.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/actions/ActionNavigation.h"
#include "shell/analytics/actions/ScheduledActionsService.h"
#include "shell/analytics/push/PushRequestABTestService.h"
#include "shell/analytics/push/TelvaneService.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::Rarerar::Firebase {

namespace {

using Brisola::Analytics::AnalyticsPrivacy;
using Brisola::Analytics::IAnalyticsAccount;
using Quarn::LogUtil;
using Quarn::Service::IService;

// The data as "key=value" pairs, private values hidden.
std::string DataText(const std::vector<std::pair<std::string, std::string>>& data) {
  std::string text;
  for (const auto& [key, value] : data) {
    if (!text.empty()) text += ", ";
    text += key + "=" +
            (AnalyticsPrivacy::IsPrivateKey(key) ? std::string(AnalyticsPrivacy::Hidden) : value);
  }
  return text;
}

std::string ParameterText(const Platform::Sdk::Parameter& parameter) {
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        // A text is returned as it is; numbers go through Base::ToString. The result is used for
        // the log line, not for what the SDK receives.
        if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else {
          return Base::ToString(value);
        }
      },
      parameter.Value);
}

}  // namespace

std::string ToString(PushRequestSource source) {
  switch (source) {
    case PushRequestSource::OnBoarding:
      return "OnBoarding";
    case PushRequestSource::MainMenu:
      return "MainMenu";
    case PushRequestSource::Loading:
      return "Loading";
    case PushRequestSource::Worksheets:
      return "Worksheets";
    case PushRequestSource::Tutorial:
      return "Tutorial";
  }
  // A value outside the enum gives its number, so 7 becomes "7".
  return std::to_string(static_cast<int>(source));
}

FirebaseService::FirebaseService() = default;
FirebaseService::~FirebaseService() = default;

std::optional<std::string> FirebaseService::LogName() const {
  static const std::string name = LogUtil::CreateLogPrefix("FirebaseService");
  return name;
}

bool FirebaseService::PushNotificationPrompted() {
  // A preference that was never written reads as 0, which means the user has not been asked.
  return Platform::PlayerPrefs::GetInt(PushNotificationPromptedKey, 0) == 1;
}

void FirebaseService::StorePushNotificationPrompted(bool prompted) {
  Platform::PlayerPrefs::SetInt(PushNotificationPromptedKey, prompted ? 1 : 0);
  // Saved at once, so the record does not depend on a later save.
  Platform::PlayerPrefs::Save();
}

// The action may capture a raw service pointer, because the weak life_ reference is tested before
// it runs. Each call waits once; an action that is still too early has to schedule itself again,
// as LogEvent does.
void FirebaseService::RetryInASecond(Base::Action<> action) {
  Platform::Tweens::DelayedCall(1.0f,
                                [life = std::weak_ptr<int>(life_), action = std::move(action)] {
                                  if (!life.expired()) action();
                                });
}

void FirebaseService::Initialize() {
  // The session number is read once here and stays fixed for the run. Without the hub it remains
  // 0, and the session spacing test in ShowPushRequestIfNeeded then does not apply.
  if (const auto hub = Brisola::Analytics::AnalyticService::Instance(); hub)
    _sessionCount = hub->SessionCounter().Value();
  Platform::Sdk::IMobileAnalytics& sdk = Platform::Sdk::MobileAnalytics();
  AddDisposable(sdk.SubscribeDynamicLinkReceived(
      [this](std::string link) { DynamicLinksOnDynamicLinkReceived(link); }));
  sdk.SetLogLevel(Platform::Sdk::LogLevel::Verbose);
  // The SDK completes its check on a worker thread; everything after it belongs on the main one.
  sdk.CheckAndFixDependenciesAsync(
      [this, life = std::weak_ptr<int>(life_)](Platform::Sdk::DependencyStatus status) {
        // life is tested inside the queued action, on the main thread, and not on the worker: the
        // service could still go away between a test on the worker and the queued call.
        Quarn::Threads::EngineMainThreadDispatcher::Enqueue([this, life, status] {
          if (!life.expired()) OnDependencies(status);
        });
      });
}

void FirebaseService::OnDependencies(Platform::Sdk::DependencyStatus status) {
  if (status != Platform::Sdk::DependencyStatus::Available) {
    LogUtil::LogError(*this,
                      Base::Format("Firebase. Could not resolve all Firebase dependencies: {0}",
                                   std::string(Platform::Sdk::ToString(status))));
    // _firebase stays false, so no configuration is fetched and push requests are refused.
    return;
  }
  LogUtil::Log(*this, "Firebase. Dependedenies available");
  // Set before the event is raised, so that handlers which call back into the service find it
  // ready.
  _firebase = true;
  onFirebaseInitialized_.Raise();
  // This second handler stores links in the account, while the one from Initialize schedules
  // actions. A link delivered before this point reaches just the scheduling handler; later links
  // reach both.
  AddDisposable(Platform::Sdk::MobileAnalytics().SubscribeDynamicLinkReceived(
      [this](std::string link) { HandleDynamicLinkReceived(link); }));
  FetchData();
}

void FirebaseService::FetchData() {
  LogUtil::Log(*this, "Fetching data...");
  Platform::Sdk::MobileAnalytics().FetchAsync(0, [this, life = std::weak_ptr<int>(life_)](
                                                     bool completed) {
    if (life.expired()) return;
    // Completion and success are separate: the call can finish and still report a failed fetch in
    // the status below, so both are tested before activation.
    if (!completed) {
      LogUtil::LogError(*this, "Retrieval hasn't finished.");
      return;
    }
    Platform::Sdk::IMobileAnalytics& sdk = Platform::Sdk::MobileAnalytics();
    const Platform::Sdk::FetchInfo info = sdk.Info();
    if (info.Status != Platform::Sdk::LastFetchStatus::Success) {
      LogUtil::LogError(
          *this, Base::Format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus",
                              std::string(Platform::Sdk::ToString(info.Status))));
      return;
    }
    sdk.ActivateAsync([this, life, fetched = info.FetchTimeUnixMs](bool) {
      if (life.expired()) return;
      LogUtil::Log(*this, Base::Format("Remote data loaded and ready for use. Last fetch time {0}.",
                                       Quarn::TimeUtil::DateTimeFromUnixTimeStampMillis(fetched)));
      // Raised from the activation callback and not straight after the fetch, so listeners that
      // reread the configuration do so after the activation step.
      onNewConfigFetched_.Raise();
    });
  });
}

std::map<std::string, bool> FirebaseService::GetLocalizationsConfig() {
  static constexpr std::string_view kPrefix = "EnableLanguage_";
  std::map<std::string, bool> languages;
  Platform::Sdk::IMobileAnalytics& sdk = Platform::Sdk::MobileAnalytics();
  for (const std::string& key : sdk.Keys()) {
    if (!key.starts_with(kPrefix)) continue;
    const bool value = sdk.GetBoolean(key);
    LogUtil::Log(*this, Base::Format("FirebaseAppKey: {0} - value: {1}", key, value));
    // The map key is what follows the prefix: "EnableLanguage_French" set to true becomes "French"
    // mapped to true.
    languages[key.substr(kPrefix.size())] = value;
  }
  return languages;
}

void FirebaseService::LogEvent(const std::string& eventName,
                               const Brisola::Analytics::PropertiesRef& parameters) {
  if (!_firebase) {
    // The name and the parameters are captured by value, since the caller's references may be gone
    // when the timer fires.
    RetryInASecond([this, eventName, parameters] { LogEvent(eventName, parameters); });
    return;
  }
  std::vector<Platform::Sdk::Parameter> converted;
  if (parameters) {
    converted.reserve(parameters->size());
    for (const auto& [key, value] : *parameters) {
      // Starts as the text "null", which stays in place when the visitor below matches none of its
      // types.
      Platform::Sdk::Parameter parameter{key, std::string("null")};
      std::visit(
          [&parameter](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
              // Booleans have their own branch ahead of the integers, so true is sent as the
              // integer 1.
              parameter.Value = std::int64_t{v ? 1 : 0};
            } else if constexpr (std::is_same_v<T, std::int32_t> ||
                                 std::is_same_v<T, std::int64_t>) {
              parameter.Value = std::int64_t{v};
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
              parameter.Value = static_cast<double>(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
              parameter.Value = v;
            }
          },
          value);
      converted.push_back(std::move(parameter));
    }
  }
  Platform::Sdk::MobileAnalytics().LogEvent(eventName, converted);
  // An event without parameters has been sent by now but leaves no log line.
  if (converted.empty()) return;
  std::string items;
  for (const Platform::Sdk::Parameter& parameter : converted) {
    if (!items.empty()) items += ",";
    // Masking affects the log alone; the SDK was given the real values above. The event name takes
    // part in the decision, so the test can differ from one event to another.
    const std::string shown = AnalyticsPrivacy::IsPrivateKey(parameter.Name, eventName)
                                  ? std::string(AnalyticsPrivacy::Hidden)
                                  : ParameterText(parameter);
    // The doubled braces are literal ones: a parameter level with value 3 is shown as {level=3}.
    items += Base::Format("{{{0}={1}}}", parameter.Name, shown);
  }
  LogUtil::Log(*this, "Firebase analytics. Event created " + eventName + " [" + items + "]");
}

void FirebaseService::SetUserProperty(const std::string& propName, const std::string& propValue) {
  Platform::Sdk::MobileAnalytics().SetUserProperty(propName, propValue);
}

void FirebaseService::SetUserId(const std::string& userId) {
  if (!_firebase) {
    RetryInASecond([this, userId] { SetUserId(userId); });
    return;
  }
  // The id is sent as a custom key of the SDK, not as a user property.
  Platform::Sdk::MobileAnalytics().SetCustomKey("UserId", userId);
}

void FirebaseService::InitPushNotifications() {
  // Polls until the SDK is ready and the user has been asked. When HookUp records the prompt
  // during this run, the next poll gets through and SubscribeToEvents returns at once. In a later
  // run the stored preference lets it attach the handlers without the app's own window.
  if (!_firebase || !PushNotificationPrompted()) {
    RetryInASecond([this] { InitPushNotifications(); });
    return;
  }
  LogUtil::Log(*this, "Messaging. Init Push Notifications");
  Platform::Sdk::MobileAnalytics().SetCustomKey("Crashlytic Initialized", "true");
  SubscribeToEvents();
}

// Returns true when a request was started, which says nothing about the user's answer. The tests
// run from general to specific: readiness, an earlier prompt or stored token, a window already
// shown in this run, session spacing, and last the test variant. Each refusal leaves the state
// unchanged, so a later call from another place can still succeed.
bool FirebaseService::ShowPushRequestIfNeeded(PushRequestSource ps, bool withModalWindow) {
  const auto account = IService::GetOrNull<IAnalyticsAccount>();
  // Without an account -1 stands for never shown; -1 + 2 is below any session from 2 on, so the
  // spacing test lets the request through.
  const std::int32_t lastShown = account ? account->PushNotificationLastSessionShowNumber() : -1;
  LogUtil::Log(*this, Base::Format("[{0}]ShowPushRequestIfNeeded session={1} lastShown={2}",
                                   ToString(ps), _sessionCount, lastShown));
  if (!_firebase) {
    LogUtil::LogWarning(*this, "Messaging _firebase == null");
    return false;
  }
  const bool prompted = PushNotificationPrompted();
  const std::optional<std::string> token =
      account ? account->FirebaseMessagingToken() : std::nullopt;
  if (prompted || (token && !token->empty())) {
    LogUtil::Log(*this, Base::Format("Push request was made already (prompted: {0})", prompted));
    return false;
  }
  if (_pushWindowWasShown) return false;
  // With the window last closed in session 5, sessions 6 and 7 are refused because 5 + 2 >= 7, and
  // session 8 may ask again. Other sources skip this spacing.
  if ((ps == PushRequestSource::MainMenu || ps == PushRequestSource::Loading) &&
      _sessionCount >= 2 && lastShown + 2 >= _sessionCount)
    return false;
  using RareRar::Code::Notification::PushRequestABTestService;
  const auto test = IService::GetOrNull<PushRequestABTestService>();
  if (test && !test->CanShowPushRequest(ps)) return false;
  // The attempt is recorded before the window opens. With no test service it is filed under the
  // Loading variant.
  Brisola::Analytics::NewBrisolaAnalyticTracker::SavePushRequestTry(
      ToString(ps),
      PushRequestABTestService::VariantName(test ? test->CurrentVariant()
                                                 : PushRequestABTestService::Variant::Loading));
  ShowPushRequest(withModalWindow);
  return true;
}

void FirebaseService::ShowPushRequest(bool withModalWindow) {
  if (_pushWindowWasShown) return;
  // Set before anything is shown, so it also covers the time while the window is still being
  // created.
  _pushWindowWasShown = true;
  if (!withModalWindow) {
    SubscribeToEvents();
    return;
  }
  // Empty callbacks are allowed here, since both are tested before they are called.
  ShowCustomPushRequest({}, {});
}

void FirebaseService::ShowCustomPushRequest(
    Base::Action<> onConfirmed, Base::Action<> onCancelled, std::optional<std::string> customPath,
    std::optional<std::string> titleTid, std::optional<std::string> messageTid,
    std::optional<std::vector<App::ConfirmWindowButton>> buttons) {
  using App::ConfirmWindowButton;
  using App::ConfirmWindowController;
  // A list given by the caller replaces the default pair as a whole; an empty list is kept and
  // does not bring the defaults back.
  const std::vector<ConfirmWindowButton> shown = buttons.value_or(
      std::vector<ConfirmWindowButton>{ConfirmWindowButton::Ok, ConfirmWindowButton::Cancel});
  const auto ui = IService::GetOrNull<App::IUIController>();
  if (!ui) {
    LogUtil::LogError(*this, "there is no root UI to show the push request in");
    return;
  }
  const std::weak_ptr<int> life = life_;
  ui->BeginShowModal(
      titleTid.value_or("PushNotification_Welcome_Title"),
      messageTid.value_or("PushNotification_Welcome_Message"), &shown,
      [this, life, ui, onConfirmed, onCancelled](std::shared_ptr<ConfirmWindowController> window) {
        if (!window) return;
        if (window->Informer())
          ui->ChangeShowMode(window->Informer()->Transform(), App::FormShowMode::Front);
        // The session number is stored on closing, whichever button led to it.
        // ShowPushRequestIfNeeded reads it back as the last shown session.
        window->Closed().Subscribe([this, life](App::IWindowController&) {
          if (life.expired()) return;
          if (const auto account = IService::GetOrNull<IAnalyticsAccount>())
            account->SetPushNotificationLastSessionShowNumber(_sessionCount);
        });
        // This handler does not itself record the user as prompted, so a refusal here leaves room
        // for another request in a later session. It needs nothing from the service and therefore
        // makes no life test.
        window->Cancelled().Subscribe([onCancelled](ConfirmWindowController& w) {
          w.Close();
          Brisola::Analytics::StandardAnalyticTracker::TrackPushRequestResult(false);
          if (onCancelled) onCancelled();
        });
        window->Confirmed().Subscribe([this, life, onConfirmed](ConfirmWindowController& w) {
          // The caller's callback runs even if the service is gone; the system request that
          // follows needs the service and is skipped then.
          if (onConfirmed) onConfirmed();
          if (!life.expired()) SubscribeToEvents();
          w.Close();
        });
      },
      std::move(customPath), App::WindowIconType::None, nullptr);
}

void FirebaseService::SubscribeToEvents() {
  if (_eventsSubscribed) return;
  // Set before the permission request, whose answer arrives later, so a second call in between
  // cannot ask twice.
  _eventsSubscribed = true;
  LogUtil::Log(*this, "Messaging. SubscribeToEvents");
  using Quarn::Engine::Android::AndroidPermissionsManager;
  // Android has the notification permission as a runtime permission from API level 33, so up to 32
  // there is nothing to ask for.
  if (AndroidPermissionsManager::GetSDKInt() <= 32) {
    HookUp();
    return;
  }
  if (AndroidPermissionsManager::IsPermissionGranted(PostNotificationsPermission)) {
    LogUtil::Log(*this, "Notification permissions already granted!");
    HookUp();
    return;
  }
  if (PushNotificationPrompted()) return;
  const std::weak_ptr<int> life = life_;
  // All three answers end in HookUp, so a refusal also attaches the handlers and marks the user as
  // prompted. The two refusals differ just in their log lines.
  AndroidPermissionsManager::RequestPushNotifications(
      [this, life](std::string) {
        if (!life.expired()) HookUp();
      },
      [this, life](std::string) {
        if (life.expired()) return;
        LogUtil::Log(*this, "Notifications denied by user");
        HookUp();
      },
      [this, life](std::string) {
        if (life.expired()) return;
        LogUtil::Log(*this, "Notifications denied and don't ask again by user");
        HookUp();
      });
}

// Has no guard of its own against a second run and relies on _eventsSubscribed in
// SubscribeToEvents. Calling it twice would subscribe both handlers again, and each message would
// be handled twice.
void FirebaseService::HookUp() {
  messagingInitialized_ = true;
  StorePushNotificationPrompted(true);
  Platform::Sdk::IMobileAnalytics& sdk = Platform::Sdk::MobileAnalytics();
  AddDisposable(sdk.SubscribeTokenReceived([this](std::string token) { OnTokenReceived(token); }));
  AddDisposable(sdk.SubscribeMessageReceived(
      [this](Platform::Sdk::PushMessage message) { OnMessageReceived(message); }));
}

void FirebaseService::GetTokenAsync() {
  Platform::Sdk::MobileAnalytics().GetTokenAsync(
      [this, life = std::weak_ptr<int>(life_)](std::optional<std::string> token) {
        // An absent token leaves the stored one as it is and sends no tracking event.
        if (life.expired() || !token) return;
        LogUtil::Log(*this, "Messaging. Token arrived");
        if (const auto account = IService::GetOrNull<IAnalyticsAccount>())
          account->SetFirebaseMessagingToken(*token);
        Brisola::Analytics::StandardAnalyticTracker::TrackFirebaseTokenUpdate(*token);
      });
}

void FirebaseService::OnTokenReceived(const std::string& token) {
  LogUtil::Log(*this, "Messaging. Token received");
  std::string stored = token;
  if (const auto account = IService::GetOrNull<IAnalyticsAccount>()) {
    account->SetFirebaseMessagingToken(token);
    // The tracker gets what the account holds after the write, or an empty text if it holds
    // nothing. Without an account the received token is reported directly.
    stored = account->FirebaseMessagingToken().value_or("");
  }
  Brisola::Analytics::StandardAnalyticTracker::TrackFirebaseTokenUpdate(stored);
}

void FirebaseService::OnMessageReceived(const Platform::Sdk::PushMessage& message) {
  LogUtil::Log(*this, Base::Format("Message received {0} opened {1} applicationIsFocused: {2}",
                                   message.MessageId, message.NotificationOpened,
                                   Platform::Application::IsFocused()));
  // A message without data ends here and does not move the time used by the throttle below.
  if (!message.Data) return;
  const auto& data = *message.Data;
  LogUtil::Log(*this, "Message contains Data: " + DataText(data));
  for (const auto& [key, value] : data) {
    if (key != "es_interaction_id") continue;
    // Delivery is reported before the throttle, so a message that is too close to another still
    // counts. The first matching entry is used and the rest are ignored.
    if (const auto telvane = IService::GetOrNull<RareRar::Code::Notification::TelvaneService>())
      telvane->PushDelivered(value);
    break;
  }
  const Base::DateTime now = Base::DateTime::Now();
  // Fractions are cut off, so 0.9 seconds gives 0 and is dropped. A dropped message does not
  // update the time: of messages at 0, 0.6 and 1.2 seconds the second is dropped, and the third is
  // measured from the first and passes.
  if (static_cast<std::int64_t>((now - _lastMessageTime).TotalSeconds()) < 1) return;
  // Unopened messages move the time as well, so one can suppress the navigation of an opened
  // message right after it.
  _lastMessageTime = now;
  if (!message.NotificationOpened) return;
  using ScheduledActions::IActionNavigation;
  if (const auto navigation = IService::GetOrNull<IActionNavigation>()) {
    navigation->ParseNotificationData(data);
    return;
  }
  // Fallback when no navigation service is registered: the "actions" entries go straight to the
  // scheduler.
  for (const auto& [key, value] : data)
    if (key == "actions")
      if (const auto actions = IService::GetOrNull<ScheduledActions::ScheduledActionsService>())
        actions->ParseActions(value);
}

std::vector<std::pair<std::string, std::string>> FirebaseService::QueryParameters(
    std::string_view link) {
  std::vector<std::pair<std::string, std::string>> parameters;
  const std::size_t query = link.find('?');
  if (query == std::string_view::npos) return parameters;
  std::string_view rest = link.substr(query + 1);
  // Cuts off the fragment; without a '#' the whole rest is kept.
  rest = rest.substr(0, rest.find('#'));
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    if (!pair.empty()) {
      const std::size_t equals = pair.find('=');
      // Splitting comes before decoding, so an encoded '&' or '=' stays inside its name or value.
      // For "x?a=1&&b#c" the result is a with "1" and b with an empty value; the empty piece
      // between the two separators is skipped.
      parameters.emplace_back(Base::UrlEncoding::Decode(pair.substr(0, equals)),
                              equals == std::string_view::npos
                                  ? std::string()
                                  : Base::UrlEncoding::Decode(pair.substr(equals + 1)));
    }
    if (amp == std::string_view::npos) break;
    rest.remove_prefix(amp + 1);
  }
  return parameters;
}

void FirebaseService::DynamicLinksOnDynamicLinkReceived(const std::string& link) {
  LogUtil::Log(*this, "Dynamic link received " + AnalyticsPrivacy::MaskLink(link));
  const auto parameters = QueryParameters(link);
  const auto actions = IService::GetOrNull<ScheduledActions::ScheduledActionsService>();
  if (!actions) return;
  // The outer loop runs over the names, so actions are scheduled in this order whatever the order
  // in the link.
  for (const char* key : {"open_news", "open_mode", "open_wagon", "open_island"}) {
    for (const auto& [name, value] : parameters) {
      if (name != key) continue;
      if (!value.empty()) actions->ScheduleAction(name, value);
      // Only the first parameter of a name counts, even when it is empty: "open_news=&open_news=5"
      // schedules nothing.
      break;
    }
  }
}

void FirebaseService::HandleDynamicLinkReceived(const std::string& link) {
  LogUtil::Log(*this, Base::Format("DynamicLink received {0}", AnalyticsPrivacy::MaskLink(link)));
  // The account gets the full link; masking applies to the log line above. Without an account the
  // link is not stored.
  if (const auto account = IService::GetOrNull<IAnalyticsAccount>()) account->SetDynamicLink(link);
}

}  // namespace Velmoor::Rarerar::Firebase
