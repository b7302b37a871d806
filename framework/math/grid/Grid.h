#pragma once
// Quarn::Grid::Grid<T>: a rectangular array of tiles addressed by Integer2 positions (x to the
// right, y up), stored row by row (tile (x, y) is Tiles[width × y + x]). Besides plain access it
// walks the whole grid, a rectangle, the rectangle's border, the eight neighbours of a tile and
// a raster disc around a tile. Callbacks get the tile by reference, so they may replace it in
// place; one that takes the tile by value simply gets a copy.
//
//   Grid<int> grid({3, 2}, [](int row, int column) { return row * 10 + column; });
//   grid.ProcessArea({0, 0}, {1, 1}, [](Integer2 p, int& tile) { tile = 0; });
//
// Positions outside the grid are caller errors: the accessors and walks raise
// Base::IndexOutOfRangeException instead of touching memory outside the tiles (TryGet, IsInside,
// ForEachNeighbour and the discs clip instead). A disc needs its centre inside the grid and a
// radius of zero or more (Base::ArgumentOutOfRangeException otherwise). Main thread only.

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "framework/core/events/FuncCallback.h"
#include "framework/math/FInt.h"
#include "framework/math/Integer2.h"
#include "framework/math/MathUtil.h"

namespace Quarn::Grid {

template <class T>
class Grid {
  static_assert(!std::is_same_v<T, bool>,
                "Grid<bool> cannot hand out tiles by reference: use Grid<std::uint8_t>");

 public:
  // A grid without tiles: IsNull() is true and every size is 0.
  Grid() = default;
  // SetSize(size, createTile).
  template <class F>
  requires std::is_invocable_r_v<T, F&, std::int32_t, std::int32_t> Grid(Integer2 size,
                                                                         F&& createTile) {
    SetSize(size, std::forward<F>(createTile));
  }
  explicit Grid(Integer2 size) { SetSize(size); }

  bool IsNull() const { return _isNull; }
  std::int32_t Width() const { return _width; }
  std::int32_t Height() const { return _height; }
  Integer2 Size() const { return {_width, _height}; }
  std::int32_t TileMaxX() const { return _tileMaxX; }
  std::int32_t TileMaxY() const { return _tileMaxY; }
  // The top-right tile.
  Integer2 Max() const { return {_tileMaxX, _tileMaxY}; }
  std::vector<T>& Tiles() { return _tiles; }
  const std::vector<T>& Tiles() const { return _tiles; }
  // Replaces the tile array; the size fields are kept.
  void SetTiles(std::vector<T> tiles) {
    _tiles = std::move(tiles);
    _isNull = false;
  }

  // A new array of size.X × size.Y default tiles (the old tiles are dropped). A negative size
  // raises Base::ArgumentOutOfRangeException.
  void SetSize(Integer2 size) {
    if (size.X < 0 || size.Y < 0) throw Base::ArgumentOutOfRangeException("size");
    const std::int64_t count = static_cast<std::int64_t>(size.X) * size.Y;
    if (count > INT32_MAX) throw Base::ArgumentOutOfRangeException("size");
    _width = size.X;
    _height = size.Y;
    _tileMaxX = size.X - 1;
    _tileMaxY = size.Y - 1;
    _tiles = std::vector<T>(static_cast<std::size_t>(count));
    _isNull = false;
  }
  // Then every tile filled row by row with createTile(row, column): y first, x second.
  template <class F>
  requires std::is_invocable_r_v<T, F&, std::int32_t, std::int32_t>
  void SetSize(Integer2 size, F&& createTile) {
    SetSize(size);
    for (std::int32_t y = 0; y < _height; ++y) {
      for (std::int32_t x = 0; x < _width; ++x) At(x, y) = createTile(y, x);
    }
  }

  T& Get(std::int32_t x, std::int32_t y) { return At(x, y); }
  const T& Get(std::int32_t x, std::int32_t y) const { return At(x, y); }
  T& Get(Integer2 position) { return At(position.X, position.Y); }
  const T& Get(Integer2 position) const { return At(position.X, position.Y); }
  void Get(std::int32_t x, std::int32_t y, T& result) const { result = At(x, y); }
  void Get(Integer2 position, T& result) const { result = At(position.X, position.Y); }
  void Set(std::int32_t x, std::int32_t y, const T& data) { At(x, y) = data; }
  void Set(Integer2 position, const T& data) { At(position.X, position.Y) = data; }
  // Stores the default value (none or zero).
  void Clear(Integer2 position) { At(position.X, position.Y) = T{}; }
  // The tile and true inside the grid; the default value and false outside.
  bool TryGet(std::int32_t x, std::int32_t y, T& result) const {
    if (!IsInside(x, y)) {
      result = T{};
      return false;
    }
    result = At(x, y);
    return true;
  }
  bool TryGet(Integer2 position, T& result) const { return TryGet(position.X, position.Y, result); }

