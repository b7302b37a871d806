/*
 * Builds the pet world when the state starts and takes it down when it stops. The world is a clone
 * held in _gameScene, and _dinoGameController is a component on that clone, so the two are set
 * together and cleared together. An empty controller therefore means there is no world, which the
 * reminders and the debug buttons test before they act. Callbacks given to the home button and the
 * debug menu hold the state weakly.
 */
#include "games/dino/DinoGameState.h"

#include <string>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/dino/IDinoNeighbours.h"
#include "games/dino/flow/DinoGameController.h"
#include "platform/engine/Object.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"

namespace Velmoor::App::Dino {

namespace {

using Quarn::LogUtil;
using Tracker = Brisola::Core::Analytic::FunvaleAnalyticTracker;

}  // namespace

DinoGameState::DinoGameState() = default;

DinoGameState::~DinoGameState() = default;

void DinoGameState::OnStart() {
  SaveableAndDownloadableGameContentBaseState::OnStart();
  Tracker::LogTimedEventStarted(TrackName());
  // Taken before the world is loaded, because Init receives this state and Storage() must already
  // give the controller its save. Without storage the start only logs and carries on.
  _storage = std::dynamic_pointer_cast<DinoDataStorage>(GetDataStorage());
  if (!_storage) LogUtil::LogError(*this, "The dino game has no save data for the account");
  if (const auto neighbours = FindDinoNeighbours()) neighbours->DisableBackgroundSound();
  Platform::Ref<Platform::GameObject> worldTemplate;
  if (TypedContent())
    worldTemplate = Quarn::Engine::AssetProvider::Get(TypedContent()->GameScene());
  if (!LoadGameSceneAndStart(worldTemplate)) Exit();
}

bool DinoGameState::LoadGameSceneAndStart(
    const Platform::Ref<Platform::GameObject>& worldTemplate) {
  // The template is checked before it is cloned, so a failed start leaves no half-built world
  // behind.
  const Platform::Ref<DinoGameController> controllerTemplate =
      worldTemplate ? worldTemplate->GetComponent<DinoGameController>()
                    : Platform::Ref<DinoGameController>();
  if (!controllerTemplate) {
    LogUtil::LogError(*this,
                      "The dino game's world template is missing or has no DinoGameController; "
                      "back to the menu");
    return false;
  }
  _gameScene = Platform::Object::Instantiate(worldTemplate);
  // Looked up again on the clone: controllerTemplate belongs to the template and only proved that
  // the component is there.
  _dinoGameController = _gameScene->GetComponent<DinoGameController>();
  _dinoGameController->Init(*this);
  if (const Platform::Ref<AdvancedButton>& home = _dinoGameController->HomeButton()) {
    // A weak reference, so the listener does not keep the state alive; a click after the state is
    // gone finds nothing and does nothing.
    const auto alive = weak_from_this();
    home->OnClick().AddListener([alive] {
      if (const auto state = std::dynamic_pointer_cast<DinoGameState>(alive.lock()))
        state->OnBackButtonClicked();
    });
  }
  return true;
}

void DinoGameState::OnBackButtonClicked() { Exit(); }

void DinoGameState::RegisterNotificationOnDisable() {
  if (!_dinoGameController) return;
  const auto neighbours = FindDinoNeighbours();
  FunvaleNotificationService* notifications =
      neighbours ? neighbours->NotificationService() : nullptr;
  if (!notifications) return;
  _dinoGameController->RegisterNotificationOnDisable(*notifications);
}

void DinoGameState::OnStop() {
  // Has to run before DestroyWorld, which empties _dinoGameController; after that the call would
  // return without rebuilding any reminder.
  RegisterNotificationOnDisable();
  TrackEnd();
  DestroyWorld();
  // Comes after DestroyWorld, so the bundles are not unloaded under a world that is still active.
  if (const auto neighbours = FindDinoNeighbours(); neighbours && TypedContent())
    neighbours->UnloadGameContentBundles(*TypedContent());
  SaveableAndDownloadableGameContentBaseState::OnStop();
}

void DinoGameState::DestroyWorld() {
  if (_gameScene) {
    // Deactivated first so the controller stores the save now, not at the end of the frame.
    _gameScene->SetActive(false);
    Platform::Object::Destroy(_gameScene);
  }
  // Clearing both references makes a second call do nothing.
  _gameScene = {};
  _dinoGameController = {};
}

void DinoGameState::InitDebugMenu() {
  SaveableAndDownloadableGameContentBaseState::InitDebugMenu();
  const std::shared_ptr<ContextDebugMenuGroup>& group = ContentDebugMenuGroup();
  if (!group) return;
  const auto alive = weak_from_this();
  // Wraps a debug action so that it runs only while the state still exists. It takes a plain
  // function pointer, so the actions cannot capture anything and get the state as their argument.
  const auto with = [alive](void (*run)(DinoGameState&)) {
    return [alive, run] {
      if (const auto state = std::dynamic_pointer_cast<DinoGameState>(alive.lock())) run(*state);
    };
  };
  group->AddButton("Start waterfall", with([](DinoGameState& state) {
                     if (state._dinoGameController)
                       state._dinoGameController->StartWaterfallDebug();
                   }),
                   false, 0);
  group->AddButton("Care/Born Dino fast", with([](DinoGameState& state) {
                     const auto& controller = state._dinoGameController;
                     const auto data = controller ? controller->Data() : nullptr;
                     if (!controller || !data) return;
                     // Picks the step the egg needs next. At level 2 with a target of 3, a care
                     // count of 1 completes a care and a count of 3 completes the birth; at level
                     // 0 it goes straight to the birth.
                     if (data->PlayerLevel > 0 && controller->CareCount() < data->EggCaresTarget)
                       controller->CompleteCareDebug();
                     else
                       controller->CompleteBirthDebug();
                   }),
                   false, 0);
  group->AddButton("Cook and Feed", with([](DinoGameState& state) {
                     if (state._dinoGameController)
                       state._dinoGameController->CompleteCookingDebug();
                   }),
                   false, 0);
  group->AddButton("Add 10+ Experience", with([](DinoGameState& state) {
                     if (state._dinoGameController)
                       state._dinoGameController->AddExpirience(10, {});
                   }),
                   false, 0);
  group->AddButton("Add 100+ Experience", with([](DinoGameState& state) {
                     if (state._dinoGameController)
                       state._dinoGameController->AddExpirience(100, {});
                   }),
                   false, 0);
}

}  // namespace Velmoor::App::Dino
