/*
 * Traces the accepted tiles of a rectangle into polygons in one pass. Run recycles what the
 * previous run left, then Scan goes up row by row, keeping just the current row and the one below,
 * links border lines into rings and groups tiles that share a side into islands. FillPolygonSet
 * finally walks the rings of each island and reports one polygon at a time. The _used lists own
 * the lines and boxes until the next run, so the raw pointers in the rows stay valid. The check
 * callback must answer the same whenever it is asked about the same position.
 */
#include "framework/math/grid/GridIslandFinder.h"

#include "base/Errors.h"

namespace Quarn::Grid {

namespace {
bool Has(SideFlags flags, SideFlags side) { return (flags & side) != SideFlags::None; }
}  // namespace

GridIslandFinder::GridIslandFinder()
    : _lineCache([](auto&) { return std::make_shared<IslandLine>(); }, 32, 0),
      _pointerCache([](auto&) { return std::make_shared<IslandBox>(); }, 32, 0),
      _islandCache([](auto&) { return std::make_shared<Island>(); }, 32, 0) {
  _usedLines.reserve(32);
}

GridIslandFinder::~GridIslandFinder() = default;

// Callers of Instance share one set of rows and one running flag, so a callback that starts
// another search on it gets the re-entrancy error.
const std::shared_ptr<GridIslandFinder>& GridIslandFinder::Instance() {
  static const std::shared_ptr<GridIslandFinder> instance = std::make_shared<GridIslandFinder>();
  return instance;
}

void GridIslandFinder::Run(Integer2 min, Integer2 max, CheckFn check, ReportFn report, void* state,
                           GridShapePool* gridShapePool) {
  if (_running) {
    throw Base::InvalidOperationException("GridIslandFinder.FindIslands is not re-entrant.");
  }
  // x indexes the row buffers directly and so cannot be negative; y is never an index and may be.
  if (min.X < 0) throw Base::ArgumentOutOfRangeException("min");
  // Resets the flag on every exit, including an exception from check or report; otherwise later
  // runs would be refused.
  struct Guard {
    bool& running;
    ~Guard() { running = false; }
  } guard{_running};
  _running = true;
  GridShapePool& pool = gridShapePool != nullptr ? *gridShapePool : *GridShapePool::Instance();
  // An empty range passes min.X, already known to be non-negative, so a max.X of -5 cannot become
  // a huge unsigned length.
  UpdateSize(max.X < min.X ? min.X : max.X);
  ClearCache();
  if (max.X >= min.X && max.Y >= min.Y) Scan(min, max, check, state);
  FillPolygonSet(pool, report, state);
}

// Entries are addressed by absolute column: columns 5 to 9 need 10 entries. Both rows are emptied
// even when large enough, because Scan may read the column left of min.X and Merge searches the
// whole bottom row.
void GridIslandFinder::UpdateSize(std::int32_t maxX) {
  const auto length = static_cast<std::size_t>(static_cast<std::int64_t>(maxX) + 1);
  for (std::vector<QuadLines>* row : {&_currentRow, &_bottomRow}) {
    if (row->size() < length) {
      *row = std::vector<QuadLines>(length);
    } else {
      std::fill(row->begin(), row->end(), QuadLines());
    }
  }
}

void GridIslandFinder::ClearCache() {
  for (std::shared_ptr<IslandBox>& box : _usedPointers) {
    box->Item = nullptr;
    _pointerCache.Return(std::move(box));
  }
  for (std::shared_ptr<Island>& island : _usedIslands) {
    // Merge has already returned this island to the cache; returning it again would pool it twice.
    if (!island) continue;
    island->Lines.Clear();
    island->Slot = -1;
    _islandCache.Return(std::move(island));
  }
  for (std::shared_ptr<IslandLine>& line : _usedLines) {
    line->Clear();
    _lineCache.Return(std::move(line));
  }
  _usedPointers.clear();
  _usedIslands.clear();
  _usedLines.clear();
}

GridIslandFinder::IslandLine* GridIslandFinder::NewLine(Integer2 start) {
  std::shared_ptr<IslandLine> line = _lineCache.Get();
  line->Start = start;
  line->_mark = 0;
  IslandLine* raw = line.get();
  _usedLines.push_back(std::move(line));
  return raw;
}

// Rows refer to an island through its box, so Merge can redirect tiles by changing Item. Slot is
// the index in _usedIslands, which lets Merge release the island without a search.
GridIslandFinder::IslandBox* GridIslandFinder::NewIsland() {
  std::shared_ptr<Island> island = _islandCache.Get();
  island->Lines.Clear();
  island->Slot = static_cast<std::int32_t>(_usedIslands.size());
  std::shared_ptr<IslandBox> box = _pointerCache.Get();
  box->Item = island.get();
  _usedIslands.push_back(std::move(island));
  IslandBox* raw = box.get();
  _usedPointers.push_back(std::move(box));
  return raw;
}

GridIslandFinder::QuadLines& GridIslandFinder::RowAt(std::vector<QuadLines>& row, std::int32_t x) {
  // Only an inconsistent checker can point outside the scanned columns.
  if (x < 0 || static_cast<std::size_t>(x) >= row.size()) {
    throw Base::InvalidOperationException(
        "GridIslandFinder: the tile checker answered differently for the same position.");
  }
  return row[static_cast<std::size_t>(x)];
}

// Lines run bottom, right, top, left around a tile, and Start is the tile where a line begins in
// that direction. Left and top lines therefore move their Start as the scan extends them, while
// right and bottom lines keep it.
void GridIslandFinder::Scan(Integer2 min, Integer2 max, CheckFn check, void* state) {
  // 64-bit counters: a corner at the 32-bit maximum must not wrap the loops.
  for (std::int64_t row = min.Y; row <= max.Y; ++row) {
    const auto y = static_cast<std::int32_t>(row);
    IslandBox* leftIsland = nullptr;
    for (std::int64_t column = min.X; column <= max.X; ++column) {
      const auto x = static_cast<std::int32_t>(column);
      if (!check(Integer2(x, y), state)) {
        // The buffer still holds an older row here; without the reset the next tile could prolong
        // a line that ended there.
        _currentRow[static_cast<std::size_t>(x)] = QuadLines();
        leftIsland = nullptr;
        continue;
      }
      QuadLines q;
      // Neighbours beyond the rectangle count as rejected, so shapes are closed along its edge.
      if (column + 1 <= max.X && check(Integer2(x + 1, y), state)) q.SideFlags |= SideFlags::Right;
      if (row + 1 <= max.Y && check(Integer2(x, y + 1), state)) q.SideFlags |= SideFlags::Top;
      if (column - 1 >= min.X && check(Integer2(x - 1, y), state)) q.SideFlags |= SideFlags::Left;
      if (row - 1 >= min.Y && check(Integer2(x, y - 1), state)) q.SideFlags |= SideFlags::Bottom;
      const bool hasLeft = Has(q.SideFlags, SideFlags::Left);
      const bool hasRight = Has(q.SideFlags, SideFlags::Right);

      if (Has(q.SideFlags, SideFlags::Bottom)) {
        QuadLines& b = _bottomRow[static_cast<std::size_t>(x)];
        IslandBox* box = b.Island;
        if (box == nullptr) {
          throw Base::InvalidOperationException(
              "GridIslandFinder: the tile checker answered differently for the same position.");
        }
        if (leftIsland != nullptr) {
          if (leftIsland->Item != box->Item) Merge(leftIsland, box, x);
          box = leftIsland;
        }
        q.Island = box;
        if (!hasLeft) {
          if (b.Left != nullptr) {
            q.Left = b.Left;
            q.Left->Start.Y = y;  // the line grows upward
          } else {
            q.Left = NewLine(Integer2(x, y));
            // A concave corner: the top line of the tile below-left ends here.
            if (IslandLine* top = RowAt(_bottomRow, x - 1).Top) {
              q.Left->SetNext(top);
              top->Start.X = x;
            }
          }
        }
        if (!hasRight) {
          if (b.Right != nullptr) {
            q.Right = b.Right;
          } else {
            // The tile below has a right neighbour and this one has none, so the line starts in
            // the concave corner at (x, y - 1). It is listed because the lowest row of an enclosed
            // gap begins with such a line, giving FillPolygonSet a way into that ring.
            q.Right = NewLine(Integer2(x, y - 1));
            if (IslandLine* top = RowAt(_bottomRow, x + 1).Top) q.Right->SetPrev(top);
            box->Item->Lines.Add(q.Right);
          }
        }
      } else {
        if (leftIsland == nullptr) leftIsland = NewIsland();
        q.Island = leftIsland;
        if (!hasLeft) {
          q.Left = NewLine(Integer2(x, y));
          leftIsland->Item->Lines.Add(q.Left);
        }
        if (!hasRight) q.Right = NewLine(Integer2(x, y));
      }

      // The vertical lines must be set first, since the horizontal ones link to them; q is stored
      // afterwards for the next column to read.
      if (!Has(q.SideFlags, SideFlags::Top)) CreateOrProlongateHorizontal(q, x, y, false);
      if (!Has(q.SideFlags, SideFlags::Bottom)) CreateOrProlongateHorizontal(q, x, y, true);
      _currentRow[static_cast<std::size_t>(x)] = q;
      leftIsland = q.Island;
    }
    _currentRow.swap(_bottomRow);
  }
}

// Joins two islands that meet at column x. With tiles (0, 0) and (2, 0) below a full row 1, the
// meeting comes at x = 2: the right island survives, takes over the left one's lines, and slot 0
// becomes null.
void GridIslandFinder::Merge(IslandBox* leftIsland, IslandBox* box, std::int32_t x) {
  Island* old = leftIsland->Item;
  Island* survivor = box->Item;
  leftIsland->Item = survivor;
  survivor->Lines.AddRange(old->Lines);
  old->Lines.Clear();
  for (QuadLines& entry : _bottomRow) {
    if (entry.Island != nullptr && entry.Island->Item == old) entry.Island = leftIsland;
  }
  // Entries from x onward are not yet written for this row, so only the columns before it are
  // redirected.
  for (std::int32_t i = 0; i < x; ++i) {
    QuadLines& entry = _currentRow[static_cast<std::size_t>(i)];
    if (entry.Island != nullptr && entry.Island->Item == old) entry.Island = leftIsland;
  }
  // The old list leaves the live islands (a null slot keeps the others' order) and is recycled.
  std::shared_ptr<Island>& slot = _usedIslands[static_cast<std::size_t>(old->Slot)];
  old->Slot = -1;
  _islandCache.Return(std::move(slot));
  slot = nullptr;
}

// Prolongs the left neighbour's line if it has one on this side, otherwise starts a new one, then
// links it to the vertical lines at its ends. An end without a vertical line yet is linked by a
// later tile.
void GridIslandFinder::CreateOrProlongateHorizontal(QuadLines& q, std::int32_t x, std::int32_t y,
                                                    bool isBottom) {
  QuadLines* left = x >= 1 ? &_currentRow[static_cast<std::size_t>(x - 1)] : nullptr;
  if (!isBottom) {
    if (left != nullptr && left->Top != nullptr) {
      q.Top = left->Top;
      q.Top->Start.X = x;  // the line grows rightward; its start is its right end
    } else {
      q.Top = NewLine(Integer2(x, y));
      if (q.Left != nullptr) q.Top->SetNext(q.Left);
    }
    if (q.Right != nullptr) q.Top->SetPrev(q.Right);
    return;
  }
  if (left != nullptr && left->Bottom != nullptr) {
    q.Bottom = left->Bottom;
  } else if (q.Left != nullptr) {
    q.Bottom = NewLine(Integer2(x, y));
    q.Bottom->SetPrev(q.Left);
  } else {
    // A left neighbour exists, so the tile below-left is accepted and has a right line.
    q.Bottom = NewLine(Integer2(x - 1, y));
    q.Bottom->SetPrev(RowAt(_bottomRow, x - 1).Right);
  }
  if (q.Right != nullptr) {
    q.Bottom->SetNext(q.Right);
  } else if (IslandLine* below = RowAt(_bottomRow, x + 1).Left) {
    // The next tile continues downward, so this bottom line ends in a concave corner and that
    // tile's left line now begins at row y.
    q.Bottom->SetNext(below);
    below->Start.Y = y;
  }
}

// Adds one point per line, and points are tile positions, not corners: a single tile at (3, 2)
// gives (3, 2) four times.
void GridIslandFinder::FillShapeFromLine(GridShape& shape, IslandLine* first) const {
  // Bounded by the number of lines, so that an open or twisted ring cannot loop.
  std::size_t steps = 0;
  IslandLine* line = first;
  do {
    shape.AddPoint(line->Start);
    line = line->Next();
  } while (line != nullptr && line != first && ++steps < _usedLines.size());
}

void GridIslandFinder::FillPolygonSet(GridShapePool& pool, ReportFn report, void* state) {
  for (std::size_t index = 0; index < _usedIslands.size(); ++index) {
    Island* island = _usedIslands[index].get();
    if (island == nullptr || island->Lines.Count == 0) continue;
    IslandLine* outline = island->Lines[0];
    std::shared_ptr<GridPolygon> polygon = pool.GetPolygon();
    // Disposes the polygon when the iteration ends, even if report throws, so the callback should
    // not hold on to it.
    struct Release {
      GridPolygon& polygon;
      ~Release() { polygon.Dispose(); }
    } release{*polygon};
    polygon->SetIsClockwise(false);
    FillShapeFromLine(*polygon, outline);

    // A later line starts a hole when its ring is closed, no longer than kMaxHoleLines, and
    // holds neither the outline nor an earlier line of the list: label each ring once, in list
    // order, and keep the first line of each.
    const std::uint32_t mark = ++_markGeneration;
    const auto holeRing = [&](IslandLine* start) -> bool {
      std::size_t steps = 0;
      IslandLine* line = start;
      do {
        if (line->_mark == mark) return false;
        line->_mark = mark;
        line = line->Next();
      } while (line != nullptr && line != start && ++steps < _usedLines.size());
      // steps is one less than the number of lines in a closed ring: four lines close with steps
      // at 3, so a ring of exactly kMaxHoleLines still passes.
      return line == start && steps < kMaxHoleLines;
    };
    // Called just for its marks: other listed lines on the same ring, such as those from concave
    // corners, are then skipped below.
    holeRing(outline);
    for (std::int32_t i = 1; i < island->Lines.Count; ++i) {
      IslandLine* candidate = island->Lines[i];
      // A ring that fails the test keeps its marks, so its remaining lines are not tried again.
      if (candidate->_mark == mark || !holeRing(candidate)) continue;
      std::shared_ptr<GridShape> hole = pool.GetShape();
      hole->SetIsClockwise(true);
      FillShapeFromLine(*hole, candidate);
      polygon->AddHole(hole);
    }
    report(*polygon, state);
  }
}

}  // namespace Quarn::Grid
