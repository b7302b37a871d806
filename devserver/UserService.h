#pragma once
// The development backend's user service: the app's start-up and login exchanges, the settings,
// the user update and user properties, the custom properties (the games' server saves among
// them), the user-properties record of the account library, and the deactivation of a user,
// with the paths, bodies and status codes the app's backend client expects. The server settings
// are the JSON document of a content file (content/Server/ServerSettings.json), read once. Users,
// their records and properties live in the AccountStore.
//
// A new user's record: "userId", "country" "US" ("countryName" "United States"), no tags, the
// A/B choices the app sends, the user properties it sends, the account e-mail, "firstAppVersion"
// from its first login and "sub" "account-<id>". A custom property value is a text or null (null
// deletes it). Bodies above MaxBodyBytes are refused (413, by the Backend). Not thread-safe: the
// Backend serialises its calls.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/AccountStore.h"
#include "devserver/Exchange.h"

namespace Devserver {

class UserService {
 public:
  static constexpr std::size_t MaxBodyBytes = 4u << 20;

  // The bundles address for a request ("updateURL"); none while no bundles are served.
  using BundlesUrl = std::function<std::optional<std::string>(const Exchange&)>;

  // `settingsFile` empty, missing or unreadable: empty server settings ({}), said in `problem`.
  UserService(AccountStore& store, const std::filesystem::path& settingsFile, std::string& problem,
              BundlesUrl bundlesUrl = {});

  // The answers, routed by the Backend's table; each for a signed-in owner.
  Reply Login(const Exchange& exchange, const TokenOwner& owner);
  Reply Settings(const Exchange& exchange) const;
  Reply UserUpdate(const Exchange& exchange, const TokenOwner& owner);
  Reply UserPropertiesUpdate(const Exchange& exchange, const TokenOwner& owner);
  Reply CustomProperties(const Exchange& exchange, const TokenOwner& owner,
                         const std::string& userId);
  Reply CoreUserProperties(const Exchange& exchange, const TokenOwner& owner);
  Reply Deactivate(const TokenOwner& owner);
  // A rating and comment of the parent, kept as sent.
  Reply Comment(const Exchange& exchange, const TokenOwner& owner);
  // The worksheets mailed to the "email" of the query (a real one sends them; this one does not).
  Reply Printout(const Exchange& exchange);

 private:
  // The stored record, made for a new user; "email" and "userId" always current.
  nlohmann::json UserRecord(const TokenOwner& owner);
  void TakeClientData(nlohmann::json& record, const nlohmann::json& body);
  // The content's settings; an empty news address becomes this server's news feed, an empty
  // video address of the cartoons or songs this server's videos, an empty bundles address
  // ("updateURL") this server's bundles while it serves some.
  nlohmann::json SettingsRecord(const Exchange& exchange) const;

  AccountStore& store_;
  BundlesUrl bundlesUrl_;
  nlohmann::json settings_ = nlohmann::json::object();
};

}  // namespace Devserver
