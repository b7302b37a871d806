#pragma once
// MathSummativeBlock1Activity: the base of the block-1 summative lessons. The child scrolls a
// vertical, endlessly looping drum of number tiles, drags one tile onto the plate, and the plate
// then shows that number while the value vanishes from the drum; another tile dropped on the
// plate swaps the numbers, and a tap on the plate gives its number back to the drum. The lesson is
// judged once, at the accept: right when the plate shows the target ("number"). A wrong answer is
// stored and the level goes on (CanBeFailedComplete is always true).
//
// The drum: _numberValues holds the N values (10 down to 1 after every reset, whatever
// "maxNumber" says), tile j shows _numberValues[_numberIndexes[j]]. Walking from a tile to the
// next tile index the value index rises by one (forward: the next, smaller number), except that
// the value on the plate (_selectedIndex) is skipped; no tile shows the plate's value. After a
// reset with c = 5 the tiles 0..4 show 4, 3, 2, 1, 10 and tile 2 is centred (in general the
// middle tile c / 2 shows 2). The drop and give-back choreographies keep that invariant on the
// tiles up to two places from the centre, and every other tile is renumbered from the centre by
// the rule; a tile dropped more than one place off the centre is refused (it jumps back and keeps
// its value; the plate stays as it was). A drum needs five tiles at least.
//
// Value indices are taken modulo N, tile indices modulo c. The blocker is shown while tiles fly.
// Every tile has at most one move routine and one move tween; a new drag stops both. Main thread.
//
// Derived lessons (the choose-plate lessons, the make-plate lesson) reuse the protected surface:
// the creation hook (OnCreated, from Awake), the reset, the drag callbacks, the drop and tap
// routines (virtual), the drum's renumbering and the widgets' arrays.

#include <cstdint>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "classroom/activities/numbers/MathNumberActivity.h"
#include "platform/engine/Routine.h"
#include "platform/render/RenderList.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class Collider2D;
class GameObject;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::App::Classroom {

class DoubleNumber;
class DragAndDropLogic;
class MaskInteractiveDoubleNumber;
class Scroll2D;
class VerticalLoopLayoutGroup2D;

class MathSummativeBlock1Activity : public MathNumberActivity {
 public:
  // The drum always holds 10 .. 1 after a reset.
  static constexpr std::int32_t DrumMaxNumber = 10;
  // The centred tile after a reset of the five-tile drum (in general the middle tile, c / 2).
  static constexpr std::int32_t StartCenteredChildIndex = 2;
  // Tiles either side of the centre that the drop and tap choreographies move by name.
  static constexpr std::int32_t ChoreographyReach = 2;
  // Every flight and slide of a tile.
  static constexpr float MoveDuration = 0.42f;
  static constexpr const char* EnabledParameter = "Enabled";

  MathSummativeBlock1Activity() = default;

  bool CanBeFailedComplete() const override { return true; }
  // Clears Details (creating it), UpdateResultDetails, then the inherited judgement.
  void UpdateResult(Base::Action<> onComplete) override;
  // The plate's number is shown and equals the target.
  bool IsCompleted() override;

  // ---- bound to scene controls -----------------------------------------------------------
  // The arrows: scroll to the centred tile + 1 / - 1 (arrow tap sound; the first tap ends the
  // arrows' attention animation).
  void ScrollNumbersUp();
  void ScrollNumbersDown();
  // A tile tapped (its number widget): scrolls it to the centre without sound.
  void NumberClickHandler(DoubleNumber& number);
  // The plate tapped: gives its number back to the drum; nothing while the plate is empty.
  void PlateClickHandler();

  // ---- the drag-and-drop callbacks (tile index) ------------------------------------------
  void BeginDrag(std::int32_t index);
  void DropPointFound(std::int32_t index, std::int32_t dropArea);
  void EndDrag(std::int32_t index);
  // The settle step of a tile: mask visible inside again, blocker hidden.
  void EndDrag(MaskInteractiveDoubleNumber& number);

  // ---- scroller and layout events ----------------------------------------------------------
  // The centred tile, kept when >= 0.
  void EndScroll(std::int32_t child);
  // The wrap renumbering: tile `child` went round to the other end (`up`: past the positive
  // end); it shows the value c further on (skipping the plate's value). Ignored out of 0..c-1.
  void NumberPositionChanged(std::int32_t child, bool up);

