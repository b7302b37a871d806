/*
 * Runs a looping drum of number tiles: the player drags a tile onto a plate, and a tap on the
 * plate gives the number back. Each tile has a value index in `_numberIndexes`; the index on the
 * plate, `_selectedIndex` (-1 for none), is left out of the drum, so the tiles around it close the
 * gap. A drop goes from DropPointFound to MoveCoroutine, a tap from PlateClickHandler to
 * MoveOnPlateClickCoroutine, and both end with SettleTiles. OnCreated has to size the per-tile
 * vectors before the other methods run, and a reset gives the tiles their first values.
 */
#include "classroom/activities/summative/MathSummativeBlock1Activity.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/Any.h"
#include "base/Format.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "classroom/numbers/DoubleNumber.h"
#include "classroom/numbers/MaskInteractiveDoubleNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::SpriteMaskInteraction;
using Platform::Vector3;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace {

std::size_t SummativeSlot(std::int32_t index) { return static_cast<std::size_t>(index); }

// Whether `value` lies on the circular range from `from` to `to` (both inclusive) going forward
// on 0..count-1.
bool SummativeInCircularRange(std::int32_t value, std::int32_t from, std::int32_t to,
                              std::int32_t count) {
  // C++ keeps the sign of a remainder, so `count` is added and the remainder taken again; `count`
  // must not be 0. With count 10 and the range 8 to 2, value 1 gives wrap(-7) = 3 against wrap(-6)
  // = 4 and is inside, while value 5 gives 7 and is outside.
  const auto wrap = [count](std::int32_t v) { return ((v % count) + count) % count; };
  return wrap(value - from) <= wrap(to - from);
}

}  // namespace

// ---- creation and lifecycle -----------------------------------------------------------------

void MathSummativeBlock1Activity::Awake() {
  MathNumberActivity::Awake();
  OnCreated();
}

void MathSummativeBlock1Activity::OnCreated() {
  // The message is logged before the count is replaced, so it names the value that was set. At
  // least one tile is needed because the middle tile and the wrapping both work from this count.
  if (_numbersCount < 1) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The drum cannot have {0} tiles; it has one.", _numbersCount));
    _numbersCount = 1;
  } else if (_numbersCount < 2 * ChoreographyReach + 1) {
    // This case is only logged and the drum still runs. With too few tiles, wrapped offsets meet:
    // with three tiles, c + 2 and c - 1 are the same tile, so one move would overwrite another.
    Quarn::LogUtil::LogError(
        *this, Base::Format("The drum's {0} tiles are too few for its moves, which need {1}.",
                            _numbersCount, 2 * ChoreographyReach + 1));
  }
  // These five vectors share one index, the tile number, and get their size here. They are filled
  // with empty entries first, so a missing layout or template leaves null tiles that later code
  // can test, not short vectors.
  const auto count = SummativeSlot(_numbersCount);
  _draggableObjects.assign(count, {});
  _moveTweens.assign(count, {});
  _moveCoroutines.assign(count, {});
  _numbers.assign(count, {});
  _numberIndexes.assign(count, 0);
  // The tiles come first, because the drag logic is handed the draggables that CreateNumberTiles
  // finds.
  CreateNumberTiles();
  CreateNumbersDragAndDrop();
}

void MathSummativeBlock1Activity::CreateNumberTiles() {
  // Earlier subscriptions are released first, so running this again does not make one tap call the
  // handler twice.
  for (Base::Subscription& click : _numberClicks) click.Dispose();
  _numberClicks.clear();
  if (!_numbersLayoutGroup) {
    Quarn::LogUtil::LogError(*this, "The summative drum has no layout; it has no tiles.");
    return;
  }
  if (!_draggableNumberPrefab) {
    Quarn::LogUtil::LogError(*this, "The summative drum has no tile template; it has no tiles.");
    return;
  }
  _numbersLayoutGroup->Initialization();
  const Ref<MathSummativeBlock1Activity> self(this);
  for (std::int32_t j = 0; j < _numbersCount; ++j) {
    const Ref<Platform::GameObject> child = _numbersLayoutGroup->AddChild(j, _draggableNumberPrefab);
    if (!child) continue;
    child->SetActive(true);
    _draggableObjects[SummativeSlot(j)] = child->GetComponentInChildren<BaseDraggableObject>(true);
    const auto number = child->GetComponentInChildren<MaskInteractiveDoubleNumber>(true);
    _numbers[SummativeSlot(j)] = number;
    // A tile with a missing part is reported but keeps its place in the vectors, so the numbering
    // of the others does not shift.
    if (!_draggableObjects[SummativeSlot(j)] || !number) {
      Quarn::LogUtil::LogError(
          *this, Base::Format("Drum tile {0} lacks its draggable or its number.", j));
    }
    if (number) {
      _numberClicks.push_back(number->OnNumberClick.Subscribe([self](DoubleNumber& tapped) {
        if (self) self->NumberClickHandler(tapped);
      }));
    }
  }
}

