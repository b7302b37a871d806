/*
 * Grows puzzle pieces tile by tile on a grid, then traces one piece's tiles into a polygon.
 * BeginGeneration seeds the random numbers and runs Generate, which lays the start tiles and
 * repeats WaveStep until a wave finds no piece left to grow. Growth records ownership twice, in
 * the piece's tile list and in the shared grid; GetPiecePoints reads the grid alone, so it has to
 * follow a generation. The outline travels through members: _currentIsland selects the piece and
 * OnPolygon fills _points.
 */
#include "games/puzzle/generation/PieceOutlineSquareCreator.h"

#include <algorithm>
#include <array>

#include "framework/math/Integer2Util.h"
#include "framework/math/grid/GridIslandFinder.h"
#include "framework/math/grid/GridPolygon.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Puzzle {

namespace {

using Quarn::Integer2;

// A uniform index in [0, count).
std::int32_t DrawIndex(std::size_t count) {
  // Callers draw while their list still has entries, so count is at least 1 here.
  return Platform::Random::Range(0, static_cast<int>(count));
}

}  // namespace

// Defined here, where GridIslandFinder is a complete type: the header forward-declares it, and the
// unique_ptr member needs the full type to destroy it.
PieceOutlineSquareCreator::PieceOutlineSquareCreator() = default;
PieceOutlineSquareCreator::~PieceOutlineSquareCreator() = default;

// 30 tiles over 3 pieces give 30 / 3 × 0.5 + 3 = 8; over 4 pieces 6.75, cut to 6. A piece count of
// zero or less gives 0 instead of a division by zero.
Integer2 PieceOutlineSquareCreator::PieceMaxExtents(Integer2 gridSize, Integer2 puzzleGridSize) {
  const auto half = [](std::int32_t tiles, std::int32_t pieces) {
    return pieces <= 0 ? 0
                       : static_cast<std::int32_t>(
                             static_cast<float>(tiles) / static_cast<float>(pieces) * 0.5f + 3.0f);
  };
  return {half(gridSize.X, puzzleGridSize.X), half(gridSize.Y, puzzleGridSize.Y)};
}

void PieceOutlineSquareCreator::BeginGeneration(std::int32_t borderRandomSeed, Integer2 gridSize,
                                                Integer2 puzzleGridSize) {
  // The borders depend on the level's seed alone; the app's sequence goes on as if untouched.
  const Platform::RandomState saved = Platform::Random::State();
  // The result hangs on the exact sequence of draws: adding, dropping or reordering one in
  // WaveStep or TryAddTile changes the pieces that a seed gives.
  Platform::Random::InitState(borderRandomSeed);
  Generate(gridSize, puzzleGridSize, PieceMaxExtents(gridSize, puzzleGridSize));
  Platform::Random::SetState(saved);
}

void PieceOutlineSquareCreator::Generate(Integer2 gridSize, Integer2 puzzleGridSize,
                                         Integer2 pieceMaxExtents) {
  StartGenerate(gridSize, puzzleGridSize, pieceMaxExtents);
  const std::int32_t count = puzzleGridSize.X * puzzleGridSize.Y;
  // This ends because a piece that is not full either claims a free tile or becomes full in each
  // wave, and the grid is finite. With no pieces the first wave already returns true.
  while (!WaveStep(count, pieceMaxExtents)) {
  }
}

void PieceOutlineSquareCreator::StartGenerate(Integer2 gridSize, Integer2 puzzleGridSize,
                                              Integer2 pieceMaxExtents) {
  _pieces.clear();
  _grid = Quarn::Grid::Grid<PuzzleTile>(Integer2(std::max(0, gridSize.X), std::max(0, gridSize.Y)));
  const std::int32_t columns = std::max(0, puzzleGridSize.X);
  const std::int32_t rows = std::max(0, puzzleGridSize.Y);
  _isFullPiece.assign(static_cast<std::size_t>(columns * rows), false);
  // Leaves before the divisions below, with no pieces and an empty flag list.
  if (columns == 0 || rows == 0) return;
  const float cw = static_cast<float>(gridSize.X) / static_cast<float>(columns);
  const float ch = static_cast<float>(gridSize.Y) / static_cast<float>(rows);
  for (std::int32_t row = 0; row < rows; ++row) {
    for (std::int32_t column = 0; column < columns; ++column) {
      Piece piece;
      // Row-major, and equal to the piece's position in _pieces and _isFullPiece; WaveStep pairs
      // the two lists by that position.
      piece.Index = row * columns + column;
      // With 30 tiles and 3 columns cw is 10, so the centres fall on 5, 15 and 25.
      piece.Center =
          Integer2(static_cast<std::int32_t>(cw * 0.5f + cw * static_cast<float>(column)),
                   static_cast<std::int32_t>(ch * 0.5f + ch * static_cast<float>(row)));
      piece.Min = piece.Center - pieceMaxExtents;
      piece.Max = piece.Center + pieceMaxExtents;
      piece.Tiles.push_back(piece.Center);
      _pieces.push_back(std::move(piece));
    }
  }
}

