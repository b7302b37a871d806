/*
 * Lays seed tiles in rows and grows pieces from them one wave at a time. Generate only resets the
 * state and places the seeds; the caller then repeats WaveStep until it returns true. TryAddTile
 * claims a free neighbouring tile or, when equalizing is on, moves one over from a larger piece,
 * keeping the grid's owner index and the tile lists in step.
 */
#include "games/puzzle/generation/PuzzleSquareGeneratorInformer.h"

#include <algorithm>
#include <cmath>

#include "framework/math/Integer2Util.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Puzzle {

namespace {
using Quarn::Integer2;
}

// Min starts at the largest integer and Max at the smallest, so the first tile sets both corners.
void PuzzleSquareGeneratorInformer::Piece::AddTile(Integer2 tile) {
  Min = Integer2(std::min(Min.X, tile.X), std::min(Min.Y, tile.Y));
  Max = Integer2(std::max(Max.X, tile.X), std::max(Max.Y, tile.Y));
  Tiles.push_back(tile);
}

void PuzzleSquareGeneratorInformer::Generate() {
  _pieces.clear();
  _grid = Quarn::Grid::Grid<Tile>(Integer2(std::max(0, _width), std::max(0, _height)));
  isFullPiece.assign(static_cast<std::size_t>(std::max(0, _piecesCount)), false);
  if (_piecesCount < 1) return;
  // 10 pieces give d = 3 and extra = 1: one row of 4, then two rows of 3. On a 30-tile width the
  // first row has h = 6 and seeds at 6, 12, 18 and 24.
  const auto d = static_cast<std::int32_t>(std::sqrt(static_cast<double>(_piecesCount)));
  std::int32_t extra = _piecesCount - d * d;
  const float e = static_cast<float>(_height) / static_cast<float>(d + 1);
  std::int32_t row = 0;
  std::int32_t column = 0;
  for (std::int32_t index = 0; index < _piecesCount; ++index) {
    const std::int32_t inRow = extra > 0 ? d + 1 : d;
    const float h = static_cast<float>(_width) / static_cast<float>(inRow + 1);
    Piece piece;
    piece.Index = index;
    piece.AddTile(Integer2(static_cast<std::int32_t>(static_cast<float>(column + 1) * h),
                           static_cast<std::int32_t>(static_cast<float>(row + 1) * e)));
    _pieces.push_back(std::move(piece));
    // True when the next seed would land on the right edge, which ends the row. The half tile of
    // slack absorbs float rounding in h.
    if (static_cast<float>(column + 1) * h + h >= static_cast<float>(_width) - 0.5f) {
      ++row;
      column = 0;
      if (extra > 0) --extra;
    } else {
      ++column;
    }
  }
}

bool PuzzleSquareGeneratorInformer::WaveStep() {
  bool handled = false;
  for (std::size_t i = 0; i < _pieces.size() && i < isFullPiece.size(); ++i) {
    if (isFullPiece[i]) continue;
    handled = true;
    std::vector<std::size_t> candidates(_pieces[i].Tiles.size());
    for (std::size_t k = 0; k < candidates.size(); ++k) candidates[k] = k;
    bool grown = false;
    while (!candidates.empty()) {
      const int pick = Platform::Random::Range(0, static_cast<int>(candidates.size()));
      // Held by value, since a successful growth appends to Tiles and may move its storage.
      const Integer2 from = _pieces[i].Tiles[candidates[static_cast<std::size_t>(pick)]];
      if (TryAddTile(from, _pieces[i])) {
        grown = true;
        break;
      }
      candidates.erase(candidates.begin() + pick);
    }
    if (!grown) isFullPiece[i] = true;
  }
  return !handled;
}

bool PuzzleSquareGeneratorInformer::TryAddTile(Integer2 point, Piece& piece) {
  const auto& sides = Quarn::Integer2Util::OrthoSides();
  std::vector<Integer2> directions(sides.begin(), sides.end());
  while (!directions.empty()) {
    const int pick = Platform::Random::Range(0, static_cast<int>(directions.size()));
    const Integer2 t = point + directions[static_cast<std::size_t>(pick)];
    // Struck out before the tests, so that each continue below goes on to another direction and
    // the loop ends.
    directions.erase(directions.begin() + pick);
    if (!_grid.IsInside(t)) continue;
    // Measures the box as it would be with t in it. The difference of corners is one less than the
    // tile count, so a limit of 12 admits 13 tiles in a line.
    const std::int32_t width = std::max(piece.Max.X, t.X) - std::min(piece.Min.X, t.X);
    const std::int32_t height = std::max(piece.Max.Y, t.Y) - std::min(piece.Min.Y, t.Y);
    if (width > _pieceWidth || height > _pieceHeight) continue;
    Tile& tile = _grid.Get(t);
    if (tile.PieceIndex == -1) {
      tile.PieceIndex = piece.Index;
      piece.AddTile(t);
      return true;
    }
    if (!_tryEqualize || tile.PieceIndex == piece.Index) continue;
    // The owner's index serves as its position in _pieces, which holds because Generate appends
    // pieces in index order.
    Piece& other = _pieces[static_cast<std::size_t>(tile.PieceIndex)];
    // With 5 tiles here, a neighbour of 7 keeps its tile, while one of 8 gives it up and leaves 7
    // against 6. The margin keeps the two from passing a tile back and forth. A seed listed twice
    // counts twice.
    if (other.Tiles.size() <= piece.Tiles.size() + 2) continue;
    // The other piece's box stays as it was.
    other.Tiles.erase(std::remove(other.Tiles.begin(), other.Tiles.end(), t), other.Tiles.end());
    tile.PieceIndex = piece.Index;
    piece.AddTile(t);
    return true;
  }
  return false;
}

}  // namespace Velmoor::App::Puzzle
