/*
 * Runs the classroom as a small state machine: a normal start loads the main configuration and
 * opens the sections list, choosing a section loads it and opens its map, choosing a level runs
 * it, and back retraces those steps to the menu. Each switch goes through SetSubState, which stops
 * the old sub-state and initialises the new one; the caller then attaches its own callbacks and
 * calls Start last. Those callbacks hold the state weakly, so one that fires after the state is
 * gone does nothing. The service is kept in a static shared by successive states.
 */
#include "classroom/core/ClassroomGameState.h"

#include <cmath>
#include <utility>

#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDebug.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomService.h"
#include "classroom/core/ClassroomTutorialManager.h"
#include "classroom/level/ClassroomLevelSubState.h"
#include "classroom/navigation/ClassroomSectionMapSubState.h"
#include "classroom/navigation/ClassroomSectionsListSubState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/states/TransitionState.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App::Classroom {

using Brisola::Funvale::AssetBundles::AssetsManager;
using LevelType = ClassroomSectionMapBlockData::LevelType;

namespace {

constexpr const char* kDefaultSection = "Math";

// The clip a music asset plays; none for kinds that choose their clip when played.
Platform::Ref<Platform::AudioClip> MusicClipOf(const Platform::Ref<Quarn::Sound::Sound>& sound) {
  const auto clipSound = sound.As<Quarn::Sound::AudioClipSound>();
  return clipSound ? clipSound->Data.Clip : Platform::Ref<Platform::AudioClip>{};
}

}  // namespace

ClassroomGameState::ClassroomGameState() {
  Init(AppContentBase::GetAppContent<ClassroomGameContent>());
}

ClassroomGameState::~ClassroomGameState() {
  // A reload creates the next state while this one still exists, so the pointer is cleared only if
  // it still names this object and a newer state's registration survives.
  if (_instance == this) _instance = nullptr;
}

std::shared_ptr<ClassroomService> ClassroomGameState::Service() {
  // A failed lookup leaves the static empty, so the next call tries again; a found service stays
  // until ResetService, even if another one is registered meanwhile.
  if (!_service) _service = Quarn::Service::IService::GetOrNull<ClassroomService>();
  return _service;
}

void ClassroomGameState::ResetService() { _service.reset(); }

std::weak_ptr<ClassroomGameState> ClassroomGameState::Weak() {
  // Needs a shared_ptr that already owns the state, so it cannot be used from the constructor.
  return std::dynamic_pointer_cast<ClassroomGameState>(shared_from_this());
}

// ---- start and stop ----

void ClassroomGameState::OnStart() {
  _instance = this;
  if (const auto ui = AppContext::UI()) ui->DisableBackgroundSound();
  Platform::Resources::UnloadUnusedAssets();
  ClassroomLevelSubState::GetAnalyticId = [](const ClassroomLevelData& level, std::int32_t index) {
    return Base::Format("{0}_activity_{1}", level.Id, index);
  };
  const std::shared_ptr<ClassroomService> service = Service();
  if (!service) {
    Quarn::LogUtil::LogError(*this, "No classroom service: back to the menu");
    GoToMainMenu();
    return;
  }
  // Must come before the HasMainConfig check below, which reads the outcome of this load.
  service->LoadMainBundleAndConfig();
  _account = Account();
  service->DownloadStartedSectionBundles(kDefaultSection);
  const std::weak_ptr<ClassroomGameState> weak = Weak();
  // Installed before ShowNetworkError can be called below, since closing that window is what leads
  // back to the menu when the configuration is missing.
  service->OnNetworkErrorWindowClosed = [weak] {
    if (const auto self = weak.lock()) self->GoToMainMenu();
  };
  // In a learning plan the start ends here: no sections list, no debug menu and no configuration
  // window, as the plan supplies the level itself.
  if (IsLearningPlanSubState()) return;
  if (!service->HasMainConfig()) {
    // The classroom's content is not on the device: say so, then back to the menu.
    service->ShowNetworkError("The classroom's main configuration is not on the device");
    return;
  }
  ClassroomDebug::InitDebugMenu(*this);
  StartSectionsListSubState();
}

