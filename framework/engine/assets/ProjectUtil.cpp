/*
 * Derives the project's folders from one data folder and converts paths between project-relative,
 * global and resource form. ProjectPath cuts off the data folder's last part and the
 * project-relative helpers build on it, so a folder given to SetDataPath moves their results too.
 * Most helpers only work on text; creating or checking folders and taking the absolute form ask
 * the file system.
 */
#include "framework/engine/assets/ProjectUtil.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Quarn::EngineEditorOnly {

namespace {

constexpr std::string_view kNoReference = "No assetReference linked to this AssetReference";

// Unset means that the engine's data folder counts; an empty text that was set still overrides it.
std::optional<std::string>& DataPathOverride() {
  static std::optional<std::string> path;
  return path;
}

// An absolute second path replaces the folder instead of being appended, as the standard path
// operator does.
std::string Combine(std::string_view folder, std::string_view path) {
  return (std::filesystem::path(folder) / std::filesystem::path(path)).string();
}

}  // namespace

std::string ProjectUtil::DataPath() {
  if (DataPathOverride()) return *DataPathOverride();
  return Platform::Application::DataPath().string();
}

void ProjectUtil::SetDataPath(std::string path) { DataPathOverride() = std::move(path); }

std::string ProjectUtil::ProjectPath() {
  std::filesystem::path data = DataPath();
  // Without this step "/work/Game/Assets/" would lose only its separator below and give
  // "/work/Game/Assets/" instead of "/work/Game/".
  if (!data.has_filename()) data = data.parent_path();  // a trailing separator
  std::string project = data.parent_path().string();
  // CreateDirectoryInAssets and ResourcesPath append text directly, so they need the separator. An
  // empty result stays empty, since a lone "/" would name the root.
  if (!project.empty() && project.back() != '/') project += '/';
  return project;
}

std::string ProjectUtil::ProjectParentDirectory() {
  std::filesystem::path project = ProjectPath();
  // For "/work/app/Game/" the separator goes first, then Game and app, which leaves "/work".
  if (!project.has_filename()) project = project.parent_path();
  return project.parent_path().parent_path().string();
}

std::string ProjectUtil::GetOuterNeighborPath(std::string_view path) {
  return Combine(ProjectParentDirectory(), path);
}

bool ProjectUtil::CreateDirectory(std::string_view globalPath) {
  std::error_code error;
  // Anything already at the path, even a plain file, ends the call without a log.
  if (std::filesystem::exists(std::filesystem::path(globalPath), error)) return false;
  const bool made = std::filesystem::create_directories(std::filesystem::path(globalPath), error);
  if (error) Platform::Debug::LogError("Cannot create the folder " + std::string(globalPath));
  return made;
}

bool ProjectUtil::CreateDirectoryInAssets(std::string_view localPath) {
  return CreateDirectory(ProjectPath() + std::string(localPath));
}

bool ProjectUtil::ProjectDirectoryExists(std::string_view localPath) {
  std::error_code error;
  return std::filesystem::is_directory(LocalPathToGlobal(localPath), error);
}

std::string ProjectUtil::LocalPathToGlobal(std::string_view localPath) {
  return Combine(ProjectPath(), localPath);
}

std::string ProjectUtil::LocalPathToExternalGlobalPath(std::string_view localPath) {
  std::error_code error;
  const std::filesystem::path absolute =
      std::filesystem::absolute(std::filesystem::path(localPath), error);
  return error ? std::string(localPath) : absolute.string();
}

std::string ProjectUtil::PathToAssetsExcluded(std::string_view globalPath) {
  constexpr std::string_view kAssets = "Assets/";
  const std::size_t at = globalPath.find(kAssets);
  if (at != std::string_view::npos) return std::string(globalPath.substr(at + kAssets.size()));
  return globalPath.size() > kAssets.size() ? std::string(globalPath.substr(kAssets.size()))
                                            : std::string();
}

std::string ProjectUtil::LocalAssetsPathToGlobal(std::string_view localPath) {
  if (localPath.starts_with("Assets/")) return Combine(ProjectPath(), localPath);
  return Combine(ProjectPath(), "Assets/" + std::string(localPath));
}

std::string ProjectUtil::LocalAssetsPathStripAssets(std::string_view localPath) {
  // "Assets/Game/a.txt" loses six characters, then the slash, which leaves "Game/a.txt"; six
  // characters or fewer give an empty text.
  std::string_view rest = localPath.size() > 6 ? localPath.substr(6) : std::string_view();
  while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  while (!rest.empty() && rest.front() == '\\') rest.remove_prefix(1);
  return std::string(rest);
}

std::string ProjectUtil::LocalPathToResourcePath(std::string_view localPath) {
  if (localPath.empty()) {
    Platform::Debug::LogWarning(kNoReference);
    return {};
  }
  constexpr std::string_view kResources = "Resources/";
  const std::size_t at = localPath.find(kResources);
  // Outside a resources folder the cut would keep an arbitrary tail of the path.
  if (at == std::string_view::npos) {
    Platform::Debug::LogWarning(std::string(kNoReference) + " (" + std::string(localPath) +
                                " is not below a Resources folder)");
    return {};
  }
  const std::string_view path = localPath.substr(at + kResources.size());
  // Without a point, find gives npos and the whole rest is kept.
  return std::string(path.substr(0, path.find('.')));
}

}  // namespace Quarn::EngineEditorOnly
