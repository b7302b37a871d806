#pragma once
// One child's saved progress in one puzzle level, a row of the game's level-data controller. The
// field names and enum values are the stored ones (Finished is 16, not 2).

#include <cstdint>
#include <vector>

#include "shell/app/widgets/data/LevelDataBase.h"

namespace Velmoor::App::Puzzle {

enum class PuzzleCheckpointIndex : std::uint8_t {
  None = 0,
  Started = 1,
  Finished = 16,
  FinishedAndCaptionPlayed = 17,
  FinishedAndTapped = 18,
};

enum class PuzzleDimension : std::int32_t { Puzzle3X3 = 0, Puzzle4X4 = 1 };

// 3 for Puzzle3X3, 4 for Puzzle4X4.
constexpr std::int32_t SideLength(PuzzleDimension dimension) {
  return dimension == PuzzleDimension::Puzzle4X4 ? 4 : 3;
}

class PuzzleLevelData final : public Rarerar::Data::LevelDataBase {
 public:
  PuzzleLevelData() = default;

  // The document's fields.
  // Seed of the current layout's piece borders.
  std::int32_t BorderRandomSeed = 0;
  PuzzleCheckpointIndex CheckpointIndex = PuzzleCheckpointIndex::None;
  Puzzle::PuzzleDimension PuzzleDimension = Puzzle::PuzzleDimension::Puzzle3X3;
  // A permutation of 0 … side²−1.
  std::vector<std::uint8_t> PieceSpawnPositions;
  // Per cell (row × side + column): the piece is in its slot.
  std::vector<bool> PieceAssembleStatus;
};

}  // namespace Velmoor::App::Puzzle