void ClassroomGameState::OnStop() {
  SetContextDebugMenuGroup(nullptr);
  // The sub-state stops first, while the overlay, the bundle, the music and the configuration it
  // may use are still there.
  if (_currentSubState) _currentSubState->Stop();
  if (_loadingController) _loadingController->Close();
  if (_localizedBundle) {
    Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Unload(_localizedBundle,
                                                                            false);
    _localizedBundle.reset();
  }
  StopMusic();
  if (const auto ui = AppContext::UI()) ui->EnableBackgroundSound(1.0f);
  if (const std::shared_ptr<ClassroomService> service = Service()) {
    service->UnloadMainBundleAndConfig();
    // The service outlives this state through the static, so the handler is dropped rather than
    // left pointing at a finished state.
    service->OnNetworkErrorWindowClosed = nullptr;
  }
  if (_instance == this) _instance = nullptr;
}

void ClassroomGameState::GoToMainMenu() {
  std::shared_ptr<AppStateBase> next =
      MainMenuStateFactory ? MainMenuStateFactory() : std::make_shared<MainMenu::MenuState>();
  FadeInAndStartNextState(std::move(next));
}

void ClassroomGameState::Reload() {
  FadeInAndStartNextState(
      std::make_shared<TransitionState>(std::make_shared<ClassroomGameState>()));
}

void ClassroomGameState::SetContextDebugMenuGroup(
    std::shared_ptr<App::ContextDebugMenuGroup> group) {
  // Setting the group that is already held must not dispose it, hence the comparison; passing null
  // disposes the held one, which is how OnStop cleans up.
  if (_debugMenuGroup && _debugMenuGroup != group) _debugMenuGroup->Dispose();
  _debugMenuGroup = std::move(group);
}

// ---- sub-states ----

void ClassroomGameState::SetSubState(std::shared_ptr<ClassroomSubStateBase> subState) {
  if (!subState) return;
  // Static, so the kind of the last sub-state can still be read after this state has ended.
  _lastSubState = subState->SubStateType();
  if (_currentSubState) _currentSubState->Stop();
  _currentSubState = std::move(subState);
  const std::weak_ptr<ClassroomGameState> weak = Weak();
  // This is the default back route. StartLevelSubState overwrites it for a plan's level, which
  // works because that happens after SetSubState returns.
  _currentSubState->OnBackAction = [weak] {
    if (const auto self = weak.lock()) self->BackFromCurrentSubState();
  };
  _currentSubState->Init(*this);
  // A sub-state without music silences the previous track, while one that shares the track lets it
  // play on without a restart.
  PlayMusic(_currentSubState->Music());
}

void ClassroomGameState::StartSectionsListSubState() {
  const std::shared_ptr<ClassroomSectionsListSubState> list =
      SectionsListFactory ? SectionsListFactory()
                          : std::make_shared<ClassroomSectionsListSubState>();
  SetSubState(list);
  const std::weak_ptr<ClassroomGameState> weak = Weak();
  // Attached between SetSubState and Start, so a selection made as soon as the list is running
  // already finds its handler.
  list->OnSectionSelectedAction = [weak](const SectionListEntry& section,
                                         const std::optional<std::string>& blockId) {
    if (const auto self = weak.lock()) self->SelectSection(section, blockId);
  };
  list->Start();
}

void ClassroomGameState::SelectSection(const SectionListEntry& section,
                                       const std::optional<std::string>& blockId) {
  const std::shared_ptr<ClassroomService> service = Service();
  if (!section || !service) return;
  ShowLoadingView();
  const std::weak_ptr<ClassroomGameState> weak = Weak();
  // The overlay is shown before this call so that a callback arriving at once still has something
  // to hide. The section id is copied into the callback, which therefore does not depend on the
  // list's entry staying alive.
  service->LoadSection(section, blockId, [weak, sectionId = section->Id, blockId] {
    const auto self = weak.lock();
    if (!self) return;
    self->HideLoadingView();
    self->StartSectionMapSubState(sectionId, blockId);
  });
}

