#include "framework/engine/assets/ProjectUtil.h"

#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Quarn::EngineEditorOnly {

std::string ProjectUtil::ProjectPath() {
  std::filesystem::path data = Platform::Application::DataPath();
  if (!data.has_filename()) data = data.parent_path();  // a trailing separator
  std::string project = data.parent_path().string();
  if (!project.empty() && project.back() != '/') project += '/';
  return project;
}

std::string ProjectUtil::LocalPathToResourcePath(std::string_view localPath) {
  if (localPath.empty()) {
    Platform::Debug::LogWarning("No assetReference linked to this AssetReference");
    return {};
  }
  constexpr std::string_view kResources = "Resources/";
  const std::size_t at = localPath.find(kResources);
  std::string_view path =
      at == std::string_view::npos ? localPath : localPath.substr(at + kResources.size());
  return std::string(path.substr(0, path.find('.')));
}

}  // namespace Quarn::EngineEditorOnly
