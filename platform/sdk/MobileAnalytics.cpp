/*
 * Holds two implementations of the analytics interface and the slot that says which one the app
 * gets. LocalMobileAnalytics logs its requests, takes answers from the settings file as it stands
 * at that moment and posts them to the main thread, except the dependency check, which has its own
 * thread. Its remote values go from the settings to fetched_ and, on activation, to active_, the
 * one place Keys and GetBoolean look. RecordingMobileAnalytics instead keeps callbacks in member
 * slots until the matching Complete method runs them. Both build their lines and read booleans
 * with the same helpers, so their results agree.
 */
#include "platform/sdk/MobileAnalytics.h"

#include <chrono>

#include "platform/engine/Debug.h"
#include "platform/engine/MainThread.h"

namespace Platform::Sdk {

namespace {

using Json = nlohmann::ordered_json;

// The order must match DependencyStatus, because the index is cast to the enum and back:
// "UnavailablePermission" at index 4 is the enumerator with value 4.
constexpr std::string_view kStatusNames[] = {"Available",
                                             "UnavailableDisabled",
                                             "UnavailableInvalid",
                                             "UnavailableMissingDependency",
                                             "UnavailablePermission",
                                             "UnavailableUpdating",
                                             "UnavailableUpdaterequired",
                                             "UnavailableOther"};

// Returns the pointer by reference so that callers can replace it. It starts out null;
// MobileAnalytics() fills it on first use.
std::shared_ptr<IMobileAnalytics>& InstalledMobileAnalytics() {
  static std::shared_ptr<IMobileAnalytics> sdk;
  return sdk;
}

std::int64_t NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The members of each call's line, shared by the stand-in and the fake.
Json EventLine(const std::string& name, const std::vector<Parameter>& parameters) {
  // Starts as an object, so an event without parameters is logged with {} and not null.
  Json values = Json::object();
  // The visitor keeps the type held by the variant: an integer 3 is written as 3, a text "3" as
  // "3". A repeated name overwrites the earlier value.
  for (const Parameter& p : parameters)
    std::visit([&](const auto& value) { values[p.Name] = value; }, p.Value);
  return Json{{"name", name}, {"parameters", std::move(values)}};
}
Json PairLine(std::string_view first, const std::string& a, std::string_view second,
              const std::string& b) {
  return Json{{std::string(first), a}, {std::string(second), b}};
}

// Takes a copy because it lowers the text in place: "Yes" becomes "yes" and counts as true. Spaces
// are not trimmed, so " true" is false. The cast to unsigned char matters because std::tolower is
// undefined for negative values.
bool IsTrueText(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" ||
         text == "on";
}

// Numbers and texts follow different rules: the number 2 is true, since it is not zero, but the
// text "2" is false, since it is not in the list. Null, arrays and objects are false.
bool BooleanOf(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0.0;
  if (value.is_string()) return IsTrueText(value.get<std::string>());
  return false;
}

// A value that is not a string, including the null passed for a missing setting, means Available
// without a message. Only a string that matches no name exactly, case included, is logged.
DependencyStatus StatusFromName(const nlohmann::json& value) {
  if (!value.is_string()) return DependencyStatus::Available;
  for (std::size_t i = 0; i < std::size(kStatusNames); ++i)
    if (kStatusNames[i] == value.get<std::string>()) return static_cast<DependencyStatus>(i);
  Debug::LogError(
      "[Sdk] mobileAnalytics.dependencyStatus is no DependencyStatus name; the SDK "
      "reports Available");
  return DependencyStatus::Available;
}

// Subscribes `handler` and hands it `items` in a later frame, unless it was unsubscribed by then.
template <class T>
Base::Subscription SubscribeAndDeliver(Base::Event<T>& event, Base::Action<T> handler,
                                       std::vector<T> items) {
  // The subscribed lambda owns the handler through this pointer, while the posted task holds only
  // a weak one. Once the event lets go of the lambda, the task can no longer reach the handler.
  auto shared = std::make_shared<Base::Action<T>>(std::move(handler));
  Base::Subscription subscription = event.Subscribe([shared](T value) { (*shared)(value); });
  if (!items.empty()) {
    MainThread::Post([weak = std::weak_ptr<Base::Action<T>>(shared), items] {
      // The items go straight to this handler and not through the event, so other subscribers do
      // not get them again. Locking anew for each item lets a handler that unsubscribes during the
      // first item miss the second, and keeps it alive while it runs.
      for (const T& item : items)
        if (const auto live = weak.lock()) (*live)(item);
    });
  }
  return subscription;
}

std::vector<std::string> Texts(const nlohmann::json& list) {
  std::vector<std::string> texts;
  if (list.is_array())
    for (const nlohmann::json& item : list)
      if (item.is_string()) texts.push_back(item.get<std::string>());
  return texts;
}

std::vector<PushMessage> Messages(const nlohmann::json& list) {
  std::vector<PushMessage> messages;
  if (!list.is_array()) return messages;
  for (const nlohmann::json& item : list) {
    if (!item.is_object()) continue;
    PushMessage message;
    // The defaults apply only to absent members. A member that is present must have the matching
    // type, or value() throws.
    message.MessageId = item.value("messageId", std::string());
    message.NotificationOpened = item.value("opened", false);
    // Data stays unset when "data" is absent or not an object, but an empty object gives a set,
    // empty list, so a reader can tell the two apart.
    if (const auto data = item.find("data"); data != item.end() && data->is_object()) {
      message.Data.emplace();
      // Texts are copied as they are, because dump() would put quotes around them; other values
      // become JSON text. {"id": 7, "to": "shop"} gives the pairs "id", "7" and "to", "shop".
      for (const auto& [key, value] : data->items())
        message.Data->emplace_back(key,
                                   value.is_string() ? value.get<std::string>() : value.dump());
    }
    messages.push_back(std::move(message));
  }
  return messages;
}

}  // namespace

std::string_view ToString(DependencyStatus status) noexcept {
  // The unsigned cast turns a negative value into a very large index, so the one upper bound check
  // below catches values on both sides of the range.
  const auto index = static_cast<std::size_t>(status);
  return index < std::size(kStatusNames) ? kStatusNames[index] : "UnavailableOther";
}

std::string_view ToString(LastFetchStatus status) noexcept {
  switch (status) {
    case LastFetchStatus::Success:
      return "Success";
    case LastFetchStatus::Failure:
      return "Failure";
    case LastFetchStatus::Pending:
      return "Pending";
  }
  // Reached only for a value outside the enumerators.
  return "Pending";
}

// ---- the stand-in ------------------------------------------------------------------------------

LocalMobileAnalytics::LocalMobileAnalytics() : log_("mobile-analytics") {}

// The wait comes from check_: the destructor of std::jthread joins, so this blocks until the
// running callback returns.
LocalMobileAnalytics::~LocalMobileAnalytics() = default;

void LocalMobileAnalytics::SetLogLevel(LogLevel level) {
  log_.Write("SetLogLevel", Json{{"level", static_cast<int>(level)}});
}

void LocalMobileAnalytics::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> onDone) {
  log_.Write("CheckAndFixDependenciesAsync");
  // Read on the calling thread before the worker starts. The worker gets its own copies and
  // touches no member of this object.
  const DependencyStatus status =
      StatusFromName(SdkSettings(SettingsSection).value("dependencyStatus", nlohmann::json()));
  // The new thread starts first, then the assignment joins the one held before. A second call
  // therefore blocks until the first callback has returned, and the two callbacks may overlap.
  check_ = std::jthread([status, onDone = std::move(onDone)] {
    if (onDone) onDone(status);
  });
}

