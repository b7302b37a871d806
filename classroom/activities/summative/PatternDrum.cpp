/*
 * Keeps the index arithmetic of a looping pattern column: which pattern each tile shows, which
 * pattern each plate holds and which tile is centred. Next and previous patterns are found by
 * GetNewPatternIndex, which wraps around the pattern list and steps over the patterns held by
 * plates. A drop or tap runs in two stages: PlanDrop or PlanTap changes the plate's selection at
 * once and describes the tile moves, then ApplyDrop or ApplyTap carries that plan out on the
 * tiles. Between the two stages the plates are ahead of the tiles. Both apply steps end in Settle,
 * which renumbers the tiles beyond Reach from the centred tile.
 */
#include "classroom/activities/summative/PatternDrum.h"

#include <cstddef>

namespace Velmoor::App::Classroom {

namespace {

// In C++ the remainder takes the sign of the dividend, so -1 % 30 is -1 and is lifted to 29. A
// count of zero gives 0 instead of a division by zero.
int PatternDrumModulo(int value, int count) {
  if (count <= 0) return 0;
  const int m = value % count;
  return m < 0 ? m + count : m;
}

}  // namespace

// The values count is stored first because WrapValue uses it while the tiles are filled. Tile j
// starts on pattern j; with fewer patterns than tiles the indices repeat.
void PatternDrum::Reset(int valuesCount, int tilesCount, int platesCount, int centre) {
  _valuesCount = valuesCount > 0 ? valuesCount : 0;
  _tiles.assign(static_cast<std::size_t>(tilesCount > 0 ? tilesCount : 0), 0);
  for (std::size_t j = 0; j < _tiles.size(); ++j)
    _tiles[j] = WrapValue(static_cast<int>(j));
  _plates.assign(static_cast<std::size_t>(platesCount > 0 ? platesCount : 0), -1);
  _centre = WrapTile(centre);
}

int PatternDrum::WrapTile(int tile) const { return PatternDrumModulo(tile, TilesCount()); }

int PatternDrum::WrapValue(int index) const { return PatternDrumModulo(index, _valuesCount); }

// Tile numbers wrap, so callers may pass one past either end of the column. An empty drum gives
// -1.
int PatternDrum::TileIndex(int tile) const {
  if (_tiles.empty()) return -1;
  return _tiles[static_cast<std::size_t>(WrapTile(tile))];
}

int PatternDrum::PlateSelection(int plate) const {
  if (plate < 0 || plate >= PlatesCount()) return -1;
  return _plates[static_cast<std::size_t>(plate)];
}

// A negative index empties the plate; other indices are wrapped into the pattern list, and an
// unknown plate is ignored.
void PatternDrum::SetPlateSelection(int plate, int index) {
  if (plate < 0 || plate >= PlatesCount()) return;
  _plates[static_cast<std::size_t>(plate)] = index < 0 ? -1 : WrapValue(index);
}

bool PatternDrum::IsTaken(int index) const {
  for (const int s : _plates)
    if (s >= 0 && s == index) return true;
  return false;
}

// Tells whether a move from index to n lands on or passes value. The starting index is excluded
// and n is included, and both distances are taken modulo the list length, so a range crossing the
// end of the list works. Forward from 28 to 1 of 30, the length is 3 and value 0 is at distance 2,
// so it is passed.
bool PatternDrum::InPassedRange(int value, int index, int n, bool up) const {
  if (up) {
    // n inclusive .. index exclusive, going forward from n.
    const int length = PatternDrumModulo(index - n, _valuesCount);
    const int at = PatternDrumModulo(value - n, _valuesCount);
    return at < length;
  }
  // index exclusive .. n inclusive.
  const int length = PatternDrumModulo(n - index, _valuesCount);
  const int at = PatternDrumModulo(value - index, _valuesCount);
  return at >= 1 && at <= length;
}

// With 30 patterns and plates holding 29 and 0, one step forward from 28 lands on 29, is pushed to
// 0, then to 1. The plate leaveOut is disregarded, so its pattern counts as an ordinary stop.
int PatternDrum::GetNewPatternIndex(int index, bool up, int step, int leaveOut) const {
  if (_valuesCount <= 0) return 0;
  int n = WrapValue(index + (up ? _valuesCount - step : step));
  std::vector<bool> examined(_plates.size(), false);
  // Every skip widens the passed range, which may bring an earlier plate into it: start over.
  // At most one skip per plate, so this ends.
  for (std::size_t p = 0; p < _plates.size();) {
    const int s = _plates[p];
    if (!examined[p] && static_cast<int>(p) != leaveOut && s >= 0 && InPassedRange(s, index, n, up)) {
      examined[p] = true;
      n = WrapValue(n + (up ? -1 : 1));
      p = 0;
      continue;
    }
    ++p;
  }
  return n;
}

// Gives the pattern a tile would show after moving a whole column length, without storing it. With
// seven tiles, 3 goes forward to 10, or to 11 if a plate holds 8.
int PatternDrum::WrapIndex(int tile, bool up) const {
  return GetNewPatternIndex(TileIndex(tile), up, TilesCount(), NoPlate);
}

void PatternDrum::SetTile(int tile, int index) {
  if (_tiles.empty()) return;
  _tiles[static_cast<std::size_t>(WrapTile(tile))] = WrapValue(index);
}

int PatternDrum::ShiftTile(int tile, bool up, int leaveOut) {
  const int index = GetNewPatternIndex(TileIndex(tile), up, 1, leaveOut);
  SetTile(tile, index);
  return index;
}

// Signed distance from the centre the short way round. With seven tiles and centre 5, tile 0 is at
// 2 and tile 2 at -3; with an even count the halfway tile counts as positive.
int PatternDrum::Offset(int tile) const {
  const int c = TilesCount();
  int k = PatternDrumModulo(tile - _centre, c);
  if (k > c / 2) k -= c;
  return k;
}

// The plate takes the tile's pattern here, before the tiles change. The moves depend on where the
// dragged tile sits and how many steps separate its pattern from the one it replaces.
PatternDrum::DropPlan PatternDrum::PlanDrop(int tile, int plate) {
  DropPlan plan;
  plan.tile = WrapTile(tile);
  plan.plate = plate;
  plan.oldIndex = PlateSelection(plate);
  plan.newIndex = TileIndex(tile);
  SetPlateSelection(plate, plan.newIndex);
  const int old = plan.oldIndex;
  const int now = plan.newIndex;
  // g(k) is the pattern k steps after the replaced one, or before it for negative k. The target
  // plate must be left out because it already holds the new pattern, which would otherwise be
  // skipped and never match.
  const auto g = [&](int k) { return GetNewPatternIndex(old, k < 0, k < 0 ? -k : k, plate); };
  const auto c = [&](int k) { return TileAt(k); };
  const auto forward = [&](int k, bool animated) { return Shift{c(k), false, animated}; };
  const auto back = [&](int k, bool animated) { return Shift{c(k), true, animated}; };
  const std::vector<Shift> groupA{forward(2, true), forward(3, false)};
  const std::vector<Shift> groupF{back(-2, true), back(-3, false)};
  std::vector<Shift> groupB{forward(1, true)};
  groupB.insert(groupB.end(), groupA.begin(), groupA.end());
  std::vector<Shift> groupD{forward(0, true), forward(1, true)};
  groupD.insert(groupD.end(), groupA.begin(), groupA.end());
  std::vector<Shift> groupE{back(-1, true)};
  groupE.insert(groupE.end(), groupF.begin(), groupF.end());

  // Neighbours in the list can trade places without moving other tiles: 3, 5, 6 with 4 on the
  // plate becomes 3, 4, 6 with 5 on the plate.
  if (old >= 0 && (now == g(1) || now == g(-1))) {
    plan.kind = DropPlan::Kind::Swap;
    return plan;
  }
  const Flight fakeFlight{now < old ? c(-4) : c(4), true, true, false, false};
  const auto up = [&](int k, bool move) { return Flight{c(k), true, false, move, move}; };
  const auto down = [&](int k, bool move) { return Flight{c(k), false, false, move, move}; };
  plan.kind = DropPlan::Kind::Choreography;
  const bool empty = old < 0;
  switch (Offset(plan.tile)) {
    case 2:
      plan.after = groupA;
      if (empty) break;
      if (now == g(2)) {
        plan.before = {forward(-2, true), forward(-3, true)};
        plan.flight = up(0, true);
      } else if (now == g(3)) {
        plan.before = {forward(-3, true)};
        plan.flight = up(-1, true);
      } else if (now == g(4)) {
        plan.flight = up(-2, true);
      } else if (now == g(5)) {
        plan.flight = up(-3, false);
      } else {
        plan.flight = fakeFlight;
      }
      break;
    // For g(-2), take 12 on the plate and C+1 to C+3 showing 10, 11, 13. Writing 12 into C+3 first
    // lets the later shifts give 11, 12, 13; otherwise C+3 would go on to 14 and 13 would be
    // missing.
    case 1:
      plan.after = groupB;
      if (empty) break;
      if (now == g(2)) {
        plan.before = {forward(-3, true)};
        plan.flight = up(-1, true);
      } else if (now == g(3)) {
        plan.flight = up(-2, true);
      } else if (now == g(4)) {
        plan.flight = up(-3, false);
      } else if (now == g(-2)) {
        // The plate's pattern belongs between C+2 and C+3: a fake flight would lose it.
        plan.flight = down(3, false);
      } else {
        plan.flight = fakeFlight;
      }
      break;
    case 0:
      plan.after = groupD;
      if (empty) break;
      if (now == g(-2)) {
        plan.flight = down(2, true);
      } else if (now == g(2)) {
        plan.flight = up(-2, true);
      } else if (now == g(-3)) {
        plan.flight = down(3, false);
      } else if (now == g(3)) {
        plan.flight = up(-3, false);
      } else {
        plan.flight = fakeFlight;
      }
      break;
    case -1:
      plan.after = groupE;
      if (empty) break;
      if (now == g(-2)) {
        plan.before = {back(3, true)};
        plan.flight = down(1, true);
      } else if (now == g(-3)) {
        plan.flight = down(2, true);
      } else if (now == g(-4)) {
        plan.flight = down(3, false);
      } else if (now == g(2)) {
        // The plate's pattern belongs between C-3 and C-2: a fake flight would lose it.
        plan.flight = up(-3, false);
      } else {
        plan.flight = fakeFlight;
      }
      break;
    case -2:
      plan.after = groupF;
      if (empty) break;
      if (now == g(-2)) {
        plan.before = {back(2, true), back(3, true)};
        plan.flight = down(0, true);
      } else if (now == g(-3)) {
        plan.before = {back(3, true)};
        plan.flight = down(1, true);
      } else if (now == g(-4)) {
        plan.flight = down(2, true);
      } else if (now == g(-5)) {
        plan.flight = down(3, false);
      } else {
        plan.flight = fakeFlight;
      }
      break;
    default:
      // The value stays in the drum, so the plate must not keep it (nor lose what it held).
      plan.kind = DropPlan::Kind::Refused;
      SetPlateSelection(plate, old);
      break;
  }
  return plan;
}

// An empty or unknown plate returns before ignored is cleared, so ApplyTap does nothing.
PatternDrum::TapPlan PatternDrum::PlanTap(int plate) {
  TapPlan plan;
  plan.plate = plate;
  plan.oldIndex = PlateSelection(plate);
  if (plan.oldIndex < 0) return plan;
  plan.ignored = false;
  SetPlateSelection(plate, -1);
  const int old = plan.oldIndex;
  const int item = TileIndex(_centre);
  const auto steps = [&](int k, bool up) {
    int value = old;
    for (int i = 0; i < k; ++i) value = GetNewPatternIndex(value, up, 1, plate);
    return value;
  };
  const auto c = [&](int k) { return TileAt(k); };
  plan.change = true;
  // If the centre is one step after the returned pattern, that pattern belongs at C-1. With 10
  // returned and 7, 8, 9, 11 on C-3 to C, the two outer tiles move forward to 8 and 9 and C-1
  // takes 10.
  if (item == steps(1, false)) {
    plan.shifts = {{c(-2), false, true}, {c(-3), false, true}};
    plan.tile = c(-1);
  } else if (item == steps(1, true)) {
    plan.shifts = {{c(2), true, true}, {c(3), true, true}};
    plan.tile = c(1);
  } else if (item == steps(2, false)) {
    plan.shifts = {{c(-3), false, true}};
    plan.tile = c(-2);
  } else if (item == steps(2, true)) {
    plan.shifts = {{c(3), true, true}};
    plan.tile = c(2);
  } else if (item == steps(3, false)) {
    plan.tile = c(-3);
  } else if (item == steps(3, true)) {
    plan.tile = c(3);
  } else {
    // The pattern lies more than three steps from the centre, so no tile value changes and the
    // tile only names an end of the column.
    plan.tile = old < item ? c(-3) : c(3);
    plan.change = false;
  }
  return plan;
}

void PatternDrum::ApplyDrop(const DropPlan& plan) {
  switch (plan.kind) {
    case DropPlan::Kind::Refused:
      return;
    case DropPlan::Kind::Swap:
      SetTile(plan.tile, plan.oldIndex);
      return;
    case DropPlan::Kind::Choreography:
      break;
  }
  // The order matters, since the later shifts start from what the flight wrote. Take 10 on the
  // plate and 6, 7, 8, 9, 11, 12, 13 on C-3 to C+3, with 12 dropped: the first shifts give 7, 8 on
  // C-3 and C-2, the flight puts 10 on C and moves C-1 to 9, and the last shifts give 13, 14 on
  // C+2 and C+3.
  for (const Shift& shift : plan.before) ShiftTile(shift.tile, shift.up, plan.plate);
  if (plan.flight && !plan.flight->fake) {
    SetTile(plan.flight->target, plan.oldIndex);
    if (plan.flight->move) {
      // The tile just outside the landing place moves one pattern outward-to-inward, closing the
      // gap left by the value the flight overwrote.
      const int neighbour = plan.flight->target + (plan.flight->up ? -1 : 1);
      ShiftTile(neighbour, !plan.flight->up, plan.plate);
    }
  }
  for (const Shift& shift : plan.after) ShiftTile(shift.tile, shift.up, plan.plate);
  Settle();
}

void PatternDrum::ApplyTap(const TapPlan& plan) {
  if (plan.ignored) return;
  for (const Shift& shift : plan.shifts) ShiftTile(shift.tile, shift.up, plan.plate);
  if (plan.change) SetTile(plan.tile, plan.oldIndex);
  Settle();
}

// Walks outward from the centre, counting through the nearer tiles but rewriting only those beyond
// Reach, and returns the tiles it changed. The two loop limits keep an even column's halfway tile
// from being visited twice: eight tiles give four forward and three back.
std::vector<int> PatternDrum::Settle() {
  std::vector<int> changed;
  const int c = TilesCount();
  if (c <= 2 * Reach + 1 || _valuesCount <= 0) return changed;
  const int centre = TileIndex(_centre);
  int forward = centre;
  for (int k = 1; k <= c / 2; ++k) {
    forward = GetNewPatternIndex(forward, false, 1, NoPlate);
    if (k > Reach && TileIndex(TileAt(k)) != forward) {
      SetTile(TileAt(k), forward);
      changed.push_back(TileAt(k));
    }
  }
  int back = centre;
  for (int k = 1; k <= (c - 1) / 2; ++k) {
    back = GetNewPatternIndex(back, true, 1, NoPlate);
    if (k > Reach && TileIndex(TileAt(-k)) != back) {
      SetTile(TileAt(-k), back);
      changed.push_back(TileAt(-k));
    }
  }
  return changed;
}

int PatternDrum::FirstBrokenStep() const {
  const int c = TilesCount();
  if (c == 0) return -1;
  for (int tile = 0; tile < c; ++tile)
    if (IsTaken(TileIndex(tile))) return 100 + tile;
  // Compares c - 1 neighbouring pairs, with seven tiles from C-3 and C-2 up to C+2 and C+3. The
  // two ends are not compared with each other, as they are not neighbours in the pattern order.
  const int first = -((c - 1) / 2);
  for (int k = first; k < first + c - 1; ++k) {
    const int expected = GetNewPatternIndex(TileIndex(TileAt(k)), false, 1, NoPlate);
    if (TileIndex(TileAt(k + 1)) != expected) return k;
  }
  return -1;
}

}  // namespace Velmoor::App::Classroom
