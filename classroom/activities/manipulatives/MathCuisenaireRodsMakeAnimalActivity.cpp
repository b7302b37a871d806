/*
 * Turns a picture into a grid of cells and counts how many of them the dragged rods have covered.
 * Awake builds the cells and hands the drag callbacks to DragAndDropLogic; resets later empty the
 * cells without reading the picture again. An accepted fit test leaves the first column and row in
 * _xIndex and _yIndex, and the drop handler reads them to mark cells, raise the count and place a
 * pooled rod. IsCompleted compares that count with the total, and the hint and tutorial coroutines
 * poll it together with flags set by the drag handlers.
 */
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeAnimalActivity.h"

#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/manipulatives/Stick.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::LogUtil;
using Quarn::Util;

namespace {

// Used both as the hash for HasState and as the plain name for IsName, so the two checks in
// AfterCompletedCoroutine refer to the same state.
constexpr const char* kRodAnimalActionState = "Action";

}  // namespace

// ---- creation ----------------------------------------------------------------------------------

void MathCuisenaireRodsMakeAnimalActivity::Awake() {
  MathNumberGatesActivity::Awake();
  BuildGrid();

  // The drag handlers check their index against this count, which is taken once here; rods added
  // to _inventorySticks later would be refused.
  _inventoryItemsCount = static_cast<std::int32_t>(_inventorySticks.size());
  DragAndDropLogic::Draggables draggables;
  for (std::int32_t i = 0; i < _inventoryItemsCount; ++i) {
    const Ref<Stick>& stick = _inventorySticks[static_cast<std::size_t>(i)];
    if (!stick || !stick->DraggableObject()) {
      LogUtil::LogError(*this, Base::Format("Inventory rod {0} or its drag handle is missing.", i));
      // The empty entry keeps the positions equal: handler index i must mean _inventorySticks[i].
      // With rod 1 of three missing, rod 2 still reports index 2.
      draggables.emplace_back();
      continue;
    }
    draggables.push_back(stick->DraggableObject());
  }
  std::vector<Ref<Platform::Collider2D>> targets;
  const Ref<Platform::BoxCollider2D> gridCollider =
      _grid ? _grid->GetComponent<Platform::BoxCollider2D>() : Ref<Platform::BoxCollider2D>{};
  if (gridCollider) {
    targets.push_back(gridCollider);
  } else {
    LogUtil::LogError(*this, "The grid or its box collider is missing: no rod can be placed.");
  }
  // The callbacks hold this reference and test it before use; when it is empty, the fit test
  // answers true, which refuses the drop.
  const Ref<MathCuisenaireRodsMakeAnimalActivity> self(this);
  _inventoryDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _inventoryDragAndDropLogic->Initialization(
      std::move(draggables), std::move(targets), false,
      [self](int i) {
        if (self) self->InventoryBeginDrag(i);
      },
      [self](int i, int j) { return !self || self->InventorySkipDropPoint(i, j); },
      [self](int i, int j) {
        if (self) self->InventoryDropPointFound(i, j);
      },
      [self](int i) {
        if (self) self->InventoryEndDrag(i);
      },
      true);
}

