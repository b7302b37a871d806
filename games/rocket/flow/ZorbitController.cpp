/*
 * Runs the rocket game as a chain of screens: map, hangar, launching, flight, landing and back to
 * the map. Each Load method creates a screen from its configuration template and hooks its
 * callbacks to a transition, which covers the view, unloads the old screen and loads the next. The
 * completed count saved for each level decides which levels are open, which one is the current
 * mission and which rocket parts are unlocked. Init must come first, because configuration and
 * storage are reached through the state it stores.
 */
#include "games/rocket/flow/ZorbitController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/rocket/IZorbitNeighbours.h"
#include "games/rocket/ZorbitGameState.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/content/AppContentBase.h"

namespace Velmoor::App::Zorbit {

namespace {

using Quarn::LogUtil;
using Quarn::Sound::SoundUtil;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

constexpr const char* kLog = "ZorbitController";

}  // namespace

ZorbitController::ZorbitController() = default;

// The volume tween's callbacks hold the audio source and not the controller, so it would not end
// by itself when the controller goes.
ZorbitController::~ZorbitController() { _musicVolumeChanger.Kill(); }

Platform::Ref<ZorbitConfig> ZorbitController::Config() const {
  return _state ? _state->Config() : Platform::Ref<ZorbitConfig>();
}

std::shared_ptr<ZorbitStateData> ZorbitController::StateData() const {
  return _state && _state->Storage() ? _state->Storage()->Data() : nullptr;
}

std::int32_t ZorbitController::CompletedCount(const ZorbitSelectableLevel& level) const {
  if (!_state || !_state->LevelStorage()) return 0;
  const std::shared_ptr<ZorbitLevelData> record = _state->LevelStorage()->Get(level.ID());
  // A count below 0 can only come from a damaged save; it reads as nothing completed.
  return record && record->CompletedCount > 0 ? record->CompletedCount : 0;
}

void ZorbitController::FlushState() const {
  if (_state && _state->Storage()) _state->Storage()->FlushBuffers();
}

void ZorbitController::FlushLevels() const {
  if (_state && _state->LevelStorage()) _state->LevelStorage()->FlushBuffers();
}

// ---- start and progress -------------------------------------------------------------------

void ZorbitController::Init(ZorbitGameState& state) {
  // Kept as a plain pointer, so the state must outlive the controller's use of it.
  _state = &state;
  _neighbours = FindZorbitNeighbours();
  if (const std::shared_ptr<ZorbitStateData> data = StateData()) {
    data->Session += 1;
    FlushState();
  }
  // The parts are rebuilt from the save. The -1 stands for no freshly won level, so nothing is
  // added to the list of new parts.
  UpdateDetailsStatus(-1);
  if (!IsTutorial()) {
    LoadMap();
    return;
  }
  // The tutorial skips the map, so the mission must be worked out here: PrepareMapLevels sets
  // _missionId, which GetMissionLevel then looks up. On the other path LoadMap prepares the levels
  // itself.
  PrepareMapLevels();
  _level = GetMissionLevel();
  LoadHangar(true);
}

// Opens each level whose predecessor has at least one completed mission and picks the current
// mission. With counts 2, 1, 0, 0 the first three levels are available, the third is selected and
// the fourth stays locked.
void ZorbitController::PrepareMapLevels() {
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!config) return;
  bool open = true;
  bool allStarted = true;
  std::vector<std::int32_t> candidates;
  const auto& levels = config->Levels();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelRef& level = levels[i];
    if (!level) continue;
    const std::int32_t count = CompletedCount(*level);
    level->SetAvailable(open);
    level->SetSelected(false);
    if (count == 0 && open) {
      level->SetSelected(true);
      _missionId = level->ID();
    } else if (open && count < level->MissionsCount()) {
      candidates.push_back(static_cast<std::int32_t>(i));
    }
    if (count == 0) allStarted = false;
    open = count > 0;
  }
  // Once every level has been started, a random unfinished one becomes the mission. With counts 3,
  // 1, 2 and three missions each, candidates holds indices 1 and 2. If all are finished, none is
  // selected and _missionId keeps its earlier value.
  if (!allStarted || candidates.empty()) return;
  const LevelRef& chosen =
      levels[candidates[Platform::Random::Range(0, static_cast<int>(candidates.size()))]];
  chosen->SetSelected(true);
  _missionId = chosen->ID();
}

ZorbitController::LevelRef ZorbitController::GetMissionLevel() const {
  if (const Platform::Ref<ZorbitConfig> config = Config())
    for (const LevelRef& level : config->Levels())
      if (level && level->ID() == _missionId) return level;
  return {};
}

