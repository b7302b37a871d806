#include "english/speech/GoogleAuthHelper.h"

#include <exception>
#include <memory>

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
  AuthCache& cache = TheAuthCache();
  if (cache.token && Base::DateTime::UtcNow() < cache.expiry)
    return Base::Future<TokenAndProject>::FromResult({cache.token, cache.projectId});

  std::shared_ptr<const ServiceAccountCredentials> credentials;
  try {
    credentials = std::make_shared<const ServiceAccountCredentials>(
        ServiceAccountCredentials::Read(credentialsPath));
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError("Error reading credentials:" +
                             Quarn::LogUtil::ToFullErrorMessage(error));
    return Base::Future<TokenAndProject>::FromResult({});
  }
  if (!cache.projectId) cache.projectId = credentials->projectId;

  const SpeechServiceSettings settings = SpeechServiceSettings::Current();
  const auto auth = std::make_shared<GoogleJWTAuthentication>(GoogleJWTAuthentication::Settings{
      settings.tokenUrl.empty() ? credentials->tokenUri : settings.tokenUrl,
      SpeechServiceSettings::CloudPlatformScope});
  auth->UseCredentials(std::move(credentials));
  Base::Promise<TokenAndProject> promise;
  auth->GetAccessToken().OnCompleted(
      [promise, auth](const Base::Future<std::optional<std::string>>& done) mutable {
        const std::optional<std::string> token =
            done.IsCompletedSuccessfully() ? done.Result() : std::nullopt;
        if (!token) {
          promise.SetResult(TokenAndProject{});
          return;
        }
        AuthCache& cached = TheAuthCache();
        cached.token = token;
        cached.expiry =
            Base::DateTime::UtcNow().Add(Base::TimeSpan::FromMinutes(TokenLifetimeMinutes));
        promise.SetResult(TokenAndProject{cached.token, cached.projectId});
      });
  return promise.GetFuture();
}

}  // namespace Velmoor::App::Wordvale