void MathSummativeBlock1Activity::CreateNumbersDragAndDrop() {
  if (!_dropPointNumberCollider) {
    Quarn::LogUtil::LogError(*this, "The plate has no drop area; every tile goes back.");
  }
  std::vector<Ref<Platform::Collider2D>> areas;
  if (_dropPointNumberCollider) areas.push_back(_dropPointNumberCollider);
  _dragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  const Ref<MathSummativeBlock1Activity> self(this);
  // The indexes passed to these callbacks are used as tile numbers, in the order of
  // `_draggableObjects`. An empty area list is allowed here.
  _dragAndDropLogic->Initialization(
      _draggableObjects, std::move(areas), true,
      [self](int index) {
        if (self) self->BeginDrag(index);
      },
      nullptr,
      [self](int index, int area) {
        if (self) self->DropPointFound(index, area);
      },
      [self](int index) {
        if (self) self->EndDrag(index);
      },
      true);
}

void MathSummativeBlock1Activity::Activate() {
  MathNumberActivity::Activate();
  ConnectNumberDrum();
}

void MathSummativeBlock1Activity::Deactivate() {
  // Listeners are removed and the layout stopped before the base class deactivates, the reverse of
  // the order in Activate.
  DisconnectNumberDrum();
  MathNumberActivity::Deactivate();
}

void MathSummativeBlock1Activity::ConnectNumberDrum() {
  // Old listeners go first, so connecting twice in a row does not leave two handlers for one
  // event.
  DropNumberDrumListeners();
  const Ref<MathSummativeBlock1Activity> self(this);
  if (_scroll) {
    // The scroller that received the listener is remembered, together with the listener itself, so
    // that removal reaches the same object even if `_scroll` has been set to another one since.
    _connectedScroll = _scroll;
    _endScrollListener = [self](int child) {
      if (self) self->EndScroll(child);
    };
    _connectedScroll->OnEndScroll.AddListener(_endScrollListener);
  }
  if (_numbersLayoutGroup) {
    _positionChanged = _numbersLayoutGroup->OnPositionChanged.Subscribe([self](int child, bool up) {
      if (self) self->NumberPositionChanged(child, up);
    });
  }
}

void MathSummativeBlock1Activity::DisconnectNumberDrum() {
  DropNumberDrumListeners();
  if (_numbersLayoutGroup) _numbersLayoutGroup->Stop();
}

void MathSummativeBlock1Activity::DropNumberDrumListeners() {
  if (_connectedScroll && _endScrollListener) {
    _connectedScroll->OnEndScroll.RemoveListener(_endScrollListener);
  }
  _connectedScroll = nullptr;
  _endScrollListener = {};
  _positionChanged.Dispose();
}

void MathSummativeBlock1Activity::ResetStateInternal() {
  MathNumberActivity::ResetStateInternal();
  if (_dragAndDropLogic) _dragAndDropLogic->ResetState();
  // The largest number is set before UpdateNumbers, which builds the value list from it.
  _maxNumber = DrumMaxNumber;
  UpdateNumbers();
  ShowBlock(false);
  _selectedIndex = -1;
  // This has to match the middle tile chosen in UpdateNumbers, since every drop and plate tap
  // works with offsets from the centre.
  _centeredChildIndex = _numbersCount / 2;
  ShowPlateNumber(false);
  SetEnabled(_plateAnimator, true);
  SetEnabled(_arrowUpAnimator, true);
  SetEnabled(_arrowDownAnimator, true);
  // The flags mirror the animators enabled above; the first drop switches the plate's animation
  // off, and the first arrow press the arrows'.
  _isPlateAnimationPlaying = true;
  _isArrowAnimationsPlaying = true;
}

