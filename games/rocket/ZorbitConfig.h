#pragma once
// The rocket game's configuration asset: every scene-object and window template the screens are
// cloned from, the planets in unlocking order, the part options for the rocket's top, middle and
// bottom, the skybox and the music of each screen, and the map's tap sounds. Read by every
// screen through the running ZorbitGameState (Config()) or the screen flow.
//
// Templates are held by their root object; the component each one carries is named beside it,
// and its owner's code takes it with GetComponent. The code expects every list to be present
// (possibly empty) and every template, skybox and sound to be set; a missing one is a logged
// error where it is used.

#include <vector>

#include "framework/engine/sound/AudioClipSound.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"

namespace Platform {
class Material;
}

namespace Velmoor::App::Zorbit {

class ZorbitConfig final : public Platform::ScriptableObject {
 public:
  using Template = Platform::Ref<Platform::GameObject>;
  using Sound = Platform::Ref<Quarn::Sound::AudioClipSound>;
  using Parts = std::vector<Platform::Ref<ZorbitRocketItemConfig>>;

  ZorbitConfig() = default;

  // Windows: ZorbitFlightViewInformer, ZorbitHangarViewInformer, ZorbitLandingViewInformer,
  // ZorbitLaunchingViewInformer, ZorbitMapViewInformer.
  const Template& ZorbitFlightView() const noexcept { return _zorbitFlightView; }
  const Template& HangarView() const noexcept { return hangarView; }
  const Template& LandingView() const noexcept { return landingView; }
  const Template& LaunchingViewInformer() const noexcept { return spaceLaunchingViewInformer; }
  const Template& MapView() const noexcept { return mapView; }
  // Scene objects: ZorbitMapInformer, ZorbitMapComponent (placed under the map's object),
  // ZorbitHangarInformer, ZorbitLaunchingInformer, ZorbitFlightInformer, ZorbitLandingInformer.
  const Template& MapInformer() const noexcept { return _mapInformerPrefab; }
  const Template& Map() const noexcept { return _mapPrefab; }
  const Template& HangarInformer() const noexcept { return _hangarInformerPrefab; }
  const Template& LaunchingInformer() const noexcept { return _launchingInformerPrefab; }
  const Template& FlightInformer() const noexcept { return _flightInformerPrefab; }
  const Template& LandingInformer() const noexcept { return _landingInformerPrefab; }

  // The planets; the order is the unlocking order.
  const std::vector<Platform::Ref<ZorbitSelectableLevel>>& Levels() const noexcept {
    return _levels;
  }
  // Part options for the rocket's top, its middle segments and its bottom.
  const Parts& CommandCenters() const noexcept { return _commandCenters; }
  const Parts& FuelTanks() const noexcept { return _fuelTanks; }
  const Parts& Engines() const noexcept { return _engines; }

  const Platform::Ref<Platform::Material>& SkyboxMap() const noexcept { return _skyboxMap; }
  const Platform::Ref<Platform::Material>& SkyboxFlight() const noexcept { return _skyboxFlight; }
  const Platform::Ref<Platform::Material>& SkyboxLaunching() const noexcept {
    return _skyboxLaunching;
  }
  const Platform::Ref<Platform::Material>& SkyboxLanding() const noexcept { return _skyboxLanding; }

  const Sound& LevelAvailableSound() const noexcept { return _levelAvailableSound; }
  const Sound& LevelLockedSound() const noexcept { return _levelLockedSound; }
  const Sound& MapMusic() const noexcept { return _mapMusic; }
  const Sound& HungarMusic() const noexcept { return _hungarMusic; }
  const Sound& LaunchingMusic() const noexcept { return _launchingMusic; }
  const Sound& FlightMusic() const noexcept { return _flightMusic; }
  const Sound& LandingMusic() const noexcept { return _landingMusic; }

  // The document's fields, in declaration order.
  Template _zorbitFlightView;
  Template hangarView;
  Template landingView;
  Template spaceLaunchingViewInformer;
  Template mapView;
  Template _mapInformerPrefab;
  Template _mapPrefab;
  Template _hangarInformerPrefab;
  Template _launchingInformerPrefab;
  Template _flightInformerPrefab;
  Template _landingInformerPrefab;
  std::vector<Platform::Ref<ZorbitSelectableLevel>> _levels;
  Parts _commandCenters;
  Parts _fuelTanks;
  Parts _engines;
  Platform::Ref<Platform::Material> _skyboxMap;
  Platform::Ref<Platform::Material> _skyboxFlight;
  Platform::Ref<Platform::Material> _skyboxLaunching;
  Platform::Ref<Platform::Material> _skyboxLanding;
  Sound _levelAvailableSound;
  Sound _levelLockedSound;
  Sound _mapMusic;
  Sound _hungarMusic;
  Sound _launchingMusic;
  Sound _flightMusic;
  Sound _landingMusic;
};

}  // namespace Velmoor::App::Zorbit
