/*
 * Gives band tests their game: registered types, a save file on disk, storage opened over it and a
 * game state joining storage to a configuration. Read returns the raw save, so tests can check
 * what was really written.
 */
#include "tests/games/band/BandFixture.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "base/reflection/Registry.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "games/band/RockbandGameTypes.h"
#include "platform/engine/Application.h"

namespace Velmoor::App::Rockband::Testing {

BandTest::BandTest() { RegisterRockbandGameTypes(Base::Reflection::Registry::Global()); }

LocationSpec BandTest::Location(std::string name, std::int32_t count) {
  LocationSpec location{std::move(name), {}};
  // Melodies {0, 1} and {1, 0} with play count 2: solving each once is enough for a level-up.
  for (std::int32_t i = 0; i < count; ++i) location.levels.push_back({{{0, 1}, {1, 0}}, 2});
  return location;
}

std::filesystem::path BandTest::SaveFile() const {
  return std::filesystem::path(Platform::Application::PersistentDataPath()) / "rockband.json";
}

std::shared_ptr<RockbandStorage> BandTest::MakeStorage(const std::string& text) {
  std::filesystem::create_directories(SaveFile().parent_path());
  // Empty text leaves the file as it is. The block's end closes the stream, so the text is on disk
  // before Initialize opens it.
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
