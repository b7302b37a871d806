#pragma once
// MathCuisenaireRodsMakeAnimalActivity: the rod animal puzzle. The silhouette of an animal is a
// grid of empty cells, read once from a small picture (one pixel a cell, rows from the bottom; a
// pixel whose red channel is 0 is a cell to fill). The child drags horizontal rods of the
// inventory onto the grid; a rod snaps into the row and the run of cells under it when all of
// them are inside the grid and empty, else it flies back. Inventory rods are never used up: a
// drop leaves a pooled copy in the grid and the rod goes home. When every cell is covered the
// animal comes alive and the gates open.
//
// The fit test of a rod of length n released at grid-local p: row y = round((p.y − S.y) / step),
// first column x = round((p.x − step × (n / 2 − 1/2) − S.x) / step), halves to the even
// neighbour; S is _gridStartPosition, step _gridStep. Cell (x, y) has its centre at
// (S.x + step × x, S.y + step × y) in _grid's local space.
//
// Life of one showing: Awake builds the plates from the picture and adds the DragAndDropLogic
// (collider mode, the grid's box collider the only target, move off) → every reset empties the
// grid (plates shown again after a success, highlights left as they are) → free filling with the
// inactivity tutorial (a moving hand from the inventory to the grid) → on accept: complete when
// every cell is covered, then the animal plays and the gates open; else the gates tremble.
//
// Mistakes: the first speaks _firstFailExplanationPhrase; the second speaks Mis2, lights every
// plate's highlight, unlocks the screen and repeats Mis2_1 on inactivity (5 s, then every 15 s)
// until the puzzle is complete, then the rewind, after which the tutorial starts again.
//
// Bad input: a missing or unreadable picture, or one without a cell to fill, is logged and
// leaves an empty grid that is never complete: the lesson offers the pass button instead, so the
// child is not stuck and broken content is never passed by itself. A missing plate or rod
// template, grid or collider is logged and that part is left out.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Animator;
class GameObject;
class Texture2D;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class DragAndDropLogic;
class Stick;

class MathCuisenaireRodsMakeAnimalActivity : public MathNumberGatesActivity {
 public:
  enum class Cell : std::int32_t { None = 0, Empty = 1, Stick = 2 };

  static constexpr float StickMoveDuration = 0.2f;
  static constexpr float AnimalActionEnd = 0.8f;
  // The animal waits at most this long for its "Action" state (a controller without it).
  static constexpr float AnimalActionWaitLimit = 5.0f;
  static constexpr float Mis2RepeatDelay = 15.0f;
  static constexpr float Mis2FirstDelay = 5.0f;

  MathCuisenaireRodsMakeAnimalActivity() = default;

  // Every cell covered.
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;

  // The fit test of inventory rod `index` at its current place (true: refused). On a fit the
  // first cell and the row go to XIndex/YIndex and the run's highlights are switched off.
  bool InventorySkipDropPoint(std::int32_t index, std::int32_t target);
  // Every placed rod stops its tweens, is hidden and goes back to the pool.
  void ClearActiveGridSticks();
  // The centre of cell (x, y) in _grid's local space.
  Platform::Vector3 CellPosition(float x, float y) const;

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t GridWidth() const noexcept { return _gridWidth; }
  std::int32_t GridHeight() const noexcept { return _gridHeight; }
  // Cell (x, y); None outside the grid.
  Cell GetCell(std::int32_t x, std::int32_t y) const;
  const std::vector<Platform::Ref<Platform::GameObject>>& Plates() const noexcept {
    return _plates;
  }
  // Per cell (by row, then column), the plate's highlight; none for cells without a plate.
  const std::vector<Platform::Ref<Platform::GameObject>>& PlatesBlinking() const noexcept {
    return _platesBlinking;
  }
  std::int32_t MaxPuzzleCount() const noexcept { return _maxPuzzleCount; }
  std::int32_t CurrentPuzzleCount() const noexcept { return _currentPuzzleCount; }
  const std::deque<Platform::Ref<Stick>>& ActiveGridSticks() const noexcept {
    return _activeGridSticks;
  }
  const std::deque<Platform::Ref<Stick>>& InactiveGridSticks() const noexcept {
    return _inactiveGridSticks;
  }
  std::int32_t XIndex() const noexcept { return _xIndex; }
  std::int32_t YIndex() const noexcept { return _yIndex; }
  const Platform::Ref<DragAndDropLogic>& InventoryDragAndDropLogic() const noexcept {
    return _inventoryDragAndDropLogic;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // The shape picture, one pixel a cell; it must be readable. Absent or unreadable: an empty
  // grid (logged).
  Platform::Ref<Platform::Texture2D> _animalPuzzle;
  // The plate of one empty cell; its first child is the cell's highlight. Required for plates
  // (logged); a plate without children has no highlight.
  Platform::Ref<Platform::GameObject> _platePrefab;
  // The centre of cell (0, 0) in _grid's local space, and the distance between cell centres.
  Platform::Vector2 _gridStartPosition;
  float _gridStep = 1.0f;
  // The grid: parent of the plates and placed rods; its BoxCollider2D is the only drop target.
  // Required (logged: nothing can be placed).
  Platform::Ref<Platform::GameObject> _grid;
  // The start of the tutorial hand. May be absent (the activity's own place then).
  Platform::Ref<Platform::Transform> _inventory;
  // The inventory rods, each with its length as its number.
  std::vector<Platform::Ref<Stick>> _inventorySticks;
  // The rod cloned into the grid for a placement. Required for placements (logged).
  Platform::Ref<Stick> _stickPrefab;
  // The animal, hidden until success: trigger "Start", state "Action" on layer 0. May be absent.
  Platform::Ref<Platform::Animator> _animal;
  // Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _stickTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _stickPutSound;
  Platform::Ref<Quarn::Sound::Sound> _animalSound;
  // The first-mistake phrase; no default (empty: nothing is spoken).
  std::string _firstFailExplanationPhrase;
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2_1 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeAnimal_1_5_Mis2_1";

 protected:
  void Awake() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  std::int32_t MaxTutorialFailureCount() const override { return 3; }
  void ResetStateInternal() override;

 private:
  void BuildGrid();
  Platform::Ref<Stick> TakeGridStick();
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  void SetCell(std::int32_t x, std::int32_t y, Cell cell);
  void InventoryBeginDrag(std::int32_t index);
  void InventoryDropPointFound(std::int32_t index, std::int32_t target);
  void InventoryEndDrag(std::int32_t index);

  std::int32_t _gridWidth = 0;
  std::int32_t _gridHeight = 0;
  std::vector<Cell> _gridCells;
  std::vector<Platform::Ref<Platform::GameObject>> _plates;
  std::vector<Platform::Ref<Platform::GameObject>> _platesBlinking;
  std::int32_t _maxPuzzleCount = 0;
  std::int32_t _currentPuzzleCount = 0;
  std::deque<Platform::Ref<Stick>> _activeGridSticks;
  std::deque<Platform::Ref<Stick>> _inactiveGridSticks;
  std::vector<Platform::Tween> _gridStickTweens;
  std::int32_t _inventoryItemsCount = 0;
  Platform::Ref<DragAndDropLogic> _inventoryDragAndDropLogic;
  std::int32_t _xIndex = 0;
  std::int32_t _yIndex = 0;
  bool _isPointFound = false;
  bool _isBeginDrag = false;
  bool _isPointFoundTutorial = false;
  bool _isBeginDragTutorial = false;
};

}  // namespace Velmoor::App::Classroom
