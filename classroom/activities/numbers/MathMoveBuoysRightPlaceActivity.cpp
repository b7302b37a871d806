/*
 * Runs a number-order exercise: numbers are taken off rows of places, loose buoys carry them, and
 * the player drags or taps the buoys into the gaps before a mascot walks the path.
 * ResetStateInternal deals the round and gives the gaps to the drag logic. Dragging and tapping
 * share PickUp, OnDropPointFound and OnEndDrag, so both work on the same state: the number on each
 * place, -1 when empty, and _buoyPlacements. IsCompleted must run before the result coroutines,
 * because it sets the _jumpCount that the walk follows. The remaining routines give spoken and
 * glowing help after failures or inactivity.
 */
#include "classroom/activities/numbers/MathMoveBuoysRightPlaceActivity.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/Buoy.h"
#include "classroom/activities/numbers/PathBuoy.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/RandomUtil.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

constexpr std::string_view kReverseOrderParameter = "reverseOrder";
constexpr std::string_view kNumbersParameter = "numbers";
// Restored on every reset, because a failed walk moves the mascot to the fall sorting order of the
// row where it drops.
constexpr int kMosselSortingOrder = 20;
constexpr float kBlinkSeconds = 2.0f;
constexpr float kBlinkMinAlpha = 0.4f;
constexpr float kBlinkFadeSeconds = 0.3f;

// Swim targets are stored as 2D points, so a buoy that swims to one ends at depth zero.
Vector3 Flat(const Vector2& point) { return {point.x, point.y, 0.0f}; }

bool Contains(const std::vector<std::int32_t>& values, std::int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The chosen numbers directly above n plus those directly below it.
std::int32_t Neighbours(const std::vector<std::int32_t>& chosen, std::int32_t n) {
  // With 3, 4 and 6 chosen, n = 5 counts 6 above it and 4 and 3 below it, giving 3. Each run stops
  // at the first number that is not chosen.
  std::int32_t count = 0;
  for (std::int32_t k = n + 1; Contains(chosen, k); ++k) ++count;
  for (std::int32_t k = n - 1; Contains(chosen, k); --k) ++count;
  return count;
}

}  // namespace

// ---- creation and parameters -------------------------------------------------------------------

void MathMoveBuoysRightPlaceActivity::Awake() {
  MathNumberActivity::Awake();
  const std::size_t count = _draggableBuoys.size();
  // Two slots per loose buoy: one for the buoy and one for a gap, since dealing opens one gap for
  // each loose buoy. BuoysBlinkCoroutine fills the buoy slots first.
  _blinkTweens.assign(2 * count, nullptr);
  // These per-buoy arrays share the index of _draggableBuoys and are sized only here, so the index
  // passed to a callback selects the matching entry in each of them.
  _movingTweens.assign(count, nullptr);
  _movingCoroutines.assign(count, {});
  _swimPlaces.assign(count, {});
  _draggableBuoysPositions.assign(count, {});
  // Taken before any walk has moved the mascot, so that each reset can put it back there.
  if (_mossel) _startPoint = _mossel->Transform()->Position();

  DragAndDropLogic::Draggables draggables;
  const Ref<MathMoveBuoysRightPlaceActivity> self(this);
  for (std::size_t i = 0; i < count; ++i) {
    const Ref<Buoy>& buoy = _draggableBuoys[i];
    Ref<Velmoor::Lib::Util::BaseDraggableObject> draggable;
    if (buoy) {
      draggable = buoy->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
      // The home position comes from the draggable child when there is one, otherwise from the
      // buoy itself. A buoy tapped off its place swims back to this point.
      const Vector3 home = (draggable ? draggable->Transform() : buoy->Transform())->Position();
      _draggableBuoysPositions[i] = {home.x, home.y};
      if (const auto button = buoy->GetComponentInChildren<Button2D>(true)) {
        // Captured by value, so each button keeps the index of its own buoy after the loop has
        // moved on.
        const auto index = static_cast<std::int32_t>(i);
        button->OnButtonClicked.Subscribe([self, index](Button2D&) {
          if (self) self->BuoyTapHandler(index);
        });
      }
    }
    if (!draggable) {
      Quarn::LogUtil::LogError(*this, Base::Format("The loose buoy {0} cannot be dragged.", i));
    }
    // An empty entry is pushed too. Leaving it out would shift the later entries, and the drag
    // callbacks would then act on the wrong buoy.
    draggables.push_back(draggable);
  }
  _dragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  // The list of drop points starts empty because the gaps are known only after dealing;
  // ResetStateInternal supplies them through ResetState.
  _dragAndDropLogic->Initialization(
      std::move(draggables), std::vector<Vector2>{},
      [self](int index) {
        if (self) self->OnBeginDrag(index);
      },
      [self](int index, int pointIndex) { return !self || self->SkipDropPoint(index, pointIndex); },
      [self](int index, int pointIndex) {
        if (self) self->OnDropPointFound(index, pointIndex);
      },
      [self](int index) {
        if (self) self->OnEndDrag(index);
      });
}

void MathMoveBuoysRightPlaceActivity::GetProperties() {
  MathNumberActivity::GetProperties();
  _reverseOrder = GetPropertyBool(std::string(kReverseOrderParameter), false);
  // These are the numbers that stay on the path, not the missing ones. DealRow splits the list
  // evenly between the rows.
  _numbersParameters = GetPropertyIntArray(std::string(kNumbersParameter));
}

// Returns 0 when there are no rows, so callers that divide by the result test it first. Twenty
// places in two rows give 10.
std::int32_t MathMoveBuoysRightPlaceActivity::PlacesPerRow() const noexcept {
  return Rows() > 0 ? static_cast<std::int32_t>(_pathBuoys.size()) / Rows() : 0;
}

