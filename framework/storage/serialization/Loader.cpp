/*
 * Turns a name into a full path or a resource key, then reads or writes it. Reads of plain files
 * go through ReadText, which answers none when there is no regular file; streaming-assets reads
 * take a separate route that logs. Names for the persistent data folder first pass InDataFolder or
 * ToWriteInDataFolder, and an empty result ends the call before any file is touched. Nothing is
 * kept between calls apart from the log prefix, so order matters only where a folder must exist
 * before a file is written into it.
 */
#include "framework/storage/serialization/Loader.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "base/Errors.h"
#include "base/File.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/ProjectUtil.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/detail/DataPaths.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainThread.h"

namespace Quarn::Serialization {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::optional<fs::path> InDataFolder(std::string_view name) {
  return Storage::detail::JoinInside(Platform::Application::PersistentDataPath(), name,
                                     Loader::LogPrefix());
}

// Used before a file or folder is created or replaced; reads and the deletion go through
// InDataFolder instead. Callers of either must test the result, since a refused name gives none.
std::optional<fs::path> ToWriteInDataFolder(std::string_view name) {
  return Storage::detail::JoinInsideToWrite(Platform::Application::PersistentDataPath(), name,
                                            Loader::LogPrefix());
}

// Drops the last extension alone and uses forward slashes: "ui/menu.en.txt" becomes "ui/menu.en".
// Any dot in the last segment counts, so "cfg/v1.2" becomes "cfg/v1".
std::string WithoutExtension(std::string_view name) {
  fs::path path{std::string(name)};
  path.replace_extension();
  return path.generic_string();
}

std::optional<std::string> ReadText(const fs::path& file) {
  std::error_code error;
  // With an error_code a failed query counts as "no regular file", so a missing path or a folder
  // gives none rather than a filesystem exception.
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  std::optional<std::string> text = Base::File::ReadAllText(file);
  if (text && text->starts_with(kUtf8Bom)) text->erase(0, kUtf8Bom.size());
  return text;
}

// U+FEFF in UTF-8, trimmed at both ends as often as it repeats.
std::string TrimByteOrderMarks(std::string text) {
  // start moves only past whole marks, so it never exceeds the size and compare cannot throw; at
  // the end of the text an empty piece is compared, which ends the loop.
  std::size_t start = 0;
  while (text.compare(start, kUtf8Bom.size(), kUtf8Bom) == 0) start += kUtf8Bom.size();
  std::size_t end = text.size();
  // Asking for a whole mark between start and end keeps a mark from being counted from both sides
  // and the subtraction from wrapping. Two marks, "a" and one mark are 10 bytes: start is 6, end
  // drops from 10 to 7, and substr(6, 1) gives "a".
  while (end >= start + kUtf8Bom.size() &&
         text.compare(end - kUtf8Bom.size(), kUtf8Bom.size(), kUtf8Bom) == 0) {
    end -= kUtf8Bom.size();
  }
  return text.substr(start, end - start);
}

}  // namespace

const std::string& Loader::LogPrefix() {
  // Built on first use; C++ makes the initialization of a local static thread-safe, so callers on
  // several threads may log.
  static const std::string prefix =
      LogUtil::CreateLogPrefix("Loader", Platform::Color(0.0f, 1.0f, 0.5f, 1.0f));
  return prefix;
}

std::string Loader::UserDataPath() { return Platform::Application::PersistentDataPath().string(); }

std::string Loader::GetSaveDataPath(std::string_view relativePath) {
  const std::optional<fs::path> path = InDataFolder(relativePath);
  return path ? path->string() : std::string();
}

std::string Loader::CreateStreamingAssetsUri(std::string_view name) {
  return (Platform::Application::StreamingAssetsPath() / fs::path(std::string(name))).string();
}

bool Loader::HasResource(std::string_view name) {
  if (name.empty()) return false;
  return static_cast<bool>(Platform::Resources::Load<Platform::TextAsset>(name));
}

bool Loader::IsValidPath(std::string_view path) {
  if (path.empty()) return true;
  if (HasResource(WithoutExtension(path))) return true;
  std::error_code error;
  // The path is not joined to the data folder here, so a relative one is looked up from the
  // process's working directory.
  return fs::exists(std::string(path) + ".txt", error);
}