  // 0 ≤ x ≤ TileMaxX and 0 ≤ y ≤ TileMaxY (so (0, 0) of a grid without tiles is "inside").
  bool IsInside(std::int32_t x, std::int32_t y) const {
    return 0 <= x && x <= _tileMaxX && 0 <= y && y <= _tileMaxY;
  }
  bool IsInside(Integer2 pos) const { return IsInside(pos.X, pos.Y); }
  bool IsXInside(std::int32_t x) const { return 0 <= x && x < _width; }
  bool IsYInside(std::int32_t y) const { return 0 <= y && y < _height; }
  std::int32_t PositionToIndex(std::int32_t x, std::int32_t y) const {
    return detail::Wrap32(static_cast<std::int64_t>(y) * _width + x);
  }
  std::int32_t PositionToIndex(Integer2 position) const {
    return PositionToIndex(position.X, position.Y);
  }
  // (index mod width, index div width); a grid without columns raises
  // Base::IndexOutOfRangeException.
  Integer2 IndexToPosition(std::int32_t index) const {
    if (_width == 0) throw Base::IndexOutOfRangeException();
    return {index % _width, index / _width};
  }

  // "Grid`1:" then TileMaxX "|" TileMaxY.
  std::string ToString() const {
    return "Grid`1:" + std::to_string(_tileMaxX) + "|" + std::to_string(_tileMaxY);
  }

  // ---- whole grid: row order (y from 0, x from 0), which is also the index order -----------

  // callback(position, tile).
  template <class F>
  requires std::invocable<F&, Integer2, T&>
  void ProcessTiles(F&& callback) {
    for (std::int32_t y = 0; y < _height; ++y) {
      for (std::int32_t x = 0; x < _width; ++x) callback(Integer2(x, y), At(x, y));
    }
  }
  // callback(index, tile) over the whole tile array.
  template <class F>
  requires(std::invocable<F&, std::int32_t, T&> &&
           !std::invocable<F&, Integer2, T&>) void ProcessTiles(F&& callback) {
    for (std::size_t i = 0; i < _tiles.size(); ++i) {
      callback(static_cast<std::int32_t>(i), _tiles[i]);
    }
  }
  // callback(x, y, tile).
  template <class F>
  requires std::invocable<F&, std::int32_t, std::int32_t, T&>
  void ProcessTiles(F&& callback) {
    for (std::int32_t y = 0; y < _height; ++y) {
      for (std::int32_t x = 0; x < _width; ++x) callback(x, y, At(x, y));
    }
  }
  void ProcessTiles(ActionCallbackRefP2<std::int32_t, T>& callback) {
    ProcessTiles([&callback](std::int32_t i, T& tile) { callback.Invoke(i, tile); });
  }
  void ProcessTiles(ActionCallbackRefP2<Integer2, T>& callback) {
    ProcessTiles([&callback](Integer2 p, T& tile) { callback.Invoke(p, tile); });
  }
  // callback(position, context, tile).
  template <class C, class F>
  requires std::invocable<F&, Integer2, C&, T&>
  void ProcessTiles(C& context, F&& callback) {
    ProcessTiles([&](Integer2 p, T& tile) { callback(p, context, tile); });
  }

  // ---- rectangles [min, max], both corners included; rows from min.Y, x from min.X ---------