// Everything is cleared before the first check, so an early return leaves a grid of 0 x 0 with a
// total of 0, which IsCompleted treats as unfinished.
void MathCuisenaireRodsMakeAnimalActivity::BuildGrid() {
  _gridWidth = 0;
  _gridHeight = 0;
  _gridCells.clear();
  _plates.clear();
  _platesBlinking.clear();
  _maxPuzzleCount = 0;
  if (!_animalPuzzle) {
    LogUtil::LogError(*this, "The shape picture is missing: the grid is empty.");
    return;
  }
  if (!_animalPuzzle->IsReadable()) {
    LogUtil::LogError(*this, Base::Format("The shape picture {0} is not readable: the grid is "
                                          "empty.",
                                          _animalPuzzle->Name()));
    return;
  }
  const std::vector<Platform::Color32> pixels = _animalPuzzle->GetPixels32();
  const std::int32_t width = _animalPuzzle->Width();
  const std::int32_t height = _animalPuzzle->Height();
  // The loops below index pixels by width and height, so the sizes must agree. Both factors are
  // widened before multiplying, which keeps the product out of 32-bit signed overflow.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    LogUtil::LogError(*this, Base::Format("The shape picture {0} has no usable pixels ({1} x {2}): "
                                          "the grid is empty.",
                                          _animalPuzzle->Name(), width, height));
    return;
  }
  _gridWidth = width;
  _gridHeight = height;
  _gridCells.assign(pixels.size(), Cell::None);
  // Runs parallel to _gridCells with the same index, holding empty references where there is no
  // highlight. _plates is compact instead: it has entries just for plates that were created.
  _platesBlinking.assign(pixels.size(), {});
  const Ref<Platform::Transform> gridTransform =
      _grid ? _grid->Transform() : Ref<Platform::Transform>{};
  // Missing visuals do not stop the build: cells are still marked and counted below, so the fit
  // test and the total do not depend on plates.
  if (!_platePrefab)
    LogUtil::LogError(*this, "The plate template is missing: no plates are shown.");
  if (!gridTransform) LogUtil::LogError(*this, "The grid is missing: no plates are shown.");
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      // Row-major index, the same formula as in GetCell and SetCell: with width 4, cell (1, 2) is
      // 2 * 4 + 1 = 9.
      const std::size_t cell = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x);
      // Rows of the picture run from the bottom, as the grid's do.
      if (pixels[cell].r != 0) continue;
      _gridCells[cell] = Cell::Empty;
      _maxPuzzleCount += 1;
      if (!_platePrefab || !gridTransform) continue;
      const Ref<Platform::GameObject> plate =
          Platform::Object::Instantiate(_platePrefab, gridTransform);
      plate->Transform()->SetLocalPosition(
          CellPosition(static_cast<float>(x), static_cast<float>(y)));
      _plates.push_back(plate);
      // A plate without children leaves its entry empty, and the loops over the highlights skip
      // empty entries.
      if (plate->Transform()->ChildCount() > 0) {
        _platesBlinking[cell] = plate->Transform()->GetChild(0)->GameObject();
      }
    }
  }
  if (_maxPuzzleCount == 0) {
    LogUtil::LogError(*this, Base::Format("The shape picture {0} has no cell to fill: the grid is "
                                          "empty.",
                                          _animalPuzzle->Name()));
  }
}

// ---- reset -------------------------------------------------------------------------------------

void MathCuisenaireRodsMakeAnimalActivity::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
  if (_inventoryDragAndDropLogic) _inventoryDragAndDropLogic->ResetState();
  // Cells marked None stay None, so the shape and _maxPuzzleCount remain valid from one showing to
  // the next.
  for (Cell& cell : _gridCells) {
    if (cell == Cell::Stick) cell = Cell::Empty;
  }
  ClearActiveGridSticks();
  // The first plate stands for all of them, because AfterCompletedCoroutine hides them together;
  // the loop is skipped when they are still visible.
  if (!_plates.empty() && _plates.front() && !_plates.front()->ActiveSelf()) {
    for (const Ref<Platform::GameObject>& plate : _plates) {
      if (plate) plate->SetActive(true);
    }
  }
  // Must go back to 0 together with the cells above: the count has to equal the number of cells
  // marked Stick, or IsCompleted would answer wrongly.
  _currentPuzzleCount = 0;
  if (_animal) _animal->GameObject()->SetActive(false);
  // Two pairs of flags carry the same drag events to two readers. OnSecondFail clears this pair
  // itself, while the tutorial reads the other, so neither uses up the other's event.
  _isPointFound = false;
  _isBeginDrag = false;
  _isPointFoundTutorial = false;
  _isBeginDragTutorial = false;
}

// Touches the rods alone, not the cells or the count. After a success the puzzle therefore still
// counts as complete until the next reset.
void MathCuisenaireRodsMakeAnimalActivity::ClearActiveGridSticks() {
  while (!_activeGridSticks.empty()) {
    const Ref<Stick> stick = _activeGridSticks.front();
    _activeGridSticks.pop_front();
    if (!stick) continue;
    // A rod may still be gliding to its cells. Without the kill, the old move could go on pulling
    // the rod after it is taken from the pool for another place.
    Platform::Tweens::Kill(stick->Transform());
    stick->SetIsActive(false);
    _inactiveGridSticks.push_back(stick);
  }
}

// ---- the grid ----------------------------------------------------------------------------------

Vector3 MathCuisenaireRodsMakeAnimalActivity::CellPosition(float x, float y) const {
  // The coordinates are floats because a rod of even length has its centre between two cells, for
  // example x = 3.5.
  return {_gridStartPosition.x + _gridStep * x, _gridStartPosition.y + _gridStep * y, 0.0f};
}

