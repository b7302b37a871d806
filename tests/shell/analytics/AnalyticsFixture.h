#pragma once
// The analytics layer's test fixture: a headless engine with the services the hub stands on (the
// event proxy, storage, credentials, reachability, a remote service that records user
// properties), an account whose every answer a test sets, recording fakes of both vendor SDKs,
// a stopped clock moved together with the engine's real time, and a hub made in code with the
// loggers and trackers a test gives it. Restart ends the layer and the hub and makes them again
// on the same preferences and data folder, as a new run of the app would find them.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "platform/sdk/InstallAttribution.h"
#include "platform/sdk/MobileAnalytics.h"
#include "platform/testing/EngineTest.h"
#include "shell/analytics/AnalyticLogger.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/analytics/NewBrisolaAnalyticLogger.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/remote/RemoteService.h"

namespace Brisola::Analytics::Testing {

// Outlives restarts: it takes no part in the layer's disposal.
class FakeAccount final : public IAnalyticsAccount {
 public:
  const std::string& Layer() const override { return layer; }
  void SetLayer(std::string value) override { layer = std::move(value); }
  void Dispose() override {}
  std::optional<std::string> LogName() const override { return "Account"; }
  std::optional<Platform::Color> LogColor() const override { return std::nullopt; }

  std::string UserID() const override { return std::to_string(userId); }
  std::string Language() const override { return language; }
  std::optional<std::string> Tags() const override { return std::nullopt; }
  std::optional<std::string> InternalCampaignId() const override { return std::nullopt; }
  std::optional<std::string> OnBoardingType() const override { return std::nullopt; }
  std::optional<std::string> Country() const override { return country; }
  std::optional<std::string> Email() const override { return email; }
  std::int64_t UserId() const override { return userId; }
  bool IsInternalTester() const override { return tester; }
  Base::Event<IUserInfo&>& UserInfoChanged() override { return changed; }
  std::optional<std::string> AccountId() override { return accountId; }
  std::vector<std::string> GetAnalyticTags() const override { return tags; }
  std::optional<std::string> CountryName() const override { return countryName; }
  std::string PrelandId() const override { return preland; }
  std::vector<std::pair<std::string, std::string>> InstallDetails() const override {
    return installDetails;
  }
  std::string Isp() const override { return isp; }
  std::int32_t DifficultySetStartingAge() const override { return startingAge; }
  std::optional<std::string> GameLanguage() override { return gameLanguage; }
  std::optional<std::string> GetAbTestSelectedOptionBySetName(const std::string& set) override {
    const auto found = options.find(set);
    return found == options.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  std::int32_t GetUserPropertyIntValue(const std::string& name, std::int32_t fallback) override {
    const auto found = serverProperties.find(name);
    return found == serverProperties.end() ? fallback : found->second;
  }
  void SetAppsFlyerId(const std::string& id) override { appsFlyerId = id; }
  std::optional<std::string> FirebaseMessagingToken() override { return token; }
  void SetFirebaseMessagingToken(const std::string& value) override { token = value; }
  void SetDynamicLink(const std::string& link) override { dynamicLink = link; }
  std::int32_t PushNotificationLastSessionShowNumber() override { return pushShown; }
  void SetPushNotificationLastSessionShowNumber(std::int32_t session) override {
    pushShown = session;
  }
  void RaiseChanged() { changed.Raise(*this); }

  std::int64_t userId = 0;
  bool tester = false;
  std::string language = "English";
  std::optional<std::string> country, countryName, email, accountId, gameLanguage, token;
  std::vector<std::string> tags;
  std::string preland, isp;
  std::vector<std::pair<std::string, std::string>> installDetails;
  std::int32_t startingAge = 0;
  std::map<std::string, std::string> options;
  std::map<std::string, std::int32_t> serverProperties;
  std::string appsFlyerId, dynamicLink;
  std::int32_t pushShown = -1;
  Base::Event<IUserInfo&> changed;
  std::string layer;
};

// The remote service's user-property uploads, recorded.
class RecordingRemote final : public Velmoor::Rarerar::Remote::RemoteService {
 public:
  void ForceUpdateUser(Velmoor::Rarerar::Remote::CommandCallback) override {}
  Platform::Routine ForceUpdateUserAndWait(Velmoor::Rarerar::Remote::CommandCallback) override {
    co_return;
  }
  void SendUserProperty(const std::string& key, const Base::Any& value) override {
    userProperties.emplace_back(key, value.Cast<std::string>());
  }
  void ProcessUserPropertiesUpdate() override {}
  void SendCustomProperty(const std::string&, const Base::Any&) override {}
  std::vector<std::pair<std::string, std::string>> userProperties;

