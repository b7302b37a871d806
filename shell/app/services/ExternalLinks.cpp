/*
 * Decides whether an address may leave the app and opens it once the parental gate calls back. An
 * address is split into scheme and host, both are compared in lower case with the fixed schemes
 * and the allow-list, and only then is the gate shown. The list is read from the settings at each
 * check, so a change applies to the next address.
 */
#include "shell/app/services/ExternalLinks.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/storage/StoredSetting.h"
#include "platform/engine/Application.h"
#include "shell/backend/account/StoreBuild.h"

namespace Velmoor::App {

namespace {

constexpr std::string_view kLogPrefix = "[ExternalLinks] ";

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The character goes in as unsigned char because std::tolower is undefined for negative values
  // other than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

struct Parsed {
  std::string scheme;
  std::string host;
};

// Scheme and host of an absolute address; none for anything else (no user part, no spaces).
std::optional<Parsed> Parse(std::string_view url) {
  const std::size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  Parsed parsed{Lower(url.substr(0, colon)), {}};
  std::string_view rest = url.substr(colon + 3);
  const std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  // With a user part the host would follow the '@', so such an address is turned away whole.
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  if (const std::size_t port = authority.rfind(':'); port != std::string_view::npos)
    authority = authority.substr(0, port);
  // Checks the whole address, path and query included, not just the host.
  for (char c : url)
    if (std::isspace(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) < 0x20)
      return std::nullopt;
  parsed.host = Lower(authority);
  return parsed;
}

// The address without query and fragment, for the log.
std::string Printable(std::string_view url) {
  return std::string(url.substr(0, url.find_first_of("?#")));
}

// Each call destroys the previous setting object, so a returned reference must not be kept across
// another call.
Quarn::Engine::Settings::StoredSetting<std::optional<std::vector<std::string>>>& Setting() {
  static std::unique_ptr<
      Quarn::Engine::Settings::StoredSetting<std::optional<std::vector<std::string>>>>
      setting;
  // The store is the current engine's: made again when a new engine replaced it.
  setting = std::make_unique<
      Quarn::Engine::Settings::StoredSetting<std::optional<std::vector<std::string>>>>(
      ExternalLinks::AllowedHostsKey);
  return *setting;
}

}  // namespace

std::vector<std::string> ExternalLinks::DefaultAllowedHosts() {
  std::vector<std::string> hosts;
  if (Rarerar::Account::StoreBuild::IsAmazonStore())
    hosts = {"www.amazon.com", "amazon.com"};
  else
    hosts = {"play.google.com", "details"};
  hosts.push_back(Parse(HelpPageUrl)->host);
  return hosts;
}

std::vector<std::string> ExternalLinks::AllowedHosts() {
  // A stored empty list counts as stored and allows nothing; the defaults apply only while no list
  // is stored.
  const auto& stored = Setting().Value();
  return stored ? *stored : DefaultAllowedHosts();
}

void ExternalLinks::SetAllowedHosts(const std::vector<std::string>& hosts) {
  Setting().SetValue(hosts);
}

bool ExternalLinks::IsAllowed(std::string_view url) {
  const std::optional<Parsed> parsed = Parse(url);
  if (!parsed || parsed->host.empty()) return false;
  static const std::vector<std::string> schemes = {"http", "https", "market", "amzn",
                                                   "itms-apps"};
  if (std::find(schemes.begin(), schemes.end(), parsed->scheme) == schemes.end()) return false;
  const std::vector<std::string> hosts = AllowedHosts();
  // Hosts must match in full, so a subdomain needs its own entry.
  return std::any_of(hosts.begin(), hosts.end(),
                     [&](const std::string& host) { return Lower(host) == parsed->host; });
}

bool ExternalLinks::OpenAfterGate(const std::string& url, CallParentsReference reference,
                                  Base::Action<> onOpened) {
  if (!IsAllowed(url)) {
    Quarn::LogUtil::LogError(std::string(kLogPrefix) + "refused to open '" + Printable(url) +
                             "': not an allowed address");
    return false;
  }
  const auto gate = Quarn::Service::IService::GetOrNull<IParentalGate>();
  if (!gate) {
    Quarn::LogUtil::LogError(std::string(kLogPrefix) + "no parental gate: '" + Printable(url) +
                             "' is not opened");
    return false;
  }
  // The address and completion are copied into the callback, which may run after this function has
  // returned. The true below therefore means that the gate was asked, not that the address was
  // opened.
  gate->ShowParentalGate(
      [url, onOpened] {
        if (Opener)
          Opener(url);
        else
          Platform::Application::OpenURL(url);
        if (onOpened) onOpened();
      },
      {}, {}, reference);
  return true;
}

}  // namespace Velmoor::App
