/*
 * Redirects an environment to a single backend and rewrites addresses that still name the hosts it
 * replaced. UseBackend records the old origins before overwriting the settings, and BackendAddress
 * later swaps those origins for the new one. Until UseBackend has run, addresses pass through
 * unchanged.
 */
#include "shell/app/EnvSpecificConfig.h"

#include <algorithm>

#include "platform/net/Url.h"
#include "shell/app/Config.h"

namespace Velmoor::App {

void EnvSpecificConfig::UseBackend(const std::string& baseUrl) {
  const auto replace = [this](const std::string& url) {
    std::string origin = Platform::Net::Origin(url);
    if (!origin.empty() && std::find(replacedOrigins_.begin(), replacedOrigins_.end(), origin) ==
                               replacedOrigins_.end())
      replacedOrigins_.push_back(std::move(origin));
  };
  // Must run before the assignments below, which erase the old addresses. On a repeated call these
  // lists hold the previous backend, so its origin is recorded too and the earlier ones stay.
  for (const auto* list :
       {&_remoteServiceEndPoints, &_additionalRemotePointSettings._remoteServiceEndPoints,
        &_connectionCheckUrls})
    for (const std::string& url : *list) replace(url);
  replace(_testGatewayUrl);
  // Content addresses on the speech host (the V1 addresses by country) follow it.
  replace(_speechServiceHost);
  backendOrigin_ = Platform::Net::Origin(baseUrl);
  // The new backend may have been among the old addresses; it must not count as replaced.
  std::erase(replacedOrigins_, backendOrigin_);

  _offlineMode = false;
  _remoteServiceEndPoints = {baseUrl};
  _additionalRemotePointSettings._remoteServiceEndPoints = {baseUrl};
  _connectionCheckUrls = {baseUrl};
  _testGatewayUrl = baseUrl;
  _speechServiceHost = backendOrigin_;
  _speechTokenUrl = backendOrigin_ + "/speech/oauth2/token";
  _recognitionResultsUrl = baseUrl;
  // The video server is a host of its own; the development backend serves its files under
  // "/videos/". A folder already on a replaced host moves through BackendAddress.
  const std::string videoOrigin = Platform::Net::Origin(_lecturesVideoFolderUrl);
  // A folder "/lectures/a" on a separate host becomes "/videos/lectures/a" on the backend. After a
  // second call the folder sits on a recorded origin, so "/videos" is not added twice.
  if (!videoOrigin.empty() && videoOrigin != backendOrigin_ &&
      std::find(replacedOrigins_.begin(), replacedOrigins_.end(), videoOrigin) ==
          replacedOrigins_.end())
    _lecturesVideoFolderUrl =
        backendOrigin_ + "/videos" + _lecturesVideoFolderUrl.substr(videoOrigin.size());
}

std::string EnvSpecificConfig::BackendAddress(const std::string& url) const {
  if (backendOrigin_.empty()) return url;
  const std::string origin = Platform::Net::Origin(url);
  if (origin.empty() ||
      std::find(replacedOrigins_.begin(), replacedOrigins_.end(), origin) == replacedOrigins_.end())
    return url;
  // Only the leading origin is exchanged; path and query stay as they were.
  return backendOrigin_ + url.substr(origin.size());
}

std::string EnvSpecificConfig::ResolveBackendAddress(const std::string& url) {
  const Platform::Ref<Config> config = Config::Instance();
  return config && config->EnvConfig() ? config->EnvConfig()->BackendAddress(url) : url;
}

}  // namespace Velmoor::App
