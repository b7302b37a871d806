#pragma once
// Saves a picture (a texture, or encoded image bytes) into an album of the device's gallery,
// making sure first that the app may write there: a permission still to be asked is explained
// in the app's confirm window before the system asks; a refused one offers the app's settings
// page behind the parental gate, and nothing is saved (onSaved is not called). Stateless apart
// from the debug switches; each call completes through window callbacks. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceGallery.h"
#include "platform/engine/Object.h"

namespace Platform {
class Texture2D;
}

namespace Velmoor::App {

// The debug menu's switches: while the override is on, the gallery reports GalleryPermission.
struct SaveToGalleryDebugFlags {
  static inline bool OverrideAccessToGalleryPermission = false;
  static inline Platform::Device::GalleryPermission GalleryPermission =
      Platform::Device::GalleryPermission::Granted;
};

struct SaveToGallery {
  using Permission = Platform::Device::GalleryPermission;
  static constexpr const char* PermissionRequestMessageTid =
      "MediaLibrary_PermissionRequest_Message";
  static constexpr const char* WorksheetPermissionRequestMessageTid =
      "MediaLibrary_PermissionRequest_Worksheet_Message";
  static constexpr const char* GoToSettingsTid = "CheckPermissions_GoToSettings";

  // The texture as PNG.
  static void TrySaveImageToGallery(const Platform::Ref<Platform::Texture2D>& texture,
                                    const std::string& albumName, const std::string& fileName,
                                    std::function<void()> onSaved);
  static void TrySaveBytesToGallery(std::vector<std::uint8_t> bytes, const std::string& albumName,
                                    const std::string& fileName, std::function<void()> onSaved);
  static Permission GetPermissionToGallery();
  // The pre-request window; `grantCallback` runs when the system then grants.
  static void AskPermission(std::function<void()> grantCallback,
                            std::optional<std::string> messageTid = std::nullopt);
  static void ShowNoPermissionWindow();

 private:
  static void Save(std::vector<std::uint8_t> bytes, const std::string& albumName,
                   const std::string& fileName, std::function<void()> onSaved,
                   const char* messageTid);
};

}  // namespace Velmoor::App
