/*
 * Runs a lesson where the child puts one number on a plate and patterns of the same number on
 * pattern plates. Numbers come from a plain column that leaves out those recorded in earlier
 * results; patterns come from a looping drum dealt afresh at each reset. Drops and taps start
 * coroutines that rearrange the tiles by value index, fly a replaced item home and release the
 * block at the end. For patterns, the drum object plans the index changes and the coroutines here
 * carry them out on the widgets. Judging reads what the plates show, so a hidden plate counts as
 * empty.
 */
#include "classroom/activities/summative/MathSummativeMakePlateWithNumberActivity.h"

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
#include "classroom/numbers/MaskInteractiveMixedNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::SpriteMaskInteraction;
using Platform::Vector3;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace {

constexpr const char* kMakePlateNumbersParameter = "numbers";
constexpr const char* kMakePlateMaxNumberParameter = "maxNumber";

// Expects an index of zero or more: the cast would turn −1 into a huge slot. Methods that may get
// an index from outside check its range before they call this.
std::size_t MakePlateSlot(std::int32_t index) { return static_cast<std::size_t>(index); }

}  // namespace

// ---- parameters and the level's earlier results --------------------------------------------

void MathSummativeMakePlateWithNumberActivity::GetProperties() {
  MathSummativeBlock1Activity::GetProperties();
  _numbersParameters = GetPropertyIntArray(kMakePlateNumbersParameter);
  if (_numbersParameters.empty()) {
    // An empty list is reported but does not stop the lesson: the column then has no values, so no
    // number can reach the plate and IsCompleted stays false.
    Quarn::LogUtil::LogError(
        *this, "The make-plate lesson has no readable \"numbers\"; it can only be failed.");
  }
  std::int32_t largest = 0;
  for (const std::int32_t number : _numbersParameters) largest = std::max(largest, number);
  // The default reaches the largest number in the list, so that each of them has patterns in the
  // drum: numbers 2 and 5 give 5, while 1 and 2, or an empty list, give 3.
  _maxNumber = GetPropertyInt(kMakePlateMaxNumberParameter, std::max(3, largest));
}

void MathSummativeMakePlateWithNumberActivity::SetPreviousActivitiesResults(
    const std::vector<ClassroomActivityResult>& results) {
  MathSummativeBlock1Activity::SetPreviousActivitiesResults(results);
  // Kept for UpdateNumbers, which filters the column against these results each time it fills it.
  _previousActivitiesResults = results;
}

// A number counts as asked when any earlier result has its decimal text as a key in Details,
// whatever value is stored there, so a wrong answer also takes it out. With numbers 1, 2, 3 and
// one result holding the key "2", 1 and 3 are left. The order of the list is kept, and results
// without Details are passed over.
std::vector<std::int32_t> MathSummativeMakePlateWithNumberActivity::NumbersNotAsked(
    const std::vector<std::int32_t>& numbers,
    const std::vector<ClassroomActivityResult>& previousResults) {
  std::vector<std::int32_t> left;
  for (const std::int32_t number : numbers) {
    const std::string key = std::to_string(number);
    const bool asked = std::any_of(
        previousResults.begin(), previousResults.end(), [&key](const ClassroomActivityResult& r) {
          return r.Details && r.Details->find(key) != r.Details->end();
        });
    if (!asked) left.push_back(number);
  }
  return left;
}

// Builds one entry for each pair of type and number, then draws them without putting any back, so
// each pair appears exactly once: a maximum of 2 gives 6 patterns. A maximum below 1 gives an
// empty list, which SetPattern and ShowPatternOnPlate accept by doing nothing.
std::vector<Pattern> MathSummativeMakePlateWithNumberActivity::ShufflePatterns(
    std::int32_t maxNumber) {
  std::vector<Pattern> remaining;
  for (std::int32_t number = 1; number <= maxNumber; ++number) {
    for (const auto type :
         {MixedNumber::Type::TenFrame, MixedNumber::Type::Hands, MixedNumber::Type::Dice}) {
      remaining.push_back({type, number});
    }
  }
  std::vector<Pattern> order;
  order.reserve(remaining.size());
  std::optional<MixedNumber::Type> previous;
  while (!remaining.empty()) {
    const int count = static_cast<int>(remaining.size());
    int pick = Platform::Random::Range(0, count);
    // One more draw only: the order is less regular, and the loop always ends.
    if (previous && remaining[MakePlateSlot(pick)].Type == *previous) {
      // The second draw may give the same type again and is then kept. Near the end the remaining
      // entries may all be of one type, so drawing until the type differs could go on for ever.
      pick = Platform::Random::Range(0, count);
    }
    order.push_back(remaining[MakePlateSlot(pick)]);
    previous = order.back().Type;
    remaining.erase(remaining.begin() + pick);
  }
  return order;
}

// ---- creation and lifecycle -----------------------------------------------------------------