void ClassroomGameState::StartSectionMapSubState(const std::string& sectionId,
                                                 const std::optional<std::string>& blockId) {
  const std::shared_ptr<ClassroomService> service = Service();
  // Recorded before the map sub-state is made and started, so the map can already read the new
  // section and block from the local data.
  if (service && service->LocalData())
    service->LocalData()->UpdateCurrentSectionIdAndBlockId(sectionId, blockId.value_or(""));
  const std::shared_ptr<ClassroomSectionMapSubState> map =
      SectionMapFactory ? SectionMapFactory() : std::make_shared<ClassroomSectionMapSubState>();
  SetSubState(map);
  const std::weak_ptr<ClassroomGameState> weak = Weak();
  map->OnLevelSelectedAction = [weak](const std::shared_ptr<ClassroomLevelData>& level) {
    // A level chosen on the map has no section override and no plan callback, so its completion is
    // recorded through the service in OnCompleteLevel.
    if (const auto self = weak.lock()) self->SelectLevel(level, std::nullopt, {});
  };
  map->Start();
}

void ClassroomGameState::SelectLevel(const std::shared_ptr<ClassroomLevelData>& levelData,
                                     const std::optional<std::string>& sectionId,
                                     Base::Action<bool> onBackAction) {
  if (!levelData) return;
  StartLevelSubState(levelData, sectionId, std::move(onBackAction));
}

void ClassroomGameState::StartLevelSubState(const std::shared_ptr<ClassroomLevelData>& levelData,
                                            const std::optional<std::string>& sectionId,
                                            Base::Action<bool> onBackAction) {
  _currentLevelData = levelData;
  const std::shared_ptr<ClassroomService> service = Service();
  // Sampled before the level runs, because the tutorial may move on meanwhile; the step is
  // completed at the end only if it was active here.
  const bool tutorialStepAtStart =
      service && service->Tutorial() &&
      service->Tutorial()->IsInTutorialStep(TutorialStep::ShowIslandAndFirstVideo);
  const std::shared_ptr<ClassroomLevelSubState> level =
      LevelFactory ? LevelFactory()
                   : std::make_shared<ClassroomLevelSubState>(
                         nullptr, service ? service->Analytic() : nullptr);
  SetSubState(level);
  // Set before Init(levelData) so that the override is in place when the level takes its data.
  // This Init is separate from the one SetSubState has already made with the state.
  level->OverrideSectionId = sectionId;
  level->Init(levelData);
  // Whether the plan's level reached its end; leaving before that reports false.
  auto levelCompleted = std::make_shared<bool>(false);
  if (onBackAction) {
    level->SkipResultsWindow = true;
    // Replaces the default route, so back goes to the plan and not to the section map. The flag is
    // shared with the completion callback: leaving midway reports false, and going back after the
    // end reports true.
    level->OnBackAction = [onBackAction, levelCompleted] { onBackAction(*levelCompleted); };
  }
  const std::weak_ptr<ClassroomGameState> weak = Weak();
  // The level owns the callback below; a strong pointer to the level inside it would be a cycle
  // that keeps the level alive.
  const std::weak_ptr<ClassroomLevelSubState> weakLevel = level;
  level->OnCompleteLevelAction = [weak, weakLevel, tutorialStepAtStart, onBackAction,
                                  levelCompleted] {
    const auto self = weak.lock();
    const auto running = weakLevel.lock();
    if (self && running)
      self->OnCompleteLevel(running, tutorialStepAtStart, onBackAction, levelCompleted);
  };
  level->Start();
}