 protected:
  void OnInitialize() override {}
};

// One call the hub made on a logger.
struct LoggedCall {
  std::string what;  // "Initialize", "LogEvent", "SetUserProperty", "AddUserProperty"
  std::string name;
  PropertiesRef properties;            // LogEvent: a copy of the map as it was during the call
  std::optional<AnalyticValue> value;  // the user-property forms
  PropertiesRef received;              // LogEvent: the map instance itself
};

class RecordingLogger final : public AnalyticLogger {
 public:
  LoggerType GetLoggerType() const override { return kind; }
  void Initialize(AnalyticService&) override {
    calls.push_back({"Initialize", {}, nullptr, {}, nullptr});
  }
  // A copy, as every real logger consumes the map during the call: the callers may go on using
  // theirs (the onboarding copy adds its fields to the same map afterwards).
  void LogEvent(const std::string& name, const PropertiesRef& properties) override {
    calls.push_back({"LogEvent",
                     name,
                     properties ? std::make_shared<AnalyticProperties>(*properties) : nullptr,
                     {},
                     properties});
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    calls.push_back({"SetUserProperty", name, nullptr, value, nullptr});
  }
  void SetUserProperty(const std::string& name, std::int32_t value) override {
    calls.push_back({"SetUserProperty", name, nullptr, value, nullptr});
  }
  void AddUserProperty(const std::string& name, std::int32_t value) override {
    calls.push_back({"AddUserProperty", name, nullptr, value, nullptr});
  }
  void LogInfo() override {}

  // The events, in order.
  std::vector<LoggedCall> Events() const;
  std::vector<std::string> EventNames() const;
  // The last value set for the property, none when it was never set.
  std::optional<AnalyticValue> Property(const std::string& name) const;

  LoggerType kind = LoggerType::Brisola;
  std::vector<LoggedCall> calls;
};

class AnalyticsTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The services and a hub with these lists; the layer initialised; with `start` the hub started.
  void MakeServices(std::vector<Platform::Ref<AnalyticLogger>> loggers,
                    std::vector<Platform::Ref<AnalyticTracker>> trackers, bool start = true);
  // The layer and the hub end (pending saves written), then come back with the same lists.
  void Restart(bool start = true);
  void EndServices();
  // More services of the "Permanent" layer, added after the hub (each run calls it again).
  virtual void AddServices() {}

  template <class T>
  Platform::Ref<T> Make() {
    return Platform::ScriptableObject::CreateInstance<T>();
  }
  // An own upload logger posting to `url` (none: no upload) into "queue.json".
  Platform::Ref<NewBrisolaAnalyticLogger> OwnLogger(std::optional<std::string> url = std::nullopt,
                                                    float sendPeriod = 60.0f);
  // The standard, own, push-CRM and app trackers.
  std::vector<Platform::Ref<AnalyticTracker>> AllTrackers();
  // A started hub with all trackers, a recording logger (returned, its start calls cleared) and
  // an own logger without upload.
  Platform::Ref<RecordingLogger> MakeRecordedHub();

  // Moves the clock and the engine's frames by `seconds` (frames of at most 0.25 s).
  void Advance(double seconds);
  // Advance(0.25) until `done` holds; false when 15 s of wall time passed first.
  bool AdvanceUntil(const std::function<bool()>& done);
  // Steps frames until `done` holds; false when 15 s of wall time passed first.
  bool StepUntil(const std::function<bool()>& done);
  // The names of the own logger's waiting records.
  std::vector<std::string> QueuedNames() const;
  // The own logger's waiting record of that name (the last one), none when there is none.
  std::optional<AnalyticEvent> Queued(const std::string& name) const;

  std::shared_ptr<FakeAccount> account;
  std::shared_ptr<RecordingRemote> remote;
  std::shared_ptr<Velmoor::Rarerar::Account::AuthInfoProvider> auth;
  std::shared_ptr<Platform::Sdk::RecordingMobileAnalytics> mobile;
  std::shared_ptr<Platform::Sdk::RecordingInstallAttribution> attribution;
  Platform::Ref<AnalyticService> hub;
  Platform::Ref<NewBrisolaAnalyticLogger> own;
  std::optional<Base::ClockOverride> clock;

 private:
  std::vector<Platform::Ref<AnalyticLogger>> loggers_;
  std::vector<Platform::Ref<AnalyticTracker>> trackers_;
  std::shared_ptr<Platform::Sdk::IMobileAnalytics> previousMobile_;
  std::shared_ptr<Platform::Sdk::IInstallAttribution> previousAttribution_;
  bool made_ = false;
};

// The value's variant kind, for type checks: "none", "bool", "int", "long", "float", "double",
// "text".
std::string KindOf(const AnalyticValue& value);

}  // namespace Brisola::Analytics::Testing
