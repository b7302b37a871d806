/*
 * Builds the map in Start, answers marker taps in LevelClickAction and tears the screen down in
 * Stop. What must outlast the screen is kept outside the object: two statics hold the last entered
 * level and its result, and the level records carry LevelWasLocked and DownloadBundlesChecker.
 * EnterLevel writes this snapshot before it hands the level on, and PlayReturnEffects later
 * compares it with the records to choose the effects. The object has to be owned by a shared_ptr,
 * because its callbacks hold it weakly and EnterLevel locks it.
 */
#include "classroom/navigation/ClassroomSectionMapSubState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/navigation/ClassroomMapMosselView.h"
#include "classroom/navigation/ClassroomSectionMapBlockView.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionMapView.h"
#include "classroom/navigation/ClassroomSectionMapViewController.h"
#include "classroom/navigation/IClassroomSectionMapNeighbours.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Classroom {

namespace {

constexpr const char* MapLogPrefix = "ClassroomSectionMap";
constexpr float LockedTapNearDistance = 1.0f;

// A level without a checker counts as ready. That is why LevelClickAction first calls
// DownloadBundlesForLevel for such a level: afterwards the checker is missing only if the level
// needs no bundles.
bool LevelBundlesReady(const ClassroomLevelData& level) {
  return !level.DownloadBundlesChecker || level.DownloadBundlesChecker().IsDownloaded();
}

void AddBundleOnce(std::vector<std::string>& bundles, const std::string& name) {
  if (name.empty() || std::find(bundles.begin(), bundles.end(), name) != bundles.end()) return;
  bundles.push_back(name);
}

}  // namespace

// Static, because the screen is stopped while the level is played and a later Start needs these
// values for comparison.
std::optional<std::string> ClassroomSectionMapSubState::_lastPlayedLevelId;
std::int32_t ClassroomSectionMapSubState::_lastPlayedLevelResult = 0;

// Find never gives null, so _neighbours is set for the object's whole life and is used without
// tests.
ClassroomSectionMapSubState::ClassroomSectionMapSubState(
    std::shared_ptr<IClassroomSectionMapNeighbours> neighbours)
    : _neighbours(neighbours ? std::move(neighbours) : IClassroomSectionMapNeighbours::Find()) {}

ClassroomSectionMapSubState::~ClassroomSectionMapSubState() = default;

void ClassroomSectionMapSubState::ResetLastPlayedLevel() noexcept {
  _lastPlayedLevelId.reset();
  _lastPlayedLevelResult = 0;
}

Platform::Ref<Quarn::Sound::Sound> ClassroomSectionMapSubState::Music() const {
  return _neighbours->MainMusic();
}

