#pragma once
// MathPreassesmentMakeNumberWallActivity: the placement test's number wall. A wall holds empty
// two-part plates and shows the sum; a conveyor belt runs right to left carrying plate halves,
// a left and a right half of every number 0..sum (the deck, shuffled). The child drags halves
// onto wall places of their own side so that every plate makes the sum, may move halves between
// wall places of one side, and accepts once: "mistakes" in Details is the number of wrong plates,
// and the answer is never repeated.
//
// The belt (C halves riding on an endless row) moves 3 units/s to the left on every physics step
// while nothing is held or flying (_conveyorMovingBlocks). A half wrapping round the row takes
// the deck value C places on; a gap (a half whose value went to the wall) leaves the deck when it
// wraps. A wall value displaced by a drop flies back into its conveyor half, a visible gap, or,
// failing both, on the fake half, whose value goes back into the deck when it lands.
//
// Drop places (both drag logics): index k is plate k's left half, W + k its right half.
//
// Scene: both rows are components of the scroller's content object, so one move carries both
// and each wraps its own children; a half template is a PlatePart whose visible part carries the
// draggable and the collider.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "classroom/numbers/PlatePart.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class RichTextWorld;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class DragAndDropLogic;
class HorizontalLoopLayoutGroup2D;
class Plate;
class Scroll2D;

class MathPreassesmentMakeNumberWallActivity : public MathNumberGatesActivity {
 public:
  static constexpr float BeltSpeed = 3.0f;  // units per second, to the left
  static constexpr float FlyBackDuration = 0.42f;
  static constexpr float CompletedPause = 2.0f;

  MathPreassesmentMakeNumberWallActivity() = default;

  bool CanBeFailedComplete() const override { return true; }
  void UpdateResult(Base::Action<> onComplete) override;
  bool IsCompleted() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;

  // ---- drag callbacks (half index, wall place) ----------------------------------------------
  void ConveyorPlatePartBeginDrag(int index);
  bool ConveyorPlatePartSkipDropPoint(int index, int place) const;
  void ConveyorPlatePartPointFound(int index, int place);
  void ConveyorPlatePartEndDrag(int index);
  void WallPlatePartBeginDrag(int place);
  bool WallPlatePartSkipDropPoint(int fromPlace, int place) const;
  void WallPlatePartPointFound(int fromPlace, int place);
  void WallPlatePartEndDrag(int place);
  // The halves row's wrap handler: (child index, wrapped at the positive end).
  void NumberPositionChanged(int index, bool positiveEnd);

  // The conveyor half with the smallest world x (the lower index on a tie); -1 without halves.
  int FindFirstConveyorPlatePart() const;

  // ---- read-outs for tests and the benchmark ------------------------------------------------
  const std::vector<std::shared_ptr<PlatePart::Info>>& Deck() const noexcept { return _plateParts; }
  const std::vector<Platform::Ref<PlatePart>>& ConveyorHalves() const noexcept { return _numbers; }
  const std::vector<Platform::Ref<PlatePart>>& WallPlaces() const noexcept { return _wallNumbers; }
  const std::set<int>& MovingBlocks() const noexcept { return _conveyorMovingBlocks; }
  const Platform::Vector3& ConveyorMovingDelta() const noexcept { return _conveyorMovingDelta; }
  const Platform::Ref<DragAndDropLogic>& ConveyorDragLogic() const noexcept {
    return _conveyorDragAndDropLogic;
  }
  const Platform::Ref<DragAndDropLogic>& WallDragLogic() const noexcept {
    return _wallDragAndDropLogic;
  }
  std::int32_t Mistakes() const noexcept { return _mistakes; }
  bool IsConveyorEmpty() const noexcept { return _isConveyorEmpty; }

  // ---- the view template's fields -----------------------------------------------------------
  // The half template (a PlatePart with a draggable in its children) and the belt segment
  // template; without either (or a row) the belt is not built, logged.
  Platform::Ref<Platform::GameObject> _conveyorPlatePartPrefab;
  Platform::Ref<HorizontalLoopLayoutGroup2D> _conveyorPlatePartsLayout;
  Platform::Ref<Platform::GameObject> _conveyorItemPrefab;
  // Its start x bounds the visible belt.
  Platform::Ref<HorizontalLoopLayoutGroup2D> _conveyorItemsLayout;
  Platform::Ref<Scroll2D> _conveyorScroll;  // moves both rows
  std::int32_t _sum = 10;
  Platform::Ref<Platform::RichTextWorld> _sumText;  // may be absent
  std::vector<Platform::Ref<Plate>> _wallPlates;    // the wall, W plates
  // Flies a displaced wall value back when no conveyor half can carry it; may be absent (the
  // value then goes straight back into the deck).
  Platform::Ref<PlatePart> _fakePlatePart;
  Platform::Ref<Platform::GameObject> _completed;  // shown on success; may be absent
  Platform::Ref<Quarn::Sound::Sound> _plateTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _platePutSound;
  std::int32_t _conveyorItemCount = 7;  // C: conveyor halves and belt segments

 protected:
  void Activate() override;
  void Deactivate() override;
  void ResetStateInternal() override;
  void FixedUpdate() override;

 private:
  void BuildConveyor();
  int ConveyorIndexShowing(const PlatePart::Info& value) const;
  int DeckIndexOf(const PlatePart::Info& value) const;
  int WallPlateIndex(int place) const { return place % _wallPlatesCount; }
  Platform::Vector2 PlacePosition(int place) const;
  void HideConveyorHalf(int index);
  void LiftConveyorHalfFrom(int index, int place);
  void StartFlyBack(int index, std::shared_ptr<PlatePart::Info> value);
  Platform::Routine FlyBackRoutine(int index);
  void SetMasked(int index, bool masked);
  void StartFakeFlight(int place, const PlatePart::Info& value);
  Platform::Routine FakeFlightRoutine();
  void FinishFakeFlight();
  // With returnValue the value in flight goes back into the deck.
  void StopFakeFlight(bool returnValue);
  void PlayPut();
  void PlayTake();

  std::int32_t _mistakes = 0;
  std::set<int> _conveyorMovingBlocks;
  Platform::Vector3 _conveyorMovingDelta;
  Platform::Ref<DragAndDropLogic> _conveyorDragAndDropLogic;
  std::vector<Platform::Ref<PlatePart>> _numbers;
  std::vector<std::shared_ptr<PlatePart::Info>> _plateParts;
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _conveyorDraggableObjects;
  std::vector<Platform::Tween> _moveTweens;
  std::vector<Platform::Coroutine> _moveCoroutines;
  int _wallPlatesCount = 0;
  Platform::Ref<DragAndDropLogic> _wallDragAndDropLogic;
  std::vector<Platform::Ref<PlatePart>> _wallNumbers;
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _wallDraggableObjects;
  bool _isBeginDrag = false;
  bool _isConveyorEmpty = false;
  bool _fakeFlying = false;
  PlatePart::Info _savedInfo;
  bool _built = false;
  Base::Subscription _positionChanged;
};

}  // namespace Velmoor::App::Classroom
