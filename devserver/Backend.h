#pragma once
// The development backend's answers: the sign-in commands of the app's backend client (guest
// sign-up, token refresh, e-mail sign-up and sign-in with a code, automatic sign-in, account data,
// e-mail sharing), the app's user commands (UserService), the connection probe (HEAD on any
// path: 200) and the test gateway's slow reply (GET /gate/too_long_time_response, answered after
// kTooLongResponse, longer than the client waits), with the paths, headers, bodies and status
// codes the client expects, routed through one table (AddRoutes). Accounts live in an
// AccountStore. The one-time e-mail codes are written to the log instead of being mailed. Calls
// from several threads are serialised.
//
//   Devserver::Backend backend("/tmp/dev", [](std::string_view line) { std::puts(...); });
//   Devserver::Reply reply = backend.Handle(exchange);
//
// Log lines carry the method, the path (never the query, which may hold a refresh token) and the
// status; no token, body or code other than the e-mail code itself is logged.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/AccountStore.h"
#include "devserver/AnalyticsEvents.h"
#include "devserver/BundleServer.h"
#include "devserver/ContentServer.h"
#include "devserver/Exchange.h"
#include "devserver/RecognitionResults.h"
#include "devserver/RecognitionReview.h"
#include "devserver/Routes.h"
#include "devserver/SpeechService.h"
#include "devserver/UserService.h"

namespace Devserver {

class Backend {
 public:
  using LogLine = std::function<void(std::string_view)>;
  static constexpr std::int64_t kAccessTokenSeconds = 3600;
  // Longer than the app's HTTP client waits for a whole transfer (30 s).
  static constexpr std::chrono::milliseconds kTooLongResponse{40000};

  // `dataDir` empty: everything in memory. `settingsFile`: the server settings document the
  // user service serves (empty: none).
  Backend(const std::filesystem::path& dataDir, LogLine log,
          const std::filesystem::path& settingsFile = {});
  ~Backend();

  Reply Handle(const Exchange& exchange);
  // Serves the bundles the build packed in `folder` (BundleServer) from then on.
  void ServeBundles(const std::filesystem::path& folder);
  // The bundles address for a settings record ("updateURL"); none without packed bundles.
  std::optional<std::string> BundlesUpdateUrl(const Exchange& exchange);
  // Serves the news feed, remote files and videos of the content folder (ContentServer).
  void ServeContent(const std::filesystem::path& contentFolder);
  // Answers the speech clients from then on, its token endpoint on `baseUrl` (SpeechService).
  void ServeSpeech(const std::string& baseUrl);
  SpeechService& Speech() { return *speech_; }
  RecognitionResults& Recognitions() { return *recognitions_; }
  AnalyticsEvents& Analytics() { return *analytics_; }
  AccountStore& Accounts() { return *store_; }

 private:
  void AddRoutes();
  Reply GuestSignUp(const Exchange& exchange);
  Reply RefreshTokens(const Exchange& exchange);
  Reply StartChallenge(const Exchange& exchange, const TokenOwner& owner);
  Reply AnswerChallenge(const Exchange& exchange);
  // Gives the install's user the e-mail; an account that already has it is entered only with its
  // mailed code (`proven`), never by naming the address.
  Reply AutoSignUp(const Exchange& exchange, const TokenOwner& owner, bool proven = false);
  Reply AccountData(const Exchange& exchange, const TokenOwner& owner);
  Reply ShareEmail(const Exchange& exchange, const TokenOwner& owner, const std::string& userId,
                   const std::string& windowId);
  // The owner of the request's access token, when it is a live one.
  std::optional<TokenOwner> Authorised(const Exchange& exchange);
  // Tokens for the owner as the token reply's members, with "email".
  std::string IssueTokens(const TokenOwner& owner);
  // A signed JWT naming the owner (the id token, and the user service's "x-jwt-token").
  std::string Jwt(const TokenOwner& owner) const;
  Reply SignedIn(const TokenOwner& owner, const std::string& email);

  std::mutex mutex_;
  LogLine log_;
  std::unique_ptr<AccountStore> store_;
  std::unique_ptr<UserService> users_;
  std::unique_ptr<BundleServer> bundles_;
  std::unique_ptr<ContentServer> content_;
  std::unique_ptr<AnalyticsEvents> analytics_;
  std::unique_ptr<SpeechService> speech_;
  std::unique_ptr<RecognitionResults> recognitions_;
  std::unique_ptr<RecognitionReview> review_;
  std::string secret_;
  Routes routes_;
  // Rows that keep no state of the backend's (the connection probe; speech, which guards its
  // own): answered without the lock, so a slow one (the first recognition loads the acoustic
  // model, seconds on a loaded machine) holds back nothing else.
  Routes unlocked_;
};

}  // namespace Devserver
