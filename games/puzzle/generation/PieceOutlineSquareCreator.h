#pragma once
// The board's piece generator. A seed tile sits at the centre of every cell of the puzzle's rows
// and columns; all pieces then grow at once, one tile per piece per wave, from a random tile of
// theirs in a random free direction, each inside a box around its seed (3 tiles beyond the half
// cell), until none can grow. A piece's outline is traced from its tiles by the island finder.
//
// The seed tile is not claimed when it is placed: the first growth that reaches it claims it, so
// a piece lists its seed twice once its neighbours cannot reach it. Tiles that no box reaches
// stay free. One creator serves every build of a board; the island finder is made on the first
// outline and reused. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/math/grid/Grid.h"
#include "games/puzzle/generation/CustomPuzleCreator.h"

namespace Quarn::Grid {
class GridIslandFinder;
class GridPolygon;
class IGridShape;
}  // namespace Quarn::Grid

namespace Velmoor::App::Puzzle {

struct PuzzleTile {
  // −1: free.
  std::int32_t PieceIndex = -1;
};

class PieceOutlineSquareCreator final : public CustomPuzleCreator {
 public:
  struct Piece {
    std::int32_t Index = 0;
    std::vector<Quarn::Integer2> Tiles;
    Quarn::Integer2 Center;
    // The inclusive box the piece may occupy.
    Quarn::Integer2 Min;
    Quarn::Integer2 Max;
  };

  PieceOutlineSquareCreator();
  ~PieceOutlineSquareCreator() override;

  void BeginGeneration(std::int32_t borderRandomSeed, Quarn::Integer2 gridSize,
                       Quarn::Integer2 puzzleGridSize) override;
  // Points on the outer boundary of the piece's tiles (tile (x, y) covers [x, x+1] × [y, y+1]);
  // of a piece in several islands only the last reported; empty for a piece without tiles.
  std::vector<Platform::Vector2> GetPiecePoints(std::int32_t index) override;

  // (trunc(gridSize ÷ puzzleGridSize × 0.5 + 3)) per axis.
  static Quarn::Integer2 PieceMaxExtents(Quarn::Integer2 gridSize, Quarn::Integer2 puzzleGridSize);
  // StartGenerate, then waves until every piece is full; draws from the engine's random numbers.
  void Generate(Quarn::Integer2 gridSize, Quarn::Integer2 puzzleGridSize,
                Quarn::Integer2 pieceMaxExtents);
  void StartGenerate(Quarn::Integer2 gridSize, Quarn::Integer2 puzzleGridSize,
                     Quarn::Integer2 pieceMaxExtents);
  // True only when every piece was already full.
  bool WaveStep(std::int32_t piecesCount, Quarn::Integer2 pieceMaxExtents);

  const std::vector<Piece>& Pieces() const noexcept { return _pieces; }
  const std::vector<bool>& IsFullPiece() const noexcept { return _isFullPiece; }
  const Quarn::Grid::Grid<PuzzleTile>& TileGrid() const noexcept { return _grid; }

 private:
  bool TryAddTile(Quarn::Integer2 point, Piece& piece);
  void OnPolygon(Quarn::Grid::GridPolygon& polygon);

  std::vector<Piece> _pieces;
  std::vector<bool> _isFullPiece;
  Quarn::Grid::Grid<PuzzleTile> _grid;
  std::unique_ptr<Quarn::Grid::GridIslandFinder> _gridIslandFinder;
  std::int32_t _currentIsland = -1;
  // The last outline traced, as the callback reported it.
  std::shared_ptr<Quarn::Grid::IGridShape> _gridPolygon;
  std::vector<Platform::Vector2> _points;
};

}  // namespace Velmoor::App::Puzzle
