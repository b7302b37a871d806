#pragma once
// One planet of the rocket game: its spoken name, landing line and facts, the rocket it asks
// for, its missions in order, and the templates the flight and the landing place for it. Its ID
// keys the save and the analytics. Available and Selected are set by the screen flow whenever
// the star map is prepared; they are never saved.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "games/rocket/ZorbitFlightObjectsPatternConfig.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "platform/engine/GameObject.h"
#include "shell/content/SelectableLevel.h"

namespace Velmoor::App::Zorbit {

class ZorbitSelectableLevel final : public SelectableLevel {
 public:
  struct Mission {
    // Facts to complete in one flight of this mission.
    std::int32_t FactsCount = 2;
    // Fragments to collect per fact.
    std::int32_t FragmentsCount = 10;
    // The part won by completing the mission; none for no reward.
    Platform::Ref<ZorbitRocketItemConfig> Reward;
    std::vector<Platform::Ref<ZorbitFlightObjectsPatternConfig>> ObjectsPatterns;
  };
  using Sound = Platform::Ref<Quarn::Sound::LocalizedAudioClipSound>;

  ZorbitSelectableLevel() = default;

  const Sound& PlanetNameAudio() const noexcept { return _planetNameAudio; }
  const Sound& LandingAudio() const noexcept { return _landingAudio; }
  const Platform::Ref<ZorbitRocketBlueprintConfig>& Blueprint() const noexcept {
    return _blueprint;
  }
  const std::vector<Sound>& Facts() const noexcept { return _facts; }
  const std::vector<Mission>& Missions() const noexcept { return _missions; }
  // The planet shown ahead in the flight.
  const Platform::Ref<Platform::GameObject>& Planet() const noexcept { return _planet; }
  // The planet placed in the landing scene.
  const Platform::Ref<Platform::GameObject>& PlanetLanding() const noexcept {
    return _planetLanding;
  }
  // The ZorbitFlightObjectComponent template of the planet's fact fragment.
  const Platform::Ref<Platform::GameObject>& Object() const noexcept { return _object; }
  // Skin of the animated fact picture in the flight window.
  const std::string& SkinName() const noexcept { return _skinName; }
  std::int32_t MissionsCount() const noexcept {
    return static_cast<std::int32_t>(_missions.size());
  }

  bool Available() const noexcept { return _available; }
  void SetAvailable(bool value) noexcept { _available = value; }
  bool Selected() const noexcept { return _selected; }
  void SetSelected(bool value) noexcept { _selected = value; }

  // The document's fields.
  Sound _planetNameAudio;
  Sound _landingAudio;
  Platform::Ref<ZorbitRocketBlueprintConfig> _blueprint;
  std::vector<Sound> _facts;
  std::vector<Mission> _missions;
  Platform::Ref<Platform::GameObject> _planet;
  Platform::Ref<Platform::GameObject> _planetLanding;
  Platform::Ref<Platform::GameObject> _object;
  std::string _skinName;

 private:
  bool _available = false;
  bool _selected = false;
};

}  // namespace Velmoor::App::Zorbit