std::int32_t MathSummativeBlock1Activity::NumberValuesCount() { return _maxNumber; }

// Builds the values in falling order and gives each tile its starting value index. With 10 values,
// index 0 is number 10 and index 9 is number 1. With 7 tiles as well, tile 3 gets index 8 (number
// 2), tile 4 gets 9 (number 1), and tile 5 gets 10, which wraps to 0 (number 10).
void MathSummativeBlock1Activity::UpdateNumbers() {
  const std::int32_t count = NumberValuesCount();
  _numberValues.clear();
  for (std::int32_t value = _maxNumber; value >= 1; --value) _numberValues.push_back(value);
  if (count <= 0) {
    Quarn::LogUtil::LogError(*this, "The summative drum has no values to show.");
    return;
  }
  for (std::int32_t j = 0; j < _numbersCount; ++j) {
    // Moves still under way are stopped before the tile is rewritten; otherwise a drop in progress
    // could change its value again after the reset.
    StopTileMove(j);
    if (_numbersLayoutGroup && _draggableNumberPrefab) {
      if (const auto child = _numbersLayoutGroup->AddChild(j, _draggableNumberPrefab)) {
        child->SetActive(true);
        _numbers[SummativeSlot(j)] = child->GetComponentInChildren<MaskInteractiveDoubleNumber>(true);
      }
    }
    // A reset in the middle of a flight must not leave a tile hidden, lifted or unmasked.
    if (const auto& number = _numbers[SummativeSlot(j)]) number->GameObject()->SetActive(true);
    if (const auto& draggable = _draggableObjects[SummativeSlot(j)]) RestoreLayers(*draggable);
    SetMaskInteraction(j, SpriteMaskInteraction::VisibleInsideMask);
    // The middle tile shows 2 (value index N - 2), the value index rising along the tiles.
    ShowTileValue(j, j - _numbersCount / 2 + count - 2, true);
  }
}

// ---- judging --------------------------------------------------------------------------------

bool MathSummativeBlock1Activity::IsCompleted() {
  // Visibility is part of the test because hiding the plate does not clear its number: after a
  // number is given back, CurrentNumber alone could still match.
  return IsPlateNumberShown() && _dropPointNumber->CurrentNumber() == _currentNumber;
}

// Clears entries left from an earlier answer, lets UpdateResultDetails write the current ones, and
// calls the base class last so that it works with the filled details.
void MathSummativeBlock1Activity::UpdateResult(Base::Action<> onComplete) {
  auto& details = Result().Details;
  if (details) {
    details->clear();
  } else {
    details.emplace();
  }
  UpdateResultDetails();
  MathNumberActivity::UpdateResult(std::move(onComplete));
}

// Stores one entry, keyed by the asked number as text: if 7 was asked and 7 is on the plate, "7"
// maps to true. It creates the details itself when there are none, so it does not depend on
// UpdateResult having run.
void MathSummativeBlock1Activity::UpdateResultDetails() {
  auto& details = Result().Details;
  if (!details) details.emplace();
  (*details)[std::to_string(_currentNumber)] = Base::Any::From(IsCompleted());
}

// ---- scrolling ------------------------------------------------------------------------------

void MathSummativeBlock1Activity::ScrollNumbersUp() { ScrollToNumber(_centeredChildIndex + 1); }

void MathSummativeBlock1Activity::ScrollNumbersDown() { ScrollToNumber(_centeredChildIndex - 1); }

// Finds the tile by object identity, not by the number shown, since two tiles may show the same
// number when the drum has more tiles than values.
void MathSummativeBlock1Activity::NumberClickHandler(DoubleNumber& number) {
  for (std::int32_t j = 0; j < _numbersCount; ++j) {
    if (_numbers[SummativeSlot(j)].Get() == &number) {
      ScrollToNumber(j, false);
      return;
    }
  }
}

void MathSummativeBlock1Activity::ScrollToNumber(std::int32_t child, bool withSound) {
  const std::int32_t tile = TileIndex(child);
  // The target is the tile's place in the layout, not its draggable, which may be away from that
  // place during a drag or slide.
  const Ref<Platform::Transform> slot = TileSlot(tile);
  if (!_scroll || !slot) {
    Quarn::LogUtil::LogError(*this, "The summative drum cannot scroll: no scroller or tile.");
    return;
  }
  _scroll->MoveToPosition(slot->Position());
  // A tap on a tile passes false here, so it plays no arrow sound and leaves the arrow animations
  // running.
  if (!withSound) return;
  PlaySound(_arrow_tap);
  StopArrowAnimations();
}