MathCuisenaireRodsMakeAnimalActivity::Cell MathCuisenaireRodsMakeAnimalActivity::GetCell(
    std::int32_t x, std::int32_t y) const {
  // Answering None outside the grid lets the fit test treat the outside like a hole in the shape.
  // The test must come first, since x = -1 in row 1 would otherwise address the last cell of row
  // 0.
  if (x < 0 || y < 0 || x >= _gridWidth || y >= _gridHeight) return Cell::None;
  return _gridCells[static_cast<std::size_t>(y) * static_cast<std::size_t>(_gridWidth) +
                    static_cast<std::size_t>(x)];
}

void MathCuisenaireRodsMakeAnimalActivity::SetCell(std::int32_t x, std::int32_t y, Cell cell) {
  if (x < 0 || y < 0 || x >= _gridWidth || y >= _gridHeight) return;
  _gridCells[static_cast<std::size_t>(y) * static_cast<std::size_t>(_gridWidth) +
             static_cast<std::size_t>(x)] = cell;
}

// Besides answering, this stores the place for InventoryDropPointFound and changes highlights, so
// it is not a pure query. A zero step is refused at once because the step is a divisor below.
bool MathCuisenaireRodsMakeAnimalActivity::InventorySkipDropPoint(std::int32_t index,
                                                                  std::int32_t /*target*/) {
  if (index < 0 || index >= _inventoryItemsCount || !_grid || _gridStep == 0.0f) return true;
  const Ref<Stick>& stick = _inventorySticks[static_cast<std::size_t>(index)];
  if (!stick) return true;
  const std::int32_t n = stick->CurrentNumber();
  if (n < 1) return true;
  // The rod's world position is brought into the grid's local space, where the start position and
  // step are defined, so moving or scaling the grid needs no change here.
  const Vector3 p = _grid->Transform()->InverseTransformPoint(stick->Transform()->Position());
  const std::int32_t y = Platform::Mathf::RoundToInt((p.y - _gridStartPosition.y) / _gridStep);
  if (y < 0 || y >= _gridHeight) return true;
  // Distance in cells from the rod's centre to the centre of its first cell: 1 for n = 3, 1.5 for
  // n = 4. With step 1, start 0, n = 3 and p.x = 3.2, x = round(2.2) = 2, so the rod covers
  // columns 2 to 4.
  const float halfRod = static_cast<float>(n) / 2.0f - 0.5f;
  const std::int32_t x =
      Platform::Mathf::RoundToInt((p.x - _gridStep * halfRod - _gridStartPosition.x) / _gridStep);
  if (x < 0) return true;
  // Stored before the run is checked, so after a refusal they may describe a place that does not
  // fit. They are meaningful for a drop just after a false answer.
  _xIndex = x;
  _yIndex = y;
  for (std::int32_t i = x; i < x + n; ++i) {
    if (i >= _gridWidth || GetCell(i, y) != Cell::Empty) return true;
  }
  // A second loop, so that a run refused at its last cell has not already lost the highlights of
  // its first ones.
  for (std::int32_t i = x; i < x + n; ++i) {
    const Ref<Platform::GameObject>& highlight =
        _platesBlinking[static_cast<std::size_t>(y) * static_cast<std::size_t>(_gridWidth) +
                        static_cast<std::size_t>(i)];
    if (highlight) highlight->SetActive(false);
  }
  return false;
}

// Reuses a hidden rod before cloning a new one, dropping empty references on the way. The rod
// returned belongs to neither list; the caller must put it in _activeGridSticks, or later clearing
// will not find it.
Ref<Stick> MathCuisenaireRodsMakeAnimalActivity::TakeGridStick() {
  while (!_inactiveGridSticks.empty()) {
    const Ref<Stick> stick = _inactiveGridSticks.front();
    _inactiveGridSticks.pop_front();
    if (stick) return stick;
  }
  if (!_stickPrefab || !_grid) {
    LogUtil::LogError(*this, "The rod template or the grid is missing: the rod is not shown.");
    return {};
  }
  const Ref<Stick> stick = Platform::Object::Instantiate(_stickPrefab, _grid->Transform());
  // Rods in the grid stay where they were put.
  stick->SetIsColliderActive(false);
  return stick;
}