void MathSummativeMakePlateWithNumberActivity::OnCreated() {
  MathSummativeBlock1Activity::OnCreated();
  const std::size_t count = MakePlateSlot(_numbersCount);
  // The four arrays share one numbering: slot j in each belongs to tile j. A tile that could not
  // be made keeps its empty entries, so the numbers of the others do not move.
  _patternDraggableObjects.assign(count, {});
  _patternMoveTweens.assign(count, {});
  _patternMoveCoroutines.assign(count, {});
  _patterns.assign(count, {});
  // The drum starts with zero values, because the patterns are dealt in ResetStateInternal, which
  // resets it again with the real count.
  _patternDrum.Reset(0, _numbersCount, static_cast<int>(_patternDropPoints.size()),
                     StartPatternsCenteredChildIndex);
  if (_numbersCount < PatternDrumTiles) {
    // The drop and tap moves name tiles up to three places either side of the centre.
    Quarn::LogUtil::LogError(
        *this, Base::Format("The pattern drum's moves need {0} tiles at least; it has {1}.",
                            PatternDrumTiles, _numbersCount));
  }
  if (_patternDropPoints.empty()) {
    Quarn::LogUtil::LogError(*this, "The make-plate lesson has no pattern plates.");
  }
  // Drops earlier subscriptions first, so that creating the tiles again cannot make one tap call
  // the handler twice.
  for (Base::Subscription& click : _patternClicks) click.Dispose();
  _patternClicks.clear();
  const Ref<MathSummativeMakePlateWithNumberActivity> self(this);
  if (!_patternsLayoutGroup || !_draggablePatternPrefab) {
    Quarn::LogUtil::LogError(
        *this, "The pattern drum has no layout or no tile template; it has no tiles.");
  } else {
    _patternsLayoutGroup->Initialization();
    for (std::int32_t j = 0; j < _numbersCount; ++j) {
      const Ref<Platform::GameObject> child =
          _patternsLayoutGroup->AddChild(j, _draggablePatternPrefab);
      if (!child) continue;
      child->SetActive(true);
      _patternDraggableObjects[MakePlateSlot(j)] =
          child->GetComponentInChildren<BaseDraggableObject>(true);
      const auto pattern = child->GetComponentInChildren<MaskInteractiveMixedNumber>(true);
      _patterns[MakePlateSlot(j)] = pattern;
      // An incomplete tile is reported and stays in the arrays. The helpers test each entry before
      // use, so it is passed over when masks, patterns or tweens are set.
      if (!_patternDraggableObjects[MakePlateSlot(j)] || !pattern) {
        Quarn::LogUtil::LogError(
            *this, Base::Format("Pattern tile {0} lacks its draggable or its pattern.", j));
      }
      if (pattern) {
        _patternClicks.push_back(
            pattern->OnNumberClick.Subscribe([self](MaskInteractiveMixedNumber& tapped) {
              if (self) self->PatternClickHandler(tapped);
            }));
      }
    }
  }
  std::vector<Platform::Vector2> points;
  for (const auto& plate : _patternDropPoints) {
    // A missing plate still gets a point, at the origin, because point p must stay plate p.
    // Leaving it out would make later drops land on the wrong plate; the skip callback below
    // refuses the placeholder. Positions are read once here, so a plate moved afterwards would not
    // take its drop point along.
    const Vector3 position = plate ? plate->Transform()->Position() : Vector3{};
    points.push_back({position.x, position.y});
  }
  _patternsDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _patternsDragAndDropLogic->Initialization(
      _patternDraggableObjects, std::move(points),
      [self](int index) {
        if (self) self->PatternBeginDrag(index);
      },
      // A plate missing from the template takes no drop.
      [self](int, int plate) {
        return !self || !self->_patternDropPoints[MakePlateSlot(plate)];
      },
      [self](int index, int plate) {
        if (self) self->PatternDropPointFound(index, plate);
      },
      [self](int index) {
        if (self) self->PatternEndDrag(index);
      },
      true);
}

void MathSummativeMakePlateWithNumberActivity::Activate() {
  // The number column is a plain list: the base's scroll and wrap handlers stay off.
  MathNumberActivity::Activate();
  ConnectPatternDrum();
}

// Undoes Activate in reverse order and, like it, calls MathNumberActivity directly, since the
// block activity's own handlers were not switched on.
void MathSummativeMakePlateWithNumberActivity::Deactivate() {
  DisconnectPatternDrum();
  MathNumberActivity::Deactivate();
}

void MathSummativeMakePlateWithNumberActivity::ConnectPatternDrum() {
  // Disconnecting first makes a repeated call harmless: one scroll listener and one position
  // subscription remain, and a wrap is not handled twice.
  DisconnectPatternDrum();
  const Ref<MathSummativeMakePlateWithNumberActivity> self(this);
  if (_patternsScroll) {
    // Remembers the scroller that was actually used, so that the listener is later removed from
    // that one even if _patternsScroll has been set to another in the meantime.
    _connectedPatternsScroll = _patternsScroll;
    _patternsEndScrollListener = [self](int child) {
      if (self) self->PatternsEndScroll(child);
    };
    _connectedPatternsScroll->OnEndScroll.AddListener(_patternsEndScrollListener);
  }
  if (_patternsLayoutGroup) {
    _patternPositionChanged =
        _patternsLayoutGroup->OnPositionChanged.Subscribe([self](int child, bool up) {
          if (self) self->PatternPositionChanged(child, up);
        });
  }
}

void MathSummativeMakePlateWithNumberActivity::DisconnectPatternDrum() {
  if (_connectedPatternsScroll && _patternsEndScrollListener) {
    _connectedPatternsScroll->OnEndScroll.RemoveListener(_patternsEndScrollListener);
  }
  _connectedPatternsScroll = nullptr;
  _patternsEndScrollListener = {};
  _patternPositionChanged.Dispose();
  if (_patternsLayoutGroup) _patternsLayoutGroup->Stop();
}