void ClassroomGameState::OnCompleteLevel(const std::shared_ptr<ClassroomLevelSubState>& level,
                                         bool tutorialStepAtStart,
                                         const Base::Action<bool>& onBackAction,
                                         const std::shared_ptr<bool>& levelCompleted) {
  // A plan's level is handed back to the plan and ends here: neither the tutorial step nor the
  // result is recorded by this state. The flag is set before the call so that a back action
  // triggered from within it already reports true.
  if (onBackAction) {
    *levelCompleted = true;
    onBackAction(true);
    return;
  }
  const std::shared_ptr<ClassroomLevelData>& levelData = level->LevelData();
  if (!levelData || levelData->Id == ClassroomDebug::DebugLevelId) return;
  const std::shared_ptr<ClassroomService> service = Service();
  if (!service) return;
  // Done before the placement check below, so repeating a placement test can still complete the
  // tutorial step.
  if (tutorialStepAtStart && service->Tutorial())
    service->Tutorial()->CompleteTutorialStep(TutorialStep::ShowIslandAndFirstVideo);
  const bool preassesment =
      levelData->MapLevel && levelData->MapLevel->Type == LevelType::Preassesment;
  // A placement test keeps its first result: a Result of 0 or more means it has been taken, a
  // negative one that it has not. With Result at 0, a repeat that reaches 80 percent changes
  // nothing.
  if (preassesment && levelData->Result >= 0) return;
  const std::int32_t result = ResultPercent(level->GetStarsPercent());
  const std::string& placement = level->PreassesmentLevel;
  service->SetLevelCompleted(
      levelData, result, level->GetPreassesmentGoals().value_or(""),
      placement.empty() ? std::nullopt : std::optional<std::string>(placement),
      level->GetExamResult());
}

std::int32_t ClassroomGameState::ResultPercent(float starsShare) {
  // The tolerance is far below one percent and far above single precision's error.
  return static_cast<std::int32_t>(std::floor(static_cast<double>(starsShare) * 100.0 + 1e-3));
}

void ClassroomGameState::BackFromCurrentSubState() {
  const SubStateType type =
      _currentSubState ? _currentSubState->SubStateType() : SubStateType::None;
  const std::shared_ptr<ClassroomService> service = Service();
  switch (type) {
    case SubStateType::Level:
      // When the finished level has unlocked a block, the child is taken to the sections list;
      // otherwise the map reopens at the service's current section and block.
      if (service && service->CurrentSectionBlockWasUnlocked()) {
        StartSectionsListSubState();
      } else {
        StartSectionMapSubState(service ? service->CurrentSectionId().value_or("") : "",
                                service ? service->CurrentBlockId() : std::nullopt);
      }
      break;
    case SubStateType::SectionMap:
      StartSectionsListSubState();
      break;
    case SubStateType::SectionsList:
      Brisola::Core::Analytic::FunvaleAnalyticTracker::TrackReturnToHomePageClicked("classroom");
      GoToMainMenu();
      break;
    case SubStateType::None:
      break;
  }
}

// ---- section bundles ----

ClassroomGameState::BundleEntry ClassroomGameState::HeldOrLastCached(BundleEntry& held,
                                                                     const std::string& name) {
  // The parameter is a reference to one of the two bundle members, so the lookup below also
  // updates what is kept. A matching name skips the manager; a changed one, as after a language
  // switch, looks again, and a failed lookup leaves the member empty.
  if (held && held->BundleName() == name) return held;
  const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance();
  held = manager ? manager->GetLastCachedBundleAndLoadIfNeeded(name, false) : nullptr;
  return held;
}

ClassroomGameState::BundleEntry ClassroomGameState::GetSectionLocalizedBundle(
    const Platform::Ref<ClassroomSectionConfig>& config) {
  // Without a configuration no name can be formed, so the bundle already held is returned, which
  // may be none.
  if (!config) return _localizedBundle;
  return HeldOrLastCached(_localizedBundle, config->GetSectionLocalizedBundleName(LanguageName()));
}