// The early returns leave _view null. The tap handler, the return effects and Stop test for that,
// so a map that failed to start ignores taps and can still be stopped.
void ClassroomSectionMapSubState::Start() {
  _neighbours->ActualizeCurrentSectionData();

  const auto config = _neighbours->MainConfig();
  const auto sectionId = _neighbours->CurrentSectionId();
  if (!config || !sectionId) {
    Quarn::LogUtil::LogErrorPrefix(MapLogPrefix, "No classroom configuration or current section");
    return;
  }
  _sectionConfig = config->GetSectionConfig(*sectionId);
  if (!_sectionConfig) {
    Quarn::LogUtil::LogErrorPrefix(MapLogPrefix, "No section configuration for " + *sectionId);
    return;
  }
  _mapConfig = _neighbours->LoadMapConfig(_sectionConfig);
  if (!config->_mapViewPrefab) {
    Quarn::LogUtil::LogErrorPrefix(MapLogPrefix, "The classroom configuration has no map view");
    return;
  }

  _view = Platform::Object::Instantiate(config->_mapViewPrefab);
  // The view keeps the tap callback and this object keeps the view, so a strong pointer here could
  // keep the screen alive through its own view.
  const auto weak = Weak();
  _view->Init([weak](const LevelViewRef& level) {
    if (const auto self = weak.lock()) self->LevelClickAction(level);
  });
  const auto blockId = _neighbours->CurrentBlockId();
  _view->LoadMapData(_mapConfig, _neighbours->CurrentSectionDetails(),
                     _sectionConfig->GetSectionMapData(), blockId);

  const LevelViewRef lastAvailable = _view->GetLastAvailableRequiredLevel();
  // Fetches the furthest available required level ahead of a tap. A null marker is ignored there.
  DownloadBundlesForLevel(lastAvailable);
  _neighbours->ClearNotifications();

  const bool firstTutorialStep =
      _neighbours->IsInTutorialStep(TutorialStep::ShowIslandAndFirstVideo);
  // At most one level is pointed out. The first tutorial step points at none, since its level is
  // entered automatically at the end of Start; the next step names a fixed level; otherwise the
  // news manager is asked.
  std::optional<std::string> pointedLevelId;
  if (!firstTutorialStep) {
    if (_neighbours->IsInTutorialStep(TutorialStep::ShowNextLevelAndPreactivity))
      pointedLevelId = SecondTutorialLevelId;
    else
      pointedLevelId = _neighbours->GetNewLevelInSection(*sectionId, blockId);
  }
  // An id with no marker on this map gives null, and then the push, the camera move and the hand
  // are all left out.
  if (const LevelViewRef pointed = pointedLevelId ? _view->GetLevelView(*pointedLevelId) : nullptr) {
    _neighbours->SchedulePushForSection(*sectionId);
    _view->FocusOnLevel(pointed, -1.0f, {});
    _view->ShowTutorHand(pointed);
  }
  InitMossel(lastAvailable);

  std::string titleKey;
  // The title comes from the current block or, when none is chosen, from the first block on the
  // view. If neither has a configuration, the key stays empty.
  const std::optional<std::string> titleBlock =
      blockId ? blockId
              : (_view->Blocks().empty() ? std::nullopt
                                          : std::optional<std::string>(_view->Blocks()[0].first));
  if (titleBlock)
    if (const auto blockConfig = _sectionConfig->GetBlock(*titleBlock)) titleKey = blockConfig->MapTid;
  // Opened after the view is built, because its callback starts lifting the cover and the map must
  // be there to be seen.
  _neighbours->OpenMapWindow(
      [weak, titleKey](const std::shared_ptr<ClassroomSectionMapViewController>& controller) {
        const auto self = weak.lock();
        if (!self || !controller) return;
        self->_viewController = controller;
        controller->SetTitle(titleKey);
        controller->OnCloseClickedAction = [weak] {
          // The locked pointer keeps this object alive through OnBackAction, which may release it,
          // so the write to _viewController still reaches a live object.
          const auto state = weak.lock();
          if (!state) return;
          if (state->OnBackAction) state->OnBackAction();
          state->_viewController = nullptr;
        };
        self->_neighbours->FadeOutCover([weak] {
          if (const auto state = weak.lock()) state->PlayReturnEffects();
        });
      });

  if (firstTutorialStep)
    if (const LevelViewRef first = _view ? _view->GetLevelView(FirstTutorialLevelId) : nullptr)
      LevelClickAction(first);
}

// The mascot stands at the last played level if that has a marker here, otherwise one marker
// before the furthest available one. With nothing played and level 4 available it stands at level
// 3; with only level 1 available there is no previous marker, so it stands at level 1. With no
// marker at all the camera is not moved.
void ClassroomSectionMapSubState::InitMossel(const LevelViewRef& lastAvailableLevel) {
  if (!_view) return;
  LevelViewRef level;
  if (const auto lastPlayed = _neighbours->LastPlayedLevel())
    level = _view->GetLevelView(*lastPlayed);
  if (!level && lastAvailableLevel)
    level = lastAvailableLevel->PreviousLevel ? lastAvailableLevel->PreviousLevel
                                              : lastAvailableLevel;
  _mosselPosition = level;
  _view->InitMossel();
  if (level) _view->FocusOnLevel(level, -1.0f, {});
}

