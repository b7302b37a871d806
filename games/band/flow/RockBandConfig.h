#pragma once
// The band game's configuration asset: the locations in play order (each with its stage and its
// levels), the difficulty sets by age, and the templates and inner-state assets the game clones.
//
// Player levels are numbered 1, 2, 3 ... across all locations in list order: the first
// location's levels are 1..A, the second's continue at A + 1, and so on. The queries below
// translate between player levels, locations (by SceneName) and levels (by asset name); a
// location that is not configured answers none (or -1/-1 for its range). Read-only at run time.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "games/band/flow/RockBandLevel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Rockband {

// One location: its name, its stage template and its levels in play order.
struct SceneSetting {
  // The RockbandSceneInformer template, resolved through the asset provider; none when the
  // location has no stage or its bundle is not on the device.
  Platform::Ref<Platform::GameObject> ScenePrefab() const;
  const std::vector<Platform::Ref<RockBandLevel>>& Levels() const noexcept {
    return _rockbandLevels;
  }

  // The document's fields.
  std::string SceneName;
  mutable Quarn::Engine::AssetReference<Platform::GameObject> _scenePrefab;
  std::vector<Platform::Ref<RockBandLevel>> _rockbandLevels;
};

// How much of the melody stays visible while the child repeats it, per level.
class RockBandDifficultySet final : public Platform::ScriptableObject {
 public:
  struct LevelSetting {
    std::int32_t ShowedInstrumentCount() const noexcept { return _showedInstrumentCount; }

    // The document's field.
    std::int32_t _showedInstrumentCount = 0;
  };

  RockBandDifficultySet() = default;

  // One per level, by the level's global index (0-based, across all locations).
  const std::vector<LevelSetting>& LevelSettings() const noexcept { return _levelSettings; }
  bool IsProjectorEnabled() const noexcept { return _isProjectorEnabled; }
  // The entry at that index; a neutral one (every icon visible) outside the list.
  LevelSetting LevelSettingAt(std::int32_t globalIndex) const;

  // The document's fields.
  std::vector<LevelSetting> _levelSettings;
  bool _isProjectorEnabled = false;
};

struct DifficultySetSetting {
  const std::string& SetName() const noexcept { return _setName; }
  const Platform::Ref<RockBandDifficultySet>& DifficultySet() const noexcept {
    return _difficultySet;
  }

  // The document's fields.
  std::string _setName;
  Platform::Ref<RockBandDifficultySet> _difficultySet;
};

class RockBandConfig final : public Platform::ScriptableObject {
 public:
  RockBandConfig() = default;

  // The RockbandView template.
  const Platform::Ref<Platform::GameObject>& View() const noexcept { return _view; }
  // The RockbandLevelSelectViewInformer template.
  const Platform::Ref<Platform::GameObject>& LevelSelectView() const noexcept {
    return _levelSelectView;
  }
  const Platform::Ref<Platform::GameObject>& HandTipPrefab() const noexcept {
    return _handTipPrefab;
  }
  // The RockbandInformer template: the game's root object with its camera.
  const Platform::Ref<Platform::GameObject>& GameInformer() const noexcept {
    return _rockbandGameInformer;
  }
  // The inner-state assets (CurtainsOpeningRockbandState, ConcertPreparationRockbandState,
  // ConcertRockbandState, TipCorrectMusicianRockbandState); the controller clones them.
  const Platform::Ref<Platform::ScriptableObject>& CurtainsOpeningState() const noexcept {
    return _curtainsOpeningState;
  }
  const Platform::Ref<Platform::ScriptableObject>& ConcertPreparationState() const noexcept {
    return _concertPreparationState;
  }
  const Platform::Ref<Platform::ScriptableObject>& ConcertState() const noexcept {
    return _concertState;
  }
  const Platform::Ref<Platform::ScriptableObject>& TipMusicianState() const noexcept {
    return _tipMusicianState;
  }
  const std::vector<SceneSetting>& SceneSettings() const noexcept { return _sceneSettings; }
  const std::vector<DifficultySetSetting>& DifficultySetSettings() const noexcept {
    return _difficultySetSettings;
  }

  // The level of that player level and, in `sceneName`, its location; past the last location
  // its last level. None only without any level.
  Platform::Ref<RockBandLevel> GetLevelAndSceneForPlayerLevel(std::int32_t playerLevel,
                                                              std::string& sceneName) const;
  // The location whose range holds the player level; none when none does.
  std::optional<std::string> GetSceneNameForPlayerLevel(std::int32_t playerLevel) const;
  // The first location holding a level of that asset name; none otherwise.
  std::optional<std::string> GetSceneNameForLevel(const Platform::Ref<RockBandLevel>& level) const;
  // The first and last player level of the location; -1 and -1 when it is not configured.
  void GetSceneMinMaxLevels(const std::string& sceneName, std::int32_t& minLevel,
                            std::int32_t& maxLevel) const;
  // The location's levels; none when it is not configured.
  const std::vector<Platform::Ref<RockBandLevel>>* GetLevelsForScene(
      const std::string& sceneName) const;
  // Every melody of the location with its level, levels in order then melodies in order.
  std::vector<std::pair<Platform::Ref<Sequence>, Platform::Ref<RockBandLevel>>>
  GetSequencesForScene(const std::string& sceneName) const;
  // The level's position among all levels of all locations (0-based); -1 when absent.
  std::int32_t GetGlobalLevelIndex(const Platform::Ref<RockBandLevel>& level) const;
  // The first location of that name; none when absent.
  const SceneSetting* FindScene(const std::string& sceneName) const;

  // The document's fields.
  Platform::Ref<Platform::GameObject> _view;
  Platform::Ref<Platform::GameObject> _levelSelectView;
  Platform::Ref<Platform::GameObject> _handTipPrefab;
  Platform::Ref<Platform::GameObject> _rockbandGameInformer;
  Platform::Ref<Platform::ScriptableObject> _curtainsOpeningState;
  Platform::Ref<Platform::ScriptableObject> _concertPreparationState;
  Platform::Ref<Platform::ScriptableObject> _concertState;
  Platform::Ref<Platform::ScriptableObject> _tipMusicianState;
  std::vector<SceneSetting> _sceneSettings;
  std::vector<DifficultySetSetting> _difficultySetSettings;
};

}  // namespace Velmoor::App::Rockband
