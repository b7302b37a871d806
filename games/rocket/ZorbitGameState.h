#pragma once
// The rocket game's app state. Its start remembers the scene's skybox, takes the two data
// controllers and the configuration, silences the root UI's background sound, turns the screen
// to portrait and hands everything to the screen flow (ZorbitController), whose Init opens the
// first screen; each hangar visit runs a timed analytics event that the next map entry ends.
// Its stop puts the skybox back, destroys the flow, ends the timed event, restores the
// background sound and the landscape orientation and unloads the game's bundles.
//
// A missing configuration is one logged error and the way back to the menu; the saves are left
// as they are. What the state asks of the app goes through IZorbitNeighbours; the app's side
// reaches the running state and its flow. Main thread only.

#include <memory>

#include "base/Event.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitGameContent.h"
#include "games/rocket/ZorbitStateData.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"
#include "shell/app/ui/orientation/UiOrientationService.h"

namespace Platform {
class Material;
}

namespace Velmoor::App::Zorbit {

class IZorbitNeighbours;
class ZorbitController;

class ZorbitGameState final
    : public SaveableAndDownloadableGameContentBaseState<ZorbitGameState, ZorbitGameContent> {
 public:
  ZorbitGameState();
  ~ZorbitGameState() override;

  const std::shared_ptr<ZorbitStateStorage>& Storage() const noexcept { return _storage; }
  const std::shared_ptr<ZorbitLevelStorage>& LevelStorage() const noexcept { return _levelStorage; }
  // The resolved configuration; none before the start or when it is missing.
  const Platform::Ref<ZorbitConfig>& Config() const noexcept { return _config; }
  const std::shared_ptr<ZorbitController>& Controller() const noexcept { return _controller; }
  const Platform::Ref<Platform::Material>& DefaultSkyboxMaterial() const noexcept {
    return _defaultSkyboxMaterial;
  }

  void InitDebugMenu() override;
  void TrackEnd() override;

  static void ChangeScreenRotationSettings(UiOrientationService::Orientation orientation);

 protected:
  void OnStart() override;
  void OnStop() override;
  // The planets' voices name their localized bundle, which comes with the game's additional
  // bundles: there is nothing to hand to a voice-over service.
  void SetLocalizedContentBundles(bool) override {}

 private:
  std::shared_ptr<IZorbitNeighbours> _neighbours;
  Platform::Ref<ZorbitSelectableLevel> _currentLevel;
  std::shared_ptr<ZorbitStateStorage> _storage;
  std::shared_ptr<ZorbitLevelStorage> _levelStorage;
  Platform::Ref<ZorbitConfig> _config;
  std::shared_ptr<ZorbitController> _controller;
  Platform::Ref<Platform::Material> _defaultSkyboxMaterial;
  Base::Subscription _levelStarted;
  Base::Subscription _levelEnded;
};

}  // namespace Velmoor::App::Zorbit