// Deals new patterns and puts the tiles and plates back to the start. The order matters: the
// values must exist before the drum is reset with their count, and the drum must be reset before
// SetPattern stores tile indexes in it.
void MathSummativeMakePlateWithNumberActivity::ResetStateInternal() {
  MathSummativeBlock1Activity::ResetStateInternal();
  if (_patternsDragAndDropLogic) _patternsDragAndDropLogic->ResetState();
  // Three pattern types for each number, matching what ShufflePatterns builds: a maximum of 5
  // gives 15 values.
  _patternValuesCount = 3 * _maxNumber;
  _patternValues = ShufflePatterns(_maxNumber);
  _patternDrum.Reset(_patternValuesCount, _numbersCount,
                     static_cast<int>(_patternDropPoints.size()), StartPatternsCenteredChildIndex);
  for (std::int32_t j = 0; j < _numbersCount; ++j) {
    // A drop coroutine still running from the last round would otherwise go on shifting tiles
    // after they have been set up again.
    StopPatternMove(j);
    if (_patternsLayoutGroup && _draggablePatternPrefab) {
      if (const auto child = _patternsLayoutGroup->AddChild(j, _draggablePatternPrefab)) {
        child->SetActive(true);
      }
    }
    const auto& pattern = _patterns[MakePlateSlot(j)];
    // A reset in the middle of a flight must not leave a tile hidden, lifted or unmasked.
    if (pattern) pattern->GameObject()->SetActive(true);
    if (const auto& draggable = _patternDraggableObjects[MakePlateSlot(j)]) {
      RestoreLayers(*draggable);
    }
    SetPatternMask(j, SpriteMaskInteraction::VisibleInsideMask);
    // Tile j starts on value j. With fewer values than tiles the index wraps, so with 9 values
    // tile 10 shows value 1.
    SetPattern(j, j, pattern, true);
  }
  _centeredChildIndex = StartPatternsCenteredChildIndex;
  for (std::int32_t p = 0; p < static_cast<std::int32_t>(_patternDropPoints.size()); ++p) {
    ShowPatternPlate(p, false);
  }
  // The flag stays set after the last animator has started, so this also switches off animations
  // whose coroutine has ended. The new run then begins with the animators off.
  if (_isPatternPlateAnimationsPlaying) StopPatternPlateAnimations();
  _patternPlateAnimationsCoroutine = StartCoroutine(PatternPlateAnimationsCoroutine());
}

// ---- the number column ----------------------------------------------------------------------

std::int32_t MathSummativeMakePlateWithNumberActivity::NumberValuesCount() {
  return _numberValuesCount;
}

// Fills the column with the numbers not asked yet, in the order of the lesson's list. There is one
// tile per value and no wrapping; tiles beyond the last value are hidden.
void MathSummativeMakePlateWithNumberActivity::UpdateNumbers() {
  std::vector<std::int32_t> values = NumbersNotAsked(_numbersParameters, _previousActivitiesResults);
  if (static_cast<std::int32_t>(values.size()) > _numbersCount) {
    // The drag-and-drop holds the tiles made at creation; numbers past them have no tile.
    Quarn::LogUtil::LogError(
        *this, Base::Format("The number column holds {0} numbers; {1} are left out.",
                            _numbersCount, static_cast<std::int32_t>(values.size()) - _numbersCount));
    // Cuts from the end: with 10 tiles and 12 numbers, the last two are dropped. Without the cut
    // the value count would exceed the tile count, and MoveCoroutine would index past the tile
    // arrays.
    values.resize(MakePlateSlot(_numbersCount));
  }
  _numberValues = std::move(values);
  _numberValuesCount = static_cast<std::int32_t>(_numberValues.size());
  for (std::int32_t j = 0; j < _numbersCount; ++j) {
    StopTileMove(j);
    if (_numbersLayoutGroup && _draggableNumberPrefab) {
      _numbersLayoutGroup->AddChild(j, _draggableNumberPrefab);
    }
    if (const auto& number = _numbers[MakePlateSlot(j)]) number->GameObject()->SetActive(true);
    if (const auto& draggable = _draggableObjects[MakePlateSlot(j)]) RestoreLayers(*draggable);
    SetMaskInteraction(j, SpriteMaskInteraction::VisibleInsideMask);
    ShowColumnTile(j, j < _numberValuesCount);
    if (j < _numberValuesCount) {
      ShowTileValue(j, j, true);
    } else {
      // A hidden tile also gets its own index, so that none is left over from the previous round.
      _numberIndexes[MakePlateSlot(j)] = j;
    }
  }
}

void MathSummativeMakePlateWithNumberActivity::ShowColumnTile(std::int32_t tile, bool show) {
  if (const auto slot = TileSlot(tile)) slot->GameObject()->SetActive(show);
}

// Shows a number leaving the plate for the column: the tile takes the value, jumps to the plate's
// position and slides to its home place. The caller must have shifted the other tiles already, so
// that this tile's place is the free one.
Routine MathSummativeMakePlateWithNumberActivity::GiveNumberBack(std::int32_t tile,
                                                                 std::int32_t valueIndex) {
  const Vector3 platePosition =
      _dropPointNumber ? _dropPointNumber->Transform()->Position() : Vector3{};
  BeginDrag(tile);
  ShowTileValue(tile, valueIndex, true);
  const Ref<BaseDraggableObject> draggable = _draggableObjects[MakePlateSlot(TileIndex(tile))];
  if (draggable) {
    draggable->BringToDragLayer();
    draggable->Transform()->SetPosition(platePosition);
  }
  SlideTileHome(tile);
  co_await Platform::WaitSeconds{MoveDuration};
  // Layer and mask go back only after the slide's time has passed. Earlier, the tile could be
  // drawn behind others or cut off by the mask on its way.
  if (draggable) RestoreLayers(*draggable);
  SetMaskInteraction(tile, SpriteMaskInteraction::VisibleInsideMask);
  ShowBlock(false);
}

