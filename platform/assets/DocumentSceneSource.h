#pragma once
// Scenes from documents: every "<name>.scene.json" below a folder (content/Scenes by default)
// is a scene for SceneManager, by its path below the folder without the kind ("Menu",
// "Games/Puzzle"), so LoadScene("Menu") builds content/Scenes/Menu.scene.json. A document that
// cannot be read or built logs its error and leaves the scene empty.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"

namespace Platform {

class DocumentSceneSource final : public ISceneSource {
 public:
  explicit DocumentSceneSource(std::filesystem::path folder);

  // Adds a source over `folder` to the current engine's scene manager.
  static void Install(std::filesystem::path folder);
  // Over Application::DataPath() / "Scenes".
  static void Install();

  std::vector<std::string> ScenePaths() const override;
  void Build(const std::string& path, Scene scene) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace Platform
