/*
 * Answers the configuration's lookups by walking the locations in list order, with no index or
 * cache. The player-level lookups keep a running start, the player level of the current location's
 * first level, and add each location's level count to it. Reordering locations or changing a level
 * count therefore renumbers everything after that point.
 */
#include "games/band/flow/RockBandConfig.h"

#include "framework/engine/assets/AssetProvider.h"

namespace Velmoor::App::Rockband {

namespace {

std::size_t LevelCount(const SceneSetting& scene) { return scene.Levels().size(); }

// Equal names are enough, so two separate instances of one asset match; a null never matches, not
// even another null.
bool SameLevel(const Platform::Ref<RockBandLevel>& a, const Platform::Ref<RockBandLevel>& b) {
  return a && b && (a == b || a->Name() == b->Name());
}

}  // namespace

Platform::Ref<Platform::GameObject> SceneSetting::ScenePrefab() const {
  if (_scenePrefab.IsNull()) return {};
  return Quarn::Engine::AssetProvider::Get(_scenePrefab);
}

RockBandDifficultySet::LevelSetting RockBandDifficultySet::LevelSettingAt(
    std::int32_t globalIndex) const {
  if (globalIndex < 0 || static_cast<std::size_t>(globalIndex) >= _levelSettings.size()) {
    // Every icon stays visible: the easiest reading of a level the set does not list.
    LevelSetting all;
    // 1 << 20 is 1,048,576, meant to exceed the length of any melody.
    all._showedInstrumentCount = 1 << 20;
    return all;
  }
  return _levelSettings[static_cast<std::size_t>(globalIndex)];
}

Platform::Ref<RockBandLevel> RockBandConfig::GetLevelAndSceneForPlayerLevel(
    std::int32_t playerLevel, std::string& sceneName) const {
  std::int32_t start = 1;
  for (const SceneSetting& scene : _sceneSettings) {
    const auto count = static_cast<std::int32_t>(LevelCount(scene));
    // With locations of 3 and 2 levels, player level 5 fails 5 < 4, start becomes 4, then 5 < 6
    // holds and index 1 picks the second location's second level. From player level 1 up, an empty
    // location never passes this test and is stepped over.
    if (playerLevel < start + count) {
      sceneName = scene.SceneName;
      const std::int32_t index = playerLevel - start;
      // Player levels start at 1; a lower one reads as the location's first level.
      return count > 0 ? scene.Levels()[static_cast<std::size_t>(index < 0 ? 0 : index)]
                       : Platform::Ref<RockBandLevel>();
    }
    start += count;
  }
  // Past the end, the search runs backwards to skip empty trailing locations: with 3 and 2 levels,
  // player level 9 gives the fifth level. With no levels at all, sceneName is left as it was.
  for (auto it = _sceneSettings.rbegin(); it != _sceneSettings.rend(); ++it) {
    if (it->Levels().empty()) continue;
    sceneName = it->SceneName;
    return it->Levels().back();
  }
  return {};
}

std::optional<std::string> RockBandConfig::GetSceneNameForPlayerLevel(
    std::int32_t playerLevel) const {
  std::int32_t start = 1;
  for (const SceneSetting& scene : _sceneSettings) {
    const auto count = static_cast<std::int32_t>(LevelCount(scene));
    // Both ends are checked, so level 0 or one past the end gives none here, while
    // GetLevelAndSceneForPlayerLevel clamps it.
    if (start <= playerLevel && playerLevel <= start + count - 1) return scene.SceneName;
    start += count;
  }
  return std::nullopt;
}

std::optional<std::string> RockBandConfig::GetSceneNameForLevel(
    const Platform::Ref<RockBandLevel>& level) const {
  for (const SceneSetting& scene : _sceneSettings)
    for (const Platform::Ref<RockBandLevel>& candidate : scene.Levels())
      if (SameLevel(candidate, level)) return scene.SceneName;
  return std::nullopt;
}

void RockBandConfig::GetSceneMinMaxLevels(const std::string& sceneName, std::int32_t& minLevel,
                                          std::int32_t& maxLevel) const {
  std::int32_t start = 1;
  for (const SceneSetting& scene : _sceneSettings) {
    const auto count = static_cast<std::int32_t>(LevelCount(scene));
    if (scene.SceneName == sceneName) {
      minLevel = start;
      // An empty location yields a maximum one below its minimum, such as 4 and 3.
      maxLevel = start + count - 1;
      return;
    }
    start += count;
  }
  minLevel = -1;
  maxLevel = -1;
}

const std::vector<Platform::Ref<RockBandLevel>>* RockBandConfig::GetLevelsForScene(
    const std::string& sceneName) const {
  const SceneSetting* scene = FindScene(sceneName);
  // The pointer leads into the configuration's own list and is valid only while that list is
  // unchanged.
  return scene ? &scene->Levels() : nullptr;
}

std::vector<std::pair<Platform::Ref<Sequence>, Platform::Ref<RockBandLevel>>>
RockBandConfig::GetSequencesForScene(const std::string& sceneName) const {
  std::vector<std::pair<Platform::Ref<Sequence>, Platform::Ref<RockBandLevel>>> pairs;
  const auto* levels = GetLevelsForScene(sceneName);
  if (!levels) return pairs;
  for (const Platform::Ref<RockBandLevel>& level : *levels) {
    // Null levels add no pairs, so a melody's index counts only the melodies of levels that are
    // present.
    if (!level) continue;
    for (const Platform::Ref<Sequence>& sequence : level->Sequences())
      pairs.emplace_back(sequence, level);
  }
  return pairs;
}

std::int32_t RockBandConfig::GetGlobalLevelIndex(const Platform::Ref<RockBandLevel>& level) const {
  std::int32_t index = 0;
  for (const SceneSetting& scene : _sceneSettings) {
    for (const Platform::Ref<RockBandLevel>& candidate : scene.Levels()) {
      if (SameLevel(candidate, level)) return index;
      // Null entries are counted too, which keeps the index equal to the player level minus 1.
      ++index;
    }
  }
  return -1;
}

const SceneSetting* RockBandConfig::FindScene(const std::string& sceneName) const {
  for (const SceneSetting& scene : _sceneSettings)
    if (scene.SceneName == sceneName) return &scene;
  return nullptr;
}

}  // namespace Velmoor::App::Rockband
