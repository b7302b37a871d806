#pragma once
// Where the app's project folder is, for project-relative paths (Loader's PathType::Project)
// and the resource path of asset references, and the path helpers of the project's tooling. The
// data folder is the engine's unless set; the project folder holds it. Main thread (the engine's
// folders).

#include <string>
#include <string_view>

namespace Quarn::EngineEditorOnly {

struct ProjectUtil {
  // The folder that holds the data folder, with a trailing separator (for a data folder
  // ".../Game/Assets", ".../Game/").
  static std::string ProjectPath();
  // The engine's data folder, or the one set.
  static std::string DataPath();
  static void SetDataPath(std::string path);
  // The data folder, and ProjectPath + "Assets/Resources/".
  static std::string AssetsPath() { return DataPath(); }
  static std::string ResourcesPath() { return ProjectPath() + "Assets/Resources/"; }
  // The parent of the project folder's parent, and a path beside it.
  static std::string ProjectParentDirectory();
  static std::string GetOuterNeighborPath(std::string_view path);

  // Creates the folder when it does not exist; true when it made one.
  static bool CreateDirectory(std::string_view globalPath);
  static bool CreateDirectoryInAssets(std::string_view localPath);
  static bool ProjectDirectoryExists(std::string_view localPath);

  // ProjectPath combined with the local path.
  static std::string LocalPathToGlobal(std::string_view localPath);
  static std::string AssetsPathToGlobal(std::string_view localPath) {
    return LocalPathToGlobal(localPath);
  }
  // The file system's absolute form of the path.
  static std::string LocalPathToExternalGlobalPath(std::string_view localPath);
  // The text after the first "Assets/" (without one: after its first seven characters).
  static std::string PathToAssetsExcluded(std::string_view globalPath);
  // ProjectPath combined with the path, with "Assets/" put in front when it lacks it.
  static std::string LocalAssetsPathToGlobal(std::string_view localPath);
  // The path without its first six characters ("Assets"), then without leading slashes and
  // backslashes.
  static std::string LocalAssetsPathStripAssets(std::string_view localPath);

  // The path below its first "Resources/" without anything from the first point on
  // ("Assets/Game/Resources/Sounds/Bell.wav" → "Sounds/Bell"). An empty path, or one outside a
  // resources folder, warns "No assetReference linked to this AssetReference" and gives "".
  static std::string LocalPathToResourcePath(std::string_view localPath);
};

}  // namespace Quarn::EngineEditorOnly
