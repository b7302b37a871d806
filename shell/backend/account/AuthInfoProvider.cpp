#include "shell/backend/account/AuthInfoProvider.h"

#include <nlohmann/json.hpp>

#include "base/Base64.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/IStorageService.h"
#include "platform/device/CredentialStore.h"
#include "platform/engine/Time.h"
#include "shell/app/Config.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/DeviceIdHelper.h"

namespace Velmoor::Rarerar::Account {

namespace {

std::string InstallIdKey() {
  Platform::Ref<App::Config> config = App::Config::Instance();
  const std::string applicationId = config && config->ApplicationConfig()
                                        ? config->ApplicationConfig()->ApplicationId()
                                        : std::string();
  return applicationId + "_install_token";
}

}  // namespace

AuthInfoProvider::AuthInfoProvider()
    : deviceId_(std::make_shared<TextSetting>("Account.DeviceId")),
      email_(std::make_shared<TextSetting>("Account.Email")),
      lastChallengeEmail_(std::make_shared<TextSetting>("Account.LastEmailChallengeSessionEmail")),
      installId_(std::make_shared<TextSetting>(InstallIdKey())),
      challengeSession_(
          std::make_shared<
              Quarn::Engine::Settings::StoredSetting<std::shared_ptr<EmailChallengeSessionData>>>(
              "Account.LastCodeRequestEmail")) {}

std::optional<std::string> AuthInfoProvider::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("AuthInfoProvider");
  return name;
}

void AuthInfoProvider::Initialize() {
  account_ = Get<AccountBase>();
  AddDisposable(account_->OnReset().Subscribe([this] { OnAccountReset(); }));
}

std::string AuthInfoProvider::GenerateInstallId() {
  std::string id = DeviceIdHelper::AndroidId();
  if (DeviceIdHelper::IsEmptyId(id)) id = DeviceIdHelper::AdvertisingId();
  if (DeviceIdHelper::IsEmptyId(id)) id = DeviceIdHelper::DeviceUniqueIdentifier();
  return id;
}

std::string AuthInfoProvider::InstallId() {
  const std::optional<std::string>& stored = installId_->Value();
  return stored && !stored->empty() ? *stored : GenerateInstallId();
}

std::optional<std::string> AuthInfoProvider::RefreshToken() {
  Platform::Device::CredentialStore& credentials = Platform::Device::Credentials();
  if (!refreshTokenMoved_) {
    refreshTokenMoved_ = true;
    auto storage = Get<Quarn::Storage::IStorageService>();
    if (storage->Exists(RefreshTokenKey)) {
      // The preferences hold it as a stored setting's JSON text.
      TextSetting plain(RefreshTokenKey, std::nullopt, storage);
      const std::optional<std::string> token = plain.Value();
      if (token && !token->empty() && !credentials.Contains(RefreshTokenKey))
        credentials.Set(RefreshTokenKey, *token);
      storage->Remove(RefreshTokenKey);
      storage->Save();
      Quarn::LogUtil::Log(*this, "refresh token moved to the credential store");
    }
  }
  std::optional<std::string> token = credentials.Get(RefreshTokenKey);
  if (token && token->empty()) return std::nullopt;
  return token;
}

void AuthInfoProvider::SetRefreshToken(std::optional<std::string> token) {
  (void)RefreshToken();  // an old plain copy goes first
  if (token && !token->empty()) {
    Platform::Device::Credentials().Set(RefreshTokenKey, *token);
  } else {
    Platform::Device::Credentials().Remove(RefreshTokenKey);
  }
}

std::optional<std::string> AuthInfoProvider::AccountEmail() { return email_->Value(); }

void AuthInfoProvider::SetAccountEmail(std::optional<std::string> email) {
  const std::optional<std::string> old = email_->Value();
  email_->SetValue(email);
  if (old != email) accountEmailChanged_.Raise(email.value_or(std::string()));
}

bool AuthInfoProvider::LoggedIn() {
  const std::optional<std::string>& email = email_->Value();
  return email && !email->empty();
}

std::string AuthInfoProvider::DeviceId() {
  if (DeviceIdHelper::IsEmptyId(deviceId_->Value()))
    deviceId_->SetValue(DeviceIdHelper::GetOrGenerateUniqueDeviceId());
  return deviceId_->Value().value_or(std::string());
}

std::shared_ptr<EmailChallengeSessionData> AuthInfoProvider::EmailChallengeSession() {
  return challengeSession_->Value();
}

void AuthInfoProvider::SetEmailChallengeSessionData(std::string session, std::string userName) {
  challengeSession_->SetValue(
      std::make_shared<EmailChallengeSessionData>(EmailChallengeSessionData{session, userName}));
  lastEmailChallengeRequestTime_ = Platform::Time::RealtimeSinceStartup();
}

std::optional<std::string> AuthInfoProvider::LastEmailChallengeSessionEmail() {
  return lastChallengeEmail_->Value();
}

void AuthInfoProvider::SetLastEmailChallengeSessionEmail(std::optional<std::string> email) {
  lastChallengeEmail_->SetValue(std::move(email));
}

std::optional<std::string> AuthInfoProvider::GetAccountId() {
  if (!accessTokens_ || accessTokens_->IdToken.empty())
    return account_ ? std::optional<std::string>(account_->Sub()) : std::nullopt;
  const std::string& token = accessTokens_->IdToken;
  if (token == lastDecodedIdToken_ && lastAccountId_) return lastAccountId_;
  // header.payload.signature; the payload is URL-safe Base64 of a JSON object.
  const std::size_t first = token.find('.');
  const std::size_t second = first == std::string::npos ? first : token.find('.', first + 1);
  if (second == std::string::npos) {
    Quarn::LogUtil::LogError(*this, "GetAccountId: the id token is not a JSON Web Token");
    return std::nullopt;
  }
  try {
    const std::vector<std::uint8_t> bytes =
        Base::Base64::DecodeUrl(std::string_view(token).substr(first + 1, second - first - 1));
    const nlohmann::json payload = nlohmann::json::parse(bytes.begin(), bytes.end());
    if (!payload.is_object() || !payload.contains("sub") || !payload["sub"].is_string()) {
      Quarn::LogUtil::LogError(*this, "GetAccountId: the id token has no text claim \"sub\"");
      return std::nullopt;
    }
    lastDecodedIdToken_ = token;
    lastAccountId_ = payload["sub"].get<std::string>();
    return lastAccountId_;
  } catch (const std::exception& error) {
    Quarn::LogUtil::LogError(*this, std::string("GetAccountId: ") + error.what());
    return std::nullopt;
  }
}

void AuthInfoProvider::ResetAccountAuthInfo() {
  SetRefreshToken(std::nullopt);
  accessTokens_.reset();
  SetAccountEmail(std::nullopt);
  challengeSession_->SetValue(nullptr);
  lastChallengeEmail_->SetValue(std::nullopt);
  lastEmailChallengeRequestTime_ = 0;
}

void AuthInfoProvider::OnAccountReset() {
  jwtAccessToken_.clear();
  ResetAccountAuthInfo();
  DeviceIdHelper::ResetIdfvInKeyChain();
  const std::string fresh = GenerateInstallId();
  if (installId_->Value() != fresh) installId_->SetValue(fresh);
}

}  // namespace Velmoor::Rarerar::Account
