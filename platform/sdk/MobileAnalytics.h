#pragma once
// The mobile analytics and app-services SDK, as far as the app calls it: the dependency check
// that brings it up, analytics events with typed parameters and user properties, crash-report
// keys, remote configuration (fetch, activate, boolean values), dynamic links, and messaging
// (the push token and incoming messages).
//
// There is no such service on this platform. The stand-in (LocalMobileAnalytics) records every
// call as one line of "sdk/mobile-analytics.jsonl" in the data folder (SdkCallLog.h) and answers
// from the "mobileAnalytics" section of "sdk/settings.json":
//   "dependencyStatus"  a DependencyStatus name (default "Available")
//   "fetchCompleted"    whether a fetch completes (default true)
//   "fetchStatus"       "Success" (default), "Failure" or "Pending"
//   "remoteConfig"      {key: value}: the values a fetch brings
//   "token"             the push token (default none: the token request fails)
//   "dynamicLinks"      [link, …] and "messages" [{"messageId", "opened", "data": {…}}, …]:
//                       handed to every handler when it subscribes, in a later frame
// Tests install a RecordingMobileAnalytics, which answers from its fields and is driven by hand.
//
// Threads, as the real SDK does it: the dependency check completes on a worker thread; every other
// answer, link, token and message comes on the main thread (Platform::MainThread).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/sdk/SdkCallLog.h"

namespace Platform::Sdk {

enum class LogLevel { Verbose, Debug, Info, Warning, Error, Assert };

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissingDependency,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
std::string_view ToString(DependencyStatus status) noexcept;

enum class LastFetchStatus { Success, Failure, Pending };
std::string_view ToString(LastFetchStatus status) noexcept;

// An analytics parameter: an integer, a floating-point number or a text.
struct Parameter {
  std::string Name;
  std::variant<std::int64_t, double, std::string> Value;
};

struct FetchInfo {
  LastFetchStatus Status = LastFetchStatus::Pending;
  std::int64_t FetchTimeUnixMs = 0;
};

struct PushMessage {
  std::string MessageId;
  bool NotificationOpened = false;
  // Entries in the order the message holds them; none when the message has no data.
  std::optional<std::vector<std::pair<std::string, std::string>>> Data;
};

class IMobileAnalytics {
 public:
  virtual ~IMobileAnalytics() = default;

  virtual void SetLogLevel(LogLevel level) = 0;
  // `onDone` runs once, on a worker thread.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) = 0;

  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;

  // `onDone` (on the main thread, a later frame) with whether the fetch completed.
  virtual void FetchAsync(std::int64_t cacheExpirationSeconds,
                          std::function<void(bool completed)> onDone) = 0;
  virtual FetchInfo Info() = 0;
  // Makes the fetched values the active ones; `onDone` on the main thread, a later frame.
  virtual void ActivateAsync(std::function<void(bool activated)> onDone) = 0;
  // The active values' keys, in key order.
  virtual std::vector<std::string> Keys() = 0;
  // The active value as a boolean ("true", "1", … true); false for a missing key.
  virtual bool GetBoolean(const std::string& key) = 0;

  virtual Base::Subscription SubscribeDynamicLinkReceived(Base::Action<std::string> handler) = 0;
  virtual Base::Subscription SubscribeTokenReceived(Base::Action<std::string> handler) = 0;
  virtual Base::Subscription SubscribeMessageReceived(Base::Action<PushMessage> handler) = 0;
  // `onDone` on the main thread, a later frame: the token, or none when the request failed.
  virtual void GetTokenAsync(std::function<void(std::optional<std::string>)> onDone) = 0;
};

class LocalMobileAnalytics final : public IMobileAnalytics {
 public:
  static constexpr std::string_view SettingsSection = "mobileAnalytics";

  LocalMobileAnalytics();
  // Waits for a dependency check still running.
  ~LocalMobileAnalytics() override;