  // (index + (up ? count - step : step)) mod count.
  static std::int32_t GetNewIndex(std::int32_t index, bool up, std::int32_t step,
                                  std::int32_t count);

  // ---- what the scene holds (for derived lessons, the level and tests) --------------------
  std::int32_t SelectedIndex() const noexcept { return _selectedIndex; }
  std::int32_t CenteredChildIndex() const noexcept { return _centeredChildIndex; }
  const std::vector<std::int32_t>& NumberIndexes() const noexcept { return _numberIndexes; }
  const std::vector<std::int32_t>& NumberValues() const noexcept { return _numberValues; }
  const std::vector<Platform::Ref<MaskInteractiveDoubleNumber>>& Numbers() const noexcept {
    return _numbers;
  }
  const std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>>& DraggableObjects()
      const noexcept {
    return _draggableObjects;
  }
  const Platform::Ref<DragAndDropLogic>& NumbersDragAndDropLogic() const noexcept {
    return _dragAndDropLogic;
  }
  bool IsPlateAnimationPlaying() const noexcept { return _isPlateAnimationPlaying; }
  bool IsArrowAnimationsPlaying() const noexcept { return _isArrowAnimationsPlaying; }
  // Whether tile `index` has a move routine running.
  bool IsTileMoving(std::int32_t index) const;

  // ---- the view template's fields ---------------------------------------------------------
  // The number shown on the plate; its object is hidden while the plate is empty. Required
  // (absent: logged, nothing can be put on the plate and the lesson can only be failed).
  Platform::Ref<DoubleNumber> _dropPointNumber;
  // The plate's drop area. Required (absent: logged, every drop returns home).
  Platform::Ref<Platform::Collider2D> _dropPointNumberCollider;
  // One drum tile: a slot object (placed by the layout) carrying below it a BaseDraggableObject
  // with a MaskInteractiveDoubleNumber (on the same object or below it). Required (absent:
  // logged, the drum stays empty).
  Platform::Ref<Platform::GameObject> _draggableNumberPrefab;
  // The drum's looping column of tile slots. Required.
  Platform::Ref<VerticalLoopLayoutGroup2D> _numbersLayoutGroup;
  // The drum's scroller. Required for scrolling (absent: logged, the arrows do nothing).
  Platform::Ref<Scroll2D> _scroll;
  // The blocker, shown while tiles fly. May be absent.
  Platform::Ref<Platform::GameObject> _block;
  // Tiles on the drum (c); 5 unless the template says otherwise (at least 1). The drop and
  // give-back choreographies are laid out for five tiles (the centre and two on each side, tile
  // 2 centred after a reset); with another count the drum may show a gap or a taken number.
  std::int32_t _numbersCount = 5;
  // Attention animations of the plate and the two arrows, each with a bool "Enabled". May be
  // absent (or lack the parameter: then they are left alone).
  Platform::Ref<Platform::Animator> _plateAnimator;
  Platform::Ref<Platform::Animator> _arrowUpAnimator;
  Platform::Ref<Platform::Animator> _arrowDownAnimator;
  // A tile picked up; a tile put down; an arrow tapped. Each may be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _numberTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _numberPutSound;
  Platform::Ref<Quarn::Sound::Sound> _arrow_tap;

 protected:
  void Awake() override;
  void Activate() override;
  void Deactivate() override;
  void ResetStateInternal() override;

  // N: the number of drum values (here _maxNumber).
  virtual std::int32_t NumberValuesCount();
  // The Details entry keyed by the target's decimal text := IsCompleted.
  virtual void UpdateResultDetails();
  // Rebuilds the drum's values (maxNumber .. 1) and renumbers the tiles from the reset layout.
  virtual void UpdateNumbers();
  // Run once when the engine creates the object: the tiles and their drag-and-drop.
  virtual void OnCreated();
  // The drop on the plate of tile `index` (after the snap), run as the tile's move routine.
  virtual Platform::Routine MoveCoroutine(std::int32_t index);
  // The tap on the plate (not tracked; the blocker keeps the child out meanwhile).
  virtual Platform::Routine MoveOnPlateClickCoroutine();