  template <class F>
  requires std::invocable<F&, Integer2, T&>
  void ProcessArea(Integer2 min, Integer2 max, F&& callback) {
    for (std::int32_t y = min.Y; y <= max.Y; ++y) {
      for (std::int32_t x = min.X; x <= max.X; ++x) callback(Integer2(x, y), At(x, y));
    }
  }
  void ProcessArea(Integer2 min, Integer2 max, ActionCallbackRefP2<Integer2, T>& callback) {
    ProcessArea(min, max, [&callback](Integer2 p, T& tile) { callback.Invoke(p, tile); });
  }
  // callback(position, context, tile), or callback(position, tile, context) when the callback
  // takes that order (the first is chosen when both fit).
  template <class C, class F>
  requires(std::invocable<F&, Integer2, std::remove_reference_t<C>&, T&> ||
           std::invocable<F&, Integer2, T&,
                          std::remove_reference_t<C>&>) void ProcessArea(Integer2 min, Integer2 max,
                                                                         C&& context,
                                                                         F&& callback) {
    using Context = std::remove_reference_t<C>;
    ProcessArea(min, max, [&](Integer2 p, T& tile) {
      if constexpr (std::invocable<F&, Integer2, Context&, T&>) {
        callback(p, context, tile);
      } else {
        callback(p, tile, context);
      }
    });
  }

  // Stops at the first callback that returns true and returns true; false when none did.
  template <class F>
  requires std::is_invocable_r_v<bool, F&, Integer2, T&>
  bool IfAnyTile(Integer2 min, Integer2 max, F&& callback) {
    for (std::int32_t y = min.Y; y <= max.Y; ++y) {
      for (std::int32_t x = min.X; x <= max.X; ++x) {
        if (callback(Integer2(x, y), At(x, y))) return true;
      }
    }
    return false;
  }
  bool IfAnyTile(Integer2 min, Integer2 max, FuncCallbackRefP2<Integer2, T, bool>& callback) {
    return IfAnyTile(min, max,
                     [&callback](Integer2 p, T& tile) { return callback.Invoke(p, tile); });
  }
  // callback(position, context, tile), or callback(position, context) without the tile.
  template <class C, class F>
  requires(std::is_invocable_r_v<bool, F&, Integer2, std::remove_reference_t<C>&, T&> ||
           std::is_invocable_r_v<bool, F&, Integer2,
                                 std::remove_reference_t<C>&>) bool IfAnyTile(Integer2 min,
                                                                              Integer2 max,
                                                                              C&& context,
                                                                              F&& callback) {
    using Context = std::remove_reference_t<C>;
    return IfAnyTile(min, max, [&](Integer2 p, T& tile) -> bool {
      if constexpr (std::is_invocable_r_v<bool, F&, Integer2, Context&, T&>) {
        return callback(p, context, tile);
      } else {
        return callback(p, context);
      }
    });
  }

  // The border of [min, max]: the left column and the right column bottom to top (when max.Y ≥
  // min.Y), then the inner tiles of the bottom row and of the top row left to right (whenever
  // min.X + 1 < max.X). A one-column rectangle is visited twice, as are a one-row rectangle's
  // inner tiles.
  template <class F>
  requires std::invocable<F&, Integer2, T&>
  void ProcessOutline(Integer2 min, Integer2 max, F&& callback) {
    if (max.Y >= min.Y) {
      for (std::int32_t y = min.Y; y <= max.Y; ++y) callback(Integer2(min.X, y), At(min.X, y));
      for (std::int32_t y = min.Y; y <= max.Y; ++y) callback(Integer2(max.X, y), At(max.X, y));
    }
    for (std::int32_t x = min.X + 1; x < max.X; ++x) callback(Integer2(x, min.Y), At(x, min.Y));
    for (std::int32_t x = min.X + 1; x < max.X; ++x) callback(Integer2(x, max.Y), At(x, max.Y));
  }
  void ProcessOutline(Integer2 min, Integer2 max, ActionCallbackRefP2<Integer2, T>& callback) {
    ProcessOutline(min, max, [&callback](Integer2 p, T& tile) { callback.Invoke(p, tile); });
  }