  void SetLogLevel(LogLevel level) override;
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override;
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void FetchAsync(std::int64_t cacheExpirationSeconds,
                  std::function<void(bool completed)> onDone) override;
  FetchInfo Info() override { return info_; }
  void ActivateAsync(std::function<void(bool activated)> onDone) override;
  std::vector<std::string> Keys() override;
  bool GetBoolean(const std::string& key) override;
  Base::Subscription SubscribeDynamicLinkReceived(Base::Action<std::string> handler) override;
  Base::Subscription SubscribeTokenReceived(Base::Action<std::string> handler) override;
  Base::Subscription SubscribeMessageReceived(Base::Action<PushMessage> handler) override;
  void GetTokenAsync(std::function<void(std::optional<std::string>)> onDone) override;

  const SdkCallLog& CallLog() const noexcept { return log_; }

 private:
  SdkCallLog log_;
  std::jthread check_;
  FetchInfo info_;
  nlohmann::json fetched_ = nlohmann::json::object();
  nlohmann::json active_ = nlohmann::json::object();
  Base::Event<std::string> dynamicLinks_, tokens_;
  Base::Event<PushMessage> messages_;
};

// A fake for tests: every call is kept in Calls (the lines the stand-in would write); the answers
// are its fields; the test completes the requests and raises the SDK's events itself.
class RecordingMobileAnalytics final : public IMobileAnalytics {
 public:
  void SetLogLevel(LogLevel level) override;
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone) override;
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetCustomKey(const std::string& key, const std::string& value) override;
  void FetchAsync(std::int64_t cacheExpirationSeconds,
                  std::function<void(bool completed)> onDone) override;
  FetchInfo Info() override { return FetchResult; }
  void ActivateAsync(std::function<void(bool activated)> onDone) override;
  std::vector<std::string> Keys() override;
  bool GetBoolean(const std::string& key) override;
  Base::Subscription SubscribeDynamicLinkReceived(Base::Action<std::string> handler) override;
  Base::Subscription SubscribeTokenReceived(Base::Action<std::string> handler) override;
  Base::Subscription SubscribeMessageReceived(Base::Action<PushMessage> handler) override;
  void GetTokenAsync(std::function<void(std::optional<std::string>)> onDone) override;

  // Runs the pending dependency check's continuation on the calling thread (none pending: false).
  bool CompleteDependencyCheck(DependencyStatus status);
  // Runs the pending fetch, activation or token request (none pending: false).
  bool CompleteFetch(bool completed);
  bool CompleteActivation(bool activated);
  bool CompleteTokenRequest(std::optional<std::string> token);
  void RaiseDynamicLink(const std::string& link) { dynamicLinks_.Raise(link); }
  void RaiseToken(const std::string& token) { tokens_.Raise(token); }
  void RaiseMessage(const PushMessage& message) { messages_.Raise(message); }

  // The calls, as the stand-in's lines without "time"; names of the calls only.
  std::vector<nlohmann::ordered_json> Calls;
  std::vector<std::string> CallNames() const;
  // Calls named `call`.
  std::vector<nlohmann::ordered_json> CallsOf(std::string_view call) const;

  FetchInfo FetchResult{LastFetchStatus::Success, 0};
  // The values an activation makes active: text, number or boolean JSON values.
  std::map<std::string, nlohmann::json> RemoteConfig;
  std::map<std::string, nlohmann::json> Active;

 private:
  std::function<void(DependencyStatus)> check_;
  std::function<void(bool)> fetch_, activate_;
  std::function<void(std::optional<std::string>)> token_;
  Base::Event<std::string> dynamicLinks_, tokens_;
  Base::Event<PushMessage> messages_;
};

// The SDK the app talks to: a LocalMobileAnalytics until replaced.
IMobileAnalytics& MobileAnalytics();
// Installs `sdk` (none: a fresh LocalMobileAnalytics) and returns the one it replaces.
std::shared_ptr<IMobileAnalytics> SetMobileAnalytics(std::shared_ptr<IMobileAnalytics> sdk);

}  // namespace Platform::Sdk