void MathSummativeBlock1Activity::StopArrowAnimations() {
  if (!_isArrowAnimationsPlaying) return;
  _isArrowAnimationsPlaying = false;
  SetEnabled(_arrowUpAnimator, false);
  SetEnabled(_arrowDownAnimator, false);
}

void MathSummativeBlock1Activity::EndScroll(std::int32_t child) {
  // A negative child leaves the last centre in place. The centre changes here and not when a
  // scroll starts, so a second arrow press during a scroll still counts from the old centre.
  if (child >= 0) _centeredChildIndex = child;
}

std::int32_t MathSummativeBlock1Activity::GetNewIndex(std::int32_t index, bool up,
                                                      std::int32_t step, std::int32_t count) {
  if (count <= 0) return 0;
  // Going up subtracts `step` and going down adds it, on a ring of `count` values. With 7 tiles
  // and 10 values, index 1 going up becomes 1 + 3 = 4, the same as -6 wrapped.
  const std::int32_t moved = index + (up ? count - step : step);
  return ((moved % count) + count) % count;
}

// Gives a tile its new value when the layout reports that it changed position. The value index
// jumps by the number of tiles, and by one more if the plate's number lies in the stretch passed
// over, because the drum leaves that number out. With 7 tiles, 10 values and 4 on the plate as an
// index, a tile at 8 going up reaches 1, passes 4, and so ends at 0.
void MathSummativeBlock1Activity::NumberPositionChanged(std::int32_t child, bool up) {
  if (child < 0 || child >= _numbersCount) return;
  const std::int32_t count = NumberValuesCount();
  if (count <= 0) return;
  const std::int32_t index = _numberIndexes[SummativeSlot(child)];
  std::int32_t newIndex = GetNewIndex(index, up, _numbersCount, count);
  const std::int32_t old = _selectedIndex;
  if (old >= 0) {
    // The values the tile passed over: [newIndex, index) going up, (index, newIndex] otherwise.
    const bool passed = up ? (old != index && SummativeInCircularRange(old, newIndex, index, count))
                           : (old != index && SummativeInCircularRange(old, index, newIndex, count));
    if (passed) newIndex = ValueIndex(newIndex + (up ? -1 : 1));
  }
  ShowTileValue(child, newIndex, true);
}

// ---- shifts and flights ---------------------------------------------------------------------

void MathSummativeBlock1Activity::MoveNumber(std::int32_t child, bool up, bool withAnimation) {
  const std::int32_t tile = TileIndex(child);
  if (withAnimation) {
    if (const Ref<Platform::Transform> transform = TileTransform(tile)) {
      const float step = _numbersLayoutGroup ? _numbersLayoutGroup->Step() : 0.0f;
      // The running tween is ended before the position is set, or it would go on pulling the tile.
      Quarn::Engine::TweenUtil::KillAndClear(_moveTweens[SummativeSlot(tile)]);
      // The value slides in from the neighbour it came from.
      transform->SetLocalPosition(Vector3{0.0f, up ? -step : step, 0.0f});
      _moveTweens[SummativeSlot(tile)] =
          Platform::Tweens::LocalMove(transform, Vector3{}, MoveDuration);
    }
  }
  const std::int32_t index = _numberIndexes[SummativeSlot(tile)];
  ShowTileValue(tile, up ? index - 1 : index + 1, true);
}