bool ZorbitController::HasAnyLevelCompleted() const {
  if (const Platform::Ref<ZorbitConfig> config = Config())
    for (const LevelRef& level : config->Levels())
      if (level && CompletedCount(*level) > 0) return true;
  return false;
}

// Progress on any level also counts as having done the tutorial, so a save without the flag but
// with a completed mission goes straight to the map.
bool ZorbitController::IsTutorial() const {
  const std::shared_ptr<ZorbitStateData> data = StateData();
  return !(data && data->IsTutorialCompleted) && !HasAnyLevelCompleted();
}

void ZorbitController::OnCompleteTutorial() {
  if (const std::shared_ptr<ZorbitStateData> data = StateData()) {
    data->IsTutorialCompleted = true;
    FlushState();
  }
}

// The completed count doubles as the index of the next mission. With 3 missions, counts 0, 1 and 2
// give the same index; a count of 3 or more stays on the last one, index 2. A level without
// missions gives 0.
std::int32_t ZorbitController::CurrentMissionIndex() const {
  if (!_level) return 0;
  const std::int32_t count = CompletedCount(*_level);
  const std::int32_t missions = _level->MissionsCount();
  if (count < missions) return count;
  return missions > 0 ? missions - 1 : 0;
}

void ZorbitController::UpdateDetailsStatus(std::int32_t newItemLevelId) {
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!config) return;
  // Everything is locked first, so the part objects end up matching the saved counts whatever
  // state they had before.
  for (const ZorbitConfig::Parts* parts :
       {&config->CommandCenters(), &config->Engines(), &config->FuelTanks()})
    for (const PartRef& part : *parts)
      if (part) part->Lock();
  for (const LevelRef& level : config->Levels()) {
    if (!level) continue;
    const std::int32_t count = CompletedCount(*level);
    const auto& missions = level->Missions();
    for (std::int32_t j = 0; j < level->MissionsCount() && j < count; ++j) {
      const PartRef& reward = missions[static_cast<std::size_t>(j)].Reward;
      if (!reward) continue;
      reward->Unlock();
      // Only the reward of the latest win is recorded as new. At count 2, rewards 0 and 1 are
      // unlocked but just index 1 is added. Once the count exceeds the number of missions, j never
      // reaches count - 1 and nothing is added.
      if (level->ID() != newItemLevelId || j != count - 1) continue;
      if (const std::shared_ptr<ZorbitStateData> data = StateData()) {
        data->AddNewPart(reward->PartName());
        FlushState();
      }
    }
  }
}

// Gives the reward of the mission just won, so it relies on WinFlight having raised the count
// already: count 2 means Missions()[1]. It is empty when the played level is not the current
// mission or the count lies outside the mission list.
ZorbitController::PartRef ZorbitController::GetLevelReward() const {
  if (!_level || _level->ID() != _missionId) return {};
  const std::int32_t count = CompletedCount(*_level);
  if (count <= 0 || count > _level->MissionsCount()) return {};
  return _level->Missions()[static_cast<std::size_t>(count - 1)].Reward;
}

bool ZorbitController::IsNewPart(const std::string& partName) const {
  const std::shared_ptr<ZorbitStateData> data = StateData();
  return data && data->IsNewPart(partName);
}

void ZorbitController::RemoveFromNewPart(const std::string& partName) {
  if (const std::shared_ptr<ZorbitStateData> data = StateData()) {
    data->RemoveNewPart(partName);
    FlushState();
  }
}

// The age is cut to whole years, so 4.9 gives 4. Without an account or a set age it is 2.
std::int32_t ZorbitController::GetChildAge() const {
  const std::shared_ptr<FunvaleAccount> account = AppContentBase::Account();
  if (!account) return 2;
  const std::optional<float>& age = account->ChildAgeSetted().Value();
  return age ? static_cast<std::int32_t>(*age) : 2;
}

// ---- music ----------------------------------------------------------------------------------

void ZorbitController::PlayMusic(const Platform::Ref<Quarn::Sound::AudioClipSound>& music) {
  // A running fade is ended before any branch, so it stops even when the same track simply plays
  // on.
  _musicVolumeChanger.Kill();
  if (!music) {
    LogUtil::LogError(std::string(kLog) + ": no music for this screen");
    StopMusic();
    return;
  }
  // The same track goes on without a restart.
  if (_musicInfo.Clip() && _musicInfo.Clip() == music->Data.Clip && _musicInfo.IsPlaying()) return;
  LogUtil::Log("PlayMusic: " + music->Name());
  StopMusic();
  _musicInfo = SoundUtil::PlayMusic(music);
}

