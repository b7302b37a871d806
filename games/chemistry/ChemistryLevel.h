#pragma once
// One chemical element of the chemistry game: a level asset whose ID is the number printed in its
// table cell (copper, 29, is a new player's first experiment), with the symbol and colour of its
// cell and everything the screens and instruments need of it (ChemistryLevelSettings). The assets
// the settings name are loaded when a screen needs them. Bundle is the catalogue entry of the
// element's own bundle (its experiment), set by the content when the level arrives; none for an
// element whose experiment comes with the game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "shell/content/SelectableLevel.h"

namespace Platform {
class AudioClip;
}

namespace Velmoor::App::Chemistry {

// The element's name and spoken story in one language (Language as the localiser names it,
// "English").
struct ChemistryLevelLocalizedSettings {
  std::string Language;
  std::string DisplayName;
  Quarn::Engine::AssetReference<Platform::AudioClip> ElementStorySoundReference;
};

// The burner's timing for one element (seconds).
struct BurnerParameters {
  float HeatMinDuration() const noexcept { return _heatMinDuration; }
  float HeatMaxDuration() const noexcept { return _heatMaxDuration; }
  float CleanUpDuration() const noexcept { return _cleanUpDuration; }
  float CleanUpStartTimeout() const noexcept { return _cleanUpStartTimeout; }

  float _heatMinDuration = 5.0f;
  float _heatMaxDuration = 15.0f;
  float _cleanUpDuration = 0.2f;
  float _cleanUpStartTimeout = 1.5f;
};

struct ChemistryLevelSettings {
  using ObjectReference = Quarn::Engine::AssetReference<Platform::GameObject>;

  bool BurnerEnabled() const noexcept { return !ElementInBurnerReference.IsNull(); }
  bool MakeMachineEnabled() const noexcept { return !ElementInMakeMachineReference.IsNull(); }
  // The entry of exactly that language, else the "English" one, else none.
  const ChemistryLevelLocalizedSettings* GetLocalizedSettings(const std::string& language) const;

  ObjectReference ElementInTeleportReference;
  // The table's animated character (an object with an animator); empty for none.
  ObjectReference CharacterMenuReference;
  Platform::Ref<Platform::AudioClip> MentorElementName;
  Quarn::Engine::AssetReference<Platform::AudioClip> NameReference;
  // The experiment: an object carrying a ChemistryMiniGameInformer.
  ObjectReference MiniGameReference;
  ObjectReference ElementEmergenceReference;
  bool BatteryEnabled = false;
  bool BatteryLampDisabled = false;
  ObjectReference ElementInBatteryReference;
  ObjectReference ElementInBurnerReference;
  Chemistry::BurnerParameters BurnerParameters;
  // An object carrying a ChemistryMakeMachineInformer; empty for no make machine.
  ObjectReference ElementInMakeMachineReference;
  std::vector<ChemistryLevelLocalizedSettings> LocalizedSettings;
  std::vector<ObjectReference> CustomInstruments;
};

class ChemistryLevel final : public SelectableLevel {
 public:
  ChemistryLevel() = default;

  // The document's fields.
  std::string ShortTableName;
  Platform::Color TableColor = Platform::Color(1, 1, 1, 1);
  ChemistryLevelSettings LevelSettings;
  // A placeholder link that carries no data.
  Platform::Ref<Platform::ScriptableObject> ContentLink;
};

}  // namespace Velmoor::App::Chemistry