// Flies the dropped tile, now showing the plate's old number, to the `target` tile's place. Unless
// `fake`, the target also stores the old value; with `move`, its outer neighbour shifts by one to
// make room and the target stays hidden until the flight lands, so the number is not seen twice.
Routine MathSummativeBlock1Activity::ReturnNumberCoroutine(std::int32_t index,
                                                           Ref<MaskInteractiveDoubleNumber> number,
                                                           std::int32_t target, bool up, bool fake,
                                                           bool move, bool withAnimation) {
  // `_selectedIndex` is still the old number here, because MoveCoroutine sets the new one only
  // after this flight has ended.
  const std::int32_t old = _selectedIndex;
  const std::int32_t targetTile = TileIndex(target);
  // Only the displayed number changes. The tile's stored index remains that of the number just
  // taken, and the MoveNumber calls after the flight step on from it.
  if (number) number->SetCurrentNumber(ValueAt(old));
  const Ref<BaseDraggableObject> dragged = _draggableObjects[SummativeSlot(TileIndex(index))];
  if (dragged) dragged->BringToDragLayer();
  const Ref<Platform::GameObject> targetObject =
      _numbers[SummativeSlot(targetTile)] ? _numbers[SummativeSlot(targetTile)]->GameObject()
                                          : nullptr;
  if (!fake) {
    ShowTileValue(targetTile, old, true);
    if (move) {
      MoveNumber(up ? targetTile - 1 : targetTile + 1, !up, withAnimation);
      if (targetObject) targetObject->SetActive(false);
    }
  }
  const Ref<Platform::Transform> targetTransform = TileTransform(targetTile);
  if (dragged && targetTransform) {
    Quarn::Engine::TweenUtil::KillAndClear(_moveTweens[SummativeSlot(TileIndex(index))]);
    _moveTweens[SummativeSlot(TileIndex(index))] =
        Platform::Tweens::Move(dragged->Transform(), targetTransform->Position(), MoveDuration);
  }
  co_await Platform::WaitSeconds{MoveDuration};
  if (move && !fake && targetObject) targetObject->SetActive(true);
  if (dragged) RestoreLayers(*dragged);
}

// ---- drag handling --------------------------------------------------------------------------

void MathSummativeBlock1Activity::BeginDrag(std::int32_t index) {
  if (index < 0 || index >= _numbersCount) return;
  // Stops a move from an earlier drop first, so that it does not work against the new drag.
  StopTileMove(index);
  ShowBlock(true);
  SetMaskInteraction(index, SpriteMaskInteraction::None);
  PlaySound(_numberTakeSound);
}

void MathSummativeBlock1Activity::EndDrag(std::int32_t index) {
  if (index < 0 || index >= _numbersCount) return;
  SetMaskInteraction(index, SpriteMaskInteraction::VisibleInsideMask);
  ShowBlock(false);
  PlaySound(_numberPutSound);
}

// Ends a move without a sound, unlike the overload by index: DropPointFound has already played the
// put sound when a drop gets this far.
void MathSummativeBlock1Activity::EndDrag(MaskInteractiveDoubleNumber& number) {
  number.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  ShowBlock(false);
}

void MathSummativeBlock1Activity::DropPointFound(std::int32_t index, std::int32_t /*dropArea*/) {
  if (index < 0 || index >= _numbersCount) return;
  if (_isPlateAnimationPlaying) {
    _isPlateAnimationPlaying = false;
    SetEnabled(_plateAnimator, false);
  }
  // An empty plate is shown before the move is judged; MoveCoroutine hides it again if the tile is
  // refused.
  if (_selectedIndex < 0) ShowPlateNumber(true);
  _moveCoroutines[SummativeSlot(index)] = StartCoroutine(MoveCoroutine(index));
  PlaySound(_numberPutSound);
}

