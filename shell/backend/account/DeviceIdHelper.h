#pragma once
// The device's ids as the backend client sees them. On this platform there is no advertising
// id, no IMEI and no vendor id (they read empty); the Android id and the engine's device
// identifier are app-specific ids made from the machine's id (/etc/machine-id) by a keyed hash
// (HMAC-SHA256 keyed with the application id and the id's purpose), so the raw machine id never
// leaves the machine, two apps see different ids, and one app sees the same id in every data
// folder of the machine. Without a readable machine id both fall back to the engine's random id
// kept in the data folder.
//
// The vendor id lives in the key chain, a text store shared between the maker's apps (KeyChain).

#include <filesystem>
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

  // Where the machine id is read from (tests point it elsewhere); none: the system's files.
  static void SetMachineIdFile(std::optional<std::filesystem::path> file);

 private:
  static std::string AppSpecificId(std::string_view purpose, std::size_t hexDigits);
};

}  // namespace Velmoor::Rarerar::Account
