#pragma once
// LabyrinthCreator: the perfect maze of the labyrinth location. A grid of W x H cells holds a maze
// of (W-1) x (H-1) cells plus one border column (x = W-1, its left walls are the right edge) and
// one border row (y = H-1, its bottom walls are the top edge). Each cell owns only its left and
// bottom walls. The two top-right maze cells form a sealed room under the seated avatar: joined to
// each other, closed to the rest. Create carves a randomised depth-first tree from (0, 0) and then
// gives every reachable cell its path length from the start cell.
//
//   LabyrinthCreator creator({10, 10}, start);
//   const LabyrinthCells& cells = creator.Create();   // cells[x][y]
//
// Randomness comes from the engine's shared generator only. Plain logic, no scene objects.

#include <vector>

#include "platform/engine/math/Vector2Int.h"

namespace Velmoor::App::Wordvale {

struct LabyrinthCell {
  Platform::Vector2Int Position;
  bool WallLeft = true;
  bool WallBottom = true;
  bool Visited = false;
  // 0 for cells that the distance pass never reaches (sealed room, border).
  int DistanceFromStart = 0;
};

// Indexed [x][y].
using LabyrinthCells = std::vector<std::vector<LabyrinthCell>>;

class LabyrinthCreator {
 public:
  // Throws an argument error below a size of (4, 3) or with a start cell outside the maze.
  LabyrinthCreator(Platform::Vector2Int size, Platform::Vector2Int startCell);

  const LabyrinthCells& Create();
  // Opens the outer wall at the farthest edge cell and returns it (the location has no exit).
  Platform::Vector2Int PlaceMazeExit();
  // Drawing is the location's.
  void Draw() {}

  const LabyrinthCells& Cells() const noexcept { return _cells; }
  Platform::Vector2Int Size() const noexcept { return _size; }

 private:
  LabyrinthCell& At(int x, int y) {
    return _cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
  }
  void RemoveWalls();
  void CalculateDistance();
  static void RemoveWall(LabyrinthCell& a, LabyrinthCell& b);

  LabyrinthCells _cells;
  Platform::Vector2Int _size;
  Platform::Vector2Int _startCell;
};

}  // namespace Velmoor::App::Wordvale
