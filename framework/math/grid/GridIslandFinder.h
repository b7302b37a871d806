#pragma once
// GridIslandFinder: finds the islands of a tile rectangle, the sets of accepted tiles connected
// through their four orthogonal neighbours (a caller's checker says which positions are
// accepted), and reports each as one GridPolygon with its holes. One bottom-up, left-to-right
// scan builds every island's outline as rings of straight lines along tile edges, merging
// partial islands where they meet.
//
// Lines run with the island's tiles on their left: outer outlines counter-clockwise, holes
// clockwise. Each line stores the vertex where it starts as a tile position (see GridShape).
// Islands come in the order their surviving line lists were created (when two partial islands
// merge, the one below survives); an outline starts at the west line of the tile that started
// its island, after that line grew upward (for a rectangle, its top-left tile); holes come in
// the order of their first line in the island's list.
//
//   GridIslandFinder::Instance()->FindIslands(Integer2(0, 0), grid.Max(), grid,
//       [](Integer2 p, Grid<int>& g) { return g.Get(p) == 1; },
//       [&](GridPolygon& polygon) { kept.push_back(polygon.Clone()); });
//
// The polygon and its holes are valid only during the callback: right after it returns (or
// throws) they go back to their pools, emptied. min.X must be 0 or more (the scan rows are
// indexed by absolute x); positions outside [min, max] are never asked and count as not
// accepted. The checker must answer the same for a position throughout one call. A finder is
// not re-entrant (calling FindIslands from its own checker or callback raises
// Base::InvalidOperationException) and, like the shared instance, belongs to the main thread.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/collections/Array.h"
#include "framework/core/events/FuncCallback.h"
#include "framework/core/pools/ResourcePool.h"
#include "framework/core/utilities/RefPointer.h"
#include "framework/math/Integer2.h"
#include "framework/math/Side.h"
#include "framework/math/grid/GridPolygon.h"
#include "framework/math/grid/GridShapePool.h"

namespace Quarn::Grid {

class GridIslandFinder {
 public:
  // A ring of more lines is never reported as a hole (it stays part of the outline's island).
  static constexpr std::size_t kMaxHoleLines = 1000;

  // One straight outline line in a ring; the finder owns every line.
  template <class T>
  class Line {
   public:
    // The vertex where the line starts.
    T Start{};

    Line* Prev() const { return _prev; }
    // Also makes this line the Next of `line`.
    void SetPrev(Line* line) {
      _prev = line;
      if (line != nullptr) line->_next = this;
    }
    Line* Next() const { return _next; }
    // Also makes this line the Prev of `line`.
    void SetNext(Line* line) {
      _next = line;
      if (line != nullptr) line->_prev = this;
    }
    // Drops both links; Start stays.
    void Clear() {
      _prev = nullptr;
      _next = nullptr;
    }
    // The Start values of the ring from this line, following Next back to it.
    std::vector<T> ToPoints() const {
      std::vector<T> points;
      const Line* line = this;
      do {
        points.push_back(line->Start);
        line = line->_next;
      } while (line != nullptr && line != this);
      return points;
    }

   private:
    friend class GridIslandFinder;
    Line* _prev = nullptr;
    Line* _next = nullptr;
    std::uint32_t _mark = 0;  // ring labelling of the hole test
  };

  using IslandLine = Line<Integer2>;

  GridIslandFinder();
  ~GridIslandFinder();
  GridIslandFinder(const GridIslandFinder&) = delete;
  GridIslandFinder& operator=(const GridIslandFinder&) = delete;

  // The shared finder, created on first use.
  static const std::shared_ptr<GridIslandFinder>& Instance();

