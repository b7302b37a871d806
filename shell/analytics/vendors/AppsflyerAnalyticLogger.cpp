/*
 * Passes listed events to the attribution SDK, which is prepared in Initialize but started only
 * when SetUserId gets the first account id. Until then LogAppsFlyerEvent queues events, and
 * _userIdWasSetInThisSession is the switch between queueing and sending. The id arrives directly,
 * through the one-second check or through an e-mail change, and all three ways end in SetUserId.
 * That method starts the SDK, empties the queue, reports a changed id and stores the new one, in
 * this order.
 */
#include "shell/analytics/vendors/AppsflyerAnalyticLogger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/AnalyticsPrivacy.h"
#include "shell/analytics/vendors/AppsflyerEventsListener.h"
#include "shell/backend/account/AuthInfoProvider.h"

namespace Brisola::Analytics {

namespace {

using Platform::Sdk::AttributionValues;

// The values as indented JSON, private ones hidden (for the log).
std::string LogJson(const std::string& eventName, const AttributionValues& values) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) {
    if (key == "event_value") {
      // With exceptions off, text that does not parse gives a discarded value, which is no object;
      // it then falls through to the plain masking by key below.
      nlohmann::ordered_json inner = nlohmann::ordered_json::parse(value, nullptr, false);
      if (inner.is_object()) {
        AnalyticsPrivacy::Mask(inner, eventName);
        json[key] = inner.dump();
        continue;
      }
    }
    json[key] = AnalyticsPrivacy::IsPrivateKey(key, eventName)
                    ? std::string(AnalyticsPrivacy::Hidden)
                    : value;
  }
  return json.dump(2);
}

void Log(std::string_view text) { Quarn::LogUtil::Log(text); }

}  // namespace

AppsflyerAnalyticLogger::~AppsflyerAnalyticLogger() {
  checkTimer_.Kill();
  emailChanged_.Dispose();
}

std::optional<std::string> AppsflyerAnalyticLogger::AccountId() const {
  const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>();
  std::optional<std::string> id = account ? account->AccountId() : std::nullopt;
  // An empty id counts as no id, so callers test one condition only.
  if (id && id->empty()) id.reset();
  return id;
}

void AppsflyerAnalyticLogger::Initialize(AnalyticService&) {
  _delayedEvents.clear();
  _savedAccountId =
      std::make_shared<Quarn::Engine::Settings::StoredSetting<std::optional<std::string>>>(
          SavedAccountIdKey);
  const Platform::Ref<AppsflyerAnalyticLogger> self(this);
  // Dropping the earlier subscription first keeps a repeated Initialize from reacting twice to one
  // change.
  emailChanged_.Dispose();
  if (const auto auth =
          Quarn::Service::IService::GetOrNull<Velmoor::Rarerar::Account::AuthInfoProvider>())
    emailChanged_ = auth->AccountEmailChanged().Subscribe([self](const std::string&) {
      if (!self) return;
      // The e-mail itself is ignored; its change is only the signal to read the account id again.
      if (const std::optional<std::string> id = self->AccountId()) self->SetUserId(*id);
    });
  Log("AppsFlyer SDK Initialization started");
  const Platform::Ref<AppsflyerEventsListener> listener = GetEventsListener();
  Platform::Sdk::AttributionReceiver receiver;
  receiver.ConversionDataSuccess = [listener](std::string text) {
    if (listener) listener->onConversionDataSuccess(text);
  };
  receiver.ConversionDataFail = [listener](std::string text) {
    if (listener) listener->onConversionDataFail(text);
  };
  receiver.AppOpenAttribution = [listener](std::string text) {
    if (listener) listener->onAppOpenAttribution(text);
  };
  receiver.AppOpenAttributionFailure = [listener](std::string text) {
    if (listener) listener->onAppOpenAttributionFailure(text);
  };
  Platform::Sdk::IInstallAttribution& sdk = Platform::Sdk::InstallAttribution();
  sdk.InitSDK(_devKeyAndroid, _iOsAppId, std::move(receiver));
  sdk.SetCollectAdvertisingId(false);
  // Must be cleared before the id is looked up: with the flag still set and the same id saved,
  // SetUserId would return early and never reach StartSDK.
  _userIdWasSetInThisSession = false;
  if (const std::optional<std::string> id = AccountId()) {
    SetUserId(*id);
  } else {
    CheckAccountId();
  }
}

Platform::Ref<AppsflyerEventsListener> AppsflyerAnalyticLogger::GetEventsListener() {
  if (_eventsListener) return _eventsListener;
  Platform::Ref<Platform::GameObject> object =
      Platform::GameObject::Create("AppsflyerEventsListener");
  _eventsListener = object->AddComponent<AppsflyerEventsListener>();
  // The object is kept across scene loads only while the application is playing.
  if (Platform::Application::IsPlaying()) Platform::Object::DontDestroyOnLoad(object);
  return _eventsListener;
}

