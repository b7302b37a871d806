#pragma once
// The install-attribution SDK, as far as the app calls it: start-up with the developer key and a
// receiver of its callbacks (conversion data and app-open attribution, as JSON texts), the
// customer user id, events with text values, the SDK's version and its own device id.
//
// There is no such service on this platform. The stand-in (LocalInstallAttribution) records every
// call as one line of "sdk/install-attribution.jsonl" in the data folder (SdkCallLog.h; the
// developer key only as whether one was given) and answers from the "installAttribution" section
// of "sdk/settings.json":
//   "version"             the SDK's version text (default "6.12.0-local")
//   "appsFlyerId"         its device id (default "local-attribution-id")
//   "conversionData"      a JSON object handed to the receiver as text after StartSDK
//   "conversionError"     a text: the conversion failure instead
//   "appOpenAttribution"  a JSON object handed to the receiver as text after StartSDK
// Callbacks come on the main thread, in a later frame. Tests install a
// RecordingInstallAttribution.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Delegate.h"
#include "platform/sdk/SdkCallLog.h"

namespace Platform::Sdk {

// The receiver of the SDK's callbacks; an empty one is not called.
struct AttributionReceiver {
  Base::Action<std::string> ConversionDataSuccess;
  Base::Action<std::string> ConversionDataFail;
  Base::Action<std::string> AppOpenAttribution;
  Base::Action<std::string> AppOpenAttributionFailure;
};

// An event's values, in order.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

class IInstallAttribution {
 public:
  virtual ~IInstallAttribution() = default;
  virtual void InitSDK(const std::string& devKey, const std::string& appId,
                       AttributionReceiver receiver) = 0;
  virtual void SetCollectAdvertisingId(bool collect) = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void StartSDK() = 0;
  virtual std::string GetSdkVersion() = 0;
  virtual std::string GetAppsFlyerId() = 0;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
};

class LocalInstallAttribution final : public IInstallAttribution {
 public:
  static constexpr std::string_view SettingsSection = "installAttribution";

  LocalInstallAttribution();

  void InitSDK(const std::string& devKey, const std::string& appId,
               AttributionReceiver receiver) override;
  void SetCollectAdvertisingId(bool collect) override;
  void SetCustomerUserId(const std::string& id) override;
  void StartSDK() override;
  std::string GetSdkVersion() override;
  std::string GetAppsFlyerId() override;
  void SendEvent(const std::string& name, const AttributionValues& values) override;

  const SdkCallLog& CallLog() const noexcept { return log_; }

 private:
  SdkCallLog log_;
  std::shared_ptr<AttributionReceiver> receiver_;
};

// A fake for tests: the calls are kept in Calls (the stand-in's lines without "time"); the
// answers are its fields; the test calls the receiver itself (Receiver()).
class RecordingInstallAttribution final : public IInstallAttribution {
 public:
  void InitSDK(const std::string& devKey, const std::string& appId,
               AttributionReceiver receiver) override;
  void SetCollectAdvertisingId(bool collect) override;
  void SetCustomerUserId(const std::string& id) override;
  void StartSDK() override;
  std::string GetSdkVersion() override;
  std::string GetAppsFlyerId() override;
  void SendEvent(const std::string& name, const AttributionValues& values) override;

  const AttributionReceiver& Receiver() const noexcept { return receiver_; }
  std::vector<std::string> CallNames() const;
  std::vector<nlohmann::ordered_json> CallsOf(std::string_view call) const;

  std::vector<nlohmann::ordered_json> Calls;
  std::string Version = "6.12.0-test";
  std::string AppsFlyerId = "test-attribution-id";

 private:
  AttributionReceiver receiver_;
};

// The SDK the app talks to: a LocalInstallAttribution until replaced.
IInstallAttribution& InstallAttribution();
// Installs `sdk` (none: a fresh LocalInstallAttribution) and returns the one it replaces.
std::shared_ptr<IInstallAttribution> SetInstallAttribution(
    std::shared_ptr<IInstallAttribution> sdk);

}  // namespace Platform::Sdk
