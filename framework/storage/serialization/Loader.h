#pragma once
// Loader: the framework's small file-access layer. It reads text from the app's built-in
// resources, from files addressed in one of four ways (PathType), and from the streaming-assets
// folder; and it writes text and bytes into the persistent data folder. Text files are UTF-8
// (a leading byte-order mark is dropped, as a text reader does).
//
// Reads give none for a missing file or resource. Names joined under the persistent data folder
// (GetSaveDataPath and everything built on it) are outside input: a name that is absolute or
// holds a ".." segment is refused with a logged error, and then a read gives none and a write
// does nothing. PathType::Absolute and PathType::Project take the path as they are told.
// Writes replace a file through a temporary file (AtomicFile); a failure to write is a
// Base::IOException. Plain file calls run on the caller's thread; the asynchronous
// streaming-assets read completes on the main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Future.h"

namespace Quarn::Serialization {

enum class PathType : std::int32_t {
  Resource = 0,  // the resources packed into the app, by path without extension
  Absolute = 1,  // the path itself
  Project = 2,   // below ProjectUtil::ProjectPath()
  UserData = 3,  // below the persistent data folder
};

struct Loader {
  // "Loader".
  static const std::string& LogPrefix();

  // ---- paths ----
  static std::string UserDataPath();
  // The persistent data folder joined with the path; "" (logged) for a refused name.
  static std::string GetSaveDataPath(std::string_view relativePath);
  static std::string VersionControlRootPath() { return {}; }
  static std::string CreateStreamingAssetsUri(std::string_view name);

  // ---- queries ----
  // False for an empty name; otherwise whether a text resource of that name exists.
  static bool HasResource(std::string_view name);
  // True for an empty path, a resource of the path without its extension, or an existing file
  // at the path followed by ".txt".
  static bool IsValidPath(std::string_view path);

  // ---- reading ----
  // Resource: the text resource named without the extension; Absolute: the file; Project: the
  // file below the project folder; UserData (and any other value): below the data folder.
  static std::optional<std::string> LoadTextFile(std::string_view name, PathType pathType,
                                                 bool unused = false);
  static std::optional<std::string> LoadTextFileFromUserFolder(std::string_view name);
  static std::optional<std::string> ReadAllText(const std::string& path);
  // The file of the streaming-assets folder, every U+FEFF at either end removed; none after the
  // error line "Error reading file: …" when it cannot be read. Any thread.
  static std::optional<std::string> ReadFileFromStreamingAssets(std::string_view relativePath);
  // The same, completed on the main thread in the frame's main-thread phase (at once without an
  // engine).
  static Base::Future<std::optional<std::string>> ReadFileFromStreamingAssetsAsync(
      std::string_view relativePath);

  // ---- writing (into the persistent data folder; an existing file is replaced) ----
  // The name followed by ".txt".
  static void SaveTextFileToSaveDataFolder(std::string_view name, std::string_view text);
  static void DeleteFileInSaveDataFolder(std::string_view name);
  static void SaveBinaryFileToSaveDataFolder(std::string_view name,
                                             std::span<const std::uint8_t> bytes);
  // Creates the folder with any missing parents.
  static void CheckIfSaveDataFolderDirectoryExists(std::string_view relativePath);
  // Creates the file's parent folders first.
  static void SaveFileInUserFolder(std::string_view name, std::string_view text);
  static void WriteAllText(const std::string& path, std::string_view text);
  static void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
};

}  // namespace Quarn::Serialization