void AppsflyerAnalyticLogger::CheckAccountId() {
  if (const std::optional<std::string> id = AccountId()) {
    SetUserId(*id);
    return;
  }
  // Each check without an id arms one further call, so the chain ends by itself. If the first
  // check is at 0 s and the id appears at 2.5 s, the checks at 1 s and 2 s find nothing and the
  // one at 3 s sets it.
  const Platform::Ref<AppsflyerAnalyticLogger> self(this);
  checkTimer_ = Platform::Tweens::DelayedCall(1.0f, [self] {
    if (self) self->CheckAccountId();
  });
}

// Needs Initialize to have run, since that creates the stored setting read here. With "41" saved
// and "42" passed as the first id of a run, the SDK gets "42" and starts, held events go out,
// "client_uid_changed" follows with old "41" and new "42", and "42" is saved. With nothing saved
// before, no change is reported.
void AppsflyerAnalyticLogger::SetUserId(const std::string& accountId) {
  const std::optional<std::string> saved = _savedAccountId->Value();
  // The same id again is ignored only within a run; in a new run it must pass, because the SDK
  // still has to be started.
  if (_userIdWasSetInThisSession && saved == accountId) return;
  Platform::Sdk::IInstallAttribution& sdk = Platform::Sdk::InstallAttribution();
  sdk.SetCustomerUserId(accountId);
  Log("AppsFlyer old uid " + saved.value_or(""));
  Log("AppsFlyer new Uid " + accountId);
  const bool starting = !_userIdWasSetInThisSession;
  if (starting) {
    sdk.StartSDK();
    Log("AppsFlyer SDK Initialized " + sdk.GetSdkVersion());
    const std::string deviceId = sdk.GetAppsFlyerId();
    if (const auto account = Quarn::Service::IService::GetOrNull<IAnalyticsAccount>())
      account->SetAppsFlyerId(deviceId);
    Log("AppsFlyer SDK Id Received '" + deviceId + "'");
  }
  // Set before the change event below, which would otherwise be put in the queue just emptied
  // instead of being sent.
  _userIdWasSetInThisSession = true;
  if (starting) SendDelayedEvents();
  if (saved && *saved != accountId)
    LogAppsFlyerEvent("client_uid_changed", MakeProperties({{"old", *saved}, {"new", accountId}}));
  // Stored last, after the old id has been compared and reported.
  _savedAccountId->SetValue(accountId);
}

void AppsflyerAnalyticLogger::LogEvent(const std::string& eventName,
                                       const PropertiesRef& properties) {
  // The list is matched against the caller's name, so it must hold "Install", not
  // "client_install". The id-change event bypasses this test by calling LogAppsFlyerEvent
  // directly.
  if (std::find(_events.begin(), _events.end(), eventName) != _events.end())
    LogAppsFlyerEvent(eventName, properties);
}

void AppsflyerAnalyticLogger::LogAppsFlyerEvent(const std::string& eventName,
                                                const PropertiesRef& properties) {
  AttributionValues values;
  if (properties) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *properties) json[key] = ToText(value);
    // The replace handler swaps invalid UTF-8 for a replacement character; the default handler
    // would throw. Null properties leave "event_value" out altogether.
    values.emplace_back("event_value",
                        json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  const std::string name = eventName == "Install" ? std::string("client_install") : eventName;
  if (_userIdWasSetInThisSession) {
    Send(name, values);
    return;
  }
  // A queued entry has no separate place for its name, so the name travels as an extra value that
  // SendDelayedEvents takes out again.
  values.emplace_back("AppsFlyerEventName", name);
  Log("AppsFlyer EventDelayed: " + name + " properties:" + LogJson(name, values));
  // Room is made before adding, so the queue stays at 100: the 101st event pushes out the first.
  if (_delayedEvents.size() >= MaxDelayedEvents) {
    _delayedEvents.erase(_delayedEvents.begin());
    Quarn::LogUtil::LogError("AppsFlyer: no account id yet and " +
                             std::to_string(MaxDelayedEvents) +
                             " events held back; the oldest is dropped");
  }
  _delayedEvents.push_back(std::move(values));
}

void AppsflyerAnalyticLogger::Send(const std::string& eventName, const AttributionValues& values) {
  Log("AppsFlyer Event: " + eventName + " properties:" + LogJson(eventName, values));
  Platform::Sdk::InstallAttribution().SendEvent(eventName, values);
}

void AppsflyerAnalyticLogger::SendDelayedEvents() {
  // The queue is moved to a local first, so the loop does not depend on the member while it sends.
  std::vector<AttributionValues> delayed = std::move(_delayedEvents);
  _delayedEvents.clear();
  for (AttributionValues& values : delayed) {
    std::string name;
    const auto entry = std::find_if(values.begin(), values.end(),
                                    [](const auto& v) { return v.first == "AppsFlyerEventName"; });
    if (entry != values.end()) {
      // The name is copied before the erase, which invalidates the iterator.
      name = entry->second;
      values.erase(entry);
    }
    Send(name, values);
  }
}

void AppsflyerAnalyticLogger::LogInfo() {
  Log("Appsflyer key iOs: " + _iOsAppId +
      (_devKeyIOS.empty() ? " (no developer key)" : " (developer key configured)"));
  Log("Appsflyer key Android: " + _androidPackageName +
      (_devKeyAndroid.empty() ? " (no developer key)" : " (developer key configured)"));
}

}  // namespace Brisola::Analytics
