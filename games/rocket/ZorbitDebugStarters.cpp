/*
 * Starts single rocket screens straight from a scene. The base's Start clones the sound player,
 * then runs the screen's Begin and keeps the controller it returns. Each Begin prepares its data,
 * gets an initialised controller from Make, and passes it the screen's data and the window placed
 * in the scene; a null from Make ends the set-up there. The registration function at the end
 * exposes the starters and their public fields to reflection by name.
 */
#include "games/rocket/ZorbitDebugStarters.h"

#include <exception>

#include "base/reflection/Builder.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "games/rocket/flight/ZorbitFlightController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "games/rocket/hangar/ZorbitHangarController.h"
#include "games/rocket/hangar/ZorbitHangarInformer.h"
#include "games/rocket/hangar/ZorbitHangarViewInformer.h"
#include "games/rocket/hangar/ZorbitLandingController.h"
#include "games/rocket/hangar/ZorbitLandingInformer.h"
#include "games/rocket/hangar/ZorbitLandingViewInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingController.h"
#include "games/rocket/hangar/ZorbitLaunchingInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingViewInformer.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/map/ZorbitMapComponent.h"
#include "games/rocket/map/ZorbitMapController.h"
#include "games/rocket/map/ZorbitMapInformer.h"
#include "games/rocket/map/ZorbitMapViewInformer.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App::Zorbit {

namespace {

using Quarn::LogUtil;

// The screen's controller, initialised; none (logged) without an informer.
template <class T>
std::shared_ptr<T> Make(const Platform::Ref<Platform::Component>& informer, const char* screen) {
  // Declared outside the try so that a null informer and a throwing factory both end in the check
  // below. A throw therefore logs two errors: its own message, then the missing screen.
  std::shared_ptr<T> controller;
  try {
    if (informer) controller = ControllerFactory::Create<T>(informer);
  } catch (const std::exception& error) {
    LogUtil::LogError(error.what());
  }
  if (!controller) {
    LogUtil::LogError(std::string("Debug start: no ") + screen + " screen in the scene");
    return nullptr;
  }
  // Runs outside the try, so an exception from Initialize reaches the caller instead of being
  // logged here.
  controller->Initialize();
  return controller;
}

// Goes through pointers to the three part lists, which avoids copying them. Empty entries are
// skipped, and a missing configuration unlocks nothing.
void UnlockAll(const Platform::Ref<ZorbitConfig>& config) {
  if (!config) return;
  for (const ZorbitConfig::Parts* parts :
       {&config->CommandCenters(), &config->FuelTanks(), &config->Engines()})
    for (const auto& part : *parts)
      if (part) part->Unlock();
}

}  // namespace

// The sound player is cloned first, so it already exists while Begin sets the screen up. When
// Begin fails, _controller stays null and the clone remains in the scene.
void ZorbitDebugStarterBase::Start() {
  if (SoundPlayerPrefab) Platform::Object::Instantiate(SoundPlayerPrefab);
  _controller = Begin();
}

// Changes the planets before the controller is made, so the map is set up from the new flags.
std::shared_ptr<IController> ZorbitMapDebugStarter::Begin() {
  if (Config) {
    const auto& levels = Config->Levels();
    for (std::size_t i = 0; i < levels.size(); ++i)
      if (levels[i]) {
        levels[i]->SetAvailable(true);
        // Writes false to the others too, which clears an earlier selection. Index 5 is the sixth
        // planet: with five or fewer in the list, none ends up selected.
        levels[i]->SetSelected(i == 5);
      }
  }
  const auto controller = Make<ZorbitMapController>(Informer, "map");
  if (!controller) return nullptr;
  // This 5 is the constellation count, independent of the planet index 5 above. The map is handed
  // over before the window is bound.
  controller->InitWithCreatedMap(Map, 5);
  controller->InitView({}, ViewInformer);
  return controller;
}

// Unlocking comes first, so the hangar is filled with the parts already open.
std::shared_ptr<IController> ZorbitHangarDebugStarter::Begin() {
  UnlockAll(MainConfig);
  const auto controller = Make<ZorbitHangarController>(Informer, "hangar");
  if (!controller) return nullptr;
  // The window is bound before Init here, while the other starters bind it last; keep this order
  // when changing either call.
  controller->InitView({}, ViewInformer);
  controller->Init(MainConfig, LevelConfig);
  return controller;
}

// The rocket's parts go in as they are listed in Items, before the window is bound.
std::shared_ptr<IController> ZorbitLaunchingDebugStarter::Begin() {
  const auto controller = Make<ZorbitLaunchingController>(Informer, "launching");
  if (!controller) return nullptr;
  controller->Init(Items);
  controller->InitView({}, ViewInformer);
  return controller;
}

