#pragma once
// PatternDrum: the bookkeeping of the make-plate lesson's looping pattern drum, without the
// scene. V values (indices into the lesson's pattern list) are shown on c tiles around the
// centred tile C; each plate holds one value or none (-1). The drum's rule: walking from tile
// C-3 to C+3 (with c = 7; in general from C-(c-1)/2 on) the value index rises by one step, and a
// step skips every value lying on a plate, so no tile shows a value on a plate. The plans are
// made for seven tiles; a longer drum keeps the rule through Settle.
//
// The lesson asks it what a drop or a plate tap has to do (a plan: the shifts, the return
// flight, the shifts after it) and then plays the plan, calling ShiftTile and SetTile in the
// plan's order between its animations; ApplyDrop and ApplyTap play a plan at once in that same
// order. Value indices wrap modulo V, tile indices modulo c.

#include <cstdint>
#include <optional>
#include <vector>

namespace Velmoor::App::Classroom {

class PatternDrum {
 public:
  static constexpr int NoPlate = -1;

  // One tile moved by one value: up is one value back (earlier), otherwise forward.
  struct Shift {
    int tile = 0;
    bool up = false;
    bool animated = false;
    bool operator==(const Shift&) const = default;
  };
  // The plate's previous value flies back into the drum.
  struct Flight {
    int target = 0;
    bool up = false;
    // A fake flight only shows the old value flying away; no tile takes it.
    bool fake = false;
    // The target's neighbour is shifted the other way and the target is hidden for the flight.
    bool move = false;
    bool animated = false;
    bool operator==(const Flight&) const = default;
  };
  struct DropPlan {
    enum class Kind {
      // The dropped tile takes the plate's previous value; nothing else moves.
      Swap,
      // The shifts before, the flight, then (after the landing) the shifts after.
      Choreography,
      // Dropped from a tile the choreography does not cover: the tile goes home, the plate is
      // left as it was.
      Refused,
    };
    Kind kind = Kind::Refused;
    int tile = 0;
    int plate = 0;
    int oldIndex = -1;
    int newIndex = -1;
    std::vector<Shift> before;
    std::optional<Flight> flight;
    std::vector<Shift> after;
  };
  struct TapPlan {
    // The plate was empty: nothing happens.
    bool ignored = true;
    int plate = 0;
    int oldIndex = -1;
    std::vector<Shift> shifts;
    // The tile the plate's value flies to; with change it keeps it, otherwise it only shows it
    // during the flight.
    int tile = 0;
    bool change = false;
  };

  PatternDrum() = default;

  // Tile j shows value j; every plate empty.
  void Reset(int valuesCount, int tilesCount, int platesCount, int centre);

  int ValuesCount() const noexcept { return _valuesCount; }
  int TilesCount() const noexcept { return static_cast<int>(_tiles.size()); }
  int PlatesCount() const noexcept { return static_cast<int>(_plates.size()); }
  int Centre() const noexcept { return _centre; }
  void SetCentre(int child) { _centre = WrapTile(child); }
  // The tile k places after the centre (before for negative k).
  int TileAt(int k) const { return WrapTile(_centre + k); }
  int TileIndex(int tile) const;
  const std::vector<int>& TileIndexes() const noexcept { return _tiles; }
  int PlateSelection(int plate) const;
  const std::vector<int>& PlateSelections() const noexcept { return _plates; }
  void SetPlateSelection(int plate, int index);
  bool IsTaken(int index) const;

  // The value `step` places after (up: before) `index`, skipping the values on every plate but
  // `leaveOut`.
  int GetNewPatternIndex(int index, bool up, int step, int leaveOut) const;

  // The value a tile that wrapped to the other end of the drum shows.
  int WrapIndex(int tile, bool up) const;
  void SetTile(int tile, int index);
  // Moves the tile one value on, skipping the other plates' values; returns the new value.
  int ShiftTile(int tile, bool up, int leaveOut);

  // Puts the dropped tile's value on the plate (its previous value is in the plan) and says
  // what the drum does about it.
  DropPlan PlanDrop(int tile, int plate);
  // Empties a filled plate and says how its value comes back into the drum.
  TapPlan PlanTap(int plate);

  // Plays a plan at once, in the order the lesson plays it, then Settle.
  void ApplyDrop(const DropPlan& plan);
  void ApplyTap(const TapPlan& plan);
  // The plans name tiles up to Reach places from the centre (a drum needs 2 × Reach + 1 tiles):
  // on a longer drum the tiles beyond are renumbered from the centre by the rule. Returns the
  // tiles that changed, for the lesson to show.
  static constexpr int Reach = 3;
  std::vector<int> Settle();
  // Where the drum's rule is broken: -1 when it holds, otherwise k such that the step from tile
  // C+k to C+k+1 is wrong (or 100 + tile for a tile showing a value on a plate).
  int FirstBrokenStep() const;

 private:
  int WrapTile(int tile) const;
  int WrapValue(int index) const;
  // Circular: index (exclusive) towards n (inclusive), or n (inclusive) to index (exclusive)
  // when up.
  bool InPassedRange(int value, int index, int n, bool up) const;
  // Relative place of `tile` from the centre in -(c-1)/2 .. c/2.
  int Offset(int tile) const;

  int _valuesCount = 0;
  int _centre = 0;
  std::vector<int> _tiles;
  std::vector<int> _plates;
};

}  // namespace Velmoor::App::Classroom