void ZorbitController::StopMusic() {
  _musicVolumeChanger.Kill();
  if (const Platform::Ref<Platform::AudioSource>& source = _musicInfo.Source()) source->Stop();
}

void ZorbitController::ChangeMusicVolume(float volume, float duration) {
  if (!_musicInfo.IsPlaying()) return;
  _musicVolumeChanger.Kill();
  // The source is captured by value, so the fade stays with the track it began on even if
  // _musicInfo is replaced meanwhile.
  const Platform::Ref<Platform::AudioSource> source = _musicInfo.Source();
  _musicVolumeChanger = Platform::Tweens::ToTarget(
                            source, [source] { return source ? source->Volume() : 0.0f; },
                            [source](float value) {
                              if (source) source->SetVolume(value);
                            },
                            volume, duration)
                            .SetUpdate(true);
}

// ---- screens --------------------------------------------------------------------------------

void ZorbitController::SetSkybox(const Platform::Ref<Platform::Material>& skybox) const {
  if (!skybox) LogUtil::LogError(std::string(kLog) + ": no skybox for this screen");
  Platform::RenderSettings::SetSkybox(skybox);
}

// Runs a screen change once the view is covered. The fade may finish after the controller is gone,
// so covered checks the weak pointer before calling then; this is what lets the transitions
// capture a bare this.
void ZorbitController::Cover(Base::Action<> then) {
  const auto covered = [weak = weak_from_this(), then] {
    if (weak.lock()) then();
  };
  // Without the root UI there is nothing to cover: the change happens at once.
  if (!_neighbours || !_neighbours->FadeInAll(covered)) then();
}

// Handed to each screen through InitView, so the lifting of the cover is tied to the new view and
// not to the end of the Load method.
void ZorbitController::Uncover() {
  if (_neighbours) _neighbours->FadeOutAll();
}

// Clones the template and builds its controller. On failure it has already logged the reason and
// gone back to the menu, so a caller that gets null only has to return.
template <class TScreen>
std::shared_ptr<TScreen> ZorbitController::CreateScreen(
    const Platform::Ref<Platform::GameObject>& templateObject, const char* screenName) {
  if (!templateObject) {
    LogUtil::LogError(std::string(kLog) + ": the configuration has no " + screenName +
                      " template; back to the menu");
    BackToMainMenu();
    return nullptr;
  }
  const Platform::Ref<Platform::GameObject> clone = Platform::Object::Instantiate(templateObject);
  const Platform::Ref<IMonoInformer> informer =
      clone ? clone->GetComponent<IMonoInformer>() : Platform::Ref<IMonoInformer>();
  std::shared_ptr<TScreen> screen;
  try {
    if (informer) screen = ControllerFactory::Create<TScreen>(informer->Component());
  } catch (const std::exception& error) {
    LogUtil::LogError(std::string(kLog) + ": " + error.what());
  }
  if (!screen) {
    LogUtil::LogError(std::string(kLog) + ": the " + screenName +
                      " template has no screen; back to the menu");
    // The clone is already in the scene at this point, so it is removed before leaving for the
    // menu.
    if (clone) Platform::Object::Destroy(clone);
    BackToMainMenu();
    return nullptr;
  }
  screen->Initialize();
  return screen;
}

void ZorbitController::LoadMap() {
  LevelEnded.Raise(_level);
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!config) return;
  SetSkybox(config->SkyboxMap());
  PlayMusic(config->MapMusic());
  // The levels must be prepared before the map's Init, which is given the map to show, so that
  // availability and selection are current.
  PrepareMapLevels();
  _mapController = CreateScreen<IZorbitMapScreen>(config->MapInformer(), "map");
  if (!_mapController) return;
  // The controller owns the screen and the screen stores these callbacks. A strong pointer in them
  // would form a cycle that keeps both alive.
  const auto weak = weak_from_this();
  _mapController->OnCloseClicked = [weak] {
    if (const auto self = weak.lock()) self->BackToMainMenu();
  };
  _mapController->OnLevelClicked = [weak](Platform::Ref<ZorbitSelectableLevel> level) {
    if (const auto self = weak.lock()) self->MapLevelClicked(level);
  };
  _mapController->Init(config->Map(), kActiveConstellations);
  // Held weakly, because the map may be unloaded before the cover has closed.
  const std::weak_ptr<IZorbitMapScreen> map = _mapController;
  Cover([weak, map] {
    if (const auto screen = map.lock())
      screen->InitView([weak] {
        if (const auto self = weak.lock()) self->Uncover();
      });
  });
}