void ClassroomSectionMapSubState::LevelClickAction(const LevelViewRef& level) {
  if (!_view || !level || !level->Data()) return;
  // Only one level may start: the jump of a second sequence would start its level as well.
  if (_enteringLevel) return;
  const auto data = level->Data();

  if (data->Locked || data->ComingSoon) {
    _view->ScheduleTutorHandAfterInactivity(ClassroomSectionMapView::TutorHandAfterLockedTapDelay);
    const auto mossel = _view->Mossel;
    // Without a mascot the camera's x serves as the starting point, and without a camera 0.
    const float mosselX = mossel ? mossel->Transform()->Position().x
                                 : (_view->MapCamera ? _view->MapCamera->Transform()->Position().x
                                                     : 0.0f);
    const Platform::Vector3 target = level->Transform()->Position();
    // Only x counts. With the mascot at 5.0, a marker at 5.6 is 0.6 away and just plays its
    // animation; one at 6.0 is exactly 1.0 away and starts the walk.
    if (std::fabs(target.x - mosselX) < LockedTapNearDistance) {
      level->PlayLockedAnimation({});
      return;
    }
    if (mossel) mossel->MoveTo(target);
    // The callback holds the view and the marker itself and does not touch this object, which may
    // be stopped while the camera is still moving.
    const Platform::Ref<ClassroomSectionMapView> view = _view;
    _view->FocusOnLevel(level, 2.0f, [view, level] {
      if (view && view->Mossel) {
        view->Mossel->Stop();
        view->Mossel->Rotate(1.0f);
      }
      if (level) level->PlayLockedAnimation({});
    });
    return;
  }

  level->PlayClickAnimation();
  _neighbours->InsertTutorialLevelIfNeeded(data);
  if (!data->DownloadBundlesChecker) DownloadBundlesForLevel(level);

  if (LevelBundlesReady(*data)) {
    // The next level starts loading while this one is entered, which shortens the wait after
    // coming back.
    if (level->NextLevel) DownloadBundlesForLevel(level->NextLevel);
    // Set before the sequence starts: if its completion ran at once, EnterLevel would clear the
    // flag inside the call, and setting it afterwards would block later taps.
    _enteringLevel = true;
    _mosselPosition = level;
    const auto weak = Weak();
    _view->EnterToLevelSequence(level, [weak, level] {
      if (const auto self = weak.lock()) self->EnterLevel(level);
    });
    return;
  }
  // The download runs on; the marker that started it polls it.
  if (!_neighbours->IsConnectionAvailable()) _neighbours->ShowCheckConnection();
}

void ClassroomSectionMapSubState::EnterLevel(const LevelViewRef& level) {
  // OnLevelSelectedAction may drop the last outside reference to this object, and the news step
  // after it still needs the members.
  const auto keep = shared_from_this();
  _enteringLevel = false;
  if (!level || !level->Data()) return;
  const auto data = level->Data();
  // Locks are recorded before the level is handed on, because playing it may open others and the
  // return effects need the earlier state.
  UpdatePreviousLockState();
  _lastPlayedLevelId = data->Id;
  _lastPlayedLevelResult = data->Result;
  // Read before the action runs, since that may change the result. A negative result means not
  // played yet; 0 already counts as played.
  const bool neverPlayed = data->Result < 0;
  _neighbours->SetLastPlayedLevel(data);
  if (OnLevelSelectedAction) OnLevelSelectedAction(data);
  if (neverPlayed) {
    if (const auto sectionId = _neighbours->CurrentSectionId())
      _neighbours->SetSectionNewsWasShown(*sectionId, _neighbours->CurrentBlockId());
  }
}

void ClassroomSectionMapSubState::DownloadBundlesForLevel(const LevelViewRef& level) {
  if (!level || !level->Data()) return;
  const auto data = level->Data();
  // Comes before GetLevelBundles, so that anything inserted into the level is counted in its
  // bundles.
  _neighbours->InsertTutorialLevelIfNeeded(data);
  const std::vector<std::string> bundles = GetLevelBundles(*data);
  if (bundles.empty()) return;
  // The level record outlives the map: it must not keep the neighbours alive.
  const std::weak_ptr<IClassroomSectionMapNeighbours> neighbours = _neighbours;
  // Installed even when nothing has to be fetched, since LevelBundlesReady reads it. The names are
  // copied in, so the record can still answer after this map is gone.
  data->DownloadBundlesChecker = [neighbours, bundles] {
    const auto live = neighbours.lock();
    return (live ? live : IClassroomSectionMapNeighbours::Find())->GetBundlesState(bundles);
  };
  if (data->DownloadBundlesChecker().IsDownloaded() || data->DownloadingInProgress) return;
  for (const std::string& bundle : bundles) _neighbours->ForceDownloadBundle(bundle);
  level->StartUpdateDownloadingState();
}

