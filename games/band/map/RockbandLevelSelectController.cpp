/*
 * Sets up the band map's markers from the player's level and turns taps on them into commands for
 * the game controller. Initialize stores the game controller and the finished location, then
 * prepares the markers and chooses the opening camera move. From then on the marker's own state
 * decides what a tap does. The game controller is held by plain pointer and must outlive the use
 * of this object.
 */
#include "games/band/map/RockbandLevelSelectController.h"

#include <utility>

#include "framework/engine/EngineUtil.h"
#include "games/band/flow/RockbandController.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::App::Rockband {

RockbandLevelSelectController::RockbandLevelSelectController(
    Platform::Ref<RockbandLevelSelectViewInformer> view)
    : ControllerInformerBase(std::move(view)) {}

RockbandLevelSelectController::~RockbandLevelSelectController() = default;

void RockbandLevelSelectController::Initialize(RockbandController& gameController,
                                               const std::optional<std::string>& completedSceneName) {
  // Both fields must be set before CreateLevelItems runs, since it reads them to choose the marker
  // states and the opening move.
  _gameController = &gameController;
  _completedSceneName = completedSceneName;
  ControllerInformerBase::Initialize();
  CreateLevelItems();
}

void RockbandLevelSelectController::CreateLevelItems() {
  const Platform::Ref<RockbandLevelSelectViewInformer>& view = Informer();
  const Platform::Ref<RockBandConfig> config =
      _gameController ? _gameController->Config() : Platform::Ref<RockBandConfig>();
  if (!view || !config) return;
  const std::int32_t playerLevel = _gameController->PlayerLevel();
  for (const Platform::Ref<RockbandLevelSelectItemInformer>& marker : view->LevelInformers()) {
    if (!marker) continue;
    if (const auto image = marker->GetComponent<Platform::Image>()) image->SetEnabled(false);
    std::int32_t min = -1;
    std::int32_t max = -1;
    config->GetSceneMinMaxLevels(marker->SceneName(), min, max);
    // For a location covering levels 4 to 6, player level 3 gives locked, 4 to 6 available and 7
    // completed.
    if (playerLevel < min) {
      marker->SetLocked();
    } else {
      marker->SetCompleted(max < playerLevel);
    }
    if (const Platform::Ref<::AdvancedButton> button = marker->Button()) {
      // The listener keeps its own copy of the marker, because the loop variable is gone by the
      // time of a tap. It also holds this controller by plain pointer.
      const Platform::Ref<RockbandLevelSelectItemInformer> clicked = marker;
      button->OnClick().AddListener([this, clicked] { OnMarkerClicked(clicked); });
    }
  }
  if (!_completedSceneName) {
    if (!_gameController->CurrentSceneName().empty())
      view->CenterScene(_gameController->CurrentSceneName());
    return;
  }
  const auto& scenes = config->SceneSettings();
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    if (scenes[i].SceneName != *_completedSceneName) continue;
    // The last location: nothing turns and no hand points.
    if (i + 1 >= scenes.size()) return;
    const auto next = view->FindMarker(scenes[i + 1].SceneName);
    // If the player's level has not opened the next location, the map just centres on the finished
    // one.
    if (!next || next->State() == MapLevelSelectItemIconState::Locked) {
      view->CenterScene(*_completedSceneName);
      return;
    }
    // The loop above has already opened this marker. Locking it again gives the opening animation
    // a locked start, and until the callback runs a tap on it is treated as a tap on a locked
    // location.
    next->SetLocked();
    const Platform::Ref<RockbandLevelSelectViewInformer> shown = view;
    // The callback runs later, so it holds references to the view and marker instead of this
    // controller and checks both before use.
    view->CenterToNextScene(*_completedSceneName, NextSceneDelay, [shown, next] {
      if (!shown || !next) return;
      next->PingAvailableFromLocked();
      shown->ShowHelpOnScene(next, HelpDuration);
    });
    return;
  }
}

void RockbandLevelSelectController::OnMarkerClicked(
    const Platform::Ref<RockbandLevelSelectItemInformer>& marker) {
  const Platform::Ref<RockbandLevelSelectViewInformer>& view = Informer();
  if (!marker || !view || !_gameController) return;
  switch (marker->State()) {
    case MapLevelSelectItemIconState::ComingSoon:
      return;
    // A locked marker never starts a game. The tap leads to the location of the player's current
    // level, or does nothing when that location or its marker cannot be found.
    case MapLevelSelectItemIconState::Locked: {
      const Platform::Ref<RockBandConfig> config = _gameController->Config();
      const std::optional<std::string> scene =
          config ? config->GetSceneNameForPlayerLevel(_gameController->PlayerLevel())
                 : std::nullopt;
      const auto current = scene ? view->FindMarker(*scene)
                                 : Platform::Ref<RockbandLevelSelectItemInformer>();
      if (!current) return;
      const Platform::Ref<RockbandLevelSelectViewInformer> shown = view;
      view->CenterToScene(*scene, LockedTapCenteringDelay, std::nullopt, [shown, current] {
        if (!shown || !current) return;
        current->PingAvailableFromAvailable();
        shown->ShowHelpOnScene(current, HelpDuration);
      });
      return;
    }
    // Available, Completed, New and Unknown all start the location, so a finished one can be
    // played again.
    default:
      OnLevelSelected(marker);
  }
}

void RockbandLevelSelectController::OnLevelSelected(
    const Platform::Ref<RockbandLevelSelectItemInformer>& marker) {
  if (const Platform::Ref<RockbandLevelSelectViewInformer>& view = Informer())
    view->StopHelpOnScene();
  // The -1 means that no particular melody was picked on the map.
  if (_gameController && marker) _gameController->CommandStartLevel(marker->SceneName(), -1);
}

void RockbandLevelSelectController::OnBack() {
  if (_gameController) _gameController->CommandExitGame();
}

void RockbandLevelSelectController::Destroy() {
  if (const Platform::Ref<RockbandLevelSelectViewInformer>& view = Informer()) {
    // Must come before the destruction below, as it still needs the view.
    view->KillTipTwins();
    Quarn::Engine::EngineUtil::DestroyObject(view->GameObject());
  }
}

}  // namespace Velmoor::App::Rockband