std::int32_t MathMoveBuoysRightPlaceActivity::LooseBuoysPerRow() const noexcept {
  return Rows() > 0 ? static_cast<std::int32_t>(_draggableBuoys.size()) / Rows() : 0;
}

// Gives the number that belongs at a place, whatever the place shows now. Every row repeats the
// same range: with numbers 1 to 10, index 12 leaves remainder 2 and gives 3, or 8 in reverse
// order. A negative index or an empty range gives -1.
std::int32_t MathMoveBuoysRightPlaceActivity::GetNumberByPathIndex(std::int32_t index) const {
  const std::int32_t span = _maxNumber - _minNumber + 1;
  if (index < 0 || span <= 0) return -1;
  const std::int32_t c = index % span;
  return _reverseOrder ? _maxNumber - c : c + _minNumber;
}

// Turns a drop point index into its place. _missingPathIndexes holds offsets within a row, in
// dealing order, so the row must be worked out from the index. With 10 places and 3 loose buoys
// per row, point 4 lies in row 1, and an offset of 6 gives place 16. After a refused layout the
// list is empty and no point has a place.
Ref<PathBuoy> MathMoveBuoysRightPlaceActivity::GetDropPointBuoy(std::int32_t pointIndex) const {
  const std::int32_t perRow = LooseBuoysPerRow();
  if (pointIndex < 0 || perRow <= 0 ||
      static_cast<std::size_t>(pointIndex) >= _missingPathIndexes.size()) {
    return {};
  }
  const std::int32_t row = pointIndex / perRow;
  const std::int32_t place =
      row * PlacesPerRow() + _missingPathIndexes[static_cast<std::size_t>(pointIndex)];
  if (place < 0 || static_cast<std::size_t>(place) >= _pathBuoys.size()) return {};
  return _pathBuoys[static_cast<std::size_t>(place)];
}

// Reverse of GetDropPointBuoy, found by trying each point in turn. A place that lost no number in
// the deal has no index.
std::optional<std::int32_t> MathMoveBuoysRightPlaceActivity::DropPointIndexOf(
    const Ref<PathBuoy>& place) const {
  for (std::size_t i = 0; i < _missingPathIndexes.size(); ++i) {
    if (GetDropPointBuoy(static_cast<std::int32_t>(i)) == place) {
      return static_cast<std::int32_t>(i);
    }
  }
  return std::nullopt;
}

// An empty result means the buoy is not on the path. Entries are added in OnDropPointFound and
// removed in PickUp, and a reset clears them all.
Ref<PathBuoy> MathMoveBuoysRightPlaceActivity::PlacementOf(const Ref<Buoy>& buoy) const {
  const auto found = _buoyPlacements.find(buoy);
  return found != _buoyPlacements.end() ? found->second : Ref<PathBuoy>{};
}

bool MathMoveBuoysRightPlaceActivity::IsSwimming(std::int32_t index) const {
  return index >= 0 && static_cast<std::size_t>(index) < _movingCoroutines.size() &&
         _movingCoroutines[static_cast<std::size_t>(index)].IsRunning();
}

// ---- reset -------------------------------------------------------------------------------------

void MathMoveBuoysRightPlaceActivity::ResetStateInternal() {
  MathNumberActivity::ResetStateInternal();
  // Swims first: a swim stopped later would free a place that the renumbering has filled.
  for (std::size_t i = 0; i < _draggableBuoys.size(); ++i) StopSwim(static_cast<std::int32_t>(i));
  // A jump still in flight would go on moving the mascot after it has been put back at the start.
  TweenUtil::KillAndClear(_mosselJumpTween);

  const std::int32_t b = PlacesPerRow();
  // Makes the range exactly one row long and keeps its start at 1 or higher. With 10 places, a
  // maximum of 7 is raised to 10 and the range is 1 to 10; a maximum of 20 gives 11 to 20.
  if (b > 0 && _maxNumber < b) _maxNumber = b;
  _minNumber = _maxNumber - b + 1;

  // Every place first gets its own number back; DealRow then empties only the chosen ones.
  for (std::size_t i = 0; i < _pathBuoys.size(); ++i) {
    const Ref<PathBuoy>& place = _pathBuoys[i];
    if (!place) continue;
    place->SetIsDropPoint(false);
    place->SetIsActive(true);
    place->SetCurrentNumber(GetNumberByPathIndex(static_cast<std::int32_t>(i)));
  }
  _buoyPlacements.clear();
  _missingPathIndexes.clear();
  // One entry per loose buoy, which DealRow fills by buoy index.
  _dropPoints.assign(_draggableBuoys.size(), {});
  _layoutRefused = false;
  // A refused layout switches the loose buoys off, so they have to be switched on again before the
  // next deal.
  for (const Ref<Buoy>& buoy : _draggableBuoys) {
    if (buoy) buoy->GameObject()->SetActive(true);
  }

  // The order of the checks matters: the row count is tested first because the next check takes
  // remainders by it. Twenty places and 5 loose buoys in 2 rows are refused, since 5 does not
  // divide evenly by 2.
  const auto refusal = [&]() -> std::optional<std::string> {
    if (Rows() == 0) return std::string("The lesson has no rows of buoys.");
    if (_pathBuoys.size() % _buoysRows.size() != 0 ||
        _draggableBuoys.size() % _buoysRows.size() != 0) {
      return Base::Format("{0} places and {1} loose buoys do not make {2} equal rows.",
                          _pathBuoys.size(), _draggableBuoys.size(), _buoysRows.size());
    }
    if (LooseBuoysPerRow() > b) {
      return Base::Format("A row of {0} places has no room for {1} missing numbers.", b,
                          LooseBuoysPerRow());
    }
    const auto missing = [](const auto& list) {
      return std::any_of(list.begin(), list.end(), [](const auto& item) { return !item; });
    };
    // DealRow uses places and buoys without testing them, so a single empty entry has to stop the
    // deal here.
    if (missing(_pathBuoys) || missing(_draggableBuoys)) {
      return std::string("A buoy of the lesson is missing.");
    }
    return std::nullopt;
  }();
  if (refusal) {
    RefuseLayout(*refusal);
  } else {
    for (std::int32_t r = 0; r < Rows(); ++r) {
      // DealRow returns false only after it has refused the layout, so dealing another row would
      // open gaps in a board that is meant to stay full.
      if (!DealRow(r)) break;
    }
  }

  // Must follow the deal, which fills _dropPoints. After a refusal the list is empty and the drag
  // logic gets no points.
  if (_dragAndDropLogic) _dragAndDropLogic->ResetState(_dropPoints);
  // Also after the deal, because the gull may sit only where no number was taken away.
  PlaceGull();
  if (_mathpath) {
    const int tiles = _mathpath->NumbersCount();
    for (int k = 0; k < tiles; ++k) {
      // With 10 tiles, tile 0 reads 1, or 10 in reverse order, so the tiles run in the same
      // direction as the path.
      _mathpath->SetNumberText(k, std::to_string(_reverseOrder ? tiles - k : k + 1));
    }
  }

  if (_gull) _gull->SetBool("Fly", false);
  _jumpCount = 0;
  _currentJumpCount = 0;
  if (_mossel) {
    _mossel->Transform()->SetPosition(_startPoint);
    _mossel->SetTrigger("Idle");
    _mossel->SetBool("JumpAndFall", false);
    _mossel->SetBool("JumpAndWin", false);
  }
  if (_mosselRenderer) _mosselRenderer->SetSortingOrder(kMosselSortingOrder);
  // PickUp sets this flag and the tutorial waits watch it, so each round starts as if nothing had
  // been touched.
  _isBuoyMoved = false;
}

