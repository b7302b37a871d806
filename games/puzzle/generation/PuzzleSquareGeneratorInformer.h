#pragma once
// A stand-alone generator for authoring: grows _piecesCount pieces on a _width × _height grid,
// each no larger than _pieceWidth × _pieceHeight (max − min per axis), from seeds laid in rows,
// and, with _tryEqualize, lets a piece take a tile from a neighbour that has more than 2 tiles
// more than it. Nothing in the app calls it. Draws from the engine's random numbers. Main thread
// only.

#include <cstdint>
#include <limits>
#include <vector>

#include "framework/math/Integer2.h"
#include "framework/math/grid/Grid.h"
#include "platform/engine/MonoBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Puzzle {

class PuzzleSquareGeneratorInformer : public Platform::MonoBehaviour {
 public:
  struct Piece {
    std::int32_t Index = 0;
    Quarn::Integer2 Min{std::numeric_limits<std::int32_t>::max(),
                        std::numeric_limits<std::int32_t>::max()};
    Quarn::Integer2 Max{std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::min()};
    std::vector<Quarn::Integer2> Tiles;
    // Widens the box to the tile, then appends it.
    void AddTile(Quarn::Integer2 tile);
  };
  struct Tile {
    std::int32_t PieceIndex = -1;
  };

  PuzzleSquareGeneratorInformer() = default;

  void Generate();
  // True only when every piece was already full.
  bool WaveStep();

  const std::vector<Piece>& Pieces() const noexcept { return _pieces; }
  const std::vector<bool>& IsFullPiece() const noexcept { return isFullPiece; }
  const Quarn::Grid::Grid<Tile>& TileGrid() const noexcept { return _grid; }

  // The document's fields.
  std::int32_t _width = 30;
  std::int32_t _height = 30;
  std::int32_t _pieceWidth = 12;
  std::int32_t _pieceHeight = 12;
  std::int32_t _piecesCount = 9;
  bool _tryEqualize = false;

 private:
  bool TryAddTile(Quarn::Integer2 point, Piece& piece);

  std::vector<Piece> _pieces;
  std::vector<bool> isFullPiece;
  Quarn::Grid::Grid<Tile> _grid;
};

}  // namespace Velmoor::App::Puzzle
