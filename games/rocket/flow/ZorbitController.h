#pragma once
// The rocket game's screen flow and the keeper of its progress rules. Made by ZorbitGameState,
// whose start calls Init; Init opens the tutorial hangar on a fresh save (the mission planet, the
// first one), else the star map. The child then goes map -> hangar -> launch -> flight -> landing
// -> map; the map's close leaves the game, the hangar's close and the flight's close go back to
// the map. Every change of screen first covers the screen with the fade and swaps the screens
// only inside the fade's callback; the new screen uncovers it once its window exists.
//
// Progress: a planet is open when the one before it has a completed mission; the first open
// planet never completed is the mission (when all were started, a random open planet with
// missions left). Winning a flight of the mission planet counts one mission and may unlock that
// mission's reward part, which is then marked new until the hangar shows it. Every change is
// flushed at once. Each screen has its skybox and its music track; a track that is already
// playing goes on.
//
// The screens read the flow back through the controller their Init gets (the app's side finds
// the running one as IZorbitNeighbours::RunningFlow): Level, RocketItems, IsNewPart,
// RemoveFromNewPart, GetLevelReward, OnCompleteTutorial, ChangeMusicVolume. What the flow asks of
// the app (the fade) goes through IZorbitNeighbours. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/ZorbitStateData.h"
#include "games/rocket/flow/ZorbitScreens.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Material;
}

namespace Velmoor::App::Zorbit {

class IZorbitNeighbours;
class ZorbitGameState;

class ZorbitController final : public std::enable_shared_from_this<ZorbitController> {
 public:
  using LevelRef = Platform::Ref<ZorbitSelectableLevel>;
  using PartRef = Platform::Ref<ZorbitRocketItemConfig>;

  // The constellations the map shows.
  static constexpr std::int32_t kActiveConstellations = 5;

  ZorbitController();
  ~ZorbitController();
  ZorbitController(const ZorbitController&) = delete;
  ZorbitController& operator=(const ZorbitController&) = delete;

  // Set by the state to its Exit: the child leaves the game from the map.
  Base::Action<> BackToMainMenuClicked;
  // Each hangar opening, with Level.
  Base::Event<const LevelRef&> LevelStarted;
  // Each map opening, with Level.
  Base::Event<const LevelRef&> LevelEnded;

  ZorbitGameState* State() const noexcept { return _state; }
  // The state's configuration; none without a state.
  Platform::Ref<ZorbitConfig> Config() const;
  // The planet of the current run.
  const LevelRef& Level() const noexcept { return _level; }
  void SetLevel(LevelRef level) { _level = std::move(level); }
  // The assembled rocket's parts as the hangar reported them, top part first.
  const ZorbitRocketParts& RocketItems() const noexcept { return _rocketItems; }
  // ID of the current mission planet; 0 until one is chosen.
  std::int32_t MissionId() const noexcept { return _missionId; }
  bool IsTutorialRun() const noexcept { return _isTutorial; }

  // Start of the game; see the header comment.
  void Init(ZorbitGameState& state);
  // Sets Available and Selected of every planet and chooses the mission.
  void PrepareMapLevels();
  // The first planet whose ID is the mission's; none when none has it.
  LevelRef GetMissionLevel() const;
  bool HasAnyLevelCompleted() const;
  // Not IsTutorialCompleted and no planet with a completed mission.
  bool IsTutorial() const;
  // Sets IsTutorialCompleted and flushes (the tutorial flight's end).
  void OnCompleteTutorial();
  // Level's CompletedCount below its number of missions, else its last mission's index.
  std::int32_t CurrentMissionIndex() const;
  // Locks every part, unlocks the rewards of completed missions and, for the planet of that ID
  // (-1: none), marks its latest completed mission's part new.
  void UpdateDetailsStatus(std::int32_t newItemLevelId);
  // The part the run that just ended won; none when it won none.
  PartRef GetLevelReward() const;
  bool IsNewPart(const std::string& partName) const;
  // Clears the mark and flushes (the hangar showed the part).
  void RemoveFromNewPart(const std::string& partName);

  void PlayMusic(const Platform::Ref<Quarn::Sound::AudioClipSound>& music);
  void StopMusic();
  // Fades the playing music to `volume` over `duration` seconds (around spoken facts).
  void ChangeMusicVolume(float volume, float duration);
  // The account's stored age; 2 when none is stored.
  std::int32_t GetChildAge() const;

  void LoadMap();
  void LoadHangar(bool isTutorial);
  void LoadLaunching();
  void LoadFlight();
  void LoadLanding();
  void UnloadMap();
  void UnloadHangar();
  void UnloadLaunching();
  void UnloadFlight();
  void UnloadLanding();

  // The transitions.
  void MapLevelClicked(const LevelRef& level);
  void BackToMapClicked();
  void RocketCompleted(const ZorbitRocketParts& parts);
  void ExitLaunching();
  void ExitFlight();
  void WinFlight();
  void ExitLanding();
  void BackToMainMenu();

  // The state's stop: the map, the flight and the hangar still held go.
  void Destroy();

  // Debug: every part unlocked for this run (not saved).
  void UnlockAllRocketDetails();
  // Debug: every planet's missions completed, flushed.
  void CompleteAllLevels();
  // Maintenance: every mission reward unlocked and marked new, one flush.
  static void UnlockAllDetails(const Platform::Ref<ZorbitConfig>& config,
                               ZorbitStateStorage& storage);

  // The screens held now (normally one).
  const std::shared_ptr<IZorbitMapScreen>& MapController() const noexcept { return _mapController; }
  const std::shared_ptr<IZorbitHangarScreen>& HangarController() const noexcept {
    return _hangarController;
  }
  const std::shared_ptr<IZorbitLaunchingScreen>& LaunchingController() const noexcept {
    return _launchingController;
  }
  const std::shared_ptr<IZorbitFlightScreen>& FlightController() const noexcept {
    return _flightController;
  }
  const std::shared_ptr<IZorbitLandingScreen>& LandingController() const noexcept {
    return _landingController;
  }
  const Quarn::Sound::AudioInfo& MusicInfo() const noexcept { return _musicInfo; }

 private:
  std::shared_ptr<ZorbitStateData> StateData() const;
  std::int32_t CompletedCount(const ZorbitSelectableLevel& level) const;
  void FlushState() const;
  void FlushLevels() const;
  void SetSkybox(const Platform::Ref<Platform::Material>& skybox) const;
  // Covers the screen, then runs `then` inside the fade's callback while this flow lives.
  void Cover(Base::Action<> then);
  void Uncover();
  // A clone of the template and the controller of its informer; none (logged) on failure.
  template <class TScreen>
  std::shared_ptr<TScreen> CreateScreen(const Platform::Ref<Platform::GameObject>& templateObject,
                                        const char* screenName);

  ZorbitGameState* _state = nullptr;
  std::shared_ptr<IZorbitNeighbours> _neighbours;
  LevelRef _level;
  ZorbitRocketParts _rocketItems;
  std::int32_t _missionId = 0;
  std::shared_ptr<IZorbitMapScreen> _mapController;
  std::shared_ptr<IZorbitHangarScreen> _hangarController;
  std::shared_ptr<IZorbitLaunchingScreen> _launchingController;
  std::shared_ptr<IZorbitFlightScreen> _flightController;
  std::shared_ptr<IZorbitLandingScreen> _landingController;
  Quarn::Sound::AudioInfo _musicInfo;
  Platform::Tween _musicVolumeChanger;
  bool _isTutorial = false;
};

}  // namespace Velmoor::App::Zorbit