// Chooses the numbers missing from one row, hands each to a loose buoy and empties the place it
// came from. With a list of kept numbers it draws from the rest; without one it draws freely but
// avoids three missing in a row. Returns false once the layout is refused.
bool MathMoveBuoysRightPlaceActivity::DealRow(std::int32_t row) {
  const std::int32_t b = PlacesPerRow();
  const std::int32_t perRow = LooseBuoysPerRow();
  // Eight numbers for two rows give slices of 4, and row 1 reads entries 4 to 7. A list shorter
  // than the number of rows gives 0, which selects the free draw below.
  const std::size_t sliceLength = _numbersParameters.size() / _buoysRows.size();
  std::vector<std::int32_t> candidates;
  for (std::int32_t n = _minNumber; n <= _maxNumber; ++n) candidates.push_back(n);
  for (std::size_t k = 0; k < sliceLength; ++k) {
    const std::int32_t kept = _numbersParameters[static_cast<std::size_t>(row) * sliceLength + k];
    // A kept number that is repeated or outside the range removes nothing, so the number of
    // candidates left is measured below rather than calculated.
    candidates.erase(std::remove(candidates.begin(), candidates.end(), kept), candidates.end());
  }
  // Tested before anything is chosen, so a row that cannot be completed is refused before any of
  // its places is emptied.
  if (sliceLength > 0 && candidates.size() < static_cast<std::size_t>(perRow)) {
    RefuseLayout(
        Base::Format("Row {0} keeps {1} numbers on the path and has {2} left for {3} missing ones.",
                     row, sliceLength, candidates.size(), perRow));
    return false;
  }

  std::vector<std::int32_t> chosen;
  for (std::int32_t i = perRow * row; i < perRow * row + perRow; ++i) {
    std::optional<std::int32_t> n;
    if (sliceLength > 0) {
      // The number is removed from the candidates as it is drawn, so two buoys of one row never
      // get the same one.
      n = Quarn::Collections::ArrayExt::RemoveRandom(candidates);
    } else {
      int draws = 0;
      // The upper bound is exclusive, hence the added 1. With 4 and 5 already missing, 6 has two
      // missing neighbours and is rejected, while 7 has none and is allowed.
      n = Quarn::RandomUtil::RandomUnlessBounded(
          _minNumber, _maxNumber + 1,
          [&](std::int32_t value) {
            // Counts how many values were tested. The count only decides whether the warning below
            // is logged, not which number is used.
            ++draws;
            return Contains(chosen, value) || Neighbours(chosen, value) > 1;
          },
          DrawTries);
      if (!n) {
        // No number keeps three in a row apart: any number not yet missing will do.
        n = Quarn::RandomUtil::RandomUnlessBounded(
            _minNumber, _maxNumber + 1, [&](std::int32_t value) { return Contains(chosen, value); },
            DrawTries);
        Quarn::LogUtil::LogWarning(
            *this, Base::Format("Row {0} cannot miss {1} numbers without three in a row; {2} "
                                "goes missing beside the others.",
                                row, perRow, n.value_or(-1)));
      } else if (draws > DrawTries) {
        Quarn::LogUtil::LogWarning(
            *this, Base::Format("Row {0} drew {1} times without an allowed missing number; the "
                                "first allowed one, {2}, is taken.",
                                row, DrawTries, *n));
      }
    }
    if (!n) {
      RefuseLayout(Base::Format("Row {0} has no number left to take away.", row));
      return false;
    }
    chosen.push_back(*n);
    const Ref<Buoy>& buoy = _draggableBuoys[static_cast<std::size_t>(i)];
    buoy->SetCurrentNumber(*n);
    buoy->ResetSortingOrder();
    buoy->SetIsActive(true);
    // Inverse of GetNumberByPathIndex within a row. With numbers 1 to 10, the number 7 sits at
    // offset 6, or at offset 3 in reverse order.
    const std::int32_t p = _reverseOrder ? _maxNumber - *n : *n - _minNumber;
    const Ref<PathBuoy>& place = _pathBuoys[static_cast<std::size_t>(row * b + p)];
    // The value -1 marks the place as empty; SkipDropPoint and the tap swim both look for it.
    place->SetCurrentNumber(-1);
    place->SetIsDropPoint(true);
    _dropPoints[static_cast<std::size_t>(i)] = place->Position();
    // Rows and buoys are dealt in ascending order, so this entry gets the same index as the one
    // just written to _dropPoints. GetDropPointBuoy depends on that match.
    _missingPathIndexes.push_back(p);
  }
  return true;
}