// Relies on the fit test having just accepted this same rod: _xIndex and _yIndex are used here
// without another check.
void MathCuisenaireRodsMakeAnimalActivity::InventoryDropPointFound(std::int32_t index,
                                                                   std::int32_t /*target*/) {
  if (index < 0 || index >= _inventoryItemsCount) return;
  const Ref<Stick>& inventoryStick = _inventorySticks[static_cast<std::size_t>(index)];
  if (!inventoryStick) return;
  const std::int32_t n = inventoryStick->CurrentNumber();
  // Only the visible copy depends on getting a rod. The cells and the count below are updated
  // regardless, so a missing template does not make the puzzle impossible to finish.
  if (const Ref<Stick> stick = TakeGridStick()) {
    _activeGridSticks.push_back(stick);
    stick->SetIsActive(true);
    stick->SetCurrentNumber(n);
    // The copy starts where the child let go and glides from there. This must be read before the
    // inventory rod is sent home further down.
    stick->Transform()->SetPosition(inventoryStick->Transform()->Position());
    // The reverse of the fit test, giving the centre of the run: n = 4 with _xIndex = 2 gives 2 +
    // 2 - 0.5 = 3.5, midway between columns 2 and 5.
    const Vector3 end =
        CellPosition(static_cast<float>(n) / 2.0f + static_cast<float>(_xIndex) - 0.5f,
                     static_cast<float>(_yIndex));
    Platform::Tweens::LocalMove(stick->Transform(), end, StickMoveDuration)
        .SetEase(Platform::Ease::InOutCubic);
  }
  for (std::int32_t i = _xIndex; i < _xIndex + n; ++i) SetCell(i, _yIndex, Cell::Stick);
  // The fit test accepted the run only with all n cells empty, so no cell is counted twice and the
  // count cannot pass the total.
  _currentPuzzleCount += n;
  inventoryStick->Transform()->SetLocalPosition(Vector3::Zero());
  _isPointFound = true;
  _isPointFoundTutorial = true;
  PlaySound(_stickPutSound);
}

void MathCuisenaireRodsMakeAnimalActivity::InventoryBeginDrag(std::int32_t /*index*/) {
  _isBeginDrag = true;
  _isBeginDragTutorial = true;
  PlaySound(_stickTakeSound);
}

void MathCuisenaireRodsMakeAnimalActivity::InventoryEndDrag(std::int32_t /*index*/) {
  PlaySound(_stickPutSound);
}

// ---- the answer --------------------------------------------------------------------------------

bool MathCuisenaireRodsMakeAnimalActivity::IsCompleted() {
  // An empty grid is broken content, not a finished puzzle.
  return _maxPuzzleCount > 0 && _currentPuzzleCount == _maxPuzzleCount;
}

void MathCuisenaireRodsMakeAnimalActivity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Platform::Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  MathNumberGatesActivity::OnShow(viewController, config, data);
  // A total of 0 covers each early return in BuildGrid as well as a picture without a cell to
  // fill.
  if (_maxPuzzleCount == 0) OfferPassButton();
}