void ZorbitController::LoadHangar(bool isTutorial) {
  LevelStarted.Raise(_level);
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!config) return;
  PlayMusic(config->HungarMusic());
  // Remembered for the flight two screens later, so marking the tutorial complete in between does
  // not change how that flight is run.
  _isTutorial = isTutorial;
  _hangarController = CreateScreen<IZorbitHangarScreen>(config->HangarInformer(), "hangar");
  if (!_hangarController) return;
  const auto weak = weak_from_this();
  _hangarController->OnCloseClickedAction = [weak] {
    if (const auto self = weak.lock()) self->BackToMapClicked();
  };
  _hangarController->OnRocketCompleteAction = [weak](ZorbitRocketParts parts) {
    if (const auto self = weak.lock()) self->RocketCompleted(parts);
  };
  _hangarController->InitView([weak] {
    if (const auto self = weak.lock()) self->Uncover();
  });
  _hangarController->Init(*this, isTutorial);
}

void ZorbitController::LoadLaunching() {
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!config) return;
  SetSkybox(config->SkyboxLaunching());
  PlayMusic(config->LaunchingMusic());
  _launchingController =
      CreateScreen<IZorbitLaunchingScreen>(config->LaunchingInformer(), "launching");
  if (!_launchingController) return;
  const auto weak = weak_from_this();
  _launchingController->OnCloseClickedAction = [weak] {
    if (const auto self = weak.lock()) self->ExitLaunching();
  };
  _launchingController->Init(_rocketItems);
  _launchingController->InitView([weak] {
    if (const auto self = weak.lock()) self->Uncover();
  });
}

void ZorbitController::LoadFlight() {
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!config) return;
  SetSkybox(config->SkyboxFlight());
  PlayMusic(config->FlightMusic());
  _flightController = CreateScreen<IZorbitFlightScreen>(config->FlightInformer(), "flight");
  if (!_flightController) return;
  const auto weak = weak_from_this();
  _flightController->OnCloseClickedAction = [weak] {
    if (const auto self = weak.lock()) self->ExitFlight();
  };
  _flightController->OnWinAction = [weak] {
    if (const auto self = weak.lock()) self->WinFlight();
  };
  // The mission index is taken before the flight is won, while the count still points at the
  // mission about to be played.
  _flightController->Init(*this, CurrentMissionIndex(), _isTutorial);
  _flightController->InitView([weak] {
    if (const auto self = weak.lock()) self->Uncover();
  });
}

void ZorbitController::LoadLanding() {
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!config) return;
  SetSkybox(config->SkyboxLanding());
  PlayMusic(config->LandingMusic());
  _landingController = CreateScreen<IZorbitLandingScreen>(config->LandingInformer(), "landing");
  if (!_landingController) return;
  const auto weak = weak_from_this();
  _landingController->OnCloseClickedAction = [weak] {
    if (const auto self = weak.lock()) self->ExitLanding();
  };
  _landingController->Init(*this);
  _landingController->InitView([weak] {
    if (const auto self = weak.lock()) self->Uncover();
  });
}

namespace {

// An empty pointer is skipped, so the Unload methods can be called repeatedly and for screens that
// were never shown.
template <class TScreen>
void DestroyScreen(std::shared_ptr<TScreen>& held) {
  // Taken out first: a screen's Destroy may reach back into the flow.
  if (const std::shared_ptr<TScreen> screen = std::exchange(held, nullptr)) screen->Destroy();
}

}  // namespace

// Also drops a flight if one is still held. After ExitFlight that pointer is already empty and the
// second call does nothing.
void ZorbitController::UnloadMap() {
  DestroyScreen(_mapController);
  DestroyScreen(_flightController);
}

void ZorbitController::UnloadHangar() { DestroyScreen(_hangarController); }
void ZorbitController::UnloadLaunching() { DestroyScreen(_launchingController); }
void ZorbitController::UnloadFlight() { DestroyScreen(_flightController); }
void ZorbitController::UnloadLanding() { DestroyScreen(_landingController); }

// ---- transitions ----------------------------------------------------------------------------

void ZorbitController::MapLevelClicked(const LevelRef& level) {
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!level || !config) return;
  const Platform::Ref<Quarn::Sound::Sound> tap(
      level->Available() ? Platform::Ref<Quarn::Sound::Sound>(config->LevelAvailableSound())
                         : Platform::Ref<Quarn::Sound::Sound>(config->LevelLockedSound()));
  if (tap) SoundUtil::PlayInstance(tap);
  // The planet's name is spoken for locked levels too; only the move to the hangar below needs an
  // available level.
  if (const auto& name = level->PlanetNameAudio())
    SoundUtil::PlayInstance(Platform::Ref<Quarn::Sound::Sound>(name));
  if (!level->Available()) return;
  // Must be set before the change runs, since LoadHangar raises LevelStarted with it. It may
  // differ from the mission level, in which case a win is not counted.
  _level = level;
  Cover([this] {
    UnloadMap();
    LoadHangar(IsTutorial());
  });
}