// Puts the dropped tile's number on the plate and closes the gap in the column. While value s is
// on the plate, tiles below s show their own index and tiles from s on show index + 1, with the
// last tile hidden. Each branch below restores that order for the new selection.
Routine MathSummativeMakePlateWithNumberActivity::MoveCoroutine(std::int32_t index) {
  const std::int32_t tile = TileIndex(index);
  const std::int32_t old = _selectedIndex;
  // Read before any tile is changed: the shifts below give this tile another value.
  const std::int32_t newIndex = _numberIndexes[MakePlateSlot(tile)];
  const std::int32_t count = _numberValuesCount;
  const Ref<Platform::Transform> plate =
      _dropPointNumber ? _dropPointNumber->Transform() : Ref<Platform::Transform>{};
  if (plate) {
    if (old >= 0) {
      Platform::Tween shrink = Platform::Tweens::Scale(plate, 0.5f, PlateScaleDuration);
      (void)shrink;
      // The old number stays until the plate has shrunk to half size, so the change happens at its
      // smallest. An empty plate has nothing to shrink and is set to half size at once.
      co_await Platform::WaitSeconds{PlateScaleDuration};
    } else {
      plate->SetLocalScale(Vector3{0.5f, 0.5f, 0.5f});
    }
  }
  if (_dropPointNumber) _dropPointNumber->SetCurrentNumber(ValueAt(newIndex));
  if (plate) Platform::Tweens::Scale(plate, 1.0f, PlateScaleDuration);

  std::int32_t receiving = -1;
  if (old < 0) {
    // First number on the plate: the tiles from the dropped one on take the next value and the
    // last is hidden. With five values and tile 2 dropped, the column reads 0, 1, 3, 4.
    for (std::int32_t j = tile; j < count; ++j) MoveNumber(j, false, true);
    if (count > 0) ShowColumnTile(count - 1, false);
    _selectedIndex = newIndex;
  } else if (newIndex == old - 1 || newIndex == old + 1) {
    // The new value is next to the old one, so the dropped tile can take the old value itself and
    // nothing else shifts. With value 2 on the plate and 3 dropped, the column goes from 0, 1, 3,
    // 4 to 0, 1, 2, 4.
    ShowTileValue(tile, old, true);
    SlideTileHome(tile);
    _selectedIndex = newIndex;
  } else {
    if (tile < old) {
      // Dropped from before the gap: with five values, 3 on the plate and tile 0 dropped, tiles 0
      // and 1 take values 1 and 2, and tile 2 receives 3. The column then reads 1, 2, 3, 4.
      for (std::int32_t j = tile; j <= old - 2; ++j) MoveNumber(j, false, true);
      receiving = old - 1;
    } else {
      // Dropped from behind the gap: with five values, 1 on the plate and tile 3 (value 4)
      // dropped, tiles 2 and 3 take values 2 and 3, and tile 1 receives 1. The column then reads
      // 0, 1, 2, 3.
      for (std::int32_t j = old + 1; j <= tile; ++j) MoveNumber(j, true, true);
      receiving = old;
    }
    Routine back = GiveNumberBack(receiving, old);
    co_await std::move(back);
    // The old selection stands until its number has finished flying home; only then does the new
    // one replace it.
    _selectedIndex = newIndex;
  }
  co_await Platform::WaitSeconds{MoveDuration};
  co_await Platform::EndOfFrame{};
  SetMaskInteraction(tile, SpriteMaskInteraction::VisibleInsideMask);
  if (receiving >= 0) SetMaskInteraction(receiving, SpriteMaskInteraction::VisibleInsideMask);
  ShowBlock(false);
}

// Empties the number plate after a tap, the reverse of a first drop. With five values and 2 on the
// plate, tile 4 is shown again, tiles 3 and 4 take values 3 and 4, and tile 2 receives the number
// flying back. An empty plate is left alone.
Routine MathSummativeMakePlateWithNumberActivity::MoveOnPlateClickCoroutine() {
  const std::int32_t old = _selectedIndex;
  if (old < 0) co_return;
  ShowBlock(true);
  if (_dropPointNumber) {
    Platform::Tween shrink =
        Platform::Tweens::Scale(_dropPointNumber->Transform(), 0.5f, PlateScaleDuration);
    (void)shrink;
  }
  co_await Platform::WaitSeconds{PlateScaleDuration};
  ShowPlateNumber(false);
  const std::int32_t count = _numberValuesCount;
  // The last tile must be visible before the shifts, or its value would be missing from the
  // column. When the plate holds the last value, no tile shifts and this one receives the number.
  if (count > 0) ShowColumnTile(count - 1, true);
  for (std::int32_t j = old + 1; j < count; ++j) MoveNumber(j, true, true);
  Routine back = GiveNumberBack(old, old);
  co_await std::move(back);
  _selectedIndex = -1;
  ShowBlock(false);
}

// ---- judging --------------------------------------------------------------------------------

