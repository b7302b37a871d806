#pragma once
// Scene components that let a developer run one rocket screen without the app shell: placed in
// a scene beside the screen's informer and window, each clones its sound-player template when
// the scene starts, makes the screen's controller for the informer, initialises it as the
// screen flow would and binds the window placed in the scene. The voices need no catalogue
// entry: every clip names its own bundle. Nothing in the app uses them.

#include <cstdint>
#include <memory>
#include <vector>

#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "shell/app/ui/Informers.h"

namespace Velmoor::App {
class UIInformer;
}

namespace Velmoor::App::Zorbit {

class ZorbitFlightInformer;
class ZorbitFlightViewInformer;
class ZorbitHangarInformer;
class ZorbitHangarViewInformer;
class ZorbitLandingInformer;
class ZorbitLandingViewInformer;
class ZorbitLaunchingInformer;
class ZorbitLaunchingViewInformer;
class ZorbitMapComponent;
class ZorbitMapInformer;
class ZorbitMapViewInformer;

class ZorbitDebugStarterBase : public Platform::MonoBehaviour {
 public:
  // The document's field.
  Platform::Ref<Platform::GameObject> SoundPlayerPrefab;

 protected:
  void Start() override;
  // The screen's own set-up; returns the controller kept for the scene's life.
  virtual std::shared_ptr<IController> Begin() = 0;

 private:
  std::shared_ptr<IController> _controller;
};

// Every planet available and none selected, the one at index 5 selected; the map already in the
// scene with 5 constellations.
class ZorbitMapDebugStarter final : public ZorbitDebugStarterBase {
 public:
  Platform::Ref<ZorbitConfig> Config;
  Platform::Ref<ZorbitMapComponent> Map;
  Platform::Ref<ZorbitMapInformer> Informer;
  Platform::Ref<ZorbitMapViewInformer> ViewInformer;

 protected:
  std::shared_ptr<IController> Begin() override;
};

// Every part of MainConfig unlocked, then the hangar for LevelConfig.
class ZorbitHangarDebugStarter final : public ZorbitDebugStarterBase {
 public:
  Platform::Ref<ZorbitHangarInformer> Informer;
  Platform::Ref<ZorbitHangarViewInformer> ViewInformer;
  Platform::Ref<ZorbitConfig> MainConfig;
  Platform::Ref<ZorbitSelectableLevel> LevelConfig;

 protected:
  std::shared_ptr<IController> Begin() override;
};

class ZorbitLaunchingDebugStarter final : public ZorbitDebugStarterBase {
 public:
  Platform::Ref<ZorbitLaunchingViewInformer> ViewInformer;
  Platform::Ref<ZorbitLaunchingInformer> Informer;
  std::vector<Platform::Ref<ZorbitRocketItemConfig>> Items;

 protected:
  std::shared_ptr<IController> Begin() override;
};

// Makes the root UI controller of the scene's root UI when the app has none (the flight's window
// and fade need it); always mission 0 (MissionIndex is not read).
class ZorbitFlightDebugStarter final : public ZorbitDebugStarterBase {
 public:
  Platform::Ref<ZorbitFlightViewInformer> ViewInformer;
  Platform::Ref<ZorbitFlightInformer> Informer;
  std::vector<Platform::Ref<ZorbitRocketItemConfig>> Items;
  Platform::Ref<ZorbitSelectableLevel> Level;
  std::int32_t MissionIndex = 0;
  bool IsTutorial = false;

 protected:
  std::shared_ptr<IController> Begin() override;
};

// Without the screen flow the landing rewards the level's first mission's part.
class ZorbitLandingDebugStarter final : public ZorbitDebugStarterBase {
 public:
  Platform::Ref<ZorbitLandingViewInformer> ViewInformer;
  Platform::Ref<ZorbitLandingInformer> Informer;
  Platform::Ref<ZorbitSelectableLevel> Level;

 protected:
  std::shared_ptr<IController> Begin() override;
};

}  // namespace Velmoor::App::Zorbit
