/*
 * Provides the process-wide attribution SDK object and two implementations of it. The local one
 * logs its calls and takes its answers from settings; the recording one keeps its calls in memory
 * and answers from its fields. For callbacks from the local one, InitSDK has to come before
 * StartSDK, which posts the configured results to the main thread. InstallAttribution creates a
 * local one on first use, and SetInstallAttribution swaps in another.
 */
#include "platform/sdk/InstallAttribution.h"

#include "platform/engine/MainThread.h"

namespace Platform::Sdk {

namespace {

using Json = nlohmann::ordered_json;

std::shared_ptr<IInstallAttribution>& InstalledInstallAttribution() {
  static std::shared_ptr<IInstallAttribution> sdk;
  return sdk;
}

Json InitLine(const std::string& devKey, const std::string& appId) {
  // Only whether the key is empty is written, so the key's text never reaches the log or the
  // recorded calls.
  return Json{{"devKeyGiven", !devKey.empty()}, {"appId", appId}};
}

Json EventLine(const std::string& name, const AttributionValues& values) {
  Json members = Json::object();
  // A repeated key keeps its first place but takes the last value: a=1, b=2, a=3 becomes a=3, b=2.
  for (const auto& [key, value] : values) members[key] = value;
  return Json{{"name", name}, {"values", std::move(members)}};
}

// The slot is a pointer to a member, so one function serves every callback of the receiver. The
// text is moved into the posted task, which may run after the caller has returned.
void Deliver(const std::weak_ptr<AttributionReceiver>& receiver,
             Base::Action<std::string> AttributionReceiver::*slot, std::string text) {
  MainThread::Post([receiver, slot, text = std::move(text)] {
    // The weak pointer is locked only when the task runs. If InitSDK has replaced the receiver by
    // then, or the local SDK is gone, the callback is dropped.
    if (const auto live = receiver.lock(); live && (*live).*slot) ((*live).*slot)(text);
  });
}

}  // namespace

// ---- the stand-in ------------------------------------------------------------------------------

LocalInstallAttribution::LocalInstallAttribution() : log_("install-attribution") {}

void LocalInstallAttribution::InitSDK(const std::string& devKey, const std::string& appId,
                                      AttributionReceiver receiver) {
  log_.Write("InitSDK", InitLine(devKey, appId));
  // A second call releases the earlier receiver, and with it any callbacks still waiting for it.
  receiver_ = std::make_shared<AttributionReceiver>(std::move(receiver));
}

void LocalInstallAttribution::SetCollectAdvertisingId(bool collect) {
  log_.Write("SetCollectAdvertisingId", Json{{"collect", collect}});
}

void LocalInstallAttribution::SetCustomerUserId(const std::string& id) {
  log_.Write("SetCustomerUserId", Json{{"id", id}});
}

void LocalInstallAttribution::StartSDK() {
  log_.Write("StartSDK");
  // Without a receiver the call is still logged, but the settings are not read.
  if (!receiver_) return;
  const nlohmann::json settings = SdkSettings(SettingsSection);
  // A text under conversionError wins over conversionData, so at most one of the two callbacks is
  // posted. An error of another type is passed over, and the data is used if present.
  if (const auto error = settings.find("conversionError");
      error != settings.end() && error->is_string()) {
    Deliver(receiver_, &AttributionReceiver::ConversionDataFail, error->get<std::string>());
  } else if (const auto data = settings.find("conversionData"); data != settings.end()) {
    Deliver(receiver_, &AttributionReceiver::ConversionDataSuccess, data->dump());
  }
  // Independent of the conversion result, so one start can post two callbacks, this one second.
  if (const auto open = settings.find("appOpenAttribution"); open != settings.end())
    Deliver(receiver_, &AttributionReceiver::AppOpenAttribution, open->dump());
}

std::string LocalInstallAttribution::GetSdkVersion() {
  log_.Write("GetSdkVersion");
  // The default applies only when the key is absent; a value that is not a text makes the JSON
  // library throw.
  return SdkSettings(SettingsSection).value("version", std::string("6.12.0-local"));
}

std::string LocalInstallAttribution::GetAppsFlyerId() {
  log_.Write("GetAppsFlyerId");
  return SdkSettings(SettingsSection).value("appsFlyerId", std::string("local-attribution-id"));
}

void LocalInstallAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
  log_.Write("SendEvent", EventLine(name, values));
}

// ---- the fake ----------------------------------------------------------------------------------

void RecordingInstallAttribution::InitSDK(const std::string& devKey, const std::string& appId,
                                          AttributionReceiver receiver) {
  // The ordered JSON type keeps insertion order, so "call" stays in front of the members merged in
  // after it.
  Json line{{"call", "InitSDK"}};
  line.update(InitLine(devKey, appId));
  Calls.push_back(std::move(line));
  receiver_ = std::move(receiver);
}

void RecordingInstallAttribution::SetCollectAdvertisingId(bool collect) {
  Calls.push_back(Json{{"call", "SetCollectAdvertisingId"}, {"collect", collect}});
}

void RecordingInstallAttribution::SetCustomerUserId(const std::string& id) {
  Calls.push_back(Json{{"call", "SetCustomerUserId"}, {"id", id}});
}

// Only records the call. No callback follows from it, even with a receiver set; a test invokes one
// through Receiver().
void RecordingInstallAttribution::StartSDK() { Calls.push_back(Json{{"call", "StartSDK"}}); }

std::string RecordingInstallAttribution::GetSdkVersion() {
  Calls.push_back(Json{{"call", "GetSdkVersion"}});
  return Version;
}

std::string RecordingInstallAttribution::GetAppsFlyerId() {
  Calls.push_back(Json{{"call", "GetAppsFlyerId"}});
  return AppsFlyerId;
}

void RecordingInstallAttribution::SendEvent(const std::string& name,
                                            const AttributionValues& values) {
  Json line{{"call", "SendEvent"}};
  line.update(EventLine(name, values));
  Calls.push_back(std::move(line));
}

std::vector<std::string> RecordingInstallAttribution::CallNames() const {
  return RecordedCallNames(Calls);
}

std::vector<nlohmann::ordered_json> RecordingInstallAttribution::CallsOf(
    std::string_view call) const {
  return RecordedCalls(Calls, call);
}

IInstallAttribution& InstallAttribution() {
  // Taken by reference, so the object created below is stored for later callers. The reference
  // returned is valid only while something still owns that object.
  std::shared_ptr<IInstallAttribution>& sdk = InstalledInstallAttribution();
  if (!sdk) sdk = std::make_shared<LocalInstallAttribution>();
  return *sdk;
}

std::shared_ptr<IInstallAttribution> SetInstallAttribution(
    std::shared_ptr<IInstallAttribution> sdk) {
  // Moving the old pointer out hands its ownership to the caller, who can pass it back later to
  // restore it. It is null if nothing had been installed or created yet, and passing null back
  // installs a fresh local one.
  std::shared_ptr<IInstallAttribution> previous = std::move(InstalledInstallAttribution());
  InstalledInstallAttribution() =
      sdk ? std::move(sdk) : std::make_shared<LocalInstallAttribution>();
  return previous;
}

}  // namespace Platform::Sdk