bool MathSummativeMakePlateWithNumberActivity::IsCompleted() {
  // Right when a number is shown, at least one pattern plate is filled and each filled one has
  // that number. Empty pattern plates do not count against the child: number 4 with patterns 4, 4
  // and an empty plate passes, 4 with 4 and 3 does not. The pattern's type plays no part.
  if (!IsPlateNumberShown()) return false;
  const std::int32_t number = _dropPointNumber->CurrentNumber();
  bool anyShown = false;
  for (std::int32_t p = 0; p < static_cast<std::int32_t>(_patternDropPoints.size()); ++p) {
    if (!IsPatternPlateShown(p)) continue;
    anyShown = true;
    if (_patternDropPoints[MakePlateSlot(p)]->CurrentNumber() != number) return false;
  }
  // Without this test a number with no pattern beside it would pass, since the loop found nothing
  // to object to.
  return anyShown;
}

// Stores the verdict under the number's decimal text, the key NumbersNotAsked looks for, whether
// the answer was right or wrong. With no number on the plate nothing is stored, so no number is
// used up. Judging the same number again in this result overwrites its entry.
void MathSummativeMakePlateWithNumberActivity::UpdateResultDetails() {
  if (!IsPlateNumberShown()) return;
  auto& details = Result().Details;
  if (!details) details.emplace();
  (*details)[std::to_string(_dropPointNumber->CurrentNumber())] = Base::Any::From(IsCompleted());
}

// The result is set before the callback runs, so that whoever is called back already finds the
// final value; Fail keeps the same order. An empty callback is allowed.
void MathSummativeMakePlateWithNumberActivity::Complete(Base::Action<> onComplete) {
  Result().Result = ResultType::Completed;
  if (onComplete) onComplete();
}

void MathSummativeMakePlateWithNumberActivity::Fail(Base::Action<> onComplete) {
  Result().Result = ResultType::Failed;
  if (onComplete) onComplete();
}

// ---- the pattern drum: scrolling and wrapping ----------------------------------------------

void MathSummativeMakePlateWithNumberActivity::ScrollPatternsUp() {
  // Centre plus or minus one may lie beyond the first or last tile. PatternSlot turns it into an
  // offset from the centre and lets the drum find the tile.
  ScrollToPattern(_patternDrum.Centre() + 1);
}

void MathSummativeMakePlateWithNumberActivity::ScrollPatternsDown() {
  ScrollToPattern(_patternDrum.Centre() - 1);
}

// Finds the tapped tile by the widget's identity, as the event carries no index. A widget that is
// not in the array is ignored. The scroll is silent here and leaves the arrow animations running,
// unlike one from the arrows.
void MathSummativeMakePlateWithNumberActivity::PatternClickHandler(
    MaskInteractiveMixedNumber& pattern) {
  for (std::int32_t j = 0; j < static_cast<std::int32_t>(_patterns.size()); ++j) {
    if (_patterns[MakePlateSlot(j)].Get() == &pattern) {
      ScrollToPattern(j, false);
      return;
    }
  }
}

void MathSummativeMakePlateWithNumberActivity::ScrollToPattern(std::int32_t child, bool withSound) {
  const Ref<Platform::Transform> slot = PatternSlot(child);
  if (!_patternsScroll || !slot) {
    Quarn::LogUtil::LogError(*this, "The pattern drum cannot scroll: no scroller or tile.");
    return;
  }
  // Only starts the movement. The drum's centre changes when the scroller reports its end and
  // PatternsEndScroll gets the tile.
  _patternsScroll->MoveToPosition(slot->Position());
  if (!withSound) return;
  PlaySound(_arrow_tap);
  StopArrowAnimations();
}

void MathSummativeMakePlateWithNumberActivity::PatternsEndScroll(std::int32_t child) {
  if (child >= 0) _patternDrum.SetCentre(child);
}

void MathSummativeMakePlateWithNumberActivity::PatternPositionChanged(std::int32_t child, bool up) {
  if (child < 0 || child >= _numbersCount || _patternValues.empty()) return;
  // A tile that has jumped to the other end of the loop gets the value the drum names for that
  // end. It is stored, because the tile keeps that value from now on.
  SetPattern(child, _patternDrum.WrapIndex(child, up), _patterns[MakePlateSlot(child)], true);
}

// Draws a value on a tile. With `store` the drum also records it as the tile's own; without it
// only the picture changes, which suits a temporary look or an index the drum supplied itself.
void MathSummativeMakePlateWithNumberActivity::SetPattern(
    std::int32_t tile, std::int32_t valueIndex, const Ref<MaskInteractiveMixedNumber>& widget,
    bool store) {
  if (_patternValues.empty()) return;
  const int count = static_cast<int>(_patternValues.size());
  // Brings any index into range, negative ones too: with 15 values, −1 gives 14 and 16 gives 1. A
  // plain remainder would leave −1 negative and index outside the list.
  const int slot = ((valueIndex % count) + count) % count;
  if (store) _patternDrum.SetTile(tile, slot);
  const Pattern& pattern = _patternValues[MakePlateSlot(slot)];
  if (widget) widget->SetInfo(pattern.Type, pattern.Number);
}

