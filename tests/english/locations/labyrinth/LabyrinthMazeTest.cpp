// The labyrinth's maze: one tree over every maze cell outside the sealed room, closed outer
// edges, a room joined only inside, and path distances that are the exact shortest walks.

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "english/locations/labyrinth/LabyrinthCreator.h"
#include "platform/engine/Random.h"
#include "platform/testing/EngineTest.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Vector2Int;

// Checks the mazes of LabyrinthCreator against a separate walk over their walls. For each size,
// start and seed the test counts the open inner walls, checks the edges and the sealed room, then
// compares each distance with the walk. Further tests cover refused arguments and the exit. The
// grid's last row and column only carry the top and right outer walls, so a 10 by 10 grid holds 9
// by 9 maze cells.
struct MazeCase {
  Vector2Int size;
  Vector2Int start;
  int seed;
};

class LabyrinthMazeTest : public Platform::Testing::EngineTest,
                          public ::testing::WithParamInterface<MazeCase> {
 protected:
  // The open neighbours of a maze cell, read from the walls each cell owns.
  static std::vector<Vector2Int> Open(const LabyrinthCells& c, Vector2Int size, Vector2Int p) {
    std::vector<Vector2Int> result;
    const auto& cell = c[p.x][p.y];
    // A cell owns its left and bottom walls, so the way right or up is read from the neighbour.
    // The bounds stop at size - 2, the last maze index, which keeps the walk out of the border.
    if (p.x > 0 && !cell.WallLeft) result.push_back({p.x - 1, p.y});
    if (p.y > 0 && !cell.WallBottom) result.push_back({p.x, p.y - 1});
    if (p.x < size.x - 2 && !c[p.x + 1][p.y].WallLeft) result.push_back({p.x + 1, p.y});
    if (p.y < size.y - 2 && !c[p.x][p.y + 1].WallBottom) result.push_back({p.x, p.y + 1});
    return result;
  }
  static bool InRoom(Vector2Int size, Vector2Int p) {
    return p.y == size.y - 2 && (p.x == size.x - 2 || p.x == size.x - 3);
  }
};

TEST_P(LabyrinthMazeTest, IsOneTreeWithExactDistancesAndASealedRoom) {
  const auto [size, start, seed] = GetParam();
  Platform::Random::InitState(seed);
  LabyrinthCreator creator(size, start);
  const LabyrinthCells& cells = creator.Create();
  ASSERT_EQ(static_cast<int>(cells.size()), size.x);
  const int w = size.x, h = size.y;

  int openInner = 0;
  for (int x = 0; x < w - 1; ++x)
    for (int y = 0; y < h - 1; ++y) {
      EXPECT_EQ(cells[x][y].Position, (Vector2Int{x, y}));
      if (x > 0 && !cells[x][y].WallLeft) ++openInner;
      if (y > 0 && !cells[x][y].WallBottom) ++openInner;
    }
  // At 10 by 10 there are 81 maze cells, 79 of them outside the room. A tree over 79 cells has 78
  // passages, and the room's inner one makes 79, which is 81 - 3 + 1. As the walk below also
  // reaches every cell, this count rules out loops.
  const int mazeCells = (w - 1) * (h - 1);
  // A tree over every cell but the room's two, plus the room's own inner wall.
  EXPECT_EQ(openInner, mazeCells - 3 + 1);

  // Outer edges closed; the border row and column carry no other walls.
  for (int y = 0; y < h - 1; ++y) {
    EXPECT_TRUE(cells[0][y].WallLeft);
    EXPECT_TRUE(cells[w - 1][y].WallLeft) << "right edge at y " << y;
  }
  for (int x = 0; x < w - 1; ++x) {
    EXPECT_TRUE(cells[x][0].WallBottom);
    EXPECT_TRUE(cells[x][h - 1].WallBottom) << "top edge at x " << x;
  }
  for (int x = 0; x < w; ++x) EXPECT_FALSE(cells[x][h - 1].WallLeft);
  for (int y = 0; y < h; ++y) EXPECT_FALSE(cells[w - 1][y].WallBottom);

  // The room: joined inside, closed on its other four sides.
  EXPECT_FALSE(cells[w - 2][h - 2].WallLeft);
  EXPECT_TRUE(cells[w - 3][h - 2].WallLeft);
  EXPECT_TRUE(cells[w - 3][h - 2].WallBottom);
  EXPECT_TRUE(cells[w - 2][h - 2].WallBottom);
  // The room is not reachable from the start and its distances are 0, so a 0 alone does not mark
  // the start cell.
  EXPECT_EQ(cells[w - 2][h - 2].DistanceFromStart, 0);
  EXPECT_EQ(cells[w - 3][h - 2].DistanceFromStart, 0);

  // Breadth-first walk from the start: every cell outside the room is reached at its distance.
  std::vector<std::vector<int>> walk(w, std::vector<int>(h, -1));
  std::deque<Vector2Int> queue{start};
  // Unvisited cells hold -1, as 0 is the start's own distance.
  walk[start.x][start.y] = 0;
  while (!queue.empty()) {
    const Vector2Int p = queue.front();
    queue.pop_front();
    for (const Vector2Int n : Open(cells, size, p))
      if (walk[n.x][n.y] < 0) {
        walk[n.x][n.y] = walk[p.x][p.y] + 1;
        queue.push_back(n);
      }
  }
  for (int x = 0; x < w - 1; ++x)
    for (int y = 0; y < h - 1; ++y) {
      if (InRoom(size, {x, y})) continue;
      ASSERT_GE(walk[x][y], 0) << "cell (" << x << ", " << y << ") unreached";
      EXPECT_EQ(cells[x][y].DistanceFromStart, walk[x][y]) << "(" << x << ", " << y << ")";
      if (Vector2Int{x, y} != start) {
        EXPECT_GT(cells[x][y].DistanceFromStart, 0);
      }
    }
  for (int x = 0; x < w; ++x) EXPECT_EQ(cells[x][h - 1].DistanceFromStart, 0);
  for (int y = 0; y < h; ++y) EXPECT_EQ(cells[w - 1][y].DistanceFromStart, 0);
}