Routine MathCuisenaireRodsMakeAnimalActivity::AfterCompletedCoroutine(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  // The wait conditions below hold this local reference and test it at each poll, so they end if
  // it becomes empty during the animation.
  const Ref<Platform::Animator> animal = _animal;
  if (animal) {
    animal->GameObject()->SetActive(true);
    animal->SetTrigger("Start");
  } else {
    LogUtil::LogError(*this, "The animal is missing for its success animation.");
  }
  PlaySound(_animalSound);
  // Plates and rods make way for the animal. ResetStateInternal shows the plates again and hides
  // the animal.
  for (const Ref<Platform::GameObject>& plate : _plates) {
    if (plate) plate->SetActive(false);
  }
  ClearActiveGridSticks();

  if (animal && animal->HasState(0, Platform::Animator::StringToHash(kRodAnimalActionState))) {
    // The wait ends in one of three ways: the state is reached, the time limit passes, or the
    // animal is gone. The check after it separates the time-out, which is logged, from the others.
    const float start = Platform::Time::Time();
    Platform::WaitUntil reached{[animal, start] {
      return !animal || animal->GetCurrentAnimatorStateInfo(0).IsName(kRodAnimalActionState) ||
             Platform::Time::Time() - start > AnimalActionWaitLimit;
    }};
    co_await std::move(reached);
    if (animal && !animal->GetCurrentAnimatorStateInfo(0).IsName(kRodAnimalActionState)) {
      LogUtil::LogError(*this,
                        "The animal did not reach its \"Action\" state; the gates open "
                        "anyway.");
    } else {
      // Holds until 80% of the state has played, so a clip of 2 s lets the gates go on after about
      // 1.6 s. Leaving the state earlier also ends the wait, which keeps a short or interrupted
      // animation from blocking the level.
      Platform::WaitWhile playing{[animal] {
        return animal && animal->GetCurrentAnimatorStateInfo(0).IsName(kRodAnimalActionState) &&
               animal->GetCurrentAnimatorStateInfo(0).NormalizedTime() < AnimalActionEnd;
      }};
      co_await std::move(playing);
    }
  } else if (animal) {
    // Waiting for a state the controller lacks would hold the level for good.
    LogUtil::LogError(*this,
                      "The animal's controller has no \"Action\" state; the gates open at "
                      "once.");
  }
  // Reached on every path above, with or without an animal. onComplete is handed on here and
  // nowhere else in this method, so leaving early would keep the base from receiving it.
  Routine gates =
      MathNumberGatesActivity::AfterCompletedCoroutine(std::move(animator), std::move(onComplete));
  co_await std::move(gates);
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathCuisenaireRodsMakeAnimalActivity::OnFirstFail() {
  if (_firstFailExplanationPhrase.empty()) {
    LogUtil::LogError(*this, "No first-mistake phrase is set.");
    co_return;
  }
  Routine speech = PlayLocalizedSoundRoutine(_firstFailExplanationPhrase);
  co_await std::move(speech);
}

// Does not return after the speech: it stays in the loop, reminding the child, until the puzzle is
// complete and the rewind has run.
Routine MathCuisenaireRodsMakeAnimalActivity::OnSecondFail() {
  Routine mis2 =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2);
  co_await std::move(mis2);
  for (const Ref<Platform::GameObject>& highlight : _platesBlinking) {
    if (highlight) highlight->SetActive(true);
  }
  // The child has to go on dragging while this routine is still running, so the screen must be
  // unlocked before the loop starts.
  if (ViewController()) ViewController()->SetScreenLocked(false);
  bool first = true;
  while (true) {
    if (IsCompleted()) {
      Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
      co_await std::move(rewind);
      co_return;
    }
    const Ref<MathCuisenaireRodsMakeAnimalActivity> self(this);
    // Picking up a rod or placing one satisfies the condition, and the loop then comes round to
    // test completion. The shorter first delay applies to the first round alone.
    Routine wait = WaitActivity(
        Mis2RepeatDelay, [self] { return self && (self->_isBeginDrag || self->_isPointFound); },
        Base::Action<>([self] {
          if (self) {
            self->PlayLocalizedSound(
                self->_classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2_1);
          }
        }),
        Base::Action<>{}, first ? Mis2FirstDelay : Mis2RepeatDelay);
    co_await std::move(wait);
    first = false;
    // Drag events of the same frame are cleared together as one action. Completion is read from
    // the count and not from these flags, so clearing them cannot hide a finished puzzle.
    co_await Platform::EndOfFrame{};
    _isPointFound = false;
    _isBeginDrag = false;
  }
}

// The base rewind is awaited first, so the tutorial starts after it has finished and not alongside
// it.
Routine MathCuisenaireRodsMakeAnimalActivity::DuringRewindRoutine() {
  Routine rewind = MathNumberGatesActivity::DuringRewindRoutine();
  co_await std::move(rewind);
  StartTutorialCoroutine();
}

Routine MathCuisenaireRodsMakeAnimalActivity::TutorialCoroutine() {
  const Vector3 start = _inventory ? _inventory->Position() : Transform()->Position();
  const Vector3 end = _grid ? _grid->Transform()->Position() : Transform()->Position();
  const Ref<MathCuisenaireRodsMakeAnimalActivity> self(this);
  // Also true when the activity is gone, so the hand routines are not left waiting for an action
  // that can no longer come.
  const auto acted = [self] {
    return !self || Util::Check(self->_isBeginDragTutorial) ||
           Util::Check(self->_isPointFoundTutorial);
  };
  // The hand demonstration is started again after each round while cells remain uncovered. Once
  // all are covered there is nothing left to drag, and the next-hand hint takes over.
  while (!IsCompleted()) {
    Routine hand = TutorialMovingHandCoroutine(acted, start, end, 5.0f, 5.0f, 3.0f, 0.7f);
    co_await std::move(hand);
  }
  Routine next = TutorialNextHandCoroutine(acted);
  co_await std::move(next);
}

// ---- helpers -----------------------------------------------------------------------------------

void MathCuisenaireRodsMakeAnimalActivity::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  // Sounds are optional, so an empty reference is simply silent and callers can pass their fields
  // without checking them.
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

}  // namespace Velmoor::App::Classroom
