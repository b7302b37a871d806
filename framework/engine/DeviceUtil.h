#pragma once
// DeviceUtil: device identifiers and properties for the backend and analytics, and the tablet
// test of layouts and cameras.
//
// No hardware identifier of the device is read: the "android_id" is the platform's app-scoped
// install id (SystemInfo::DeviceUniqueIdentifier, made once per installation), and the IMEI is
// always the empty text. The property names and their order stay as the backend expects them.

#include <string>
#include <utility>
#include <vector>

namespace Quarn::Engine {

struct DeviceUtil {
  // Entries in order.
  using Properties = std::vector<std::pair<std::string, std::string>>;

  static std::string GetOsFamily() { return "Android"; }
  static std::string GetOsVersion();
  static std::string GetDeviceModel();
  // The app-scoped install id; the empty text when it cannot be had.
  static std::string GetAndroidId();
  // Always empty: a hardware identifier is not read.
  static std::string GetImei() { return {}; }
  static std::string GetIdfa() { return {}; }
  static std::string GetIdfv() { return {}; }
  static std::string GetAdid() { return {}; }
  // "osFamily", "osVersion", "model", "idfv", "adid", "android_id", then "idfa" and "imei"
  // when asked for.
  static Properties GetDeviceProperties(bool addIdfa = true, bool addImei = true);
  // The long side over the short side below 151 / 90: 4:3 and 16:10 are tablets, 16:9 is not.
  static bool IsTablet();
  static std::string GetDeviceType() { return IsTablet() ? "Tablet" : "Mobile"; }
  // Writes the empty text under "deviceUniqueIdentifier" in the preferences.
  static void ResetDeviceUniqueIdentifier();
};

}  // namespace Quarn::Engine
