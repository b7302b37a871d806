/*
 * Gets a bearer token and project id for a service-account file, from a cache shared by the whole
 * process or through a new signed exchange. Every call reads the file first, because the cache key
 * is built from its contents. The cache is then matched, reset if it belongs to another account,
 * and filled when the exchange completes. Failures reach the caller as an empty pair, not as an
 * exception from the future.
 */
#include "english/speech/GoogleAuthHelper.h"

#include <exception>
#include <memory>
#include <string>

#include "english/speech/SpeechServiceSettings.h"
#include "english/speech/auth/GoogleJWTAuthentication.h"
#include "english/speech/auth/ServiceAccountCredentials.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Wordvale {

namespace {

struct AuthCache {
  std::optional<std::string> token;
  std::optional<std::string> projectId;
  Base::DateTime expiry;
  // Which account the token is for: its document, e-mail and token endpoint.
  std::string account;
};

AuthCache& TheAuthCache() {
  static AuthCache cache;
  return cache;
}

}  // namespace

const std::optional<std::string>& GoogleAuthHelper::Token() { return TheAuthCache().token; }
const std::optional<std::string>& GoogleAuthHelper::ProjectId() {
  return TheAuthCache().projectId;
}
Base::DateTime GoogleAuthHelper::Expiry() { return TheAuthCache().expiry; }
void GoogleAuthHelper::ResetCache() { TheAuthCache() = AuthCache{}; }

Base::Future<GoogleAuthHelper::TokenAndProject> GoogleAuthHelper::GetAccessTokenAsyncAndParameters(
    const std::filesystem::path& credentialsPath) {
  std::shared_ptr<const ServiceAccountCredentials> credentials;
  try {
    credentials = std::make_shared<const ServiceAccountCredentials>(
        ServiceAccountCredentials::Read(credentialsPath));
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError("Error reading credentials:" +
                             Quarn::LogUtil::ToFullErrorMessage(error));
    return Base::Future<TokenAndProject>::FromResult({});
  }
  const SpeechServiceSettings settings = SpeechServiceSettings::Current();
  const std::string tokenEndpoint =
      settings.tokenUrl.empty() ? credentials->tokenUri : settings.tokenUrl;
  // A token another account or endpoint issued is no token for this one (a new document, a new
  // service).
  const std::string account =
      credentialsPath.string() + '\n' + credentials->clientEmail + '\n' + tokenEndpoint;
  AuthCache& cache = TheAuthCache();
  // Replacing the whole entry drops the old token, project and expiry together. The new account is
  // recorded before the exchange starts, since the completion handler compares against it.
  if (cache.account != account) cache = AuthCache{std::nullopt, std::nullopt, {}, account};
  // A token that arrived at 10:00 expires at 10:55: a call at 10:54 gets the cached one, a call at
  // 10:55 asks again. Calls made while the first exchange is still pending each start their own.
  if (cache.token && Base::DateTime::UtcNow() < cache.expiry)
    return Base::Future<TokenAndProject>::FromResult({cache.token, cache.projectId});
  if (!cache.projectId) cache.projectId = credentials->projectId;

  const auto auth = std::make_shared<GoogleJWTAuthentication>(
      GoogleJWTAuthentication::Settings{tokenEndpoint, SpeechServiceSettings::CloudPlatformScope});
  auth->UseCredentials(std::move(credentials));
  Base::Promise<TokenAndProject> promise;
  // The handler holds auth so that the object outlives this function until the reply, and its own
  // copy of account for the check below.
  auth->GetAccessToken().OnCompleted(
      [promise, auth, account](const Base::Future<std::optional<std::string>>& done) mutable {
        const std::optional<std::string> token =
            done.IsCompletedSuccessfully() ? done.Result() : std::nullopt;
        if (!token) {
          // The cache is left as it was, so the next call tries again.
          promise.SetResult(TokenAndProject{});
          return;
        }
        AuthCache& cached = TheAuthCache();
        // The account changed while this one was asked: its token is not kept.
        if (cached.account != account) {
          // The caller still gets the token it asked for, but no project, as the cached one may
          // belong to the other account. ResetCache during the exchange leads here too, because it
          // empties the account.
          promise.SetResult(TokenAndProject{token, std::nullopt});
          return;
        }
        cached.token = token;
        // The lifetime counts from the arrival of the reply, not from the request.
        cached.expiry =
            Base::DateTime::UtcNow().Add(Base::TimeSpan::FromMinutes(TokenLifetimeMinutes));
        promise.SetResult(TokenAndProject{cached.token, cached.projectId});
      });
  return promise.GetFuture();
}

}  // namespace Velmoor::App::Wordvale