  // The neighbours inside the grid: bottom, right, top, left, then bottom-left, bottom-right,
  // top-right, top-left; continues while the callback returns true. (x, y) itself may lie
  // outside.
  template <class F>
  requires std::is_invocable_r_v<bool, F&, Integer2, T&>
  void ForEachNeighbour(std::int32_t x, std::int32_t y, F&& callback) {
    static constexpr std::int32_t kOffsets[8][2] = {{0, -1},  {1, 0},  {0, 1}, {-1, 0},
                                                    {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& offset : kOffsets) {
      const std::int64_t nx = static_cast<std::int64_t>(x) + offset[0];
      const std::int64_t ny = static_cast<std::int64_t>(y) + offset[1];
      if (nx < 0 || nx > _tileMaxX || ny < 0 || ny > _tileMaxY) continue;
      const auto px = static_cast<std::int32_t>(nx), py = static_cast<std::int32_t>(ny);
      if (!callback(Integer2(px, py), At(px, py))) return;
    }
  }
  void ForEachNeighbour(std::int32_t x, std::int32_t y,
                        FuncCallbackRefP2<Integer2, T, bool>& callback) {
    ForEachNeighbour(x, y, [&callback](Integer2 p, T& tile) { return callback.Invoke(p, tile); });
  }

  // ---- discs, clipped to the grid; each tile visited once --------------------------------

  // The integer-radius disc: radius 1 is the centre and its four neighbours, 2 the 5 × 5 square
  // without its corners.
  template <class F>
  requires std::invocable<F&, Integer2, T&>
  void ProcessCircle(std::int32_t x0, std::int32_t y0, std::int32_t radius, F&& callback) {
    auto visit = [&](std::int32_t x, std::int32_t y) { callback(Integer2(x, y), At(x, y)); };
    Disc(x0, y0, radius, visit);
  }
  void ProcessCircle(std::int32_t x0, std::int32_t y0, std::int32_t radius,
                     ActionCallbackRefP2<Integer2, T>& callback) {
    ProcessCircle(x0, y0, radius, [&callback](Integer2 p, T& tile) { callback.Invoke(p, tile); });
  }
  // The fixed-point-radius disc: 1.0 is the 3 × 3 square, 2.0 the 5 × 5 square.
  template <class F>
  requires std::invocable<F&, Integer2, T&>
  void ProcessCircle(std::int32_t x0, std::int32_t y0, FInt radius, F&& callback) {
    auto visit = [&](std::int32_t x, std::int32_t y) { callback(Integer2(x, y), At(x, y)); };
    FixedDisc(x0, y0, radius, visit);
  }
  void ProcessCircle(std::int32_t x0, std::int32_t y0, FInt radius,
                     ActionCallbackRefP2<Integer2, T>& callback) {
    ProcessCircle(x0, y0, radius, [&callback](Integer2 p, T& tile) { callback.Invoke(p, tile); });
  }
  // The integer-radius disc; callback(position, context) gets no tile.
  template <class C, class F>
  requires std::invocable < F&, Integer2, std::remove_reference_t<C>
  & > void ProcessCircle(std::int32_t x0, std::int32_t y0, std::int32_t radius, C&& context,
                         F&& callback) {
    auto visit = [&](std::int32_t x, std::int32_t y) { callback(Integer2(x, y), context); };
    Disc(x0, y0, radius, visit);
  }

 private:
  // 0.7071 (the double 0.707099974155426).
  static constexpr FInt _cos45 = FInt::FromRaw(23170);

  T& At(std::int32_t x, std::int32_t y) {
    return _tiles[static_cast<std::size_t>(CheckedIndex(x, y))];
  }
  const T& At(std::int32_t x, std::int32_t y) const {
    return _tiles[static_cast<std::size_t>(CheckedIndex(x, y))];
  }
  std::int64_t CheckedIndex(std::int32_t x, std::int32_t y) const {
    const std::int64_t index = static_cast<std::int64_t>(_width) * y + x;
    if (!IsInside(x, y) || index >= static_cast<std::int64_t>(_tiles.size())) {
      throw Base::IndexOutOfRangeException();
    }
    return index;
  }
  void CheckDisc(std::int32_t x0, std::int32_t y0, bool negativeRadius) const {
    if (!IsInside(x0, y0) || _tiles.empty()) throw Base::ArgumentOutOfRangeException("x0");
    if (negativeRadius) throw Base::ArgumentOutOfRangeException("radius");
  }

  // The disc's building blocks; `visit(x, y)` is called for every covered tile.
  template <class V>
  static void FillHorizontal(std::int32_t startX, std::int32_t endX, std::int32_t y,
                             std::int32_t delta, V& visit) {
    std::int32_t x = startX;
    visit(x, y);
    while (x != endX) {
      x += delta;
      visit(x, y);
    }
  }
  template <class V>
  static void FillVertical(std::int32_t startY, std::int32_t endY, std::int32_t x,
                           std::int32_t delta, V& visit) {
    std::int32_t y = startY;
    visit(x, y);
    while (y != endY) {
      y += delta;
      visit(x, y);
    }
  }
  template <class V>
  void FillOrthoLines(std::int32_t x0, std::int32_t y0, std::int32_t r, V& visit) const {
    FillHorizontal(ClampLow(x0, r), ClampHighX(x0, r), y0, 1, visit);
    const std::int32_t sy = ClampHighY(y0, r);
    if (sy != y0) FillVertical(sy, y0 + 1, x0, -1, visit);
    const std::int32_t ey = ClampLow(y0, r);
    if (ey != y0) FillVertical(y0 - 1, ey, x0, -1, visit);
  }
  template <class V>
  void FillSector(std::int32_t x0, std::int32_t y0, std::int32_t xLocal, std::int32_t xSign,
                  std::int32_t ySign, std::int32_t diagStep, V& visit) const {
    const std::int32_t xd = x0 + xSign * diagStep;
    const std::int32_t yd = y0 + ySign * diagStep;
    if (!IsInside(xd, yd)) return;
    visit(xd, yd);
    if (diagStep >= xLocal) return;
    const std::int32_t endX = Clamp(static_cast<std::int64_t>(x0) + xSign * xLocal, _tileMaxX);
    const std::int32_t endY = Clamp(static_cast<std::int64_t>(y0) + ySign * xLocal, _tileMaxY);
    if (xd != endX && xd != 0 && xd != _tileMaxX)
      FillHorizontal(xd + xSign, endX, yd, xSign, visit);
    if (yd != endY && yd != 0 && yd != _tileMaxY) FillVertical(yd + ySign, endY, xd, ySign, visit);
  }
  template <class V>
  void FillSectors(std::int32_t x0, std::int32_t y0, std::int32_t x, std::int32_t y,
                   V& visit) const {
    FillSector(x0, y0, x, 1, 1, y, visit);
    FillSector(x0, y0, x, -1, 1, y, visit);
    FillSector(x0, y0, x, 1, -1, y, visit);
    FillSector(x0, y0, x, -1, -1, y, visit);
  }
  template <class V>
  void Disc(std::int32_t x0, std::int32_t y0, std::int32_t r, V& visit) const {
    CheckDisc(x0, y0, r < 0);
    FillOrthoLines(x0, y0, r, visit);
    std::int32_t x = r, y = 0, d = 1 - r;
    for (;;) {
      ++y;
      Advance(x, y, d);
      if (y >= x) return;
      FillSectors(x0, y0, x, y, visit);
    }
  }
  template <class V>
  void FixedDisc(std::int32_t x0, std::int32_t y0, FInt radius, V& visit) const {
    CheckDisc(x0, y0, radius < FInt::Zero);
    const std::int32_t r = radius.Int();
    FillOrthoLines(x0, y0, r, visit);
    const FInt limit = (radius + FInt::One) * _cos45;
    std::int32_t x = r, y = 0, d = 1 - r;
    for (;;) {
      ++y;
      Advance(x, y, d);
      if (!(FInt(y) < limit)) return;
      FillSectors(x0, y0, x, y, visit);
    }
  }
  // One midpoint-circle step.
  static void Advance(std::int32_t& x, std::int32_t y, std::int32_t& d) {
    if (d < 0) {
      d += 2 * y + 1;
    } else {
      --x;
      d += 2 * (y - x) + 2;
    }
  }
  static std::int32_t ClampLow(std::int32_t c, std::int32_t r) {
    const std::int64_t v = static_cast<std::int64_t>(c) - r;
    return v < 0 ? 0 : static_cast<std::int32_t>(v);
  }
  std::int32_t ClampHighX(std::int32_t c, std::int32_t r) const {
    return Clamp(static_cast<std::int64_t>(c) + r, _tileMaxX);
  }
  std::int32_t ClampHighY(std::int32_t c, std::int32_t r) const {
    return Clamp(static_cast<std::int64_t>(c) + r, _tileMaxY);
  }
  static std::int32_t Clamp(std::int64_t value, std::int32_t max) {
    return static_cast<std::int32_t>(value < 0 ? 0 : (value > max ? max : value));
  }

  std::vector<T> _tiles;
  bool _isNull = true;
  std::int32_t _width = 0;
  std::int32_t _height = 0;
  std::int32_t _tileMaxX = 0;
  std::int32_t _tileMaxY = 0;
};

}  // namespace Quarn::Grid
