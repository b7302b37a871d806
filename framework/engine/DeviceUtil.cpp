/*
 * Reads device values from the platform's system info and screen, and gathers them as an ordered
 * list of name and value pairs.
 */
#include "framework/engine/DeviceUtil.h"

#include <exception>

#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quarn::Engine {

std::string DeviceUtil::GetOsVersion() { return Platform::SystemInfo::OperatingSystem(); }

std::string DeviceUtil::GetDeviceModel() { return Platform::SystemInfo::DeviceModel(); }

std::string DeviceUtil::GetAndroidId() {
  try {
    return Platform::SystemInfo::DeviceUniqueIdentifier();
  } catch (const std::exception&) {
    // Swallowing the failure lets GetDeviceProperties still return its whole list.
    return {};
  }
}

DeviceUtil::Properties DeviceUtil::GetDeviceProperties(bool addIdfa, bool addImei) {
  Properties properties{{"osFamily", GetOsFamily()}, {"osVersion", GetOsVersion()},
                        {"model", GetDeviceModel()}, {"idfv", GetIdfv()},
                        {"adid", GetAdid()},         {"android_id", GetAndroidId()}};
  if (addIdfa) properties.emplace_back("idfa", GetIdfa());
  if (addImei) properties.emplace_back("imei", GetImei());
  return properties;
}

bool DeviceUtil::IsTablet() {
  // The casts keep the fraction, which a whole-number division would drop.
  float ratio = static_cast<float>(Platform::Screen::Width()) /
                static_cast<float>(Platform::Screen::Height());
  // Turning a ratio below 1 over makes the test independent of the screen's rotation: 1200 by 1920
  // gives 0.625, then 1.6, which is below the limit of about 1.678.
  if (ratio < 1.0f) ratio = 1.0f / ratio;
  return ratio < 151.0f / 90.0f;
}

void DeviceUtil::ResetDeviceUniqueIdentifier() {
  Platform::PlayerPrefs::SetString("deviceUniqueIdentifier", "");
}

}  // namespace Quarn::Engine
