#pragma once
// The app's system settings page: there is none on this platform, so opening it says so.

namespace Quarn::Engine {

struct MobileDevicesUtil {
  // Opens nothing: writes the warning "Not implemented on ios!".
  static void OpenAppSettings();
};

}  // namespace Quarn::Engine
