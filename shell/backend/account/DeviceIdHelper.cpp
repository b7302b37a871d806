/*
 * Supplies the device ids used by the backend client, deriving them from the engine's identifier
 * by a keyed hash. GetOrGenerateUniqueDeviceId tries the sources in order and takes the first that
 * is not empty, while the vendor id is only read from and written to the shared key chain.
 */
#include "shell/backend/account/DeviceIdHelper.h"

#include <exception>

#include "base/Format.h"
#include "base/Hash.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/SystemInfo.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/app/Config.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/account/KeyChain.h"

namespace Velmoor::Rarerar::Account {

namespace {

// The result is part of the hash key, so a different application id, or the fallback text, gives
// different device ids on the same install.
std::string ApplicationId() {
  Platform::Ref<App::Config> config = App::Config::Instance();
  return config && config->ApplicationConfig() ? config->ApplicationConfig()->ApplicationId()
                                               : std::string("funvale");
}

}  // namespace

// SHA-256 yields 32 bytes, or 64 hexadecimal digits, and the leading hexDigits of them are kept:
// 16 digits are the first 8 bytes.
std::string DeviceIdHelper::AppSpecificId(std::string_view purpose, std::size_t hexDigits) {
  const std::string install = Platform::SystemInfo::DeviceUniqueIdentifier();
  const std::string key = ApplicationId() + "/" + std::string(purpose);
  return Base::Hash::ToHex(Base::Hash::HmacSha256(key, install)).substr(0, hexDigits);
}

std::string DeviceIdHelper::AndroidId() { return AppSpecificId("android_id", 16); }

std::string DeviceIdHelper::DeviceUniqueIdentifier() {
  return AppSpecificId("device_unique_identifier", 40);
}

bool DeviceIdHelper::IsEmptyId(const std::optional<std::string>& id) {
  return !id || id->empty() || *id == AuthInfoProvider::EmptyId;
}

// Only a stored 1 counts as true; a missing key reads as 0 and so as false.
bool DeviceIdHelper::IsClientGeneratedId() {
  return Platform::PlayerPrefs::GetInt(IsClientGeneratedIdKey, 0) == 1;
}

void DeviceIdHelper::SetIsClientGeneratedId(bool value) {
  Platform::PlayerPrefs::SetInt(IsClientGeneratedIdKey, value ? 1 : 0);
  Platform::PlayerPrefs::Save();
}

std::string DeviceIdHelper::GetOrGenerateUniqueDeviceId() {
  try {
    SetIsClientGeneratedId(false);
    std::string id = AdvertisingId();
    // The advertising id is empty here, so the 16-digit Android id normally becomes the result.
    if (IsEmptyId(id)) id = AndroidId();
    if (IsEmptyId(id)) id = DeviceUniqueIdentifier();
    return id;
  } catch (const std::exception& e) {
    Quarn::LogUtil::LogError(Base::Format("Error AdvId {0}", e.what()));
    return DeviceUniqueIdentifier();
  }
}

std::string DeviceIdHelper::GetIdfvFromKeyChain() {
  return KeyChain::GetSharedString(std::string(IdfvKey));
}

void DeviceIdHelper::SetIdfvInKeyChain(const std::string& value) {
  KeyChain::SetSharedString(std::string(IdfvKey), value);
}

void DeviceIdHelper::ResetIdfvInKeyChain() { SetIdfvInKeyChain(std::string()); }

std::string DeviceIdHelper::GetIdfv() {
  std::string idfv = GetIdfvFromKeyChain();
  if (!idfv.empty()) return idfv;
  idfv = std::string();  // the platform has no vendor id
  SetIdfvInKeyChain(idfv);
  return idfv;
}

}  // namespace Velmoor::Rarerar::Account
