// The make-plate lesson's pattern drum, without the scene: which tiles a drop or a plate tap
// moves, and that the drum keeps its order whatever the child does.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "classroom/activities/summative/PatternDrum.h"

namespace Velmoor::App::Classroom {
namespace {

// The drum is a ring of thirty values seen through seven tiles. With tile 3 in the middle, offsets
// from the centre run from -3 to 3.
constexpr int kMakePlateValues = 30;
constexpr int kMakePlateTiles = 7;
constexpr int kMakePlateCentre = 3;

using Shift = PatternDrum::Shift;
using Flight = PatternDrum::Flight;
using Kind = PatternDrum::DropPlan::Kind;

// Plate selections as given; tile C+offset shows `value` and the others follow the drum's order.
PatternDrum MakePlateArrange(const std::vector<int>& plates, int offset, int value) {
  PatternDrum drum;
  drum.Reset(kMakePlateValues, kMakePlateTiles, static_cast<int>(plates.size()), kMakePlateCentre);
  // Plates come before tiles because GetNewPatternIndex steps over the values on plates; filled in
  // the other order, the tiles would show them too.
  for (std::size_t p = 0; p < plates.size(); ++p) drum.SetPlateSelection(static_cast<int>(p), plates[p]);
  drum.SetTile(drum.TileAt(offset), value);
  // Each tile is derived from its neighbour nearer the given one, so both loops have to work
  // outwards. With plate {13}, offset 2 and value 15 the window becomes 9, 10, 11, 12, 14, 15, 16.
  for (int k = offset + 1; k <= 3; ++k)
    drum.SetTile(drum.TileAt(k), drum.GetNewPatternIndex(drum.TileIndex(drum.TileAt(k - 1)), false,
                                                         1, PatternDrum::NoPlate));
  for (int k = offset - 1; k >= -3; --k)
    drum.SetTile(drum.TileAt(k), drum.GetNewPatternIndex(drum.TileIndex(drum.TileAt(k + 1)), true,
                                                         1, PatternDrum::NoPlate));
  return drum;
}

std::vector<int> MakePlateWindow(const PatternDrum& drum) {
  std::vector<int> values;
  // Reads offsets -3 to 3 only. On the nine-tile drum used further down this is the middle part,
  // enough for a failure message.
  for (int k = -3; k <= 3; ++k) values.push_back(drum.TileIndex(drum.TileAt(k)));
  return values;
}

// Tiles as offsets from the centre, for readable rows.
Shift F(int k, bool animated = true) { return {(kMakePlateCentre + k + 7) % 7, false, animated}; }
// Adding 7 before the remainder keeps the tile number from going negative: offset -3 gives 0, and
// offset -4 wraps round to 6.
Shift B(int k, bool animated = true) { return {(kMakePlateCentre + k + 7) % 7, true, animated}; }
Flight Fl(int k, bool up, bool fake, bool move, bool animated) {
  return {(kMakePlateCentre + k + 7) % 7, up, fake, move, animated};
}

// The shifts that close the gap left by a dropped tile: that tile and those beyond it, out to the
// edge, each take the next value. From the centre upwards they move forward, below it backward.
// The outermost one is not animated.
const std::vector<Shift> kA{F(2), F(3, false)};
const std::vector<Shift> kB{F(1), F(2), F(3, false)};
const std::vector<Shift> kD{F(0), F(1), F(2), F(3, false)};
const std::vector<Shift> kE{B(-1), B(-2), B(-3, false)};
const std::vector<Shift> kF{B(-2), B(-3, false)};

struct DropRow {
  int tile;  // offset from the centre
  // 0: the plate is empty; otherwise the dropped pattern is G(rel) of the plate's.
  int rel;
  // Shifts that make room for the plate's old pattern before it flies back.
  std::vector<Shift> before;
  // Empty when the plate held nothing, as there is then no pattern to send back.
  std::optional<Flight> flight;
  // Shifts that close the gap of the dropped tile, the same for every row with that tile.
  std::vector<Shift> after;
};

std::string MakePlateDropName(const DropRow& row) {
  return "tile C" + std::to_string(row.tile) + " rel " + std::to_string(row.rel);
}

// Each row plans one drop, checks every part of the plan, then applies it and checks the order.
// Rows with rel 1 or -1 are left out because those drops are swaps, and rows with tile 3 or -3
// because edge drops are refused; both have their own tests.
TEST(MakePlatePatternDrum, DropChoreographyRows) {
  // Fake flights serve a plate pattern that has no tile in the window to return to. For tile 2 and
  // rel 9 the old pattern is 6 while the window shows 10 to 16. Offsets -4 and 4 wrap round to
  // tiles 6 and 0.
  const Flight fakeUp = Fl(-4, true, true, false, false);
  const Flight fakeDown = Fl(4, true, true, false, false);
  // Take tile 2 with rel 2: the plate holds 13 and the window is 9, 10, 11, 12, 14, 15, 16. Once
  // 15 is on the plate, 13 comes back to the centre, the tiles below it make room and the two at
  // the top move on, giving 10, 11, 12, 13, 14, 16, 17.
  const std::vector<DropRow> rows{
      {2, 0, {}, std::nullopt, kA},
      {2, 2, {F(-2), F(-3)}, Fl(0, true, false, true, true), kA},
      {2, 3, {F(-3)}, Fl(-1, true, false, true, true), kA},
      {2, 4, {}, Fl(-2, true, false, true, true), kA},
      {2, 5, {}, Fl(-3, true, false, false, false), kA},
      {2, 9, {}, fakeDown, kA},
      {2, -9, {}, fakeUp, kA},
      {1, 0, {}, std::nullopt, kB},
      {1, 2, {F(-3)}, Fl(-1, true, false, true, true), kB},
      {1, 3, {}, Fl(-2, true, false, true, true), kB},
      {1, 4, {}, Fl(-3, true, false, false, false), kB},
      {1, -2, {}, Fl(3, false, false, false, false), kB},
      {1, 9, {}, fakeDown, kB},
      {0, 0, {}, std::nullopt, kD},
      {0, -2, {}, Fl(2, false, false, true, true), kD},
      {0, 2, {}, Fl(-2, true, false, true, true), kD},
      {0, -3, {}, Fl(3, false, false, false, false), kD},
      {0, 3, {}, Fl(-3, true, false, false, false), kD},
      {0, 9, {}, fakeDown, kD},
      {-1, 0, {}, std::nullopt, kE},
      {-1, -2, {B(3)}, Fl(1, false, false, true, true), kE},
      {-1, -3, {}, Fl(2, false, false, true, true), kE},
      {-1, -4, {}, Fl(3, false, false, false, false), kE},
      {-1, 2, {}, Fl(-3, true, false, false, false), kE},
      {-1, -9, {}, fakeUp, kE},
      {-2, 0, {}, std::nullopt, kF},
      {-2, -2, {B(2), B(3)}, Fl(0, false, false, true, true), kF},
      {-2, -3, {B(3)}, Fl(1, false, false, true, true), kF},
      {-2, -4, {}, Fl(2, false, false, true, true), kF},
      {-2, -5, {}, Fl(3, false, false, false, false), kF},
      {-2, 9, {}, fakeDown, kF},
  };
  for (const DropRow& row : rows) {
    SCOPED_TRACE(MakePlateDropName(row));
    // 15 lies in the middle of the thirty values, so with rel from -9 to 9 the plate holds 6 to 24
    // and no row crosses the end of the list.
    constexpr int kNew = 15;
    // The plate's pattern is rel places before the dropped one (after it for negative rel).
    const int old = row.rel == 0 ? -1 : kNew - row.rel;
    PatternDrum drum = MakePlateArrange({old}, row.tile, kNew);
    ASSERT_EQ(drum.FirstBrokenStep(), -1);
    const PatternDrum::DropPlan plan = drum.PlanDrop(drum.TileAt(row.tile), 0);
    EXPECT_EQ(plan.kind, Kind::Choreography);
    EXPECT_EQ(plan.oldIndex, old);
    EXPECT_EQ(plan.newIndex, kNew);
    // PlanDrop itself already puts the new pattern on the plate, before ApplyDrop is called. A
    // plan that is not refused therefore has to be applied, or plate and tiles disagree.
    EXPECT_EQ(drum.PlateSelection(0), kNew);
    EXPECT_EQ(plan.before, row.before);
    EXPECT_EQ(plan.flight, row.flight);
    EXPECT_EQ(plan.after, row.after);
    drum.ApplyDrop(plan);
    EXPECT_EQ(drum.FirstBrokenStep(), -1) << ::testing::PrintToString(MakePlateWindow(drum));
  }
}

TEST(MakePlatePatternDrum, DropNextToThePlatesPatternSwapsAndMovesNothingElse) {
  for (const int rel : {1, -1}) {
    // Offsets stop at 2 on both sides because a drop from an edge tile is refused.
    for (int offset = -2; offset <= 2; ++offset) {
      SCOPED_TRACE(std::to_string(offset) + " " + std::to_string(rel));
      PatternDrum drum = MakePlateArrange({15 - rel}, offset, 15);
      const std::vector<int> before = MakePlateWindow(drum);
      const auto plan = drum.PlanDrop(drum.TileAt(offset), 0);
      EXPECT_EQ(plan.kind, Kind::Swap);
      drum.ApplyDrop(plan);
      std::vector<int> expected = before;
      // With rel 1 the plate holds 14 and the tile 15. The two trade places, so the tile shows 14
      // and the order holds without any other tile moving. Adding 3 turns the offset into a place
      // in the window.
      expected[static_cast<std::size_t>(offset + 3)] = 15 - rel;
      EXPECT_EQ(MakePlateWindow(drum), expected);
      EXPECT_EQ(drum.PlateSelection(0), 15);
    }
  }
}

TEST(MakePlatePatternDrum, CentredTileOnAnEmptyPlate) {
  PatternDrum drum;
  drum.Reset(kMakePlateValues, kMakePlateTiles, 2, kMakePlateCentre);
  // After Reset tile j shows value j, so the centred tile carries 3. It goes to plate 1, and the
  // centre and the tiles above it each move on by one.
  const auto plan = drum.PlanDrop(kMakePlateCentre, 1);
  drum.ApplyDrop(plan);
  EXPECT_EQ(MakePlateWindow(drum), (std::vector<int>{0, 1, 2, 4, 5, 6, 7}));
  EXPECT_EQ(drum.PlateSelections(), (std::vector<int>{-1, 3}));
}

TEST(MakePlatePatternDrum, EdgeTileDropIsRefusedAndThePlateKeepsItsPattern) {
  for (const int offset : {3, -3}) {
    PatternDrum drum = MakePlateArrange({20}, 0, 10);
    const std::vector<int> before = MakePlateWindow(drum);
    const auto plan = drum.PlanDrop(drum.TileAt(offset), 0);
    EXPECT_EQ(plan.kind, Kind::Refused);
    // Applying a refused plan must be harmless, so callers need not look at its kind first.
    drum.ApplyDrop(plan);
    EXPECT_EQ(drum.PlateSelection(0), 20);
    EXPECT_EQ(MakePlateWindow(drum), before);
  }
}

struct TapRow {
  int rel;  // the centred pattern is N(rel) of the plate's pattern (P(-rel) for negative)
  std::vector<Shift> shifts;
  // Where the plate's pattern returns, as an offset from the centre.
  int tile;
  // False in the rows where the plate's pattern lies outside the window. With rel 9 the plate
  // holds 6 while the tiles show 12 to 18, so no tile has to change.
  bool change;
};

TEST(MakePlatePatternDrum, PlateTapRows) {
  // In the first row the plate holds 14 and the centre shows 15, with 13, 12 and 11 below it.
  // Freeing 14 moves the two outer tiles on to 13 and 12, and tile -1 becomes 14.
  const std::vector<TapRow> rows{
      {1, {F(-2), F(-3)}, -1, true}, {-1, {B(2), B(3)}, 1, true},
      {2, {F(-3)}, -2, true},        {-2, {B(3)}, 2, true},
      {3, {}, -3, true},             {-3, {}, 3, true},
      {9, {}, -3, false},            {-9, {}, 3, false},
  };
  for (const TapRow& row : rows) {
    SCOPED_TRACE(row.rel);
    // The second plate holds 22, beyond the window in every row, to show that a tap on plate 0
    // leaves it alone.
    PatternDrum drum = MakePlateArrange({15 - row.rel, 22}, 0, 15);
    ASSERT_EQ(drum.FirstBrokenStep(), -1);
    const auto plan = drum.PlanTap(0);
    EXPECT_FALSE(plan.ignored);
    EXPECT_EQ(plan.oldIndex, 15 - row.rel);
    EXPECT_EQ(plan.shifts, row.shifts);
    EXPECT_EQ(plan.tile, (kMakePlateCentre + row.tile + 7) % 7);
    EXPECT_EQ(plan.change, row.change);
    drum.ApplyTap(plan);
    EXPECT_EQ(drum.PlateSelection(0), -1);
    EXPECT_EQ(drum.PlateSelection(1), 22);
    EXPECT_EQ(drum.FirstBrokenStep(), -1);
  }
}

TEST(MakePlatePatternDrum, TapOnAnEmptyPlateDoesNothing) {
  PatternDrum drum;
  drum.Reset(kMakePlateValues, kMakePlateTiles, 2, kMakePlateCentre);
  const auto plan = drum.PlanTap(1);
  EXPECT_TRUE(plan.ignored);
  // An ignored plan can be applied too and changes nothing.
  drum.ApplyTap(plan);
  EXPECT_EQ(MakePlateWindow(drum), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(MakePlatePatternDrum, StepFindingSkipsEveryPlateBroughtIntoRange) {
  PatternDrum drum;
  drum.Reset(kMakePlateValues, kMakePlateTiles, 3, kMakePlateCentre);
  // Plate 0 comes into range only after plate 1 was skipped: examined again.
  drum.SetPlateSelection(0, 9);
  drum.SetPlateSelection(1, 8);
  // Seven steps on from 1 is 8, which plate 1 holds; the next value, 9, is on plate 0, so the
  // answer is 10. One pass over the plates in order would stop at 9.
  EXPECT_EQ(drum.GetNewPatternIndex(1, false, 7, PatternDrum::NoPlate), 10);
  // The last argument names a plate whose value is not skipped, so 9 is allowed here.
  EXPECT_EQ(drum.GetNewPatternIndex(1, false, 7, 0), 9);
  // Backwards, 16 - 7 = 9 is taken and so is 8, which leaves 7.
  EXPECT_EQ(drum.GetNewPatternIndex(16, true, 7, PatternDrum::NoPlate), 7);
  // Round the end of the list.
  drum.SetPlateSelection(2, 0);
  // One step on from 29 wraps to 0. Plate 2 holds it, so the step ends at 1, and the way back from
  // 1 ends at 29.
  EXPECT_EQ(drum.GetNewPatternIndex(29, false, 1, PatternDrum::NoPlate), 1);
  EXPECT_EQ(drum.GetNewPatternIndex(1, true, 1, PatternDrum::NoPlate), 29);
}

TEST(MakePlatePatternDrum, WrappedTileSkipsBothPlates) {
  // Plates hold 7 and 8: tile C-3 (0) wrapping forward lands past both.
  PatternDrum drum;
  drum.Reset(kMakePlateValues, kMakePlateTiles, 2, kMakePlateCentre);
  drum.SetPlateSelection(0, 8);
  drum.SetPlateSelection(1, 7);
  drum.SetCentre(kMakePlateCentre + 1);
  // With the centre moved on to tile 4, offset 3 is tile 0, which was the lowest tile a moment
  // ago. The centre has to be moved first, or TileAt would name another tile.
  const int wrapped = drum.TileAt(3);
  drum.SetTile(wrapped, drum.WrapIndex(wrapped, false));
  EXPECT_EQ(drum.TileIndex(wrapped), 9);
  EXPECT_EQ(drum.FirstBrokenStep(), -1);
  // And back: it goes to 0 again.
  drum.SetCentre(kMakePlateCentre);
  drum.SetTile(wrapped, drum.WrapIndex(wrapped, true));
  EXPECT_EQ(drum.TileIndex(wrapped), 0);
}

// Random scrolls, drops on any plate from any tile, and plate taps, with one and with two
// plates: after every action the drum shows the values in order, skipping exactly the values on
// plates.
// The plans are made for seven tiles; a longer drum is renumbered beyond their reach.
TEST(MakePlatePatternDrum, AnyPlayKeepsTheDrumInOrder) {
  for (const int tiles : {kMakePlateTiles, 9})
  for (const int plates : {1, 2}) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
      // The seed fixes the whole run, so the numbers in the failure message are enough to play it
      // again.
      std::mt19937 random(seed * 7919u + static_cast<unsigned>(plates));
      PatternDrum drum;
      drum.Reset(kMakePlateValues, tiles, plates, tiles / 2);
      for (int action = 0; action < 150; ++action) {
        const unsigned kind = random() % 3;
        const int plate = static_cast<int>(random() % static_cast<unsigned>(plates));
        if (kind == 0) {
          const bool forward = random() % 2 == 0;
          drum.SetCentre(drum.Centre() + (forward ? 1 : -1));
          // Moving forward brings the lowest tile round to the top, moving back the highest to the
          // bottom. Only that tile gets a new value. For seven tiles the offsets are 3 and -3, for
          // nine 4 and -4.
          const int wrapped = drum.TileAt(forward ? tiles / 2 : -((tiles - 1) / 2));
          drum.SetTile(wrapped, drum.WrapIndex(wrapped, !forward));
        } else if (kind == 1) {
          // Covers every tile including both edges, so refused drops are part of the play.
          const int offset = static_cast<int>(random() % static_cast<unsigned>(tiles)) -
                             (tiles - 1) / 2;
          drum.ApplyDrop(drum.PlanDrop(drum.TileAt(offset), plate));
        } else {
          drum.ApplyTap(drum.PlanTap(plate));
        }
        // Checked after each action rather than at the end, so a failure names the action that
        // broke the order.
        ASSERT_EQ(drum.FirstBrokenStep(), -1)
            << "tiles " << tiles << " plates " << plates << " seed " << seed << " action " << action << " kind "
            << kind << ": " << ::testing::PrintToString(MakePlateWindow(drum)) << " on plates "
            << ::testing::PrintToString(drum.PlateSelections());
        // No pattern lies on two plates.
        for (std::size_t a = 0; a < drum.PlateSelections().size(); ++a)
          for (std::size_t b = a + 1; b < drum.PlateSelections().size(); ++b) {
            // Empty plates hold -1, and two of them may be empty together, so only filled plates
            // are compared.
            if (drum.PlateSelections()[a] >= 0) {
              ASSERT_NE(drum.PlateSelections()[a], drum.PlateSelections()[b]);
            }
          }
      }
    }
  }
}

}  // namespace
}  // namespace Velmoor::App::Classroom
