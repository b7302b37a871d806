#pragma once
// The city game's two save records of one child. CitylifeStateData, the content's save file:
// which first-time hints and stories were had. CitylifeLevelData, one per placement ID (not a
// blueprint ID) in the level save file: the building chosen there and how far it got. The field
// names are the stored names; the mixer's flag is stored as "IsСoncreteMixerCompleted", whose third
// letter is the Cyrillic capital Es (bytes D0 A1), as existing saves carry it. A key spelled with a
// Latin C is not that field.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/app/widgets/data/DataBase.h"
#include "shell/app/widgets/data/LevelDataBase.h"
#include "shell/backend/data/ContentDataController.h"
#include "shell/backend/data/LevelDataController.h"

namespace Velmoor::App::Citylife {

// The stored key of CitylifeLevelData::IsConcreteMixerCompleted (Cyrillic Es, U+0421).
inline constexpr const char* ConcreteMixerCompletedKey = "Is\xD0\xA1oncreteMixerCompleted";

class CitylifeStateData final : public Rarerar::Data::DataBase {
 public:
  CitylifeStateData() = default;

  // Set when the child enters the placement the first-time hand points at.
  bool IsCityTutorialShowed = false;
  // Never set by the game; kept because the record carries it.
  bool IsBlueprintTutorialShowed = false;
  // Set at the first start of each mini-game: the main story plays once, random ones after.
  bool IsExcavatorMiniGameShowed = false;
  bool IsConcreteMiniGameShowed = false;
  bool IsCraneMiniGameShowed = false;
};

// One placed block: the block's scene-object name in its host and the style chosen for it.
struct BlockData {
  std::string Name;
  std::string Style;
  bool operator==(const BlockData&) const = default;
};

class CitylifeLevelData final : public Rarerar::Data::LevelDataBase {
 public:
  CitylifeLevelData() = default;

  // Complited (the base's): the crane finished the current building.
  // Some mini-game was played here (set when a mini-game is left).
  bool WasUsed = false;
  // ID of the blueprint built here; -1 for none.
  std::int32_t BlueprintIndex = -1;
  bool IsExcavatorCompleted = false;
  // Stored as ConcreteMixerCompletedKey.
  bool IsConcreteMixerCompleted = false;
  // Placed blocks of the building and of the placement itself; absent until the crane saved.
  std::optional<std::vector<BlockData>> Blocks;
  std::optional<std::vector<BlockData>> PlacementBlocks;
  // Some building was completed here at least once (kept when a new blueprint is chosen).
  bool CompletedOnce = false;
};

using CitylifeStateStorage = Rarerar::Data::ContentDataController<CitylifeStateData>;
using CitylifeLevelStorage = Rarerar::Data::LevelDataController<CitylifeLevelData>;

}  // namespace Velmoor::App::Citylife
