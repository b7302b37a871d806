/*
 * Builds a maze in a cell grid by carving passages at random, measures walking distances in it and
 * can open a way out. Create resets the grid, fixes the border and the sealed room, and only then
 * carves, because carving steers by the Visited marks set beforehand. Distances come last since
 * they follow the walls that carving took down. PlaceMazeExit reads those distances, so it runs
 * Create first when the columns are still empty.
 */
#include "english/locations/labyrinth/LabyrinthCreator.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Wordvale {

LabyrinthCreator::LabyrinthCreator(Platform::Vector2Int size, Platform::Vector2Int startCell)
    : _size(size), _startCell(startCell) {
  // The location indexes column W-4 for one start place, and the room needs two columns.
  if (size.x < 4 || size.y < 3)
    throw Base::ArgumentException(
        Base::Format("Labyrinth size ({0}, {1}) is below (4, 3)", size.x, size.y), "size");
  // The last column and row are border, so a 10 x 10 grid takes start coordinates from 0 to 8.
  if (startCell.x < 0 || startCell.y < 0 || startCell.x > size.x - 2 || startCell.y > size.y - 2)
    throw Base::ArgumentException(
        Base::Format("Start cell ({0}, {1}) is outside the maze", startCell.x, startCell.y),
        "startCell");
  _cells.resize(static_cast<std::size_t>(size.x));
}

const LabyrinthCells& LabyrinthCreator::Create() {
  const int w = _size.x;
  const int h = _size.y;
  for (int x = 0; x < w; ++x) {
    auto& column = _cells[static_cast<std::size_t>(x)];
    // Assigning afresh puts every wall back and drops old marks and distances; it also overwrites
    // the grid that an earlier call returned by reference.
    column.assign(static_cast<std::size_t>(h), LabyrinthCell{});
    for (int y = 0; y < h; ++y) column[static_cast<std::size_t>(y)].Position = {x, y};
  }
  for (int x = 0; x < w; ++x) At(x, h - 1).WallLeft = false;
  for (int y = 0; y < h; ++y) At(w - 1, y).WallBottom = false;
  At(w - 2, h - 2).WallLeft = false;
  // With both room cells marked as visited, carving never enters them and the walls around the
  // pair stay up.
  At(w - 2, h - 2).Visited = true;
  At(w - 3, h - 2).Visited = true;
  RemoveWalls();
  CalculateDistance();
  return _cells;
}

void LabyrinthCreator::RemoveWalls() {
  const int w = _size.x;
  const int h = _size.y;
  LabyrinthCell* current = &At(0, 0);
  current->Visited = true;
  current->DistanceFromStart = 0;
  std::vector<LabyrinthCell*> stack;
  do {
    const int x = current->Position.x;
    const int y = current->Position.y;
    std::vector<LabyrinthCell*> neighbours;
    if (x > 0 && !At(x - 1, y).Visited) neighbours.push_back(&At(x - 1, y));
    if (y > 0 && !At(x, y - 1).Visited) neighbours.push_back(&At(x, y - 1));
    if (x < w - 2 && !At(x + 1, y).Visited) neighbours.push_back(&At(x + 1, y));
    if (y < h - 2 && !At(x, y + 1).Visited) neighbours.push_back(&At(x, y + 1));
    if (neighbours.empty()) {
      // (0, 0) is never pushed: an empty stack at a dead end ends the walk.
      if (stack.empty()) break;
      current = stack.back();
      stack.pop_back();
    } else {
      LabyrinthCell* picked = neighbours[static_cast<std::size_t>(
          Platform::Random::Range(0, static_cast<int>(neighbours.size())))];
      // Walls fall only towards unvisited cells, so no loop can form; CalculateDistance relies on
      // that.
      RemoveWall(*current, *picked);
      picked->Visited = true;
      stack.push_back(picked);
      picked->DistanceFromStart = current->DistanceFromStart + 1;
      current = picked;
    }
  } while (!stack.empty());
}

// Expects adjacent cells, in either order. The wall belongs to the one further right or up:
// between (1, 2) and (2, 2) it is the left wall of (2, 2).
void LabyrinthCreator::RemoveWall(LabyrinthCell& a, LabyrinthCell& b) {
  if (a.Position.x == b.Position.x) {
    (b.Position.y > a.Position.y ? b : a).WallBottom = false;
  } else {
    (b.Position.x > a.Position.x ? b : a).WallLeft = false;
  }
}

void LabyrinthCreator::CalculateDistance() {
  const int w = _size.x;
  const int h = _size.y;
  // Carving left its marks here; uncleared, visit would turn down the carved neighbours and the
  // walk would stall at the start.
  for (auto& column : _cells)
    for (auto& cell : column) cell.Visited = false;
  LabyrinthCell& start = At(_startCell.x, _startCell.y);
  start.Visited = true;
  start.DistanceFromStart = 0;
  std::vector<LabyrinthCell*> stack{&start};
  // A stack serves as well as a queue: without loops a single path leads to each cell, so the
  // visiting order cannot change its distance.
  while (!stack.empty()) {
    LabyrinthCell* c = stack.back();
    stack.pop_back();
    const int x = c->Position.x;
    const int y = c->Position.y;
    const int d = c->DistanceFromStart + 1;
    auto visit = [&](LabyrinthCell& n) {
      if (n.Visited) return;
      n.Visited = true;
      n.DistanceFromStart = d;
      stack.push_back(&n);
    };
    if (x > 0 && !c->WallLeft) visit(At(x - 1, y));
    if (y > 0 && !c->WallBottom) visit(At(x, y - 1));
    if (x < w - 2 && !At(x + 1, y).WallLeft) visit(At(x + 1, y));
    if (y < h - 2 && !At(x, y + 1).WallBottom) visit(At(x, y + 1));
  }
}

Platform::Vector2Int LabyrinthCreator::PlaceMazeExit() {
  const int w = _size.x;
  const int h = _size.y;
  if (_cells.empty() || _cells.front().empty()) Create();
  LabyrinthCell* best = &At(_startCell.x, _startCell.y);
  auto compare = [&](LabyrinthCell& c) {
    // Strictly greater, so the first cell found wins a tie and border cells, which stay at 0,
    // never win.
    if (c.DistanceFromStart > best->DistanceFromStart) best = &c;
  };
  for (int x = 0; x < w; ++x) {
    compare(At(x, h - 2));
    compare(At(x, 0));
  }
  for (int y = 0; y < h; ++y) compare(At(w - 2, y));
  const int x = best->Position.x;
  const int y = best->Position.y;
  // Corners take the first branch that fits. On a 10 x 10 grid (8, 0) opens its bottom wall, while
  // (8, 3) opens the left wall of border cell (9, 3).
  if (x == 0)
    best->WallLeft = false;
  else if (y == 0)
    best->WallBottom = false;
  else if (x == w - 2)
    At(w - 1, y).WallLeft = false;
  else if (y == h - 2)
    At(x, h - 1).WallBottom = false;
  return best->Position;
}

}  // namespace Velmoor::App::Wordvale
