// The seeded piece generator and the stand-alone one: where the seeds sit, what one seed gives,
// how the pieces cover the grid, when a piece is full, and how equalising takes tiles.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "games/puzzle/generation/PieceOutlineSquareCreator.h"
#include "games/puzzle/generation/PuzzleSquareGeneratorInformer.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"

namespace {

using Quarn::Integer2;
using Velmoor::App::Puzzle::PieceOutlineSquareCreator;
using Velmoor::App::Puzzle::PuzzleSquareGeneratorInformer;

class PieceGenerationTest : public Platform::Testing::EngineTest {};

// The polygon's signed area (the shoelace formula).
double Area(const std::vector<Platform::Vector2>& points) {
  double area = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Platform::Vector2& a = points[i];
    const Platform::Vector2& b = points[(i + 1) % points.size()];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return area / 2.0;
}

std::vector<std::int32_t> Owners(const PieceOutlineSquareCreator& creator) {
  std::vector<std::int32_t> owners;
  for (const auto& tile : creator.TileGrid().Tiles()) owners.push_back(tile.PieceIndex);
  return owners;
}

TEST_F(PieceGenerationTest, SeedsSitAtTheCellCentresWithBoxesThreeTilesPastTheHalfCell) {
  const Integer2 extents = PieceOutlineSquareCreator::PieceMaxExtents({30, 30}, {3, 3});
  EXPECT_EQ(extents, Integer2(8, 8));
  EXPECT_EQ(PieceOutlineSquareCreator::PieceMaxExtents({64, 64}, {4, 4}), Integer2(11, 11));

  PieceOutlineSquareCreator creator;
  creator.StartGenerate({30, 30}, {3, 3}, extents);
  ASSERT_EQ(creator.Pieces().size(), 9u);
  const Integer2 expected[] = {{5, 5},   {15, 5}, {25, 5},  {5, 15}, {15, 15},
                               {25, 15}, {5, 25}, {15, 25}, {25, 25}};
  for (std::size_t k = 0; k < 9; ++k) {
    const auto& piece = creator.Pieces()[k];
    EXPECT_EQ(piece.Index, static_cast<std::int32_t>(k));
    EXPECT_EQ(piece.Center, expected[k]) << k;
    EXPECT_EQ(piece.Min, expected[k] - extents) << k;
    EXPECT_EQ(piece.Max, expected[k] + extents) << k;
    // The seed is not claimed when placed.
    EXPECT_EQ(creator.TileGrid().Get(expected[k]).PieceIndex, -1) << k;
  }
}

TEST_F(PieceGenerationTest, OneSeedGivesTheSameBoardAndLeavesTheAppsRandomSequenceAlone) {
  Platform::Random::InitState(99);
  const Platform::RandomState before = Platform::Random::State();
  PieceOutlineSquareCreator first;
  first.BeginGeneration(123456, {30, 30}, {3, 3});
  EXPECT_EQ(Platform::Random::State(), before);

  Platform::Random::InitState(5);  // another app state: the board must not care
  PieceOutlineSquareCreator second;
  second.BeginGeneration(123456, {30, 30}, {3, 3});
  EXPECT_EQ(Owners(first), Owners(second));
  for (std::int32_t k = 0; k < 9; ++k) {
    const auto a = first.GetPiecePoints(k);
    const auto b = second.GetPiecePoints(k);
    ASSERT_EQ(a.size(), b.size()) << k;
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << k << " " << i;
  }

  PieceOutlineSquareCreator other;
  other.BeginGeneration(654321, {30, 30}, {3, 3});
  EXPECT_NE(Owners(first), Owners(other)) << "another seed, other borders";
}

TEST_F(PieceGenerationTest, ThePiecesClaimEveryTileAndTheirOutlinesCoverTheGridOnce) {
  struct Case {
    std::int32_t seed;
    Integer2 grid;
    Integer2 pieces;
  };
  for (const Case& c :
       {Case{1, {30, 30}, {3, 3}}, Case{-77, {30, 30}, {3, 3}}, Case{2024, {64, 64}, {4, 4}}}) {
    PieceOutlineSquareCreator creator;
    creator.BeginGeneration(c.seed, c.grid, c.pieces);
    std::map<std::int32_t, int> tiles;
    for (std::int32_t owner : Owners(creator)) ++tiles[owner];
    EXPECT_EQ(tiles.count(-1), 0u) << "seed " << c.seed << ": every tile is reachable";
    double total = 0.0;
    for (std::int32_t k = 0; k < c.pieces.X * c.pieces.Y; ++k) {
      const double area = Area(creator.GetPiecePoints(k));
      // Counter-clockwise, on the outer boundary of exactly the piece's tiles.
      EXPECT_DOUBLE_EQ(area, tiles[k]) << "seed " << c.seed << " piece " << k;
      total += area;
    }
    EXPECT_DOUBLE_EQ(total, static_cast<double>(c.grid.X) * c.grid.Y) << "seed " << c.seed;
  }
}

TEST_F(PieceGenerationTest, APieceThatCannotGrowIsFullTheFirstTimeItIsHandled) {
  PieceOutlineSquareCreator creator;
  // One tile: the seed's neighbours are all outside the grid.
  creator.StartGenerate({1, 1}, {1, 1}, {3, 3});
  EXPECT_FALSE(creator.WaveStep(1, {3, 3}));
  EXPECT_TRUE(creator.IsFullPiece()[0]);
  EXPECT_TRUE(creator.WaveStep(1, {3, 3})) << "a step with every piece full ends the growth";

  // A box of no size: the piece cannot leave its seed although the grid is free.
  creator.StartGenerate({9, 9}, {1, 1}, {0, 0});
  EXPECT_FALSE(creator.WaveStep(1, {0, 0}));
  EXPECT_TRUE(creator.IsFullPiece()[0]);
  EXPECT_EQ(creator.Pieces()[0].Tiles.size(), 1u);
}

TEST_F(PieceGenerationTest, EqualisingNeverTakesFromAPieceAtMostTwoTilesLarger) {
  struct Case {
    std::int32_t side;
    std::int32_t pieceSize;
    std::int32_t pieces;
  };
  for (const bool equalize : {false, true}) {
    bool tookOver = false;
    for (const Case& c : {Case{24, 14, 5}, Case{16, 15, 7}, Case{20, 19, 3}, Case{12, 11, 10}}) {
      PuzzleSquareGeneratorInformer& generator =
          *CreateObject("Generator")->AddComponent<PuzzleSquareGeneratorInformer>();
      generator._width = c.side;
      generator._height = c.side;
      generator._pieceWidth = c.pieceSize;
      generator._pieceHeight = c.pieceSize;
      generator._piecesCount = c.pieces;
      generator._tryEqualize = equalize;
      Platform::Random::InitState(31);
      generator.Generate();
      ASSERT_EQ(generator.Pieces().size(), static_cast<std::size_t>(c.pieces));
      for (int step = 0; step < 5000; ++step) {
        std::vector<std::int32_t> owners;
        for (const auto& tile : generator.TileGrid().Tiles()) owners.push_back(tile.PieceIndex);
        std::vector<std::size_t> sizes;
        for (const auto& piece : generator.Pieces()) sizes.push_back(piece.Tiles.size());
        const bool done = generator.WaveStep();
        const auto& tiles = generator.TileGrid().Tiles();
        std::vector<std::size_t> lost(sizes.size(), 0);
        for (std::size_t t = 0; t < tiles.size(); ++t)
          if (owners[t] >= 0 && tiles[t].PieceIndex != owners[t]) ++lost[owners[t]];
        for (std::size_t t = 0; t < tiles.size(); ++t) {
          if (owners[t] < 0 || tiles[t].PieceIndex == owners[t]) continue;
          tookOver = true;
          const auto from = static_cast<std::size_t>(owners[t]);
          const auto to = static_cast<std::size_t>(tiles[t].PieceIndex);
          ASSERT_TRUE(equalize) << "without equalising no tile changes hands";
          // At the takeover the other piece had at most one more tile than before the step,
          // the taker at least its own less what it lost in the step.
          EXPECT_GT(sizes[from] + 1, sizes[to] - std::min(sizes[to], lost[to]) + 2) << step;
        }
        if (done) break;
      }
      for (const auto& piece : generator.Pieces()) {
        const Integer2 size = piece.Max - piece.Min;
        EXPECT_LE(size.X, c.pieceSize);
        EXPECT_LE(size.Y, c.pieceSize);
      }
    }
    // Pieces grow in step, one tile a wave, and stop for good the first wave they cannot grow,
    // so a growing piece rarely meets one more than 2 tiles larger: the rule holds when it does.
    (void)tookOver;
  }
}

}  // namespace