// Also undoes a partly finished deal: rows dealt before the refusal already have gaps, so every
// number is put back. The loose buoys are hidden, because no gap is left for them.
void MathMoveBuoysRightPlaceActivity::RefuseLayout(const std::string& why) {
  Quarn::LogUtil::LogError(*this, why + " Every row is shown full.");
  _layoutRefused = true;
  for (std::size_t i = 0; i < _pathBuoys.size(); ++i) {
    const Ref<PathBuoy>& place = _pathBuoys[i];
    if (!place) continue;
    place->SetIsDropPoint(false);
    place->SetIsActive(true);
    place->SetCurrentNumber(GetNumberByPathIndex(static_cast<std::int32_t>(i)));
  }
  _missingPathIndexes.clear();
  // No place to land on.
  _dropPoints.clear();
  for (const Ref<Buoy>& buoy : _draggableBuoys) {
    if (buoy) buoy->GameObject()->SetActive(false);
  }
}

void MathMoveBuoysRightPlaceActivity::PlaceGull() {
  if (!_gull) return;
  // Limits the draw to the first row. The minimum keeps the index inside the list.
  const std::int32_t b = std::min(PlacesPerRow(), static_cast<std::int32_t>(_pathBuoys.size()));
  const auto seat = Quarn::RandomUtil::RandomUnlessBounded(
      0, b,
      [this](std::int32_t i) {
        const Ref<PathBuoy>& place = _pathBuoys[static_cast<std::size_t>(i)];
        return !place || place->IsDropPoint();
      },
      DrawTries);
  if (!seat) {
    Quarn::LogUtil::LogWarning(*this, "The first row has no numbered buoy for the gull.");
    return;
  }
  _gull->Transform()->SetPosition(_pathBuoys[static_cast<std::size_t>(*seat)]->StandPosition());
}

// ---- dragging and swimming ---------------------------------------------------------------------

bool MathMoveBuoysRightPlaceActivity::OnBeginDrag(std::int32_t index) {
  // Must come before PickUp. A swim left running would keep pulling the buoy away from the drag
  // and would later place it. Stopping it also frees the place it had claimed.
  StopSwim(index);
  return PickUp(index);
}

// Lifts a buoy and returns true only if it was on a place, which is how the swim routine chooses
// its direction.
bool MathMoveBuoysRightPlaceActivity::PickUp(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _draggableBuoys.size()) return false;
  const Ref<Buoy>& buoy = _draggableBuoys[static_cast<std::size_t>(index)];
  if (!buoy) return false;
  buoy->ResetSortingOrder();
  buoy->SetIsActive(false);
  PlaySound(_buoyTapSound);
  // Set even when the buoy was not on the path, since any touch counts as activity for the
  // tutorial.
  _isBuoyMoved = true;
  const auto found = _buoyPlacements.find(buoy);
  if (found == _buoyPlacements.end()) return false;
  // Copied before the erase, which makes the iterator invalid.
  const Ref<PathBuoy> place = found->second;
  _buoyPlacements.erase(found);
  if (place) {
    // The place shows as empty again, so it can be filled by a drop or by a swim.
    place->SetCurrentNumber(-1);
    place->SetIsActive(true);
  }
  return true;
}

bool MathMoveBuoysRightPlaceActivity::SkipDropPoint(std::int32_t, std::int32_t pointIndex) const {
  // True means the point is passed over. A place turns inactive when a buoy lands on it, so an
  // inactive place is taken.
  const Ref<PathBuoy> place = GetDropPointBuoy(pointIndex);
  // A place that shows a number while still empty is claimed by a buoy swimming to it.
  return !place || !place->IsActive() || place->CurrentNumber() != -1;
}

// Seats a buoy, whether it was dropped there or swam there. A wrong number is accepted as well; it
// stays until the buoy is moved.
void MathMoveBuoysRightPlaceActivity::OnDropPointFound(std::int32_t index,
                                                       std::int32_t pointIndex) {
  if (index < 0 || static_cast<std::size_t>(index) >= _draggableBuoys.size()) return;
  const Ref<Buoy>& buoy = _draggableBuoys[static_cast<std::size_t>(index)];
  const Ref<PathBuoy> place = GetDropPointBuoy(pointIndex);
  if (!buoy || !place) return;
  buoy->SetSortingOrder(place->SortingOrder());
  buoy->SetIsActive(true);
  // IsCompleted reads the numbers from the places, not from the buoys, so the place has to take
  // over the number of its buoy.
  place->SetCurrentNumber(buoy->CurrentNumber());
  place->SetIsActive(false);
  // Without this entry PickUp could not tell that the buoy sits here and would not free the place.
  _buoyPlacements[buoy] = place;
  PlaySound(_buoyMoveSound);
  if (IsWorkingOnMistakes) {
    // The position of the place in the path gives the number that belongs there. The mascot
    // objects at once only while mistakes are being worked on.
    const auto path = std::find(_pathBuoys.begin(), _pathBuoys.end(), place) - _pathBuoys.begin();
    if (buoy->CurrentNumber() != GetNumberByPathIndex(static_cast<std::int32_t>(path))) {
      MosselNono();
    }
  }
}

