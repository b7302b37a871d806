#pragma once
// The device gallery as the worksheets use it. There is no photo library on this platform: a
// saved picture is written to "<data folder>/Gallery/<album>/<file name>" (an existing file is
// replaced), and the permission is answered from "SaveToGallery.Permission" in the preferences
// (granted unless set otherwise), so that both can be looked at and tested.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"

namespace Velmoor::App::Parents {

struct SaveToGallery {
  enum class Permission : std::int32_t { Denied = 0, Granted = 1, CanAsk = 2 };

  static constexpr const char* PermissionKey = "SaveToGallery.Permission";

  static Permission GetPermissionToGallery();
  // Asks and calls onGranted when granted (here: the stored answer, asked once).
  static void AskPermission(Base::Action<> onGranted, const std::string& messageKey);
  static void ShowNoPermissionWindow();
  // The stored file's path; none when it could not be written (logged).
  static std::optional<std::filesystem::path> Save(const std::vector<std::uint8_t>& bytes,
                                                   const std::string& album,
                                                   const std::string& fileName);
  static std::filesystem::path AlbumFolder(const std::string& album);
};

}  // namespace Velmoor::App::Parents
