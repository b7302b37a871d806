/*
 * Carries the rocket game from start to stop as an app state. OnStart collects the storages and
 * the configuration, and only when all three are there builds the controller and listens to its
 * level events. _currentLevel carries the analytics event: LevelStarted sets it, and TrackEnd logs
 * and clears it. The callbacks given to the controller and the debug menu hold a weak pointer
 * beside the raw this and do nothing once the state is gone.
 */
#include "games/rocket/ZorbitGameState.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "games/rocket/IZorbitNeighbours.h"
#include "games/rocket/flow/ZorbitController.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"

namespace Velmoor::App::Zorbit {

namespace {

using Quarn::LogUtil;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;
using Orientation = UiOrientationService::Orientation;

}  // namespace

ZorbitGameState::ZorbitGameState() : _neighbours(FindZorbitNeighbours()) {}

// OnStop disposes the same subscriptions, and an early exit from OnStart never fills them, so
// Dispose has to accept an empty or already disposed one.
ZorbitGameState::~ZorbitGameState() {
  _levelStarted.Dispose();
  _levelEnded.Dispose();
}

// Being static, it cannot use _neighbours and looks the service up itself; without one the
// orientation stays as it is.
void ZorbitGameState::ChangeScreenRotationSettings(Orientation orientation) {
  if (const std::shared_ptr<IZorbitNeighbours> neighbours = FindZorbitNeighbours())
    neighbours->SwitchOrientation(orientation);
}

void ZorbitGameState::OnStart() {
  SaveableAndDownloadableGameContentBaseState::OnStart();
  // Taken before the checks below, so that OnStop has a skybox to put back even when the start
  // ends early.
  _defaultSkyboxMaterial = Platform::RenderSettings::Skybox();
  // The cast gives null for a storage of another type as well as for a missing one; the check
  // below catches both.
  _storage = std::dynamic_pointer_cast<ZorbitStateStorage>(GetDataStorage());
  _levelStorage = std::dynamic_pointer_cast<ZorbitLevelStorage>(GetDataLevelStorage());
  const Platform::Ref<ZorbitGameContent> content = TypedContent();
  _config = content ? Quarn::Engine::AssetProvider::Get(content->Config())
                    : Platform::Ref<ZorbitConfig>();
  if (!_config || !_storage || !_levelStorage) {
    LogUtil::LogError(*this, !_config
                                 ? "The rocket game has no configuration; back to the menu"
                                 : "The rocket game has no save controllers; back to the menu");
    Exit();
    return;
  }
  if (_neighbours) _neighbours->DisableBackgroundSound();
  ChangeScreenRotationSettings(Orientation::Portrait);

  _controller = std::make_shared<ZorbitController>();
  const auto alive = weak_from_this();
  _controller->BackToMainMenuClicked = [this, alive] {
    if (alive.lock()) Exit();
  };
  // The first hangar of a tutorial start raises LevelStarted inside Init, before these exist.
  const std::shared_ptr<ZorbitController> controller = _controller;
  // The local copy keeps the flow alive through Init and both subscriptions, even if _controller
  // is emptied meanwhile.
  controller->Init(*this);
  _levelStarted = controller->LevelStarted.Subscribe(
      [this, alive](const Platform::Ref<ZorbitSelectableLevel>& level) {
        if (!alive.lock()) return;
        _currentLevel = level;
        Tracker::LogTimedEventStarted(TrackName());
      });
  _levelEnded =
      controller->LevelEnded.Subscribe([this, alive](const Platform::Ref<ZorbitSelectableLevel>&) {
        if (alive.lock()) TrackEnd();
      });
}

void ZorbitGameState::OnStop() {
  Platform::RenderSettings::SetSkybox(_defaultSkyboxMaterial);
  // Disposed before the flow is destroyed, so level events raised during its teardown no longer
  // arrive; the TrackEnd call below closes a level still open.
  _levelStarted.Dispose();
  _levelEnded.Dispose();
  // The member is emptied before Destroy runs, so Controller() already answers null during the
  // teardown.
  if (const std::shared_ptr<ZorbitController> controller = std::exchange(_controller, nullptr))
    controller->Destroy();
  TrackEnd();
  SaveableAndDownloadableGameContentBaseState::OnStop();
  if (_neighbours) _neighbours->EnableBackgroundSound(1.0f);
  ChangeScreenRotationSettings(Orientation::Landscape);
  if (_neighbours && TypedContent()) _neighbours->UnloadGameContentBundles(*TypedContent());
}

// Can be called repeatedly: if LevelEnded has closed the level, the call from OnStop finds
// _currentLevel null and logs nothing.
void ZorbitGameState::TrackEnd() {
  if (_currentLevel) Tracker::LogContentEnded(*this, {{"LevelID", _currentLevel->Name()}});
  _currentLevel = nullptr;
}

void ZorbitGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  const auto& group = ContentDebugMenuGroup();
  if (!group) return;
  // Builds a button handler from a controller method. The controller is looked up at each click,
  // so a button does nothing before the flow exists or after the stop.
  const auto onFlow = [this, alive = weak_from_this()](void (ZorbitController::*action)()) {
    return [this, alive, action](DebugButtonController&) {
      if (!alive.lock()) return;
      if (const std::shared_ptr<ZorbitController> flow = _controller) (flow.get()->*action)();
    };
  };
  group->AddButton("Unlock details", onFlow(&ZorbitController::UnlockAllRocketDetails));
  group->AddButton("Complete all", onFlow(&ZorbitController::CompleteAllLevels));
  group->AddButton("Win flight", onFlow(&ZorbitController::WinFlight));
}

}  // namespace Velmoor::App::Zorbit