// Ends a move that filled no place. The swim routine calls it when the buoy has reached home or
// when no gap is free.
void MathMoveBuoysRightPlaceActivity::OnEndDrag(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _draggableBuoys.size()) return;
  const Ref<Buoy>& buoy = _draggableBuoys[static_cast<std::size_t>(index)];
  if (!buoy) return;
  buoy->ResetSortingOrder();
  buoy->SetIsActive(true);
  PlaySound(_buoyMoveSound);
}

void MathMoveBuoysRightPlaceActivity::BuoyTapHandler(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _draggableBuoys.size() ||
      !_draggableBuoys[static_cast<std::size_t>(index)]) {
    return;
  }
  // A tap during a swim drops the old swim first, so two routines never move the same buoy. The
  // new swim starts from wherever the buoy is.
  StopSwim(index);
  Platform::Coroutine swim = StartCoroutine(SwimRoutine(index));
  // A swim with nowhere to go ends inside the start; only a running one keeps its handle.
  if (swim.IsRunning()) _movingCoroutines[static_cast<std::size_t>(index)] = swim;
}

// A buoy on a place swims home; any other swims to the first empty place in path order. That place
// need not be the correct one for its number.
Routine MathMoveBuoysRightPlaceActivity::SwimRoutine(std::int32_t index) {
  const auto i = static_cast<std::size_t>(index);
  const Ref<Buoy> buoy = _draggableBuoys[i];
  const bool satOnPlace = PickUp(index);
  if (satOnPlace) {
    _movingTweens[i] =
        Platform::Tweens::Move(buoy->Transform(), Flat(_draggableBuoysPositions[i]), SwimDuration);
    co_await Platform::WaitSeconds{SwimDuration};
    // Lets the rest of the frame run before the arrival is handled.
    co_await Platform::EndOfFrame{};
    OnEndDrag(index);
  } else {
    const auto empty = std::find_if(_pathBuoys.begin(), _pathBuoys.end(), [](const auto& place) {
      // A place claimed by another swim already shows a number and is not found here. With gaps at
      // places 2 and 5, a second buoy tapped while the first is swimming to 2 goes to 5.
      return place && place->CurrentNumber() == -1;
    });
    const Ref<PathBuoy> place = empty != _pathBuoys.end() ? *empty : Ref<PathBuoy>{};
    const std::optional<std::int32_t> point = place ? DropPointIndexOf(place) : std::nullopt;
    if (!point) {
      OnEndDrag(index);
    } else {
      // Claims the place before the swim starts, so no other buoy can take it on the way.
      // _swimPlaces remembers the claim, so that StopSwim can give it up.
      place->SetCurrentNumber(buoy->CurrentNumber());
      _swimPlaces[i] = place;
      _movingTweens[i] =
          Platform::Tweens::Move(buoy->Transform(), Flat(place->Position()), SwimDuration);
      co_await Platform::WaitSeconds{SwimDuration};
      co_await Platform::EndOfFrame{};
      // The claim ends before the buoy is seated; from here on _buoyPlacements records who holds
      // the place.
      _swimPlaces[i] = {};
      OnDropPointFound(index, *point);
    }
  }
  _movingCoroutines[i] = {};
  _movingTweens[i] = nullptr;
}

void MathMoveBuoysRightPlaceActivity::StopSwim(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _movingCoroutines.size()) return;
  const auto i = static_cast<std::size_t>(index);
  // When StopMove returns false there is nothing to undo, so calling this for a resting buoy
  // leaves the places as they are.
  if (!StopMove(_movingCoroutines[i], _movingTweens[i], true)) return;
  // The claimed place is empty again: nobody arrives there.
  if (const Ref<PathBuoy> place = std::exchange(_swimPlaces[i], {});
      place && place->IsActive() && place->IsDropPoint()) {
    place->SetCurrentNumber(-1);
  }
}

void MathMoveBuoysRightPlaceActivity::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, {}, 0.0f, std::nullopt, 1.0f);
}

// ---- the answer and the walk -------------------------------------------------------------------

bool MathMoveBuoysRightPlaceActivity::IsCompleted() {
  _jumpCount = 0;
  for (std::size_t i = 0; i < _pathBuoys.size(); ++i) {
    const Ref<PathBuoy>& place = _pathBuoys[i];
    if (!place || place->CurrentNumber() != GetNumberByPathIndex(static_cast<std::int32_t>(i))) {
      break;
    }
    ++_jumpCount;
  }
  return static_cast<std::size_t>(_jumpCount) == _pathBuoys.size();
}

void MathMoveBuoysRightPlaceActivity::UpdateResult(Base::Action<> onComplete) {
  MathNumberActivity::UpdateResult(std::move(onComplete));
  if (_gull) _gull->SetBool("Fly", true);
  PlaySound(_gullSound);
}

// Success and failure share one walk. The animator passed in is not used, because the walk drives
// _mossel.
Routine MathMoveBuoysRightPlaceActivity::AfterCompletedCoroutine(Ref<Platform::Animator>,
                                                                 Base::Action<> onComplete) {
  return UpdateResultCoroutine(true, std::move(onComplete));
}

Routine MathMoveBuoysRightPlaceActivity::AfterFailedCoroutineWithReset(Ref<Platform::Animator>,
                                                                       Base::Action<> onComplete) {
  return UpdateResultCoroutine(false, std::move(onComplete));
}

