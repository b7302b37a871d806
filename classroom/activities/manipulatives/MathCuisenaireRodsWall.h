#pragma once
// MathCuisenaireRodsWall: the rod wall. The wall has rows of cube places (row i, from 0, is the
// row of the number i + 1), the basket holds one cube at a time and a text shows "number". The
// child drags cubes from the basket into the rows; the answer is right when row "number" holds
// exactly "number" cubes and every other row is empty. A cube can be dragged out of the wall
// again; a tap of 0.3 s or less, a drop over no row or over a full row throws the cube away. A
// right answer opens the gates; a wrong one shakes them and throws the cubes out of the wall, one
// place every 0.1 s, from the last place of the first row on.
//
// Life of one showing: OnShow destroys the cubes still in the wall, reads "number" (default 0)
// and writes it → every reset empties the wall and makes a new basket cube → a cube taken from
// the basket makes the next one at once, so the basket is never empty → on accept (after 1 s on
// a wrong answer) the gates' success or failure.
//
// Mistakes: the first speaks _chooseRightRowAudioName; the second counts every row's places
// aloud, speaks the number, lights row "number" and waits (screen unlocked) for the right wall,
// then the rewind. While it runs, a cube put into another row makes the mascot say no.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class AudioClip;
class BoxCollider2D;
class Collider2D;
class GameObject;
class RichTextLabel;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
class DraggableObject;
}  // namespace Velmoor::Lib::Util

namespace Velmoor::App::Classroom {

// One row of the wall. The template sets the collider and the places; the cubes are run-time.
class DropDraw {
 public:
  const Platform::Ref<Platform::Collider2D>& Collider() const noexcept { return _collider; }
  const std::vector<Platform::Ref<Platform::Transform>>& DropPoints() const noexcept {
    return _dropPoints;
  }
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>>& CubesInRows() noexcept {
    return _cubesInRows;
  }
  const std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>>& CubesInRows()
      const noexcept {
    return _cubesInRows;
  }
  void SetCubesInRows(std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> cubes) {
    _cubesInRows = std::move(cubes);
  }
  std::int32_t CubesInRowsCount() const noexcept { return _cubesInRowsCount; }
  void SetCubesInRowsCount(std::int32_t count) noexcept { _cubesInRowsCount = count; }

  // ---- the view template's fields ---------------------------------------------------------
  // The row's area; its object has a child "Outline". Without it no cube lands in the row.
  Platform::Ref<Platform::Collider2D> _collider;
  // The row's cube places in order, each with a child "Outline". Entries may be absent (no cube
  // is placed there).
  std::vector<Platform::Ref<Platform::Transform>> _dropPoints;

 private:
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _cubesInRows;
  std::int32_t _cubesInRowsCount = 0;
};

class MathCuisenaireRodsWall : public MathNumberGatesActivity {
 public:
  static constexpr float TapDuration = 0.3f;
  static constexpr float PlaceDuration = 0.24f;
  static constexpr float BasketColliderScale = 5.0f;
  static constexpr float ThrowStep = 0.1f;
  static constexpr float WrongAnswerWait = 1.0f;

  MathCuisenaireRodsWall() = default;

  bool IsCompleted() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterGateWrong() override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // Throws every cube out of the wall, one place every 0.1 s; the basket cube is destroyed.
  Platform::Routine ThrowsAllExistingCubes();

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }
  const Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>& CubeInBasket() const noexcept {
    return _cubeDraggableObject;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // The rows, row i being the row of the number i + 1. May be empty (no answer is right).
  std::vector<DropDraw> _dropRows;
  // The cube: a DraggableObject with a box collider and a child "Sprite". Required (logged).
  Platform::Ref<Velmoor::Lib::Util::DraggableObject> _cubeTemplate;
  // Shows "number". May be absent.
  Platform::Ref<Platform::RichTextLabel> _numberText;
  // The basket's cube place (the tutorial hand's start) and the hand's end. Required for the
  // tutorial; the basket cube stands at the activity's place without the first (logged).
  Platform::Ref<Platform::Transform> _cubeInBasket;
  Platform::Ref<Platform::Transform> _handTarget;
  // Taking and placing a cube. Either may be absent.
  Platform::Ref<Platform::AudioClip> _fruitTakeClip;
  Platform::Ref<Platform::AudioClip> _fruitPutClip;
  // Phrase ids.
  std::string _chooseRightRowAudioName = "Classroom_Math_Block2_Cuisenaire_Rods_Wall_Mis1";
  std::string _letsSeeHowManyCubesAudioName = "Classroom_Math_Block2_Cuisenaire_Rods_Wall_Mis2";
  std::string _howManyCubesWeNeedToPlaceAudioName =
      "Classroom_Math_Block2_Cuisenaire_Rods_Wall_Mis2_1";
  std::string _inWhatRowWeNeedToPlaceAudioName =
      "Classroom_Math_Block2_Cuisenaire_Rods_Wall_Mis2_2";

 protected:
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool OmitWelcomingAndExplanationsPhrase() const override { return FailureCounter > 1; }
  void ResetStateInternal() override;

 private:
  void CreateCube();
  void OnCubeBeginDrag(Velmoor::Lib::Util::BaseDraggableObject& cube);
  void OnCubeEndDrag(Velmoor::Lib::Util::BaseDraggableObject& cube);
  void CubeThrow(const Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>& cube);
  void DestroyBasketCube();
  Platform::Routine TutorialExplanation();
  Platform::Routine SecondFailRewind();
  float Now() const;

  std::int32_t _correctAnswer = 0;
  Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject> _cubeDraggableObject;
  // The basket cube's collider size before it was made five times larger.
  Platform::Vector2 _cubeColliderSize;
  // When the cube now held was pressed (game time).
  float _pressTime = 0.0f;
  bool _rowsMade = false;
};

}  // namespace Velmoor::App::Classroom
