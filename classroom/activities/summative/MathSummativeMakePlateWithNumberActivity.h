#pragma once
// MathSummativeMakePlateWithNumberActivity: the block-1 summative lesson in which the child
// builds a whole plate. A number goes on the number plate, taken from a short column of the
// "numbers" this level has not asked about yet (a number is asked once it is a key of an earlier
// result's Details); one or more pattern plates are filled with patterns (ten frame, hands or
// dice of 1..10) taken from a looping pattern drum. Right when the number plate holds a number,
// at least one pattern plate is filled and every filled pattern plate shows that number. Judged
// once, at the accept; a wrong answer is stored at once (no repeat, no mascot animation).
//
// The number column is a plain list (no scroll, no wrap): tile j holds value j of the column;
// a number on the plate leaves the list, which closes up (its last tile is hidden). Tiles past
// the column's length stay hidden; the column holds at most c (_numbersCount) numbers, the rest
// are left out with a logged error.
//
// The pattern drum loops: c tiles show the shuffled pattern list around the centred tile, and
// every pattern on a plate is skipped (see PatternDrum). A pattern dropped on a plate leaves the
// drum, a pattern dropped on a filled plate swaps with it, a tap on a filled plate gives its
// pattern back. Each show rebuilds both, reshuffles the patterns and empties every plate.
//
// Parameters: "numbers" (comma-separated; required: empty or unreadable is logged and the lesson
// can then only be failed, recording nothing), "number" (read, not used for judging),
// "maxNumber" (default max(3, the largest of "numbers"); read, but the patterns always cover
// 1..10, since the base reset sets the drum's maximum to 10).

#include <cstdint>
#include <vector>

#include "classroom/activities/summative/MathSummativeBlock1Activity.h"
#include "classroom/activities/summative/PatternDrum.h"
#include "classroom/numbers/MixedNumber.h"

namespace Velmoor::App::Classroom {

class MaskInteractiveMixedNumber;

// One pattern of the drum: a form and its number.
struct Pattern {
  MixedNumber::Type Type = MixedNumber::Type::TenFrame;
  std::int32_t Number = 0;
  bool operator==(const Pattern&) const = default;
};

class MathSummativeMakePlateWithNumberActivity : public MathSummativeBlock1Activity {
 public:
  // The centred tile of both columns after a reset (the middle one with c = 7).
  static constexpr std::int32_t StartPatternsCenteredChildIndex = 3;
  // The tile count (_numbersCount) the drum's moves are made for; another count is logged.
  // The fewest tiles the pattern drum's moves work on.
  static constexpr std::int32_t PatternDrumTiles = 7;
  static constexpr float PlateScaleDuration = 0.4f;
  static constexpr float PlateAnimationsDelay = 0.5f;

  MathSummativeMakePlateWithNumberActivity() = default;

  void SetPreviousActivitiesResults(const std::vector<ClassroomActivityResult>& results) override;
  bool IsCompleted() override;

  // ---- bound to scene controls -----------------------------------------------------------
  // The pattern drum's arrows: scroll to the centred pattern tile + 1 / - 1.
  void ScrollPatternsUp();
  void ScrollPatternsDown();
  // A pattern tile tapped: scrolls it to the centre without sound.
  void PatternClickHandler(MaskInteractiveMixedNumber& pattern);
  // Pattern plate `plate` tapped: gives its pattern back to the drum; nothing while it is empty.
  void PatternPlateClickHandler(std::int32_t plate);

  // ---- the pattern drag-and-drop callbacks (tile index, plate index) ---------------------
  void PatternBeginDrag(std::int32_t index);
  void PatternDropPointFound(std::int32_t index, std::int32_t plate);
  void PatternEndDrag(std::int32_t index);
  // The settle step of a pattern tile: mask visible inside again, blocker hidden.
  void PatternEndDrag(MaskInteractiveMixedNumber& pattern);

  // ---- the pattern scroller and layout events ----------------------------------------------
  void PatternsEndScroll(std::int32_t child);
  void PatternPositionChanged(std::int32_t child, bool up);

  // A random order of every pattern (the three forms of each of 1..maxNumber); a pick of the
  // same form as the one before is drawn once more, and the second pick is kept.
  static std::vector<Pattern> ShufflePatterns(std::int32_t maxNumber);
  // "numbers" without those that are keys of an earlier result's Details, in their order.
  static std::vector<std::int32_t> NumbersNotAsked(
      const std::vector<std::int32_t>& numbers,
      const std::vector<ClassroomActivityResult>& previousResults);

  // ---- what the scene holds (for the level and tests) --------------------------------------
  const std::vector<std::int32_t>& NumbersParameters() const noexcept { return _numbersParameters; }
  std::int32_t NumberValuesCountShown() const noexcept { return _numberValuesCount; }
  const std::vector<Pattern>& PatternValues() const noexcept { return _patternValues; }
  const std::vector<std::int32_t>& PatternIndexes() const noexcept {
    return _patternDrum.TileIndexes();
  }
  const std::vector<std::int32_t>& PatternsSelectedIndexes() const noexcept {
    return _patternDrum.PlateSelections();
  }
  std::int32_t PatternsCenteredChildIndex() const noexcept { return _patternDrum.Centre(); }
  const PatternDrum& Drum() const noexcept { return _patternDrum; }
  const std::vector<Platform::Ref<MaskInteractiveMixedNumber>>& Patterns() const noexcept {
    return _patterns;
  }
  const std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>>&
  PatternDraggableObjects() const noexcept {
    return _patternDraggableObjects;
  }
  const Platform::Ref<DragAndDropLogic>& PatternsDragAndDropLogic() const noexcept {
    return _patternsDragAndDropLogic;
  }
  bool IsPatternPlateAnimationsPlaying() const noexcept { return _isPatternPlateAnimationsPlaying; }
  bool IsPatternTileMoving(std::int32_t index) const;