std::shared_ptr<IController> ZorbitFlightDebugStarter::Begin() {
  // The container may have no Permanent layer at all, so both that and a layer without a root UI
  // controller lead to adding one. The layer is initialised only in that case, and all of it
  // happens before Make because the flight relies on the root UI.
  const auto services = Quarn::Service::ServiceContainer::PermanentServices();
  if (!services || !services->TryGetService<IUIController>()) {
    PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
    Quarn::Service::ServiceContainer::InitializeLayer(
        Quarn::Service::ServiceContainer::PermanentLayerId);
  }
  const auto controller = Make<ZorbitFlightController>(Informer, "flight");
  if (!controller) return nullptr;
  // The 0 is the mission index, fixed here whatever the scene holds.
  controller->Init(Items, Level, 0, IsTutorial);
  controller->InitView({}, ViewInformer);
  return controller;
}

std::shared_ptr<IController> ZorbitLandingDebugStarter::Begin() {
  const auto controller = Make<ZorbitLandingController>(Informer, "landing");
  if (!controller) return nullptr;
  controller->Init(Level);
  controller->InitView({}, ViewInformer);
  return controller;
}

}  // namespace Velmoor::App::Zorbit

namespace Velmoor::App::Zorbit::detail {

// The strings are the names the types and fields are registered under, separate from the C++
// identifiers: renaming a member leaves its string unchanged. SoundPlayerPrefab is registered once
// on the abstract base, and the starters name that base instead of repeating the field.
void RegisterZorbitDebugStarterTypes(Base::Reflection::ModuleBuilder& m) {
  m.Class<ZorbitDebugStarterBase>("Velmoor.App.Zorbit.ZorbitDebugStarterBase")
      .Base<Platform::MonoBehaviour>()
      .Abstract()
      .Field("SoundPlayerPrefab", &ZorbitDebugStarterBase::SoundPlayerPrefab);
  m.Class<ZorbitMapDebugStarter>("Velmoor.App.Zorbit.ZorbitMapDebugStarter")
      .Base<ZorbitDebugStarterBase>()
      .DefaultConstructor()
      .Field("Config", &ZorbitMapDebugStarter::Config)
      .Field("Map", &ZorbitMapDebugStarter::Map)
      .Field("Informer", &ZorbitMapDebugStarter::Informer)
      .Field("ViewInformer", &ZorbitMapDebugStarter::ViewInformer);
  m.Class<ZorbitHangarDebugStarter>("Velmoor.App.Zorbit.ZorbitHangarDebugStarter")
      .Base<ZorbitDebugStarterBase>()
      .DefaultConstructor()
      .Field("Informer", &ZorbitHangarDebugStarter::Informer)
      .Field("ViewInformer", &ZorbitHangarDebugStarter::ViewInformer)
      .Field("MainConfig", &ZorbitHangarDebugStarter::MainConfig)
      .Field("LevelConfig", &ZorbitHangarDebugStarter::LevelConfig);
  m.Class<ZorbitLaunchingDebugStarter>("Velmoor.App.Zorbit.ZorbitLaunchingDebugStarter")
      .Base<ZorbitDebugStarterBase>()
      .DefaultConstructor()
      .Field("ViewInformer", &ZorbitLaunchingDebugStarter::ViewInformer)
      .Field("Informer", &ZorbitLaunchingDebugStarter::Informer)
      .Field("Items", &ZorbitLaunchingDebugStarter::Items);
  m.Class<ZorbitFlightDebugStarter>("Velmoor.App.Zorbit.ZorbitFlightDebugStarter")
      .Base<ZorbitDebugStarterBase>()
      .DefaultConstructor()
      .Field("ViewInformer", &ZorbitFlightDebugStarter::ViewInformer)
      .Field("Informer", &ZorbitFlightDebugStarter::Informer)
      .Field("Items", &ZorbitFlightDebugStarter::Items)
      .Field("Level", &ZorbitFlightDebugStarter::Level)
      .Field("MissionIndex", &ZorbitFlightDebugStarter::MissionIndex)
      .Field("IsTutorial", &ZorbitFlightDebugStarter::IsTutorial);
  m.Class<ZorbitLandingDebugStarter>("Velmoor.App.Zorbit.ZorbitLandingDebugStarter")
      .Base<ZorbitDebugStarterBase>()
      .DefaultConstructor()
      .Field("ViewInformer", &ZorbitLandingDebugStarter::ViewInformer)
      .Field("Informer", &ZorbitLandingDebugStarter::Informer)
      .Field("Level", &ZorbitLandingDebugStarter::Level);
}

}  // namespace Velmoor::App::Zorbit::detail
