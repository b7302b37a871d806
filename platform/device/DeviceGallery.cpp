#include "platform/device/DeviceGallery.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

std::shared_ptr<IDeviceGallery>& InstalledDeviceGallery() {
  static std::shared_ptr<IDeviceGallery> gallery;
  return gallery;
}

}  // namespace

LocalDeviceGallery::LocalDeviceGallery() : permission_(Parse(std::getenv(SettingName))) {}

GalleryPermission LocalDeviceGallery::Parse(const char* text) {
  if (text == nullptr) return GalleryPermission::Granted;
  const std::string_view value(text);
  if (value == "granted") return GalleryPermission::Granted;
  if (value == "denied") return GalleryPermission::Denied;
  if (value == "ask") return GalleryPermission::ShouldAsk;
  Debug::LogError(std::string(SettingName) + " is \"" + std::string(value) +
                  "\", not granted, denied or ask: the gallery is granted");
  return GalleryPermission::Granted;
}

bool LocalDeviceGallery::IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::filesystem::path LocalDeviceGallery::Folder() {
  return Application::PersistentDataPath() / "Gallery";
}

void LocalDeviceGallery::RequestWritePermission(std::function<void(GalleryPermission)> answer) {
  // Asked once, the user of this desktop says yes; a refusal stays a refusal.
  if (permission_ == GalleryPermission::ShouldAsk) permission_ = GalleryPermission::Granted;
  if (answer) answer(permission_);
}

bool LocalDeviceGallery::SaveImage(const std::vector<std::uint8_t>& bytes,
                                   const std::string& albumName, const std::string& fileName) {
  if (!IsPlainName(albumName) || !IsPlainName(fileName)) {
    Debug::LogError("Gallery: \"" + albumName + "\" / \"" + fileName +
                    "\" is not a plain album and file name; nothing saved");
    return false;
  }
  if (permission_ != GalleryPermission::Granted) {
    Debug::LogError("Gallery: no write permission; " + fileName + " not saved");
    return false;
  }
  const std::filesystem::path folder = Folder() / albumName;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::ofstream out(folder / fileName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (error || !out) {
    Debug::LogError("Gallery: could not write " + (folder / fileName).string());
    return false;
  }
  return true;
}

void LocalDeviceGallery::OpenSettings() {
  ++settingsRequests_;
  Debug::Log("Gallery: this platform has no settings page for the app");
}

IDeviceGallery& Gallery() {
  std::shared_ptr<IDeviceGallery>& gallery = InstalledDeviceGallery();
  if (!gallery) gallery = std::make_shared<LocalDeviceGallery>();
  return *gallery;
}

std::shared_ptr<IDeviceGallery> SetGallery(std::shared_ptr<IDeviceGallery> gallery) {
  std::shared_ptr<IDeviceGallery> previous = std::move(InstalledDeviceGallery());
  InstalledDeviceGallery() = gallery ? std::move(gallery) : std::make_shared<LocalDeviceGallery>();
  return previous;
}

}  // namespace Platform::Device