bool PieceOutlineSquareCreator::WaveStep(std::int32_t piecesCount, Integer2) {
  bool handled = false;
  const auto count =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(0, piecesCount)), _pieces.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (_isFullPiece[i]) continue;
    handled = true;
    Piece& piece = _pieces[i];
    // Positions in piece.Tiles still to be tried in this wave. A tile with no free side is struck
    // out, so the search ends after one try per entry.
    std::vector<std::size_t> candidates(piece.Tiles.size());
    for (std::size_t k = 0; k < candidates.size(); ++k) candidates[k] = k;
    bool grown = false;
    while (!candidates.empty()) {
      const std::int32_t pick = DrawIndex(candidates.size());
      // A copy: growing appends to the list the candidate points into.
      const Integer2 from = piece.Tiles[candidates[static_cast<std::size_t>(pick)]];
      if (TryAddTile(from, piece)) {
        grown = true;
        break;
      }
      candidates.erase(candidates.begin() + pick);
    }
    // The flag can stay set for the rest of the run: claimed tiles are not given back, so a piece
    // without room gains none later.
    if (!grown) _isFullPiece[i] = true;
  }
  return !handled;
}

bool PieceOutlineSquareCreator::TryAddTile(Integer2 point, Piece& piece) {
  const std::array<Integer2, 4>& sides = Quarn::Integer2Util::OrthoSides();
  std::vector<Integer2> directions(sides.begin(), sides.end());
  while (!directions.empty()) {
    const std::int32_t pick = DrawIndex(directions.size());
    const Integer2 t = point + directions[static_cast<std::size_t>(pick)];
    // The bounds test comes first because the grid is read at t in the last condition.
    if (_grid.IsInside(t) && Quarn::Integer2Util::AABRContains(t, piece.Min, piece.Max) &&
        _grid.Get(t).PieceIndex == -1) {
      _grid.Get(t).PieceIndex = piece.Index;
      piece.Tiles.push_back(t);
      return true;
    }
    directions.erase(directions.begin() + pick);
  }
  return false;
}

std::vector<Platform::Vector2> PieceOutlineSquareCreator::GetPiecePoints(std::int32_t index) {
  if (!_gridIslandFinder) _gridIslandFinder = std::make_unique<Quarn::Grid::GridIslandFinder>();
  _points.clear();
  if (_grid.IsNull() || _grid.Width() == 0 || _grid.Height() == 0) return _points;
  // The predicate below compares tiles with this member, so it must be set before the search
  // starts.
  _currentIsland = index;
  _gridIslandFinder->FindIslands(
      Integer2(0, 0), _grid.Max(), _grid,
      [this](Integer2 p, Quarn::Grid::Grid<PuzzleTile>& grid) {
        return grid.Get(p).PieceIndex == _currentIsland;
      },
      [this](Quarn::Grid::GridPolygon& polygon) { OnPolygon(polygon); });
  return _points;
}

// Runs inside FindIslands. Clearing _points here is what makes a later island replace an earlier
// one instead of being joined to it.
void PieceOutlineSquareCreator::OnPolygon(Quarn::Grid::GridPolygon& polygon) {
  _gridPolygon = polygon.Clone();
  _points.clear();
  const std::int32_t count = polygon.PointCount();
  _points.reserve(static_cast<std::size_t>(count));
  for (std::int32_t k = 0; k < count; ++k) {
    const Integer2 v = polygon.GetPoint(k);
    const Integer2 n = polygon.GetLinePointNormal(k);
    // Moves from the tile's centre half a tile along the normal, onto its edge: tile (4, 7) with
    // normal (1, 0) gives (5, 7.5), the middle of its right side, and with normal (1, 1) the
    // corner (5, 8).
    _points.emplace_back(static_cast<float>(v.X) + 0.5f + 0.5f * static_cast<float>(n.X),
                         static_cast<float>(v.Y) + 0.5f + 0.5f * static_cast<float>(n.Y));
  }
}

}  // namespace Velmoor::App::Puzzle