void MathSummativeMakePlateWithNumberActivity::MovePattern(std::int32_t tile, bool up,
                                                           bool withAnimation, std::int32_t plate) {
  const std::int32_t t = _patternDrum.TileAt(tile - _patternDrum.Centre());
  if (withAnimation) {
    if (const Ref<Platform::Transform> transform = PatternTransform(t)) {
      const float step = _patternsLayoutGroup ? _patternsLayoutGroup->Step() : 0.0f;
      // An earlier tween would keep pulling the same tile and fight the new slide.
      Quarn::Engine::TweenUtil::KillAndClear(_patternMoveTweens[MakePlateSlot(t)]);
      // The pattern slides in from the neighbour it came from.
      transform->SetLocalPosition(Vector3{0.0f, up ? -step : step, 0.0f});
      _patternMoveTweens[MakePlateSlot(t)] =
          Platform::Tweens::LocalMove(transform, Vector3{}, MoveDuration);
    }
  }
  const int index = _patternDrum.ShiftTile(t, up, plate);
  // The index has just come from the drum, so it is drawn without being stored a second time.
  SetPattern(t, index, _patterns[MakePlateSlot(t)], false);
}

// ---- the pattern drum: dragging, drops and taps --------------------------------------------

void MathSummativeMakePlateWithNumberActivity::PatternBeginDrag(std::int32_t index) {
  if (index < 0 || index >= _numbersCount) return;
  StopPatternMove(index);
  ShowBlock(true);
  SetPatternMask(index, SpriteMaskInteraction::None);
  PlaySound(_patternTakeSound);
}

void MathSummativeMakePlateWithNumberActivity::PatternEndDrag(std::int32_t index) {
  if (index < 0 || index >= _numbersCount) return;
  SetPatternMask(index, SpriteMaskInteraction::VisibleInsideMask);
  ShowBlock(false);
  PlaySound(_patternPutSound);
}

// The silent ending used by the move coroutines. The overload with an index also plays the
// put-down sound.
void MathSummativeMakePlateWithNumberActivity::PatternEndDrag(MaskInteractiveMixedNumber& pattern) {
  pattern.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  ShowBlock(false);
}

void MathSummativeMakePlateWithNumberActivity::PatternDropPointFound(std::int32_t index,
                                                                     std::int32_t plate) {
  if (index < 0 || index >= _numbersCount) return;
  if (plate < 0 || plate >= static_cast<std::int32_t>(_patternDropPoints.size())) return;
  if (_isPatternPlateAnimationsPlaying) StopPatternPlateAnimations();
  // An empty plate is hidden, so it has to be shown for the dropped pattern. If the drop is then
  // refused, PatternMoveCoroutine hides it again.
  if (_patternDrum.PlateSelection(plate) < 0) ShowPatternPlate(plate, true);
  // Stored under the tile's index, so that StopPatternMove can cancel it and IsPatternTileMoving
  // can report it.
  _patternMoveCoroutines[MakePlateSlot(index)] = StartCoroutine(PatternMoveCoroutine(index, plate));
  PlaySound(_patternPutSound);
}

// Carries out the drum's plan for a drop. A refused drop restores the plate, a swap trades the
// plate's pattern with the tile's, and the remaining kind shifts tiles, optionally with the old
// pattern flying back in between.
Routine MathSummativeMakePlateWithNumberActivity::PatternMoveCoroutine(std::int32_t index,
                                                                       std::int32_t plate) {
  const std::int32_t tile = _patternDrum.TileAt(index - _patternDrum.Centre());
  const Ref<MaskInteractiveMixedNumber> widget = _patterns[MakePlateSlot(tile)];
  const PatternDrum::DropPlan plan = _patternDrum.PlanDrop(tile, plate);
  // Shared ending for a refused and a finished drop. The block must come off even when the tile
  // has no widget, or it would stay up for good.
  const auto settle = [this, widget] {
    if (widget) {
      PatternEndDrag(*widget);
    } else {
      ShowBlock(false);
    }
  };
  if (plan.kind == PatternDrum::DropPlan::Kind::Refused) {
    // The tile keeps its pattern, so the plate goes back to what it held.
    if (const auto transform = PatternTransform(tile)) transform->SetLocalPosition(Vector3{});
    if (plan.oldIndex >= 0) {
      ShowPatternOnPlate(plate, plan.oldIndex);
    } else {
      ShowPatternPlate(plate, false);
    }
    settle();
    co_return;
  }
  ShowPatternOnPlate(plate, plan.newIndex);
  if (plan.kind == PatternDrum::DropPlan::Kind::Swap) {
    // The tile takes over what the plate held, and stores it, then slides home, so no other tile
    // has to move.
    SetPattern(tile, plan.oldIndex, widget, true);
    if (const auto transform = PatternTransform(tile)) {
      Quarn::Engine::TweenUtil::KillAndClear(_patternMoveTweens[MakePlateSlot(tile)]);
      _patternMoveTweens[MakePlateSlot(tile)] =
          Platform::Tweens::LocalMove(transform, Vector3{}, MoveDuration);
    }
  } else {
    for (const auto& shift : plan.before) MovePattern(shift.tile, shift.up, shift.animated, plate);
    if (plan.flight) {
      // Waited for, so that the later shifts begin only once the old pattern has landed.
      Routine back = ReturnPatternCoroutine(tile, plan.oldIndex, plate, widget, *plan.flight);
      co_await std::move(back);
      SetPatternMask(tile, SpriteMaskInteraction::VisibleInsideMask);
    }
    for (const auto& shift : plan.after) MovePattern(shift.tile, shift.up, shift.animated, plate);
    ShowSettledPatterns();
  }
  // Gives the slides their full time before the block comes off; a drag begun earlier would catch
  // tiles still moving.
  co_await Platform::WaitSeconds{MoveDuration};
  co_await Platform::EndOfFrame{};
  settle();
}