// Common bundles are added inside the loop, so a level with no usable descriptor gets none of them
// and its list stays empty. With main a, additional b and a, and common c, the list is a, b, c; a
// second activity with main d adds only d.
std::vector<std::string> ClassroomSectionMapSubState::GetLevelBundles(const ClassroomLevelData& level) {
  std::vector<std::string> bundles;
  const auto config = _neighbours->MainConfig();
  for (const ClassroomActivityData& activity : level.Activities) {
    const auto descriptor = _neighbours->GetActivityBundles(activity.Config);
    if (!descriptor) continue;
    AddBundleOnce(bundles, descriptor->MainBundle);
    for (const std::string& bundle : descriptor->AdditionalBundles) AddBundleOnce(bundles, bundle);
    if (config)
      for (const std::string& bundle : config->CommonActivitiesBundles()) AddBundleOnce(bundles, bundle);
  }
  return bundles;
}

// Covers all blocks of the section, not just the one shown, so an opening in another block is
// noticed as well.
void ClassroomSectionMapSubState::UpdatePreviousLockState() {
  const auto section = _neighbours->CurrentSectionDetails();
  if (!section) return;
  for (const auto& block : section->Blocks) {
    if (!block) continue;
    for (const auto& level : block->Levels)
      if (level) level->LevelWasLocked = level->Locked;
  }
}

void ClassroomSectionMapSubState::PlayReturnEffects() {
  if (!_view) return;
  for (const auto& [blockId, block] : _view->Blocks()) {
    if (!block) continue;
    for (const auto& [levelId, marker] : block->Levels()) {
      if (!marker || !marker->Data()) continue;
      const auto& data = marker->Data();
      if (data->LevelWasLocked.value_or(false) && !data->Locked) {
        // Cleared before the effect: the totem reloads its data when the effect ends and would
        // show itself blocked again if the flag were still set. It also keeps the effect from
        // playing twice.
        data->LevelWasLocked = false;
        marker->TurnOnOpenEffect();
      }
    }
  }
  if (!_lastPlayedLevelId) return;
  const LevelViewRef marker = _view->GetLevelView(*_lastPlayedLevelId);
  if (!marker || !marker->Data()) return;
  const auto& data = marker->Data();
  // For an exam that was completed below 100 the sound and glow replace the stars effect.
  // Otherwise only a better result counts: 40 then 70 starts the effect with 40 as the old value,
  // while 70 then 70 does nothing.
  if (marker->Type == ClassroomSectionMapBlockData::LevelType::Exam &&
      data->LevelWasCompleted.value_or(false) && data->Result != 100) {
    _neighbours->PlayLocalizedSound(BlockIsNotOpenedPhrase);
    marker->TurnOnNotCompleteEffect();
  } else if (_lastPlayedLevelResult < data->Result) {
    marker->TurnOnStarsEffect(_lastPlayedLevelResult);
  }
}

void ClassroomSectionMapSubState::Stop() {
  // A sequence cut short never reaches EnterLevel, so the flag is cleared here; otherwise a
  // restarted map would ignore taps.
  _enteringLevel = false;
  // The member is emptied before Close, so code that Close triggers finds no controller and a
  // repeated Stop does not close it again.
  if (const auto controller = std::exchange(_viewController, nullptr)) controller->Close();
  if (_view) {
    _view->Dispose();
    Platform::Object::Destroy(_view->GameObject());
  }
  _view = nullptr;
  _mosselPosition = nullptr;
}

}  // namespace Velmoor::App::Classroom