void LocalMobileAnalytics::LogEvent(const std::string& name,
                                    const std::vector<Parameter>& parameters) {
  log_.Write("LogEvent", EventLine(name, parameters));
}

void LocalMobileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  log_.Write("SetUserProperty", PairLine("name", name, "value", value));
}

void LocalMobileAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
  log_.Write("SetCustomKey", PairLine("key", key, "value", value));
}

void LocalMobileAnalytics::FetchAsync(std::int64_t cacheExpirationSeconds,
                                      std::function<void(bool completed)> onDone) {
  // The expiration is only recorded. There is no cache here: each fetch reads the settings again.
  log_.Write("FetchAsync", Json{{"cacheExpirationSeconds", cacheExpirationSeconds}});
  const nlohmann::json settings = SdkSettings(SettingsSection);
  // "fetchCompleted" and "fetchStatus" are independent. With true and "Failure", the callback gets
  // true while Info() reports Failure. Any unknown status text counts as Success.
  const bool completed = settings.value("fetchCompleted", true);
  const std::string status = settings.value("fetchStatus", std::string("Success"));
  info_.Status = status == "Failure"   ? LastFetchStatus::Failure
                 : status == "Pending" ? LastFetchStatus::Pending
                                       : LastFetchStatus::Success;
  info_.FetchTimeUnixMs = NowMilliseconds();
  // Replaces the whole set and merges nothing, so a successful fetch without "remoteConfig" leaves
  // an empty set for the next activation. Other statuses keep the values fetched earlier. info_ is
  // already updated when this method returns, before the callback runs.
  if (info_.Status == LastFetchStatus::Success)
    fetched_ = settings.value("remoteConfig", nlohmann::json::object());
  MainThread::Post([completed, onDone = std::move(onDone)] {
    if (onDone) onDone(completed);
  });
}