// Flies the plate's old pattern back into the drum, using the dropped tile as the carrier. The
// carrier only wears the pattern for the flight, while the target tile is the one that stores it.
// For a flight marked fake the target is left as it is and only the movement is seen.
Routine MathSummativeMakePlateWithNumberActivity::ReturnPatternCoroutine(
    std::int32_t index, std::int32_t old, std::int32_t plate,
    Ref<MaskInteractiveMixedNumber> widget, PatternDrum::Flight flight) {
  const std::int32_t tile = _patternDrum.TileAt(index - _patternDrum.Centre());
  const std::int32_t target = flight.target;
  SetPattern(tile, old, widget, false);
  const Ref<BaseDraggableObject> dragged = _patternDraggableObjects[MakePlateSlot(tile)];
  if (dragged) dragged->BringToDragLayer();
  const Ref<MaskInteractiveMixedNumber>& targetWidget = _patterns[MakePlateSlot(target)];
  const Ref<Platform::GameObject> targetObject =
      targetWidget ? targetWidget->GameObject() : Ref<Platform::GameObject>{};
  if (!flight.fake) {
    SetPattern(target, old, targetWidget, true);
    if (flight.move) {
      // Moves the tile beside the target the opposite way to the flight's direction: going up,
      // with the target two places past the centre, that is the tile one place past it, shifted
      // down.
      MovePattern(_patternDrum.TileAt(target - _patternDrum.Centre() + (flight.up ? -1 : 1)),
                  !flight.up, flight.animated, plate);
      // The target already has the old pattern, so it stays hidden until the carrier arrives;
      // otherwise the pattern would be seen twice.
      if (targetObject) targetObject->SetActive(false);
    }
  }
  const Ref<Platform::Transform> targetTransform = PatternTransform(target);
  if (dragged && targetTransform) {
    Quarn::Engine::TweenUtil::KillAndClear(_patternMoveTweens[MakePlateSlot(tile)]);
    _patternMoveTweens[MakePlateSlot(tile)] =
        Platform::Tweens::Move(dragged->Transform(), targetTransform->Position(), MoveDuration);
  }
  co_await Platform::WaitSeconds{MoveDuration};
  if (flight.move && !flight.fake && targetObject) targetObject->SetActive(true);
  if (dragged) RestoreLayers(*dragged);
}

// A tap on a plate with no selection does nothing, so there is no pattern to send back and no
// block to raise.
void MathSummativeMakePlateWithNumberActivity::PatternPlateClickHandler(std::int32_t plate) {
  if (_patternDrum.PlateSelection(plate) < 0) return;
  StartCoroutine(MoveOnPatternPlateClickCoroutine(plate));
}

Routine MathSummativeMakePlateWithNumberActivity::MoveOnPatternPlateClickCoroutine(
    std::int32_t plate) {
  if (_patternDrum.PlateSelection(plate) < 0) co_return;
  ShowBlock(true);
  const PatternDrum::TapPlan plan = _patternDrum.PlanTap(plate);
  // The tiles shift first to make room, then the pattern flies into the tile the plan names.
  for (const auto& shift : plan.shifts) MovePattern(shift.tile, shift.up, true, plate);
  Routine back = ReturnOnPatternPlateClickCoroutine(plan.tile, plate, plan.oldIndex, plan.change);
  co_await std::move(back);
  ShowSettledPatterns();
  ShowBlock(false);
}

// Redraws the tiles the drum reports after settling with the indexes it now holds for them, so
// that pictures worn only for an animation do not remain.
void MathSummativeMakePlateWithNumberActivity::ShowSettledPatterns() {
  for (const int tile : _patternDrum.Settle())
    SetPattern(tile, _patternDrum.TileIndex(tile), _patterns[MakePlateSlot(tile)], false);
}

Routine MathSummativeMakePlateWithNumberActivity::ReturnOnPatternPlateClickCoroutine(
    std::int32_t tile, std::int32_t plate, std::int32_t old, bool change) {
  const Ref<MixedNumber>& plateWidget = _patternDropPoints[MakePlateSlot(plate)];
  const Vector3 platePosition = plateWidget ? plateWidget->Transform()->Position() : Vector3{};
  // The plate disappears just as the tile, given the same pattern, is put at its position, so the
  // pattern seems to lift off the plate itself.
  ShowPatternPlate(plate, false);
  PatternBeginDrag(tile);
  const Ref<MaskInteractiveMixedNumber> widget = _patterns[MakePlateSlot(tile)];
  // Stored only when the plan changes the tile's value. Otherwise the old pattern is a costume for
  // the flight, and the last line of this method puts the tile's own pattern back.
  SetPattern(tile, old, widget, change);
  const Ref<BaseDraggableObject> draggable = _patternDraggableObjects[MakePlateSlot(tile)];
  if (draggable) {
    draggable->BringToDragLayer();
    draggable->Transform()->SetPosition(platePosition);
    Quarn::Engine::TweenUtil::KillAndClear(_patternMoveTweens[MakePlateSlot(tile)]);
    // The tile was placed by world position but slides to local zero, its rest position inside its
    // slot, so it lands correctly wherever the slot is.
    _patternMoveTweens[MakePlateSlot(tile)] =
        Platform::Tweens::LocalMove(draggable->Transform(), Vector3{}, MoveDuration);
  }
  co_await Platform::WaitSeconds{MoveDuration};
  co_await Platform::EndOfFrame{};
  if (draggable) RestoreLayers(*draggable);
  if (widget) {
    PatternEndDrag(*widget);
  } else {
    ShowBlock(false);
  }
  if (!change) SetPattern(tile, _patternDrum.TileIndex(tile), widget, false);
}

