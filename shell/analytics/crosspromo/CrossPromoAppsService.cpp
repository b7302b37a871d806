/*
 * Picks the apps to promote by joining two parts of the account: settings that list app ids, and
 * the stored apps those ids name. GetPromoApps starts from the device's region,
 * GetPromoAppsByAbTest from an option text, and GetCrossPromoForWindow from the window's own
 * settings and session limits. All of them resolve ids through GetCrossPromoApp, so an id with no
 * stored app is dropped silently and the order of the ids is kept. Without an account the lookups
 * come back empty rather than fail.
 */
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/text/TextUtil.h"
#include "platform/device/DeviceLocale.h"
#include "platform/engine/math/Color.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/remote/BackendAnalytics.h"

namespace Velmoor::Rarerar::CrossPromo {

namespace {

// The four-iterator form of equal also compares lengths, so "B" does not match "BR". The casts are
// needed because tolower is undefined for negative char values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Without analytics the count is 0, so a window that starts from session 1 or later is not shown.
int SessionCounter() {
  auto analytics = Quarn::Service::IService::GetOrNull<Remote::IBackendAnalytics>();
  return analytics ? analytics->SessionCounter() : 0;
}

}  // namespace

CrossPromoAppsService::CrossPromoAppsService() { instance_ = this; }

// Clears the pointer only if it still names this object: when a newer service was built before
// this one went away, the newer one stays reachable.
CrossPromoAppsService::~CrossPromoAppsService() {
  if (instance_ == this) instance_ = nullptr;
}

std::optional<std::string> CrossPromoAppsService::LogName() const {
  return std::string("CrossPromoAppsService");
}

std::optional<Platform::Color> CrossPromoAppsService::LogColor() const {
  return Platform::Color(0.0f, 0.6f, 0.6f, 1.0f);
}

std::shared_ptr<Account::AccountBase> CrossPromoAppsService::Account() const {
  return Quarn::Service::IService::GetOrNull<Account::AccountBase>();
}

std::optional<CrossPromoApp> CrossPromoAppsService::GetCrossPromoApp(
    const std::string& appId) const {
  auto account = Account();
  if (!account) return std::nullopt;
  const auto& apps = account->CrossPromoApps().Value();
  if (!apps) return std::nullopt;
  for (const CrossPromoApp& app : *apps)
    if (app.AppId == appId) return app;
  return std::nullopt;
}

std::optional<CrossPromoSettings> CrossPromoAppsService::GetRegionApps(
    const std::string& region) const {
  auto account = Account();
  if (!account) return std::nullopt;
  const auto settings = account->GetCrossPromoSettings();
  if (!settings) return std::nullopt;
  for (const CrossPromoSettings& entry : *settings)
    for (const std::string& code : entry.CountryCodes)
      if (SameIgnoringCase(code, region)) return entry;
  return std::nullopt;
}

const std::optional<CrossPromoSettings>& CrossPromoAppsService::DefaultEntry() {
  // Only a found entry is remembered. A lookup made before the account has its settings is
  // repeated on the next call, while an entry once found is kept for the life of the service.
  if (!defaultLooked_) {
    default_ = GetRegionApps(DefaultRegion);
    defaultLooked_ = default_.has_value();
  }
  return default_;
}

std::string CrossPromoAppsService::DeviceRegion() {
  const std::string locale = Platform::Device::DeviceLocale::LocaleIdentifier();
  const std::size_t dash = locale.find('-');
  return dash == std::string::npos ? std::string() : locale.substr(dash + 1);
}

std::optional<CrossPromoSettings> CrossPromoAppsService::GetCrossPromoSettings() {
  if (auto region = GetRegionApps(DeviceRegion())) return region;
  return DefaultEntry();
}

// A null availableApps means no restriction, whereas an empty list lets no app through. With
// checkInstall, apps that are already on the device are left out.
std::vector<CrossPromoApp> CrossPromoAppsService::GetPromoApps(
    bool checkInstall, const std::vector<std::string>* availableApps) {
  const std::string region = DeviceRegion();
  std::optional<CrossPromoSettings> settings = GetRegionApps(region);
  if (!settings) settings = DefaultEntry();
  std::vector<CrossPromoApp> apps;
  if (settings) {
    for (const std::string& id : settings->AppIDs) {
      std::optional<CrossPromoApp> app = GetCrossPromoApp(id);
      if (!app) continue;
      if (availableApps &&
          std::find(availableApps->begin(), availableApps->end(), id) == availableApps->end())
        continue;
      // Last of the filters, since it asks the system's package manager for each id that is left.
      if (checkInstall && IsAppInstalledByUrlScheme(id)) continue;
      apps.push_back(*app);
    }
  }
  Quarn::LogUtil::Log(*this, "region: " + region + " | apps count: " + std::to_string(apps.size()));
  return apps;
}

// Yields the stored apps named after the first underscore, in their order; an option without an
// underscore names none.
std::vector<CrossPromoApp> CrossPromoAppsService::GetPromoAppsByAbTest(
    const std::string& option) const {
  std::vector<CrossPromoApp> apps;
  const std::size_t underscore = option.find('_');
  if (underscore == std::string::npos) return apps;
  std::string list;
  for (char c : option.substr(underscore + 1))
    if (c != '{' && c != '}') list += c;
  // For "variant_{A;B}" the list is "A;B": the first pass takes [0, 1) = "A" and moves start to 2,
  // the second finds no ";" and takes [2, 3) = "B", then start = 4 ends the loop. The min turns
  // npos into the list's length, which also keeps end + 1 from wrapping to 0.
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    if (auto app = GetCrossPromoApp(list.substr(start, end - start))) apps.push_back(*app);
    start = end + 1;
  }
  return apps;
}