  // ---- the view template's fields ---------------------------------------------------------
  // The pattern plates, each showing the pattern dropped on it and hidden while empty. At least
  // one is needed for a right answer (none: logged).
  std::vector<Platform::Ref<MixedNumber>> _patternDropPoints;
  // One pattern tile: a slot object (placed by the layout) carrying below it a
  // BaseDraggableObject with a MaskInteractiveMixedNumber (on the same object or below it).
  // Required (absent: logged, the pattern drum stays empty).
  Platform::Ref<Platform::GameObject> _draggablePatternPrefab;
  // The pattern drum's looping column. Required.
  Platform::Ref<VerticalLoopLayoutGroup2D> _patternsLayoutGroup;
  // The pattern drum's scroller. Required for scrolling (absent: logged, the arrows do nothing).
  Platform::Ref<Scroll2D> _patternsScroll;
  // The pattern plates' attention animations, bool "Enabled", in plate order. May be empty.
  std::vector<Platform::Ref<Platform::Animator>> _patternPlateAnimators;
  // A pattern tile picked up; put down. Each may be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _patternTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _patternPutSound;

 protected:
  void Activate() override;
  void Deactivate() override;
  void ResetStateInternal() override;
  void GetProperties() override;
  void Complete(Base::Action<> onComplete) override;
  void Fail(Base::Action<> onComplete) override;

  std::int32_t NumberValuesCount() override;
  void UpdateResultDetails() override;
  void UpdateNumbers() override;
  void OnCreated() override;
  Platform::Routine MoveCoroutine(std::int32_t index) override;
  Platform::Routine MoveOnPlateClickCoroutine() override;

  // ---- the pattern drum --------------------------------------------------------------------
  // Tile `tile` shows pattern `valueIndex` (mod V); with store it is kept as the tile's value.
  void SetPattern(std::int32_t tile, std::int32_t valueIndex,
                  const Platform::Ref<MaskInteractiveMixedNumber>& widget, bool store);
  // Shifts tile `tile` one pattern back (up) or forward, skipping the other plates' patterns.
  void MovePattern(std::int32_t tile, bool up, bool withAnimation, std::int32_t plate);
  void ScrollToPattern(std::int32_t child, bool withSound = true);
  Platform::Routine ReturnPatternCoroutine(std::int32_t index, std::int32_t old,
                                           std::int32_t plate,
                                           Platform::Ref<MaskInteractiveMixedNumber> widget,
                                           PatternDrum::Flight flight);
  Platform::Routine ReturnOnPatternPlateClickCoroutine(std::int32_t tile, std::int32_t plate,
                                                       std::int32_t old, bool change);
  Platform::Routine PatternMoveCoroutine(std::int32_t index, std::int32_t plate);
  Platform::Routine MoveOnPatternPlateClickCoroutine(std::int32_t plate);
  // The tiles the drum renumbered out of sight show their new patterns.
  void ShowSettledPatterns();
  Platform::Routine PatternPlateAnimationsCoroutine();
  void StopPatternPlateAnimations();

  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _patternDraggableObjects;
  Platform::Ref<DragAndDropLogic> _patternsDragAndDropLogic;
  std::vector<Platform::Tween> _patternMoveTweens;
  std::vector<Platform::Coroutine> _patternMoveCoroutines;
  std::vector<Platform::Ref<MaskInteractiveMixedNumber>> _patterns;
  std::vector<Pattern> _patternValues;
  // The tiles' pattern indices, the plates' selections and the centred tile.
  PatternDrum _patternDrum;
  std::int32_t _patternValuesCount = 0;
  std::vector<std::int32_t> _numbersParameters;
  std::int32_t _numberValuesCount = 0;
  std::vector<ClassroomActivityResult> _previousActivitiesResults;
  bool _isPatternPlateAnimationsPlaying = false;
  Platform::Coroutine _patternPlateAnimationsCoroutine;

 private:
  Platform::Ref<Platform::Transform> PatternSlot(std::int32_t tile) const;
  Platform::Ref<Platform::Transform> PatternTransform(std::int32_t tile) const;
  void StopPatternMove(std::int32_t tile);
  void SetPatternMask(std::int32_t tile, Platform::SpriteMaskInteraction mode);
  void ShowPatternPlate(std::int32_t plate, bool show);
  bool IsPatternPlateShown(std::int32_t plate) const;
  void ShowPatternOnPlate(std::int32_t plate, std::int32_t valueIndex);
  void ConnectPatternDrum();
  void DisconnectPatternDrum();
  // The number column: the drag-start treatment of tile `tile`, then it shows and keeps value
  // `valueIndex` and flies from the plate to its slot; it lands after MoveDuration.
  Platform::Routine GiveNumberBack(std::int32_t tile, std::int32_t valueIndex);
  void ShowColumnTile(std::int32_t tile, bool show);

  Base::Delegate<void(int)> _patternsEndScrollListener;
  Platform::Ref<Scroll2D> _connectedPatternsScroll;
  Base::Subscription _patternPositionChanged;
  std::vector<Base::Subscription> _patternClicks;
};

}  // namespace Velmoor::App::Classroom