// The starts lie in corners, in the middle and right beside the room, as (6, 8) is next to (7, 8).
INSTANTIATE_TEST_SUITE_P(
    Sizes, LabyrinthMazeTest,
    ::testing::Values(MazeCase{{10, 10}, {0, 0}, 1}, MazeCase{{10, 10}, {4, 4}, 2},
                      MazeCase{{10, 10}, {6, 8}, 3}, MazeCase{{6, 5}, {0, 3}, 4},
                      MazeCase{{12, 8}, {10, 0}, 5}, MazeCase{{40, 40}, {19, 19}, 6}));

// A width of 3 or a height of 2 is refused. At 10 by 10 a start must lie within 0 to 8 on both
// axes, so 9 and -1 throw.
TEST(LabyrinthCreator, RefusesGridsWithoutRoomForTheStartPlaces) {
  EXPECT_THROW(LabyrinthCreator({3, 10}, {0, 0}), Base::ArgumentException);
  EXPECT_THROW(LabyrinthCreator({10, 2}, {0, 0}), Base::ArgumentException);
  EXPECT_THROW(LabyrinthCreator({10, 10}, {9, 0}), Base::ArgumentException) << "border column";
  EXPECT_THROW(LabyrinthCreator({10, 10}, {0, -1}), Base::ArgumentException);
}

class LabyrinthExitTest : public Platform::Testing::EngineTest {};

TEST_F(LabyrinthExitTest, ExitOpensTheOuterWallOfTheFarthestEdgeCell) {
  Platform::Random::InitState(7);
  LabyrinthCreator creator({10, 10}, {4, 4});
  const LabyrinthCells& cells = creator.Create();
  int farthest = 0;
  for (int x = 0; x < 9; ++x)
    farthest = std::max({farthest, cells[x][8].DistanceFromStart, cells[x][0].DistanceFromStart});
  for (int y = 0; y < 9; ++y) farthest = std::max(farthest, cells[8][y].DistanceFromStart);
  const Vector2Int exit = creator.PlaceMazeExit();
  EXPECT_EQ(cells[exit.x][exit.y].DistanceFromStart, farthest);
  // Create leaves the outer walls closed, so an open one here is the work of PlaceMazeExit. The
  // right edge is the left wall of column 9 and the top edge the bottom wall of row 9; for a
  // corner cell either side will do.
  const bool opened = (exit.x == 0 && !cells[0][exit.y].WallLeft) ||
                      (exit.y == 0 && !cells[exit.x][0].WallBottom) ||
                      (exit.x == 8 && !cells[9][exit.y].WallLeft) ||
                      (exit.y == 8 && !cells[exit.x][9].WallBottom);
  EXPECT_TRUE(opened) << "exit (" << exit.x << ", " << exit.y << ")";
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