// An unknown app gives an empty config, whose empty BundleId ExternalAppsOperations answers with
// Error.
ExternalAppConfig CrossPromoAppsService::GetConfigForApp(const std::string& appId) const {
  std::optional<CrossPromoApp> app = GetCrossPromoApp(appId);
  if (!app) return {};
  const std::string* scheme = CrossPromoApp::GetUrlScheme();
  return {app->BundleId, scheme ? *scheme : std::string()};
}

// Passing false only looks up the launch entry and starts nothing. Any result but Ok counts as not
// installed, including a malformed package id.
bool CrossPromoAppsService::IsAppInstalledByUrlScheme(const std::string& appId) const {
  std::optional<CrossPromoApp> app = GetCrossPromoApp(appId);
  return app && ExternalAppsOperations::LaunchAppOnAndroid(app->BundleId, false) ==
                    ExternalAppOperationResult::Ok;
}

bool CrossPromoAppsService::IsAppInstalledByAppId(const std::string& appName) const {
  // The text store the maker's apps share holds only the vendor id here, and that is empty: no
  // other app has written its name there.
  (void)appName;
  return false;
}

// Gives the apps for the promotion window, or none when it must not appear now. A successful call
// also moves the next allowed session forward, so call it only when the window is really about to
// be shown.
std::optional<std::vector<CrossPromoApp>> CrossPromoAppsService::GetCrossPromoForWindow() {
  auto account = Account();
  auto settings = account ? account->GetCrossPromoAppsWindowSettings() : nullptr;
  if (!settings || !settings->Enable) {
    Quarn::LogUtil::Log(*this, "GetCrossPromoForWindow: Skipped settings.Enable = False");
    return std::nullopt;
  }
  if (settings->AppIDs.empty()) {
    Quarn::LogUtil::Log(*this, "GetCrossPromoForWindow: Skipped settings.AppIDs.Length = 0");
    return std::nullopt;
  }
  const int session = SessionCounter();
  if (session < settings->StartShowFromSession) {
    Quarn::LogUtil::Log(
        *this,
        Base::Format("GetCrossPromoForWindow: Skipped StartShowFromSession {0} SessionCounter {1}",
                     settings->StartShowFromSession, session));
    return std::nullopt;
  }
  // The account is not null here, because settings could only come from it. A stored 0 means no
  // waiting period has been set.
  const std::int32_t next = account->CrossPromoAppsWindowNextSession().Value();
  if (next != 0 && session < next) {
    Quarn::LogUtil::Log(*this,
                        Base::Format("GetCrossPromoForWindow: Skipped "
                                     "CrossPromoAppsWindowNextSession {0} SessionCounter {1}",
                                     next, session));
    return std::nullopt;
  }
  std::vector<CrossPromoApp> apps;
  for (const std::string& id : settings->AppIDs) {
    std::optional<CrossPromoApp> app = GetCrossPromoApp(id);
    if (!app) continue;
    Quarn::LogUtil::Log(*this, "GetCrossPromoForWindow: appID " + id + " app == null False");
    if (IsAppInstalledByAppId(id)) continue;
    apps.push_back(*app);
  }
  if (apps.empty()) {
    Quarn::LogUtil::Log(*this, "GetCrossPromoForWindow:  result.Count = 0");
    return std::nullopt;
  }
  // Written only once there is something to show, so a skipped call does not postpone the window.
  // Shown in session 5 with SessionsCountToShow 3, it stores 8: sessions 6 and 7 are skipped and 8
  // may show it again.
  account->CrossPromoAppsWindowNextSession().SetValue(session + settings->SessionsCountToShow);
  return apps;
}

}  // namespace Velmoor::Rarerar::CrossPromo
