#include "platform/assets/DocumentSceneSource.h"

#include <algorithm>

#include "base/Errors.h"
#include "base/File.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Platform {

namespace {
constexpr std::string_view kKind = ".scene.json";
}

DocumentSceneSource::DocumentSceneSource(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

void DocumentSceneSource::Install(std::filesystem::path folder) {
  SceneManager::AddSceneSource(std::make_shared<DocumentSceneSource>(std::move(folder)));
}

void DocumentSceneSource::Install() { Install(Application::DataPath() / "Scenes"); }

std::vector<std::string> DocumentSceneSource::ScenePaths() const {
  std::vector<std::string> paths;
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(folder_, error), end;
  for (; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::string relative = it->path().lexically_relative(folder_).generic_string();
    if (relative.size() > kKind.size() &&
        relative.compare(relative.size() - kKind.size(), kKind.size(), kKind) == 0) {
      paths.push_back(relative.substr(0, relative.size() - kKind.size()));
    }
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

void DocumentSceneSource::Build(const std::string& path, Scene /*scene*/) {
  const std::filesystem::path file = folder_ / (path + std::string(kKind));
  const std::optional<std::string> text = Base::File::ReadAllText(file);
  if (!text) {
    Debug::LogError("The scene document '" + file.string() + "' cannot be read.");
    return;
  }
  try {
    DocumentLoader::LoadScene(*text, file.string());
  } catch (const Base::Exception& e) {
    Debug::LogError(e.Message());
  }
}

}  // namespace Platform