// Trades the dropped number with the one on the plate and keeps the drum's values in order. A
// number next to the old one just swaps places with it. Otherwise the old number flies back to
// where it belongs, if it is close enough, and the tiles then shift to close the gap left by the
// new one.
Routine MathSummativeBlock1Activity::MoveCoroutine(std::int32_t index) {
  const std::int32_t tile = TileIndex(index);
  const Ref<MaskInteractiveDoubleNumber> number = _numbers[SummativeSlot(tile)];
  const std::int32_t old = _selectedIndex;
  const std::int32_t newIndex = _numberIndexes[SummativeSlot(tile)];
  // The centre is read once, so the offsets below mean the same tiles after each wait.
  const std::int32_t c = _centeredChildIndex;
  const bool neighbour =
      old >= 0 && (newIndex == ValueIndex(old + 1) || newIndex == ValueIndex(old - 1));
  const bool nearCentre =
      tile == TileIndex(c + 1) || tile == TileIndex(c) || tile == TileIndex(c - 1);

  const auto settleHere = [this, tile, number] {
    if (const auto transform = TileTransform(tile)) transform->SetLocalPosition(Vector3{});
    if (number) EndDrag(*number);
  };

  if (!neighbour && !nearCentre) {
    // A tile far off the centre is refused and keeps its number: the plate stays as it was, with
    // the number taken before or empty. Showing the refused number there would show a number
    // nobody took (and could pass as the answer).
    settleHere();
    if (old < 0) ShowPlateNumber(false);
    co_return;
  }

  if (_dropPointNumber) _dropPointNumber->SetCurrentNumber(ValueAt(newIndex));

  // The old number fits exactly where the new one was. With 5 on the plate and a drum of 7 6 4 3,
  // dropping 4 leaves 7 6 5 3.
  if (neighbour) {
    ShowTileValue(tile, old, true);
    SlideTileHome(tile);
    _selectedIndex = newIndex;
  } else {
    struct Flight {
      std::int32_t target;
      bool up;
      bool fake;
      bool move;
    };
    std::optional<Flight> flight;
    // For a number too far from the old one, the flight is only for show: `fake` leaves the stored
    // values alone, and `up` then has no effect.
    const auto farFlight = [&] { return Flight{newIndex < old ? c - 3 : c + 3, true, true, false}; };
    const auto is = [&](std::int32_t k) { return newIndex == ValueIndex(old + k); };
    if (tile == TileIndex(c + 1)) {
      if (old >= 0) {
        if (is(2)) {
          // With 10 values, 5 on the plate and tiles 7 6 4 3 2 from c - 2 to c + 2, dropping the 3
          // sends 5 to c - 1 and shifts 6 to c - 2. The moves below then turn c + 1 and c + 2 into
          // 2 and 1, giving 6 5 4 2 1.
          flight = Flight{c - 1, true, false, true};
        } else if (is(3)) {
          flight = Flight{c - 2, true, false, false};
        } else {
          flight = farFlight();
        }
      }
    } else if (tile == TileIndex(c)) {
      if (old >= 0) {
        if (is(-2)) {
          flight = Flight{c + 2, false, false, false};
        } else if (is(2)) {
          flight = Flight{c - 2, true, false, false};
        } else {
          flight = farFlight();
        }
      }
    } else if (old >= 0) {
      if (is(-2)) {
        flight = Flight{c + 1, false, false, true};
      } else if (is(-3)) {
        flight = Flight{c + 2, false, false, false};
      } else {
        flight = farFlight();
      }
    }
    // The flight has to finish before the shifts, which step on from the value it stored. With 5
    // on the plate and 7 6 4 from c to c + 2, dropping the 7 first gives 7 6 5 and then, shifted,
    // 6 5 4.
    if (flight) {
      Routine back = ReturnNumberCoroutine(tile, number, flight->target, flight->up, flight->fake,
                                           flight->move, false);
      co_await std::move(back);
      SetMaskInteraction(tile, SpriteMaskInteraction::VisibleInsideMask);
    }
    // The shift also brings the dropped tile home: MoveNumber puts it one step from its place and
    // slides it in with the next value.
    if (tile == TileIndex(c + 1)) {
      MoveNumber(c + 1, false, true);
      MoveNumber(c + 2, false, false);
    } else if (tile == TileIndex(c)) {
      MoveNumber(c, false, true);
      MoveNumber(c + 1, false, true);
      MoveNumber(c + 2, false, false);
    } else {
      MoveNumber(c - 1, true, true);
      MoveNumber(c - 2, true, false);
    }
    _selectedIndex = newIndex;
  }
  // This needs the new `_selectedIndex`, which it skips when it fills the outer tiles. The waits
  // after it let the slides end before the mask and the block are put back.
  SettleTiles();
  co_await Platform::WaitSeconds{MoveDuration};
  co_await Platform::EndOfFrame{};
  if (number) EndDrag(*number);
}

// ---- the plate tap --------------------------------------------------------------------------

void MathSummativeBlock1Activity::PlateClickHandler() {
  if (_selectedIndex < 0) return;
  StartCoroutine(MoveOnPlateClickCoroutine());
}