Routine MathMoveBuoysRightPlaceActivity::UpdateResultCoroutine(bool success,
                                                               Base::Action<> onComplete) {
  if (!_mossel) {
    Quarn::LogUtil::LogError(*this, "The mascot is missing; the result goes on without a walk.");
    // The callback must run even without a mascot, otherwise whoever waits for the result would
    // never be told.
    if (onComplete) onComplete();
    co_return;
  }
  Platform::WaitWhile phrase{[] { return CurrentAudioInfoIsPlaying(); }};
  // The walk starts only after the current phrase has finished playing.
  co_await std::move(phrase);

  const Ref<Platform::Transform> mossel = _mossel->Transform();
  for (std::int32_t i = 0; i < _jumpCount; ++i) {
    const Ref<PathBuoy> place = _pathBuoys[static_cast<std::size_t>(i)];
    if (!place) continue;
    const Vector3 target = place->StandPosition();
    // Turns the mascot around when the target is to its left: at x = 5 with a target at x = 3 the
    // angle is 180, otherwise 0.
    mossel->SetLocalEulerAngles({0.0f, target.x < mossel->Position().x ? 180.0f : 0.0f, 0.0f});
    Routine hop = Jump(target, 2.0f);
    // Each hop is awaited, because Jump first kills the previous tween and would cut an unfinished
    // hop short.
    co_await std::move(hop);
  }

  if (success) {
    // Raised before the last jump, so the flag is already set when the Jump trigger fires.
    _mossel->SetBool("JumpAndWin", true);
    if (_finishPoint) {
      Routine finish = Jump(_finishPoint->Position(), 2.0f);
      co_await std::move(finish);
    }
  } else if (static_cast<std::size_t>(_jumpCount) < _pathBuoys.size() &&
             _pathBuoys[static_cast<std::size_t>(_jumpCount)]) {
    const std::int32_t b = PlacesPerRow();
    // After the hops, _jumpCount is also the index of the first wrong place. With 10 places per
    // row, 13 correct places lead to row 1.
    const std::int32_t row = b > 0 ? _jumpCount / b : 0;
    const BuoysRowData* rowData =
        row < Rows() ? &_buoysRows[static_cast<std::size_t>(row)] : nullptr;
    if (_mosselRenderer && rowData) {
      _mosselRenderer->SetSortingOrder(rowData->MosselFallSortingOrder);
    }
    const Ref<PathBuoy> place = _pathBuoys[static_cast<std::size_t>(_jumpCount)];
    const Vector3 at = place->Transform()->Position();
    // The row's marker sets how deep the fall goes; without one the mascot stops at the height of
    // the place itself.
    const float height =
        rowData && rowData->FallHeightPoint ? rowData->FallHeightPoint->Position().y : at.y;
    const Vector3 fallTarget{at.x, height, at.z};
    // An active place is still an empty gap, so the mascot jumps straight in. An inactive one
    // holds a wrong buoy, so the mascot first hops onto it and then falls off.
    if (place->IsActive()) {
      _mossel->SetBool("JumpAndFall", true);
      Routine jumpIn = Jump(fallTarget, 6.0f);
      co_await std::move(jumpIn);
    } else {
      Routine hop = Jump(place->StandPosition(), 2.0f);
      co_await std::move(hop);
      Routine fall = Fall(fallTarget);
      co_await std::move(fall);
    }
  }
  if (onComplete) onComplete();
}

Routine MathMoveBuoysRightPlaceActivity::Jump(Vector3 position, float power) {
  TweenUtil::KillAndClear(_mosselJumpTween);
  const Ref<Platform::Animator> mossel = _mossel;
  if (!mossel) co_return;
  mossel->SetTrigger("Jump");
  // The wait has to come before the length is read, because the current state supplies the
  // duration of the tween. Read too early, it would be the length of the previous animation.
  Routine moving = WaitUntilAnimatorState(mossel, "Jump_move", JumpStateWaitLimit, "mascot");
  co_await std::move(moving);
  // Tested again after the wait, since the mascot may have gone in the meantime.
  if (!mossel) co_return;
  const float duration = mossel->GetCurrentAnimatorStateInfo(0).Length();
  _mosselJumpTween = Platform::Tweens::Jump(mossel->Transform(), position, power, 1, duration);
  // The wait holds its own handle, so it keeps watching this jump even if the member is given
  // another tween.
  const Tween jump = _mosselJumpTween;
  // Testing for an active tween as well lets the wait end when the jump is killed before it
  // completes.
  Platform::WaitWhile flying{[jump] { return jump.IsActive() && !jump.IsComplete(); }};
  co_await std::move(flying);
  Platform::WaitWhile landing{[mossel] {
    if (!mossel) return false;
    const Platform::AnimatorStateInfo state = mossel->GetCurrentAnimatorStateInfo(0);
    // Holds the routine until the landing animation has played once. In any other state the wait
    // ends at once.
    return state.NormalizedTime() < 1.0f &&
           (state.IsName("Jump_end") || state.IsName("Jump_and_fall_end") ||
            state.IsName("Jump_end_win"));
  }};
  co_await std::move(landing);
}

// Works in the same steps as Jump, with the falling states and a much lower arc.
Routine MathMoveBuoysRightPlaceActivity::Fall(Vector3 position) {
  TweenUtil::KillAndClear(_mosselJumpTween);
  const Ref<Platform::Animator> mossel = _mossel;
  if (!mossel) co_return;
  mossel->SetTrigger("Fall");
  Routine moving = WaitUntilAnimatorState(mossel, "Fall_move", JumpStateWaitLimit, "mascot");
  co_await std::move(moving);
  if (!mossel) co_return;
  const float duration = mossel->GetCurrentAnimatorStateInfo(0).Length();
  _mosselJumpTween = Platform::Tweens::Jump(mossel->Transform(), position, 0.5f, 1, duration);
  const Tween fall = _mosselJumpTween;
  Platform::WaitWhile falling{[fall] { return fall.IsActive() && !fall.IsComplete(); }};
  co_await std::move(falling);
  Platform::WaitWhile splash{[mossel] {
    if (!mossel) return false;
    const Platform::AnimatorStateInfo state = mossel->GetCurrentAnimatorStateInfo(0);
    return state.IsName("Fall_end") && state.NormalizedTime() < 1.0f;
  }};
  co_await std::move(splash);
}