ClassroomGameState::BundleEntry ClassroomGameState::GetSectionCommonBundle(
    const Platform::Ref<ClassroomSectionConfig>& /*config*/) {
  // The common bundle has one fixed name for all sections, so the configuration plays no part and
  // the held entry survives a change of section.
  return HeldOrLastCached(_commonBundle, ClassroomSectionConfig::GetSectionCommonBundleName());
}

// ---- music and sounds ----

void ClassroomGameState::PlayMusic(const Platform::Ref<Quarn::Sound::Sound>& sound) {
  // Comes before the early return, so a fade still running is cut off even when the same track
  // carries on; the volume then stays where the fade had brought it.
  _musicVolumeTween.Kill();
  if (_musicInfo.IsPlaying() && sound) {
    const Platform::Ref<Platform::AudioClip> clip = MusicClipOf(sound);
    // Two different assets may play the same clip; comparing clips as well keeps such a change
    // from restarting the music. Sounds without a fixed clip match by asset alone.
    if (sound == _music || (clip && clip == _musicInfo.Clip())) return;
  }
  StopMusic();
  if (!sound) return;
  const auto player = Quarn::Sound::SoundPlayer::Instance();
  if (!player) return;
  _music = sound;
  _musicInfo = player->PlayMusic(sound);
}

void ClassroomGameState::StopMusic() {
  _musicVolumeTween.Kill();
  const auto player = Quarn::Sound::SoundPlayer::Instance();
  // Stops the player's shared music source, whichever sound it is playing, and does so even when
  // this state has started none.
  if (player && player->MusicAudioSource()) player->MusicAudioSource()->Stop();
  _musicInfo = {};
  _music = nullptr;
}

void ClassroomGameState::ChangeMusicVolume(float volume, float duration) {
  if (!_musicInfo.IsPlaying()) return;
  const Platform::Ref<Platform::AudioSource> source = _musicInfo.Source();
  if (!source) return;
  // Two tweens on one source would fight over its volume, so the earlier one is ended first. The
  // new one starts from the volume the source has at that moment.
  _musicVolumeTween.Kill();
  _musicVolumeTween = Platform::Tweens::ToTarget(
      source, [source] { return source->Volume(); },
      [source](float value) { source->SetVolume(value); }, volume, duration);
}

void ClassroomGameState::PlaySound(const std::string& soundId) {
  const std::shared_ptr<ClassroomService> service = Service();
  const Platform::Ref<ClassroomActivityConfig> config =
      service ? service->ActivityConfig() : Platform::Ref<ClassroomActivityConfig>{};
  if (!config) return;
  const Platform::Ref<Quarn::Sound::AudioClipSound> sound = config->GetCommonSound(soundId);
  const auto player = Quarn::Sound::SoundPlayer::Instance();
  if (sound && player) player->PlaySound(sound, {}, 0.0f, false, 1.0f);
}

// ---- loading overlay ----

void ClassroomGameState::ShowLoadingView() {
  // A hidden overlay is shown again, but a closed one is finished and a new one is requested
  // instead.
  if (_loadingController && !_loadingController->IsClosed()) {
    _loadingController->Show();
    return;
  }
  if (!AppContext::UI()) return;
  StandardLoadingViewController::ShowLoadingView(_loadingController, false);
}

void ClassroomGameState::HideLoadingView() {
  // Hiding keeps the controller for the next load; OnStop is where it is closed.
  if (_loadingController && !_loadingController->IsClosed()) _loadingController->Hide();
}

Platform::Ref<ClassroomConfig> ClassroomGameState::Config() const {
  const std::shared_ptr<ClassroomService> service = Service();
  return service ? service->Config() : Platform::Ref<ClassroomConfig>{};
}

std::string ClassroomGameState::LanguageName() const {
  const std::shared_ptr<ClassroomService> service = Service();
  return service ? service->LanguageName() : std::string{};
}

}  // namespace Velmoor::App::Classroom
