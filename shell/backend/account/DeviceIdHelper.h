#pragma once
// The device's ids as the backend client sees them. On this platform there is no advertising
// id, no IMEI and no vendor id (they read empty); the Android id and the engine's device
// identifier are app-specific ids made from the engine's random id of the data folder by a keyed
// hash (HMAC-SHA256 keyed with the application id and the id's purpose), so two apps see
// different ids. A data folder is one install: a fresh one is a new device to the backend, with a
// guest of its own, as a phone wiped clean would be.
//
// The vendor id lives in the key chain, a text store shared between the maker's apps (KeyChain).

#include <optional>
#include <string>
#include <string_view>

namespace Velmoor::Rarerar::Account {

struct DeviceIdHelper {
  static constexpr std::string_view IdfvKey = "idfv_value";
  static constexpr std::string_view IsClientGeneratedIdKey = "Account.IsClientGeneratedId";

  // The advertising id, else the Android id, else the engine's device identifier; sets
  // IsClientGeneratedId to false first. An error logs "Error AdvId …" and gives the engine's id.
  static std::string GetOrGenerateUniqueDeviceId();
  // None, empty or the all-zero id.
  static bool IsEmptyId(const std::optional<std::string>& id);
  static bool IsClientGeneratedId();
  // Saves the preferences at once.
  static void SetIsClientGeneratedId(bool value);

  // Empty here.
  static std::string AdvertisingId() { return {}; }
  // 16 hexadecimal digits, like the system's per-app id.
  static std::string AndroidId();
  // 40 hexadecimal digits.
  static std::string DeviceUniqueIdentifier();

  // The vendor id from the key chain; when that is empty, the platform's (empty here) is written
  // there and returned.
  static std::string GetIdfv();
  static std::string GetIdfvFromKeyChain();
  static void SetIdfvInKeyChain(const std::string& value);
  static void ResetIdfvInKeyChain();

 private:
  static std::string AppSpecificId(std::string_view purpose, std::size_t hexDigits);
};

}  // namespace Velmoor::Rarerar::Account