void MathMoveBuoysRightPlaceActivity::JumpHandler() {
  PlaySound(_jumpSound);
  // Speaks one number per call until the correct places are used up. With a _jumpCount of 3, the
  // fourth call, for the finish or for a wrong buoy, plays only the jump sound.
  if (_currentJumpCount != _jumpCount) {
    PlayNumberSound(GetNumberByPathIndex(_currentJumpCount), false);
    ++_currentJumpCount;
  }
}

void MathMoveBuoysRightPlaceActivity::JumpWrongHandler() {
  PlaySound(_jumpWrongSound);
  if (_mosselSounds) PlaySound(_mosselSounds->SadSound());
}

void MathMoveBuoysRightPlaceActivity::HappyHandler() {
  if (_mosselSounds) PlaySound(_mosselSounds->HappySound());
  if (_galago) _galago->SetTrigger("Fun");
  PlaySuccessPhrase();
}

// ---- mistakes ----------------------------------------------------------------------------------

void MathMoveBuoysRightPlaceActivity::HideOutline(const Ref<Buoy>& buoy) {
  // Accepts an empty handle, so callers can pass list entries without testing them.
  if (buoy) TweenUtil::DeactivateOutline(buoy);
}

Routine MathMoveBuoysRightPlaceActivity::OnFirstFail() {
  Routine look = PlayLocalizedSoundRoutine(_letsLookAtNumbersAudioName);
  co_await std::move(look);
  for (std::size_t i = 0; i < _pathBuoys.size(); ++i) {
    const Ref<PathBuoy> place = _pathBuoys[i];
    // Gaps show -1 and are passed over, so only places with a number light up and are read out.
    if (!place || place->CurrentNumber() < 0) continue;
    TweenUtil::PingAndGlowOutlineAndStay(place, 0.1f, 2.0f, TweenUtil::OutlineName);
    Routine number = PlayNumberSoundRoutine(GetNumberByPathIndex(static_cast<std::int32_t>(i)), 0);
    co_await std::move(number);
  }
  Routine between = PlayLocalizedSoundRoutine(_whatBuoysShouldBeBetweenAudioName);
  co_await std::move(between);
  // The outlines stay lit during the question about the gaps and go out together once it has been
  // asked.
  for (const Ref<PathBuoy>& place : _pathBuoys) {
    if (place && place->CurrentNumber() >= 0) HideOutline(place);
  }
}

Routine MathMoveBuoysRightPlaceActivity::OnSecondFail() {
  // Removes outlines that an earlier hint may have left on, before new ones are lit.
  for (const Ref<PathBuoy>& place : _pathBuoys) HideOutline(place);
  if (_mathpath) {
    Routine show = _mathpath->ShowRoutine();
    co_await std::move(show);
  }
  Routine look = PlayLocalizedSoundRoutine(_letsLookAtNumbersAudioName);
  co_await std::move(look);
  Routine order = PlayLocalizedSoundRoutine(_allNumbersGoInOrderAudioName);
  co_await std::move(order);

  const std::int32_t b = PlacesPerRow();
  for (std::size_t i = 0; i < _pathBuoys.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    const std::int32_t n = GetNumberByPathIndex(index);
    const Ref<PathBuoy> place = _pathBuoys[i];
    Ref<Buoy> target = place;
    // A gap has no number to show, so the loose buoy that carries the number glows in its place.
    if (place && place->IsActive() && place->IsDropPoint()) {
      const auto loose =
          std::find_if(_draggableBuoys.begin(), _draggableBuoys.end(),
                       [n](const Ref<Buoy>& buoy) { return buoy && buoy->CurrentNumber() == n; });
      target = loose != _draggableBuoys.end() ? *loose : Ref<Buoy>{};
    }
    if (target) TweenUtil::PingAndGlowOutlineAndStay(target, 0.1f, 2.0f, TweenUtil::OutlineName);
    if (_mathpath) {
      // Every row runs through the same range again, so the tiles are cleared at the start of
      // each.
      if (b > 0 && index % b == 0) _mathpath->Reset();
      // Going forward, 4 is tile 3; in reverse with a maximum of 10 it is tile 6. A number without
      // a tile is only spoken.
      const std::int32_t tile = _reverseOrder ? _maxNumber - n : n - 1;
      if (tile >= 0 && tile < _mathpath->NumbersCount()) {
        _mathpath->Ping(tile);
        _mathpath->Select(tile, true);
        _mathpath->Highlight(tile, false);
      }
    }
    Routine number = PlayNumberSoundRoutine(n, 0.0f);
    co_await std::move(number);
  }

  co_await Platform::WaitSeconds{0.4f};
  if (_mathpath) _mathpath->Reset();
  // Only the loose buoys go dark here. The numbered places stay lit while the player answers, and
  // RewindRoutine puts them out.
  for (const Ref<Buoy>& buoy : _draggableBuoys) HideOutline(buoy);
  PlayLocalizedSound(_nowPlaceBuoysWithCorrectNumbersAudioName);
  Routine answer = WaitingForPlayerCorrectActionRoutine();
  co_await std::move(answer);
  Routine rewind = TryWithoutMeAndRewind(RewindRoutine());
  co_await std::move(rewind);
}