  // Subscribes EndScroll and NumberPositionChanged (Activate does it; idempotent).
  void ConnectNumberDrum();
  // Unsubscribes both and stops the layout's sound and routines (Deactivate does it).
  void DisconnectNumberDrum();
  // Builds the tiles 0..c-1 from the template (through the layout) and records their widgets.
  void CreateNumberTiles();
  // Adds the tiles' DragAndDropLogic (plate collider, snap on, return to the slot's origin) and
  // stores it in _dragAndDropLogic.
  void CreateNumbersDragAndDrop();

  // Scrolls the drum so that tile `child` (mod c) comes to the centre; with sound: the arrow
  // tap, and the first time the arrows' attention animation ends.
  void ScrollToNumber(std::int32_t child, bool withSound = true);
  // Shifts tile `child` one value back (up) or forward (not up), sliding it in from one layout
  // step off its slot when withAnimation.
  void MoveNumber(std::int32_t child, bool up, bool withAnimation);
  // The dragged tile `index` (widget `number`) flies back to tile `target` carrying the plate's
  // old value; unless fake the target stores it, with move the target's neighbour shifts the
  // other way and the target hides for the flight.
  Platform::Routine ReturnNumberCoroutine(std::int32_t index,
                                          Platform::Ref<MaskInteractiveDoubleNumber> number,
                                          std::int32_t target, bool up, bool fake, bool move,
                                          bool withAnimation);
  // The plate's number flies into tile `child`; with change the tile keeps it.
  Platform::Routine ReturnOnPlateClickCoroutine(std::int32_t child, bool change);
  // The tiles the choreographies do not reach on a drum of more than five are renumbered from
  // the centred tile by the drum's rule, at once (they are out of sight).
  void SettleTiles();

  // ---- helpers of the drum --------------------------------------------------------------------
  // Index modulo c / modulo N (into 0..count-1).
  std::int32_t TileIndex(std::int32_t index) const;
  std::int32_t ValueIndex(std::int32_t index);
  // The number at value index `valueIndex` (mod N); 0 for an empty drum.
  std::int32_t ValueAt(std::int32_t valueIndex);
  // Tile `tile` shows value index `valueIndex` (without storing it); with store it is kept too.
  void ShowTileValue(std::int32_t tile, std::int32_t valueIndex, bool store);
  // The tile's slot (the layout child) and the draggable's transform; none when missing.
  Platform::Ref<Platform::Transform> TileSlot(std::int32_t tile) const;
  Platform::Ref<Platform::Transform> TileTransform(std::int32_t tile) const;
  // Stops tile `tile`'s move routine and tween.
  void StopTileMove(std::int32_t tile);
  // Tweens the tile's local position to its slot's origin in MoveDuration (stored as its tween).
  void SlideTileHome(std::int32_t tile);
  void SetMaskInteraction(std::int32_t tile, Platform::SpriteMaskInteraction mode);
  void ShowBlock(bool show);
  void ShowPlateNumber(bool show);
  bool IsPlateNumberShown() const;
  static void SetEnabled(const Platform::Ref<Platform::Animator>& animator, bool enabled);
  static void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound);
  // Ends the arrows' attention animation (first arrow tap).
  void StopArrowAnimations();

  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _draggableObjects;
  Platform::Ref<DragAndDropLogic> _dragAndDropLogic;
  std::vector<Platform::Tween> _moveTweens;
  std::vector<Platform::Coroutine> _moveCoroutines;
  std::vector<Platform::Ref<MaskInteractiveDoubleNumber>> _numbers;
  // Per tile: the index into _numberValues of the value it shows.
  std::vector<std::int32_t> _numberIndexes;
  std::vector<std::int32_t> _numberValues;
  // The value index on the plate; -1 when none is taken.
  std::int32_t _selectedIndex = -1;
  std::int32_t _centeredChildIndex = StartCenteredChildIndex;
  bool _isPlateAnimationPlaying = false;
  bool _isArrowAnimationsPlaying = false;

 private:
  void DropNumberDrumListeners();

  Base::Delegate<void(int)> _endScrollListener;
  Platform::Ref<Scroll2D> _connectedScroll;
  Base::Subscription _positionChanged;
  std::vector<Base::Subscription> _numberClicks;
};

}  // namespace Velmoor::App::Classroom
