#pragma once
// The dinosaur pet game's app state. Start: the base's start (landscape, save, bundles), the
// timed analytics event, the save controller taken, then the world: the menu music off, the
// content's world template cloned and its DinoGameController initialised with this state, the
// home button leading back to the menu. Stop: the reminders rebuilt, the analytics end, the world
// destroyed (its controller stores the save while it is disabled), the bundles unloaded, the
// base's stop.
//
// A missing world template, or one without a DinoGameController, is one logged error and the
// way back to the menu; the save is left as it is. The notification service asks the running
// state for its reminders on each refresh pass (INotificationProvider). Main thread only.

#include <memory>

#include "games/dino/DinoData.h"
#include "games/dino/DinoGameContent.h"
#include "platform/engine/GameObject.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/app/notifications/INotificationService.h"

namespace Velmoor::App::Dino {

class DinoGameController;

class DinoGameState final
    : public SaveableAndDownloadableGameContentBaseState<DinoGameState, DinoGameContent>,
      public INotificationProvider {
 public:
  DinoGameState();
  ~DinoGameState() override;

  const std::shared_ptr<DinoDataStorage>& Storage() const noexcept { return _storage; }
  void SetStorage(std::shared_ptr<DinoDataStorage> storage) { _storage = std::move(storage); }
  const Platform::Ref<DinoGameController>& Controller() const noexcept {
    return _dinoGameController;
  }
  const Platform::Ref<Platform::GameObject>& GameScene() const noexcept { return _gameScene; }

  // What the start does after taking the storage, for tests: the world cloned from the template
  // and its controller initialised. False (logged) when the template is missing or has no
  // DinoGameController.
  bool LoadGameSceneAndStart(const Platform::Ref<Platform::GameObject>& worldTemplate);
  // The home button: back to the menu through the fade.
  void OnBackButtonClicked();
  // Rebuilds the pet reminders through the controller; nothing without a world.
  void RegisterNotificationOnDisable() override;
  // The stop's world part: the world destroyed and the storage flushed by its controller.
  void DestroyWorld();

 protected:
  void OnStart() override;
  void OnStop() override;
  void InitDebugMenu() override;

 private:
  std::shared_ptr<DinoDataStorage> _storage;
  Platform::Ref<DinoGameController> _dinoGameController;
  Platform::Ref<Platform::GameObject> _gameScene;
};

}  // namespace Velmoor::App::Dino