// Gives the plate's number back to the drum, choosing the tile by how far the centre's value is
// from it. With 5 on the plate and 7 6 4 from c - 2 to c, the centre is one index on: c - 2
// becomes 6 and c - 1 receives the 5.
Routine MathSummativeBlock1Activity::MoveOnPlateClickCoroutine() {
  const std::int32_t old = _selectedIndex;
  if (old < 0) co_return;
  ShowBlock(true);
  const std::int32_t c = _centeredChildIndex;
  const std::int32_t item = _numberIndexes[SummativeSlot(TileIndex(c))];
  const auto is = [&](std::int32_t k) { return item == ValueIndex(old + k); };
  std::int32_t child = 0;
  bool change = true;
  if (is(1)) {
    MoveNumber(c - 2, false, true);
    child = c - 1;
  } else if (is(-1)) {
    MoveNumber(c + 2, true, true);
    child = c + 1;
  } else if (is(2)) {
    child = c - 2;
  } else if (is(-2)) {
    child = c + 2;
  } else {
    // The number's place is too far away, so a tile two from the centre carries it for show only;
    // with `change` false its own value is kept and shown again afterwards.
    child = old < item ? c - 2 : c + 2;
    change = false;
  }
  Routine giveBack = ReturnOnPlateClickCoroutine(child, change);
  co_await std::move(giveBack);
  ShowBlock(false);
  // Cleared only after the return, which reads the old number from this field. SettleTiles then
  // finds nothing to skip.
  _selectedIndex = -1;
  SettleTiles();
}

// Recomputes the tiles beyond the reach of the moves by walking outwards from the centre, one
// value per tile, past the number on the plate. With the centre at index 4 and 6 on the plate as
// an index, the forward tiles should hold 5, 7, 8. Tiles within reach are counted but not
// rewritten.
void MathSummativeBlock1Activity::SettleTiles() {
  const std::int32_t c = _numbersCount;
  if (c <= 2 * ChoreographyReach + 1 || NumberValuesCount() <= 0) return;
  const std::int32_t centre = TileIndex(_centeredChildIndex);
  const auto next = [this](std::int32_t index, std::int32_t step) {
    index = ValueIndex(index + step);
    return index == _selectedIndex ? ValueIndex(index + step) : index;
  };
  // Both walks trust the centre's stored index, so the moves must have set it before this runs.
  std::int32_t forward = _numberIndexes[SummativeSlot(centre)];
  std::int32_t back = forward;
  for (std::int32_t k = 1; k <= c / 2; ++k) {
    forward = next(forward, 1);
    const std::int32_t tile = TileIndex(centre + k);
    if (k > ChoreographyReach && _numberIndexes[SummativeSlot(tile)] != forward)
      ShowTileValue(tile, forward, true);
  }
  // The two loops go to c / 2 and (c - 1) / 2, so with an even count the tile opposite the centre
  // is visited once: 10 tiles give 5 forward and 4 back.
  for (std::int32_t k = 1; k <= (c - 1) / 2; ++k) {
    back = next(back, -1);
    const std::int32_t tile = TileIndex(centre - k);
    if (k > ChoreographyReach && _numberIndexes[SummativeSlot(tile)] != back)
      ShowTileValue(tile, back, true);
  }
}

Routine MathSummativeBlock1Activity::ReturnOnPlateClickCoroutine(std::int32_t child, bool change) {
  const std::int32_t tile = TileIndex(child);
  const std::int32_t old = _selectedIndex;
  const Vector3 platePosition =
      _dropPointNumber ? _dropPointNumber->Transform()->Position() : Vector3{};
  ShowPlateNumber(false);
  // Used as if the player had picked the tile up: it stops a running move, shows the block, lifts
  // the mask and plays the take sound.
  BeginDrag(tile);
  ShowTileValue(tile, old, change);
  const Ref<BaseDraggableObject> draggable = _draggableObjects[SummativeSlot(tile)];
  if (draggable) {
    draggable->BringToDragLayer();
    // The tile starts at the plate's place and then slides to local zero, its home in the drum.
    draggable->Transform()->SetPosition(platePosition);
  }
  SlideTileHome(tile);
  co_await Platform::WaitSeconds{MoveDuration};
  co_await Platform::EndOfFrame{};
  if (draggable) RestoreLayers(*draggable);
  if (const auto& number = _numbers[SummativeSlot(tile)]) EndDrag(*number);
  if (!change) ShowTileValue(tile, _numberIndexes[SummativeSlot(tile)], false);
}

// ---- helpers --------------------------------------------------------------------------------

bool MathSummativeBlock1Activity::IsTileMoving(std::int32_t index) const {
  // Covers moves started by a drop; the coroutine of a plate tap is not kept in this vector. An
  // index outside the drum counts as not moving.
  if (index < 0 || index >= static_cast<std::int32_t>(_moveCoroutines.size())) return false;
  return _moveCoroutines[SummativeSlot(index)].IsRunning();
}

