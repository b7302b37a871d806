#include "tests/games/band/BandFixture.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "base/reflection/Registry.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/band/RockbandGameTypes.h"
#include "games/band/stage/RockbandInformer.h"
#include "platform/engine/Application.h"

namespace Velmoor::App::Rockband::Testing {

BandTest::BandTest() { RegisterRockbandGameTypes(Base::Reflection::Registry::Global()); }

LocationSpec BandTest::Location(std::string name, std::int32_t count) {
  LocationSpec location{std::move(name), {}};
  for (std::int32_t i = 0; i < count; ++i) location.levels.push_back({{{0, 1}, {1, 0}}, 2});
  return location;
}

Platform::Ref<RockBandConfig> BandTest::MakeConfig(const std::vector<LocationSpec>& locations) {
  const auto config = Platform::ScriptableObject::CreateInstance<RockBandConfig>();
  for (const LocationSpec& location : locations) {
    SceneSetting scene;
    scene.SceneName = location.name;
    for (std::size_t l = 0; l < location.levels.size(); ++l) {
      const auto level = Platform::ScriptableObject::CreateInstance<RockBandLevel>();
      level->SetName(location.name + std::to_string(l + 1));
      level->_analyticID = level->Name();
      level->_playCount = location.levels[l].playCount;
      for (const auto& slots : location.levels[l].melodies) {
        const auto melody = Platform::ScriptableObject::CreateInstance<Sequence>();
        for (const std::int32_t slot : slots) {
          SequenceItem step;
          step._index = slot;
          melody->_playSequence.push_back(step);
        }
        level->_sequences.push_back(melody);
      }
      scene._rockbandLevels.push_back(level);
    }
    config->_sceneSettings.push_back(std::move(scene));
  }
  const auto set = Platform::ScriptableObject::CreateInstance<RockBandDifficultySet>();
  for (int i = 0; i < 16; ++i) set->_levelSettings.push_back({i + 1});
  config->_difficultySetSettings.push_back({"All", set});
  const auto root = Platform::GameObject::Create("RockbandTemplate");
  root->AddComponent<RockbandInformer>();
  root->SetActive(false);
  config->_rockbandGameInformer = root;
  return config;
}

std::filesystem::path BandTest::SaveFile() const {
  return std::filesystem::path(Platform::Application::PersistentDataPath()) / "rockband.json";
}

std::shared_ptr<RockbandStorage> BandTest::MakeStorage(const std::string& text) {
  std::filesystem::create_directories(SaveFile().parent_path());
  if (!text.empty()) {
    std::ofstream out(SaveFile(), std::ios::binary);
    out << text;
  }
  auto storage = std::make_shared<RockbandStorage>();
  storage->Initialize(SaveFile().string(), std::make_shared<Quarn::Serialization::JsonSerializer>());
  return storage;
}

std::shared_ptr<RockbandGameState> BandTest::MakeGame(
    const Platform::Ref<RockBandConfig>& config, const std::shared_ptr<RockbandStorage>& storage) {
  auto state = std::make_shared<RockbandGameState>();
  state->UseGame(config, storage);
  return state;
}

std::string BandTest::Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace Velmoor::App::Rockband::Testing
