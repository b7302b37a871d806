#pragma once
// The band game's saved record of one child: the player level (1-based across all locations),
// the melodies newly solved inside it, the one-time "remember the musicians" prompt flag and, per
// level (by the level asset's name), the melodies repeated correctly at least once. The field
// names are the stored keys. A brand-new record has level 0; the game starts it at level 1.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Sequence.h"
#include "platform/engine/Object.h"
#include "shell/app/widgets/data/DataBase.h"
#include "shell/backend/data/ContentDataController.h"

namespace Velmoor::App::Rockband {

class RockBandLevel;
class Sequence;

class LevelData {
 public:
  LevelData() = default;

  bool IsGuessedMelody(std::int32_t melodyIndex) const;
  // Appends the index unless it is there already.
  void SetGuessed(std::int32_t melodyIndex);

  // The stored fields.
  std::string LevelName;
  // Each index once, in the order first solved.
  std::vector<std::int32_t> GuessedMelodies;
};

class RockbandStateData final : public Rarerar::Data::DataBase {
 public:
  RockbandStateData() = default;

  // The entry of that level name; when there is none, a new empty one not added to the list (a
  // lookup never changes the save).
  std::shared_ptr<LevelData> GetLevelData(const std::string& levelName) const;
  // The entry of that level name, appended when absent.
  std::shared_ptr<LevelData> GetOrAddLevelData(const std::string& levelName);
  // The level's melodies not solved in this record, in index order; reads the record when walked.
  Base::Sequence<Platform::Ref<Sequence>> GetUnsolved(const Platform::Ref<RockBandLevel>& level) const;

  // The stored fields.
  std::int32_t Level = 0;
  std::int32_t Experience = 0;
  bool IsRememberMusicianTipped = false;
  std::vector<std::shared_ptr<LevelData>> LevelDatas;
};

using RockbandStorage = Rarerar::Data::ContentDataController<RockbandStateData>;

}  // namespace Velmoor::App::Rockband
