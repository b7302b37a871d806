/*
 * Checks names textually, without touching the disk, before joining them to a folder. Both join
 * functions rely on the same check, and the write variant adds the creation of the folder.
 */
#include "framework/storage/detail/DataPaths.h"

#include <string>

#include "framework/core/logging/LogUtil.h"

namespace Quarn::Storage::detail {

bool IsInsideName(std::string_view relative) {
  // Joining a rooted name would discard the folder, and on Windows a leading separator alone does
  // not make a path absolute.
  if (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) return false;
  if (std::filesystem::path(relative).is_absolute()) return false;
  std::size_t start = 0;
  // Whole segments are compared: "a/../b" yields "a", then ".." and is refused, while "a..b"
  // passes.
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = relative.size();
    if (relative.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& folder,
                                                std::string_view relative,
                                                std::string_view sender) {
  if (!IsInsideName(relative)) {
    LogUtil::LogErrorPrefix(sender, "Refused the path \"" + std::string(relative) +
                                        "\": a name in the data folder may be neither absolute "
                                        "nor contain a \"..\" segment.");
    return std::nullopt;
  }
  // Joining an empty path would add a trailing separator.
  if (relative.empty()) return folder;
  return folder / std::filesystem::path(relative);
}

std::optional<std::filesystem::path> JoinInsideToWrite(const std::filesystem::path& folder,
                                                       std::string_view relative,
                                                       std::string_view sender) {
  std::optional<std::filesystem::path> path = JoinInside(folder, relative, sender);
  // Subfolders named in `relative` are not made here.
  if (path && !folder.empty()) std::filesystem::create_directories(folder);
  return path;
}

}  // namespace Quarn::Storage::detail
