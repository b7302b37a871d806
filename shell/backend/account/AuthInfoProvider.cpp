#include "shell/backend/account/AuthInfoProvider.h"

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
