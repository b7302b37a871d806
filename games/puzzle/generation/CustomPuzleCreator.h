#pragma once
// What the board needs of a piece generator: pieces grown for a fine grid of tiles and
// puzzleGridSize.X × puzzleGridSize.Y pieces, then each piece's outline polygon in tile units.

#include <cstdint>
#include <vector>

#include "framework/math/Integer2.h"
#include "platform/engine/math/Vector2.h"

namespace Velmoor::App::Puzzle {

class CustomPuzleCreator {
 public:
  virtual ~CustomPuzleCreator() = default;

  // Returns when every piece is grown. The seed makes one grid always give the same pieces; the
  // app's own random sequence is left as it was.
  virtual void BeginGeneration(std::int32_t borderRandomSeed, Quarn::Integer2 gridSize,
                               Quarn::Integer2 puzzleGridSize) = 0;
  virtual std::vector<Platform::Vector2> GetPiecePoints(std::int32_t index) = 0;
};

}  // namespace Velmoor::App::Puzzle