std::int32_t MathSummativeBlock1Activity::TileIndex(std::int32_t index) const {
  // Wraps any offset onto the ring of tiles: with 7 tiles, -1 is tile 6 and 7 is tile 0. The lower
  // bound of 1 avoids a division by zero before the count has been checked.
  const std::int32_t c = std::max(_numbersCount, 1);
  return ((index % c) + c) % c;
}

std::int32_t MathSummativeBlock1Activity::ValueIndex(std::int32_t index) {
  const std::int32_t count = NumberValuesCount();
  if (count <= 0) return 0;
  return ((index % count) + count) % count;
}

std::int32_t MathSummativeBlock1Activity::ValueAt(std::int32_t valueIndex) {
  if (_numberValues.empty()) return 0;
  const std::size_t slot = SummativeSlot(ValueIndex(valueIndex));
  // The list's size is tested as well as the wrapped index, because the index wraps by
  // NumberValuesCount and not by the list itself; 0 means no number.
  return slot < _numberValues.size() ? _numberValues[slot] : 0;
}

// With `store` false only the displayed number changes, so `_numberIndexes` still holds the tile's
// own value to return to after a flight for show.
void MathSummativeBlock1Activity::ShowTileValue(std::int32_t tile, std::int32_t valueIndex,
                                                bool store) {
  const std::size_t slot = SummativeSlot(TileIndex(tile));
  if (slot >= _numberIndexes.size()) return;
  if (store) _numberIndexes[slot] = ValueIndex(valueIndex);
  if (const auto& number = _numbers[slot]) number->SetCurrentNumber(ValueAt(valueIndex));
}

Ref<Platform::Transform> MathSummativeBlock1Activity::TileSlot(std::int32_t tile) const {
  if (!_numbersLayoutGroup) return nullptr;
  const auto& children = _numbersLayoutGroup->Children();
  const std::size_t slot = SummativeSlot(TileIndex(tile));
  return slot < children.size() ? children[slot] : nullptr;
}

// Returns the part that drags and slides move, whose local zero counts as home; TileSlot gives the
// layout's place for the tile.
Ref<Platform::Transform> MathSummativeBlock1Activity::TileTransform(std::int32_t tile) const {
  const std::size_t slot = SummativeSlot(TileIndex(tile));
  if (slot >= _draggableObjects.size() || !_draggableObjects[slot]) return nullptr;
  return _draggableObjects[slot]->Transform();
}

void MathSummativeBlock1Activity::StopTileMove(std::int32_t tile) {
  const std::size_t slot = SummativeSlot(TileIndex(tile));
  if (slot >= _moveCoroutines.size()) return;
  StopMove(_moveCoroutines[slot], _moveTweens[slot], false);
}

void MathSummativeBlock1Activity::SlideTileHome(std::int32_t tile) {
  const std::int32_t t = TileIndex(tile);
  const Ref<Platform::Transform> transform = TileTransform(t);
  if (!transform) return;
  // The old tween is ended before its entry is replaced, since a tile has room for one tween and
  // two would compete for its position.
  Quarn::Engine::TweenUtil::KillAndClear(_moveTweens[SummativeSlot(t)]);
  _moveTweens[SummativeSlot(t)] = Platform::Tweens::LocalMove(transform, Vector3{}, MoveDuration);
}

void MathSummativeBlock1Activity::SetMaskInteraction(std::int32_t tile,
                                                     SpriteMaskInteraction mode) {
  const std::size_t slot = SummativeSlot(TileIndex(tile));
  if (slot < _numbers.size() && _numbers[slot]) _numbers[slot]->SetMaskInteraction(mode);
}

void MathSummativeBlock1Activity::ShowBlock(bool show) {
  if (_block) _block->SetActive(show);
}

void MathSummativeBlock1Activity::ShowPlateNumber(bool show) {
  if (_dropPointNumber) _dropPointNumber->GameObject()->SetActive(show);
}

bool MathSummativeBlock1Activity::IsPlateNumberShown() const {
  return _dropPointNumber && _dropPointNumber->GameObject()->ActiveSelf();
}

void MathSummativeBlock1Activity::SetEnabled(const Ref<Platform::Animator>& animator,
                                             bool enabled) {
  if (animator) animator->SetBool(EnabledParameter, enabled);
}

void MathSummativeBlock1Activity::PlaySound(const Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

}  // namespace Velmoor::App::Classroom
