#pragma once
// Where the app's project folder is, for project-relative paths (Loader's PathType::Project)
// and the resource path of asset references. Main thread (the engine's folders).

#include <string>
#include <string_view>

namespace Quarn::EngineEditorOnly {

struct ProjectUtil {
  // The folder that holds the engine's data folder, with a trailing separator (for a data
  // folder ".../Game/Assets", ".../Game/").
  static std::string ProjectPath();
  // The path below its first "Resources/" without anything from the first point on
  // ("Assets/Game/Resources/Sounds/Bell.wav" → "Sounds/Bell"). A path without "Resources/" is
  // taken as resource-relative already. An empty path warns "No assetReference linked to this
  // AssetReference" and gives "".
  static std::string LocalPathToResourcePath(std::string_view localPath);
};

}  // namespace Quarn::EngineEditorOnly