  // Scans [min, max] (both corners included) and calls polygonCallback once per island.
  // tileChecker(position, context) says whether a tile belongs to an island; a null
  // gridShapePool means GridShapePool::Instance(). A negative min.X raises
  // Base::ArgumentOutOfRangeException; an empty rectangle reports nothing.
  template <class C, class Checker>
  requires std::is_invocable_r_v < bool, Checker&, Integer2, std::remove_reference_t<C>
  & > void FindIslands(Integer2 min, Integer2 max, C&& context, Checker&& tileChecker,
                       ActionCallback<GridPolygon&>& polygonCallback,
                       GridShapePool* gridShapePool = nullptr) {
    FindIslands(
        min, max, context, tileChecker,
        [&polygonCallback](GridPolygon& polygon) { polygonCallback.Invoke(polygon); },
        gridShapePool);
  }
  template <class C, class Checker, class F>
  requires(std::is_invocable_r_v<bool, Checker&, Integer2, std::remove_reference_t<C>&>&&
               std::invocable<F&, GridPolygon&>) void FindIslands(Integer2 min, Integer2 max,
                                                                  C&& context,
                                                                  Checker&& tileChecker,
                                                                  F&& polygonCallback,
                                                                  GridShapePool* gridShapePool =
                                                                      nullptr) {
    using Context = std::remove_reference_t<C>;
    struct Calls {
      Context& context;
      Checker& checker;
      F& callback;
    } calls{context, tileChecker, polygonCallback};
    Run(
        min, max,
        [](Integer2 position, void* state) -> bool {
          Calls& c = *static_cast<Calls*>(state);
          return c.checker(position, c.context);
        },
        [](GridPolygon& polygon, void* state) { static_cast<Calls*>(state)->callback(polygon); },
        &calls, gridShapePool);
  }

 private:
  using LineList = Collections::Array<IslandLine*>;
  // An island's line list and its slot in _usedIslands (-1 when it is not live).
  struct Island {
    LineList Lines{16};
    std::int32_t Slot = -1;
  };
  using IslandBox = RefPointer<Island*>;

  // The lines around one accepted tile of a scan row.
  struct QuadLines {
    IslandBox* Island = nullptr;
    Quarn::SideFlags SideFlags = Quarn::SideFlags::None;
    IslandLine* Left = nullptr;
    IslandLine* Right = nullptr;
    IslandLine* Top = nullptr;
    IslandLine* Bottom = nullptr;
  };

  using CheckFn = bool (*)(Integer2, void*);
  using ReportFn = void (*)(GridPolygon&, void*);

  void Run(Integer2 min, Integer2 max, CheckFn check, ReportFn report, void* state,
           GridShapePool* gridShapePool);
  void UpdateSize(std::int32_t maxX);
  void ClearCache();
  void Scan(Integer2 min, Integer2 max, CheckFn check, void* state);
  void Merge(IslandBox* leftIsland, IslandBox* box, std::int32_t x);
  void CreateOrProlongateHorizontal(QuadLines& q, std::int32_t x, std::int32_t y, bool isBottom);
  void FillPolygonSet(GridShapePool& pool, ReportFn report, void* state);
  // Walks the ring from `first`, appending every Start; stops at an open end.
  void FillShapeFromLine(GridShape& shape, IslandLine* first) const;
  IslandLine* NewLine(Integer2 start);
  IslandBox* NewIsland();
  QuadLines& RowAt(std::vector<QuadLines>& row, std::int32_t x);

  std::vector<QuadLines> _currentRow;
  std::vector<QuadLines> _bottomRow;
  Pooling::ResourcePool<IslandLine> _lineCache;
  Pooling::ResourcePool<IslandBox> _pointerCache;
  Pooling::ResourcePool<Island> _islandCache;
  std::vector<std::shared_ptr<IslandLine>> _usedLines;
  std::vector<std::shared_ptr<IslandBox>> _usedPointers;
  // Live islands in creation order; a merged-away island leaves a null slot.
  std::vector<std::shared_ptr<Island>> _usedIslands;
  std::uint32_t _markGeneration = 0;
  bool _running = false;
};

}  // namespace Quarn::Grid
