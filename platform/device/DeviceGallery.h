#pragma once
// The device's photo gallery, behind an interface: a phone asks for the write permission and
// saves pictures into named albums. This platform has no gallery, so the stand-in
// (LocalDeviceGallery) keeps the pictures as files under the data folder,
// "<data>/Gallery/<album>/<file>", and answers the permission from its setting:
//   FUNVALE_DEVICE_GALLERY   "granted" (missing), "denied" or "ask" (a request then grants)
// An album or file name that is not a plain name (empty, a path, "." or "..") is refused with a
// logged error and nothing is written. The settings page has nothing to open here: a request is
// recorded and logged. Tests install a RecordingDeviceGallery. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Device {

enum class GalleryPermission { Denied, Granted, ShouldAsk };

class IDeviceGallery {
 public:
  virtual ~IDeviceGallery() = default;
  virtual GalleryPermission CheckWritePermission() = 0;
  // Answers at once or later, on the main thread.
  virtual void RequestWritePermission(std::function<void(GalleryPermission)> answer) = 0;
  // Encoded image bytes into the album as `fileName`; false when nothing was saved.
  virtual bool SaveImage(const std::vector<std::uint8_t>& bytes, const std::string& albumName,
                         const std::string& fileName) = 0;
  virtual bool CanOpenSettings() = 0;
  virtual void OpenSettings() = 0;
};

class LocalDeviceGallery final : public IDeviceGallery {
 public:
  static constexpr const char* SettingName = "FUNVALE_DEVICE_GALLERY";

  // From the setting.
  LocalDeviceGallery();
  explicit LocalDeviceGallery(GalleryPermission permission) : permission_(permission) {}

  GalleryPermission CheckWritePermission() override { return permission_; }
  void RequestWritePermission(std::function<void(GalleryPermission)> answer) override;
  bool SaveImage(const std::vector<std::uint8_t>& bytes, const std::string& albumName,
                 const std::string& fileName) override;
  bool CanOpenSettings() override { return true; }
  void OpenSettings() override;

  int SettingsRequests() const noexcept { return settingsRequests_; }
  static std::filesystem::path Folder();
  // A setting's text as its answer; bad text logs an error and gives Granted.
  static GalleryPermission Parse(const char* text);
  // A plain file or folder name.
  static bool IsPlainName(const std::string& name);

 private:
  GalleryPermission permission_ = GalleryPermission::Granted;
  int settingsRequests_ = 0;
};

// A fake for tests: answers from its fields and records what it was asked.
class RecordingDeviceGallery final : public IDeviceGallery {
 public:
  struct Saved {
    std::string album, file;
    std::size_t bytes = 0;
  };

  GalleryPermission CheckWritePermission() override { return Permission; }
  void RequestWritePermission(std::function<void(GalleryPermission)> answer) override {
    ++PermissionRequests;
    if (answer) answer(Answer);
  }
  bool SaveImage(const std::vector<std::uint8_t>& bytes, const std::string& albumName,
                 const std::string& fileName) override {
    SavedImages.push_back({albumName, fileName, bytes.size()});
    return true;
  }
  bool CanOpenSettings() override { return CanOpen; }
  void OpenSettings() override { ++SettingsOpened; }

  GalleryPermission Permission = GalleryPermission::Granted;
  GalleryPermission Answer = GalleryPermission::Granted;
  bool CanOpen = true;
  int PermissionRequests = 0;
  int SettingsOpened = 0;
  std::vector<Saved> SavedImages;
};

// The gallery the app writes to: a LocalDeviceGallery until replaced.
IDeviceGallery& Gallery();
// Installs `gallery` (none installs a fresh LocalDeviceGallery) and returns the one it replaces.
std::shared_ptr<IDeviceGallery> SetGallery(std::shared_ptr<IDeviceGallery> gallery);

}  // namespace Platform::Device
