/*
 * Builds a playable band configuration from plain specs, nesting scenes, levels, melodies and
 * steps in the order given. A single difficulty set and an inactive root template complete it, so
 * callers only describe locations.
 */
#include "tests/games/band/BandConfig.h"

#include <utility>

#include "games/band/flow/RockBandLevel.h"
#include "games/band/stage/RockbandInformer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Rockband::Testing {

Platform::Ref<RockBandConfig> MakeBandConfig(const std::vector<LocationSpec>& locations) {
  const auto config = Platform::ScriptableObject::CreateInstance<RockBandConfig>();
  for (const LocationSpec& location : locations) {
    SceneSetting scene;
    scene.SceneName = location.name;
    for (std::size_t l = 0; l < location.levels.size(); ++l) {
      const auto level = Platform::ScriptableObject::CreateInstance<RockBandLevel>();
      // The number restarts in each location: the second level of "Garage" is "Garage2", and saves
      // refer to levels by this name.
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
  // Entry i holds i + 1, so the level at global index 0 shows 1 instrument and the next shows 2;
  // there are entries for 16 levels.
  for (int i = 0; i < 16; ++i) set->_levelSettings.push_back({i + 1});
  config->_difficultySetSettings.push_back({"All", set});
  const auto root = Platform::GameObject::Create("RockbandTemplate");
  root->AddComponent<RockbandInformer>();
  root->SetActive(false);
  config->_rockbandGameInformer = root;
  return config;
}

}  // namespace Velmoor::App::Rockband::Testing