void ZorbitController::BackToMapClicked() {
  Cover([this] {
    UnloadHangar();
    LoadMap();
  });
}

void ZorbitController::RocketCompleted(const ZorbitRocketParts& parts) {
  // Stored before covering, because the change may run later, when the caller's parts can no
  // longer be relied on. LoadLaunching reads this copy.
  _rocketItems = parts;
  Cover([this] {
    UnloadHangar();
    LoadLaunching();
  });
}

// Closing the launching screen leads on to the flight, not back to the hangar.
void ZorbitController::ExitLaunching() {
  Cover([this] {
    UnloadLaunching();
    LoadFlight();
  });
}

void ZorbitController::ExitFlight() {
  Cover([this] {
    UnloadFlight();
    LoadMap();
  });
}

void ZorbitController::WinFlight() {
  if (!_level) return;
  // Only a win on the current mission level raises the count; replaying another open level still
  // shows the landing but leaves the save as it was.
  if (_level->ID() == _missionId && _state && _state->LevelStorage()) {
    const std::shared_ptr<ZorbitLevelData> record = _state->LevelStorage()->Get(_level->ID());
    if (record) {
      record->Complited = true;
      // A negative count is lifted to 0 before adding, so -2 becomes 1.
      record->CompletedCount = std::max(record->CompletedCount, 0) + 1;
      FlushLevels();
    }
  }
  Tracker::TrackZorbitLevelCompleted(_level->ID());
  // Must follow the increase above: it unlocks rewards by the saved count and marks the last of
  // them as new. All this happens before the cover, so leaving during the fade does not lose the
  // win.
  UpdateDetailsStatus(_level->ID());
  Cover([this] {
    UnloadFlight();
    LoadLanding();
  });
}

void ZorbitController::ExitLanding() {
  Cover([this] {
    UnloadLanding();
    LoadMap();
  });
}

// Stops the music and notifies the owner, but leaves the screens in place; Destroy is what removes
// them.
void ZorbitController::BackToMainMenu() {
  StopMusic();
  if (BackToMainMenuClicked) BackToMainMenuClicked();
}

void ZorbitController::Destroy() {
  UnloadMap();
  UnloadFlight();
  UnloadHangar();
  // Launching and landing too: the game can be left while one of them is shown, and its scene
  // object would stay behind in the menu.
  UnloadLaunching();
  UnloadLanding();
  _musicVolumeChanger.Kill();
}

// ---- debug ----------------------------------------------------------------------------------

void ZorbitController::UnlockAllRocketDetails() {
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!config) return;
  // Changes only the part objects and not the save, so the next UpdateDetailsStatus locks again
  // whatever has not been earned.
  for (const ZorbitConfig::Parts* parts :
       {&config->CommandCenters(), &config->Engines(), &config->FuelTanks()})
    for (const PartRef& part : *parts)
      if (part) part->Unlock();
}

// Levels without a record are passed over. Only the counts are written, in a single flush at the
// end; parts stay as they are until UpdateDetailsStatus runs.
void ZorbitController::CompleteAllLevels() {
  const Platform::Ref<ZorbitConfig> config = Config();
  if (!config || !_state || !_state->LevelStorage()) return;
  for (const LevelRef& level : config->Levels())
    if (level)
      if (const auto record = _state->LevelStorage()->Get(level->ID()))
        record->CompletedCount = level->MissionsCount();
  FlushLevels();
}

// Works on the given configuration and storage alone, without needing Init. Every mission reward
// is unlocked and listed as new, while the levels' completed counts stay unchanged.
void ZorbitController::UnlockAllDetails(const Platform::Ref<ZorbitConfig>& config,
                                        ZorbitStateStorage& storage) {
  const std::shared_ptr<ZorbitStateData> data = storage.Data();
  if (!config || !data) return;
  for (const LevelRef& level : config->Levels()) {
    if (!level) continue;
    for (const ZorbitSelectableLevel::Mission& mission : level->Missions()) {
      if (!mission.Reward) continue;
      mission.Reward->Unlock();
      data->AddNewPart(mission.Reward->PartName());
    }
  }
  storage.FlushBuffers();
}

}  // namespace Velmoor::App::Zorbit
