/*
 * Stores pictures as files in per-album folders and keeps the gallery permission as an integer
 * preference. Asking for permission and saving are separate paths: Save never looks at the
 * permission, so a caller has to check or ask first and save from the granted callback. Failures
 * to save are logged and returned as an empty optional, not thrown by the stream.
 */
#include "shell/parents/SaveToGallery.h"

#include <fstream>
#include <system_error>

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Velmoor::App::Parents {

namespace {
// A file name from outside input stays one plain name inside the album.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}
}  // namespace

SaveToGallery::Permission SaveToGallery::GetPermissionToGallery() {
  const int stored = Platform::PlayerPrefs::GetInt(PermissionKey, 1);
  // A missing key reads as 1, Granted, while a stored number outside 0 to 2, such as 7, counts as
  // Denied.
  return stored >= 0 && stored <= 2 ? static_cast<Permission>(stored) : Permission::Denied;
}

void SaveToGallery::AskPermission(Base::Action<> onGranted, const std::string&) {
  if (GetPermissionToGallery() == Permission::CanAsk)
    Platform::PlayerPrefs::SetInt(PermissionKey, static_cast<int>(Permission::Granted));
  // The permission is read again, so a CanAsk just turned into Granted runs the callback within
  // this same call; when Denied the callback is dropped without notice.
  if (GetPermissionToGallery() == Permission::Granted && onGranted) onGranted();
}

void SaveToGallery::ShowNoPermissionWindow() {
  Quarn::LogUtil::LogWarning("[SaveToGallery] The gallery may not be written to");
}

std::filesystem::path SaveToGallery::AlbumFolder(const std::string& album) {
  return Platform::Application::PersistentDataPath() / "Gallery" / album;
}

std::optional<std::filesystem::path> SaveToGallery::Save(const std::vector<std::uint8_t>& bytes,
                                                         const std::string& album,
                                                         const std::string& fileName) {
  if (!IsPlainName(album) || !IsPlainName(fileName)) {
    Quarn::LogUtil::LogError("[SaveToGallery] Not a file name: " + fileName);
    return std::nullopt;
  }
  const std::filesystem::path folder = AlbumFolder(album);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path path = folder / fileName;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // The error from creating the folder is not examined: without a folder the open fails, the
  // stream stays failed, and this check catches it.
  if (!out) {
    Quarn::LogUtil::LogError("[SaveToGallery] Cannot write " + path.string());
    return std::nullopt;
  }
  return path;
}

}  // namespace Velmoor::App::Parents