std::optional<std::string> Loader::LoadTextFile(std::string_view name, PathType pathType, bool) {
  switch (pathType) {
    case PathType::Resource: {
      Platform::Ref<Platform::TextAsset> asset =
          Platform::Resources::Load<Platform::TextAsset>(WithoutExtension(name));
      if (!asset) return std::nullopt;
      return asset->Text();
    }
    case PathType::Absolute:
      return ReadText(fs::path(std::string(name)));
    case PathType::Project:
      return ReadText(fs::path(EngineEditorOnly::ProjectUtil::ProjectPath()) / std::string(name));
    // Shares the default branch, so a number cast to PathType that matches no enumerator also
    // reads below the data folder.
    case PathType::UserData:
    default:
      return LoadTextFileFromUserFolder(name);
  }
}

std::optional<std::string> Loader::LoadTextFileFromUserFolder(std::string_view name) {
  const std::optional<fs::path> path = InDataFolder(name);
  if (!path) return std::nullopt;
  std::error_code error;
  // If absolute fails it returns an empty path, for which ReadText gives none.
  return ReadText(fs::absolute(*path, error));
}

std::optional<std::string> Loader::ReadAllText(const std::string& path) {
  return ReadText(fs::path(path));
}

std::optional<std::string> Loader::ReadFileFromStreamingAssets(std::string_view relativePath) {
  const std::string uri = CreateStreamingAssetsUri(relativePath);
  std::error_code error;
  std::optional<std::string> text;
  // A missing file and a failed read both leave text empty, so the one check below logs either
  // case.
  if (fs::is_regular_file(uri, error)) text = Base::File::ReadAllText(uri);
  if (!text) {
    LogUtil::LogError("Error reading file: " + uri + " cannot be read.");
    return std::nullopt;
  }
  return TrimByteOrderMarks(std::move(*text));
}

Base::Future<std::optional<std::string>> Loader::ReadFileFromStreamingAssetsAsync(
    std::string_view relativePath) {
  // Without an engine the read happens here on the caller's thread, and the future is already
  // complete on return.
  if (Platform::Engine::CurrentOrNull() == nullptr) {
    return Base::Future<std::optional<std::string>>::FromResult(
        ReadFileFromStreamingAssets(relativePath));
  }
  Base::Promise<std::optional<std::string>> promise;
  // The task may run after this function has returned, when the caller's string_view could dangle,
  // so it owns a copy of the path.
  Platform::MainThread::Post([promise, path = std::string(relativePath)]() mutable {
    try {
      promise.SetResult(ReadFileFromStreamingAssets(path));
    } catch (...) {
      // Passes the exception to the holder of the future instead of letting it leave the posted
      // task. An unreadable file is no exception: it completes with none.
      promise.SetException(std::current_exception());
    }
  });
  return promise.GetFuture();
}

void Loader::SaveTextFileToSaveDataFolder(std::string_view name, std::string_view text) {
  if (const std::optional<fs::path> path = ToWriteInDataFolder(std::string(name) + ".txt")) {
    Storage::AtomicFile::WriteAllText(*path, text);
  }
}

void Loader::DeleteFileInSaveDataFolder(std::string_view name) {
  if (const std::optional<fs::path> path = InDataFolder(std::string(name) + ".txt")) {
    std::error_code error;
    // A missing file or a folder of that name is left alone, but a failing remove throws, as this
    // overload takes no error_code.
    if (fs::is_regular_file(*path, error)) fs::remove(*path);
  }
}

void Loader::SaveBinaryFileToSaveDataFolder(std::string_view name,
                                            std::span<const std::uint8_t> bytes) {
  if (const std::optional<fs::path> path = ToWriteInDataFolder(name)) {
    Storage::AtomicFile::WriteAllBytes(*path, bytes);
  }
}

void Loader::CheckIfSaveDataFolderDirectoryExists(std::string_view relativePath) {
  if (const std::optional<fs::path> path = ToWriteInDataFolder(relativePath)) {
    // Despite the name this creates the folder; one that already exists is no error.
    fs::create_directories(*path);
  }
}

void Loader::SaveFileInUserFolder(std::string_view name, std::string_view text) {
  if (const std::optional<fs::path> path = ToWriteInDataFolder(name)) {
    // Must come before the write, which needs the folder to be there. The name is used as given,
    // without the ".txt" that SaveTextFileToSaveDataFolder adds.
    if (path->has_parent_path()) fs::create_directories(path->parent_path());
    Storage::AtomicFile::WriteAllText(*path, text);
  }
}

void Loader::WriteAllText(const std::string& path, std::string_view text) {
  Storage::AtomicFile::WriteAllText(path, text);
}

void Loader::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  Storage::AtomicFile::WriteAllBytes(path, bytes);
}

}  // namespace Quarn::Serialization