Routine MathMoveBuoysRightPlaceActivity::RewindRoutine() {
  if (_mathpath) {
    Routine hide = _mathpath->HideRoutine();
    co_await std::move(hide);
  }
  for (const Ref<PathBuoy>& place : _pathBuoys) {
    // The outlines go out one by one along the path, 0.2 seconds apart; empty places are passed
    // over without a pause.
    if (!place || place->CurrentNumber() < 1) continue;
    HideOutline(place);
    co_await Platform::WaitSeconds{0.2f};
  }
  // The class name in the call selects the base version directly, even if ResetState is
  // overridden.
  ClassroomActivityBase::ResetState();
  co_await Platform::WaitSeconds{3.0f};
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathMoveBuoysRightPlaceActivity::TutorialCoroutine() {
  // On the first attempt the help waits for the task explanation phrase. After a failure it uses a
  // five-second wait that watches for a moved buoy.
  if (FailureCounter == 0) {
    Platform::WaitUntil explaining{[this] { return IsCurrentPhrase(TaskExplanationPhrase); }};
    co_await std::move(explaining);
  } else {
    Routine wait = Wait(5.0f, [this] { return _isBuoyMoved; });
    co_await std::move(wait);
  }
  const Ref<MathMoveBuoysRightPlaceActivity> self(this);
  Routine activity = WaitActivity(
      10.0f, [self] { return self && self->_isBuoyMoved; },
      Base::Func<Routine>([self]() -> Routine {
        if (!self) return {};
        return self->BuoysBlinkCoroutine();
      }),
      [self] {
        if (self) self->StopBuoysBlink();
      },
      0.0f);
  co_await std::move(activity);
  Routine hand =
      TutorialNextHandCoroutine([self] { return self && Quarn::Util::Check(self->_isBuoyMoved); });
  co_await std::move(hand);
}

bool MathMoveBuoysRightPlaceActivity::StopTutorialCoroutine() {
  const bool wasRunning = MathNumberActivity::StopTutorialCoroutine();
  // Blinking and waiting are cleared only when the base class reports that a tutorial was running,
  // and that answer is passed on to the caller.
  if (wasRunning) {
    StopWaitActivity();
    StopBuoysBlink();
  }
  return wasRunning;
}

Tween MathMoveBuoysRightPlaceActivity::BlinkOutline(const Ref<Buoy>& buoy) {
  // A buoy without an outline gives no tween, so its slot stays empty.
  if (!buoy || !buoy->Outline()) return nullptr;
  const Ref<Platform::SpriteRenderer> outline = buoy->Outline();
  const Ref<MathMoveBuoysRightPlaceActivity> self(this);
  return TweenUtil::GlowOutlineAndStay(
      outline, kBlinkSeconds,
      [self, buoy, outline] {
        if (!outline) return;
        // Read when the glow ends, so the fade starts from the brightness the outline has at that
        // moment and does not jump.
        const float alpha = outline->Color().a;
        Platform::Tweens::To(
            [outline](float a) {
              if (!outline) return;
              Platform::Color color = outline->Color();
              color.a = a;
              outline->SetColor(color);
            },
            alpha, 0.0f, kBlinkFadeSeconds)
            .SetTarget(outline)
            .OnComplete([self, buoy] {
              if (self) self->StopBuoyBlink(buoy);
            });
      },
      kBlinkMinAlpha);
}

Routine MathMoveBuoysRightPlaceActivity::BuoysBlinkCoroutine() {
  std::size_t slot = 0;
  // The slot advances even for a buoy without a tween, so with 3 loose buoys the places begin at
  // slot 3.
  for (const Ref<Buoy>& buoy : _draggableBuoys) {
    if (slot < _blinkTweens.size()) _blinkTweens[slot] = BlinkOutline(buoy);
    ++slot;
  }
  co_await Platform::WaitSeconds{3.0f};
  for (const Ref<PathBuoy>& place : _pathBuoys) {
    // Places that are already filled are inactive and do not blink; they use no slot either.
    if (!place || !place->IsDropPoint() || !place->IsActive()) continue;
    if (slot < _blinkTweens.size()) _blinkTweens[slot] = BlinkOutline(place);
    ++slot;
  }
  // Equal to kBlinkSeconds plus kBlinkFadeSeconds, the 2 seconds of glow and the 0.3 seconds of
  // fading.
  co_await Platform::WaitSeconds{2.3f};
}

void MathMoveBuoysRightPlaceActivity::StopBuoyBlink(const Ref<Buoy>& buoy) {
  if (!buoy || !buoy->Outline()) return;
  TweenUtil::StopSpriteBlink(buoy->Outline(), false);
}

void MathMoveBuoysRightPlaceActivity::StopBuoysBlink() {
  // The slots are cleared below, so a second call returns here at once.
  if (_blinkTweens.empty() || _blinkTweens[0] == nullptr) return;
  std::size_t slot = 0;
  for (const Ref<Buoy>& buoy : _draggableBuoys) {
    if (slot < _blinkTweens.size()) TweenUtil::KillAndClear(_blinkTweens[slot]);
    StopBuoyBlink(buoy);
    ++slot;
  }
  for (const Ref<PathBuoy>& place : _pathBuoys) {
    // Unlike the start of the blink, this does not ask whether the place is active, because a
    // place that was blinking may have been filled since and still needs its outline stopped.
    if (!place || !place->IsDropPoint()) continue;
    if (slot < _blinkTweens.size()) TweenUtil::KillAndClear(_blinkTweens[slot]);
    StopBuoyBlink(place);
    ++slot;
  }
  // Slots left over from places filled since the blink began.
  for (; slot < _blinkTweens.size(); ++slot) TweenUtil::KillAndClear(_blinkTweens[slot]);
}

}  // namespace Velmoor::App::Classroom
