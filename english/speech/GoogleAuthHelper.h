#pragma once
// The V2 speech client's bearer token from a service-account document: its assertion signed here
// and exchanged at the document's token endpoint (or the configured one), cached for 55 minutes,
// with the document's project, for that document, account and endpoint only (another one asks
// anew). The document's text is never logged.
//
//   GoogleAuthHelper::GetAccessTokenAsyncAndParameters(path).OnCompleted([](const auto& done) {
//     const auto& [token, projectId] = done.Result();  // both none when there is no token
//   });
//
// Main thread (the exchange's reply arrives there).

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "base/Future.h"

namespace Velmoor::App::Wordvale {

struct GoogleAuthHelper {
  using TokenAndProject = std::pair<std::optional<std::string>, std::optional<std::string>>;
  static constexpr int TokenLifetimeMinutes = 55;

  // The cached token while it is young, else a new one. (none, none) when the document cannot be
  // read ("Error reading credentials:" and why) or the exchange fails (logged by it).
  static Base::Future<TokenAndProject> GetAccessTokenAsyncAndParameters(
      const std::filesystem::path& credentialsPath);

  static const std::optional<std::string>& Token();
  static const std::optional<std::string>& ProjectId();
  static Base::DateTime Expiry();
  // Forgets the cached token and project (tests, or a new document).
  static void ResetCache();
};

}  // namespace Velmoor::App::Wordvale