// ---- the plates' attention animation -------------------------------------------------------

Routine MathSummativeMakePlateWithNumberActivity::PatternPlateAnimationsCoroutine() {
  _isPatternPlateAnimationsPlaying = true;
  // Works on a copy because the coroutine pauses between animators, and a change to the member
  // list meanwhile would upset the loop.
  const std::vector<Ref<Platform::Animator>> animators = _patternPlateAnimators;
  for (const auto& animator : animators) {
    // The wait comes before each animator, so they start one after another: the first after one
    // delay, the third after three.
    co_await Platform::WaitSeconds{PlateAnimationsDelay};
    SetEnabled(animator, true);
  }
}

// Ends the run at any stage: the coroutine is stopped so that it starts no more animators, and
// those already started are switched off.
void MathSummativeMakePlateWithNumberActivity::StopPatternPlateAnimations() {
  _isPatternPlateAnimationsPlaying = false;
  StopCoroutine(_patternPlateAnimationsCoroutine);
  for (const auto& animator : _patternPlateAnimators) SetEnabled(animator, false);
}

// ---- helpers --------------------------------------------------------------------------------

bool MathSummativeMakePlateWithNumberActivity::IsPatternTileMoving(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(_patternMoveCoroutines.size())) return false;
  return _patternMoveCoroutines[MakePlateSlot(index)].IsRunning();
}

Ref<Platform::Transform> MathSummativeMakePlateWithNumberActivity::PatternSlot(
    std::int32_t tile) const {
  // With no tiles there is nothing for the drum to wrap around, so the test comes before TileAt.
  if (!_patternsLayoutGroup || _patternDrum.TilesCount() == 0) return nullptr;
  const auto& children = _patternsLayoutGroup->Children();
  const std::size_t slot = MakePlateSlot(_patternDrum.TileAt(tile - _patternDrum.Centre()));
  return slot < children.size() ? children[slot] : nullptr;
}

// Gives the draggable object, which the move tweens act on; PatternSlot gives the layout's child,
// which the scroller aims at. Returns null for a missing draggable, and the callers then skip the
// movement.
Ref<Platform::Transform> MathSummativeMakePlateWithNumberActivity::PatternTransform(
    std::int32_t tile) const {
  if (_patternDrum.TilesCount() == 0) return nullptr;
  const std::size_t slot = MakePlateSlot(_patternDrum.TileAt(tile - _patternDrum.Centre()));
  if (slot >= _patternDraggableObjects.size() || !_patternDraggableObjects[slot]) return nullptr;
  return _patternDraggableObjects[slot]->Transform();
}

void MathSummativeMakePlateWithNumberActivity::StopPatternMove(std::int32_t tile) {
  if (tile < 0 || tile >= static_cast<std::int32_t>(_patternMoveCoroutines.size())) return;
  StopMove(_patternMoveCoroutines[MakePlateSlot(tile)], _patternMoveTweens[MakePlateSlot(tile)],
           false);
}

void MathSummativeMakePlateWithNumberActivity::SetPatternMask(std::int32_t tile,
                                                              SpriteMaskInteraction mode) {
  if (tile < 0 || tile >= static_cast<std::int32_t>(_patterns.size())) return;
  if (const auto& pattern = _patterns[MakePlateSlot(tile)]) pattern->SetMaskInteraction(mode);
}

// Showing and hiding is also how a plate is marked filled or empty: IsPatternPlateShown reads the
// same flag, and IsCompleted judges by it.
void MathSummativeMakePlateWithNumberActivity::ShowPatternPlate(std::int32_t plate, bool show) {
  if (plate < 0 || plate >= static_cast<std::int32_t>(_patternDropPoints.size())) return;
  if (const auto& widget = _patternDropPoints[MakePlateSlot(plate)]) {
    widget->GameObject()->SetActive(show);
  }
}

bool MathSummativeMakePlateWithNumberActivity::IsPatternPlateShown(std::int32_t plate) const {
  if (plate < 0 || plate >= static_cast<std::int32_t>(_patternDropPoints.size())) return false;
  const auto& widget = _patternDropPoints[MakePlateSlot(plate)];
  return widget && widget->GameObject()->ActiveSelf();
}

// Changes only what the plate shows; the drum's record of the plate's selection is not touched
// here. The index wraps as in SetPattern, so both draw the same pattern for the same index.
void MathSummativeMakePlateWithNumberActivity::ShowPatternOnPlate(std::int32_t plate,
                                                                  std::int32_t valueIndex) {
  if (plate < 0 || plate >= static_cast<std::int32_t>(_patternDropPoints.size())) return;
  if (_patternValues.empty()) return;
  const auto& widget = _patternDropPoints[MakePlateSlot(plate)];
  if (!widget) return;
  widget->GameObject()->SetActive(true);
  const int count = static_cast<int>(_patternValues.size());
  const Pattern& pattern = _patternValues[MakePlateSlot(((valueIndex % count) + count) % count)];
  widget->SetInfo(pattern.Type, pattern.Number);
}

}  // namespace Velmoor::App::Classroom