void LocalMobileAnalytics::ActivateAsync(std::function<void(bool activated)> onDone) {
  log_.Write("ActivateAsync");
  // Must be compared before the assignment below, which makes both equal. After a first fetch of
  // {"a": 1} the callback gets true; activating again without new values gives false, as does
  // activating before any fetch.
  const bool changed = active_ != fetched_;
  active_ = fetched_;
  MainThread::Post([changed, onDone = std::move(onDone)] {
    if (onDone) onDone(changed);
  });
}

std::vector<std::string> LocalMobileAnalytics::Keys() {
  std::vector<std::string> keys;
  // FetchAsync does not check the type of "remoteConfig". Without this test, items() on an array
  // would return its indexes as keys.
  if (active_.is_object())
    for (const auto& [key, value] : active_.items()) keys.push_back(key);
  return keys;
}

bool LocalMobileAnalytics::GetBoolean(const std::string& key) {
  // find() returns end() when the value is not an object, so no type check is needed here.
  const auto found = active_.find(key);
  return found != active_.end() && BooleanOf(*found);
}

Base::Subscription LocalMobileAnalytics::SubscribeDynamicLinkReceived(
    Base::Action<std::string> handler) {
  log_.Write("SubscribeDynamicLinkReceived");
  return SubscribeAndDeliver(dynamicLinks_, std::move(handler),
                             Texts(SdkSettings(SettingsSection).value("dynamicLinks", Json())));
}

Base::Subscription LocalMobileAnalytics::SubscribeTokenReceived(Base::Action<std::string> handler) {
  log_.Write("SubscribeTokenReceived");
  const nlohmann::json token = SdkSettings(SettingsSection).value("token", nlohmann::json());
  std::vector<std::string> tokens;
  // An empty token counts as none, as in GetTokenAsync, so nothing is delivered for it.
  if (token.is_string() && !token.get<std::string>().empty())
    tokens.push_back(token.get<std::string>());
  return SubscribeAndDeliver(tokens_, std::move(handler), std::move(tokens));
}

Base::Subscription LocalMobileAnalytics::SubscribeMessageReceived(
    Base::Action<PushMessage> handler) {
  log_.Write("SubscribeMessageReceived");
  return SubscribeAndDeliver(messages_, std::move(handler),
                             Messages(SdkSettings(SettingsSection).value("messages", Json())));
}

void LocalMobileAnalytics::GetTokenAsync(std::function<void(std::optional<std::string>)> onDone) {
  // Only the request is logged; the token stays out of the line, as the call log requires.
  log_.Write("GetTokenAsync");
  const nlohmann::json token = SdkSettings(SettingsSection).value("token", nlohmann::json());
  std::optional<std::string> answer;
  if (token.is_string() && !token.get<std::string>().empty()) answer = token.get<std::string>();
  MainThread::Post([answer, onDone = std::move(onDone)] {
    if (onDone) onDone(answer);
  });
}

// ---- the fake ----------------------------------------------------------------------------------

void RecordingMobileAnalytics::SetLogLevel(LogLevel level) {
  Calls.push_back(Json{{"call", "SetLogLevel"}, {"level", static_cast<int>(level)}});
}

void RecordingMobileAnalytics::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> onDone) {
  Calls.push_back(Json{{"call", "CheckAndFixDependenciesAsync"}});
  // There is one slot per kind of request. A second request before completion replaces the first
  // callback, which then never runs. The fetch, activation and token slots work the same way.
  check_ = std::move(onDone);
}

void RecordingMobileAnalytics::LogEvent(const std::string& name,
                                        const std::vector<Parameter>& parameters) {
  Json line{{"call", "LogEvent"}};
  // update() adds the members after "call", so the line reads "call", "name", "parameters".
  line.update(EventLine(name, parameters));
  Calls.push_back(std::move(line));
}

void RecordingMobileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Json line{{"call", "SetUserProperty"}};
  line.update(PairLine("name", name, "value", value));
  Calls.push_back(std::move(line));
}

void RecordingMobileAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
  Json line{{"call", "SetCustomKey"}};
  line.update(PairLine("key", key, "value", value));
  Calls.push_back(std::move(line));
}

void RecordingMobileAnalytics::FetchAsync(std::int64_t cacheExpirationSeconds,
                                          std::function<void(bool completed)> onDone) {
  Calls.push_back(Json{{"call", "FetchAsync"}, {"cacheExpirationSeconds", cacheExpirationSeconds}});
  fetch_ = std::move(onDone);
}

void RecordingMobileAnalytics::ActivateAsync(std::function<void(bool activated)> onDone) {
  Calls.push_back(Json{{"call", "ActivateAsync"}});
  activate_ = std::move(onDone);
}

std::vector<std::string> RecordingMobileAnalytics::Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : Active) keys.push_back(key);
  return keys;
}

bool RecordingMobileAnalytics::GetBoolean(const std::string& key) {
  const auto found = Active.find(key);
  return found != Active.end() && BooleanOf(found->second);
}

Base::Subscription RecordingMobileAnalytics::SubscribeDynamicLinkReceived(
    Base::Action<std::string> handler) {
  Calls.push_back(Json{{"call", "SubscribeDynamicLinkReceived"}});
  // Nothing is delivered on subscribing; the handler waits for RaiseDynamicLink.
  return dynamicLinks_.Subscribe(std::move(handler));
}

Base::Subscription RecordingMobileAnalytics::SubscribeTokenReceived(
    Base::Action<std::string> handler) {
  Calls.push_back(Json{{"call", "SubscribeTokenReceived"}});
  return tokens_.Subscribe(std::move(handler));
}

Base::Subscription RecordingMobileAnalytics::SubscribeMessageReceived(
    Base::Action<PushMessage> handler) {
  Calls.push_back(Json{{"call", "SubscribeMessageReceived"}});
  return messages_.Subscribe(std::move(handler));
}

void RecordingMobileAnalytics::GetTokenAsync(
    std::function<void(std::optional<std::string>)> onDone) {
  Calls.push_back(Json{{"call", "GetTokenAsync"}});
  token_ = std::move(onDone);
}

bool RecordingMobileAnalytics::CompleteDependencyCheck(DependencyStatus status) {
  // The slot is emptied before the callback runs, so a callback may start the same request again
  // and the new one stays pending for the next completion. An empty callback counts as none
  // pending. The other Complete methods rely on the same order.
  auto check = std::exchange(check_, nullptr);
  if (!check) return false;
  check(status);
  return true;
}

bool RecordingMobileAnalytics::CompleteFetch(bool completed) {
  auto fetch = std::exchange(fetch_, nullptr);
  if (!fetch) return false;
  // Leaves FetchResult alone, so a test that needs Info() to match sets it before this call.
  fetch(completed);
  return true;
}

bool RecordingMobileAnalytics::CompleteActivation(bool activated) {
  auto activate = std::exchange(activate_, nullptr);
  if (!activate) return false;
  // Done before the callback, so that Keys and GetBoolean already show the new values inside it.
  // The copy is made even when `activated` is false.
  Active = RemoteConfig;
  activate(activated);
  return true;
}

bool RecordingMobileAnalytics::CompleteTokenRequest(std::optional<std::string> token) {
  auto request = std::exchange(token_, nullptr);
  if (!request) return false;
  request(std::move(token));
  return true;
}

std::vector<std::string> RecordingMobileAnalytics::CallNames() const {
  return RecordedCallNames(Calls);
}

std::vector<nlohmann::ordered_json> RecordingMobileAnalytics::CallsOf(std::string_view call) const {
  return RecordedCalls(Calls, call);
}

IMobileAnalytics& MobileAnalytics() {
  std::shared_ptr<IMobileAnalytics>& sdk = InstalledMobileAnalytics();
  // Created on first use. The reference returned is valid only while the slot or another owner
  // keeps the object.
  if (!sdk) sdk = std::make_shared<LocalMobileAnalytics>();
  return *sdk;
}

std::shared_ptr<IMobileAnalytics> SetMobileAnalytics(std::shared_ptr<IMobileAnalytics> sdk) {
  std::shared_ptr<IMobileAnalytics> previous = std::move(InstalledMobileAnalytics());
  InstalledMobileAnalytics() = sdk ? std::move(sdk) : std::make_shared<LocalMobileAnalytics>();
  return previous;
}

}  // namespace Platform::Sdk
