#pragma once
// MathSummativeMakeBridge: the summative bridge. A bridge of _sum + 1 two-part plates is to be
// built so that every plate makes the sum (a scene setting, shown on a sign). Two trays hold the
// pieces: left halves and right halves, each side with the numbers 0 .. sum once, dealt in random
// order at every reset. The child drags pieces onto the empty half places of their own side and
// accepts; a placed half tapped or dragged again leaves the bridge.
//
// The bridge passes with at most one wrong or missing plate. On success the plates flash from the
// last to the first and show their plus signs; on failure the placed halves fall off ("DropIndex"
// 1 to 3 on each half's animator) and the lesson is repeated until the third failure.
//
// Pieces have one index across both trays: 0 .. sum the left tray, sum + 1 .. 2 sum + 1 the
// right one. Drop points: point j is plate j's left half place, point P + j its right half place
// (P plates). A scene whose plates or trays do not match the sum is logged and played with what it
// has. Main thread only.

#include <cstdint>
#include <vector>

#include "classroom/activities/numbers/MathNumberActivity.h"
#include "classroom/numbers/PlatePart.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class RichTextWorld;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::App::Classroom {

class DragAndDropLogic;
class Plate;

class MathSummativeMakeBridge : public MathNumberActivity {
 public:
  static constexpr float TapMoveDuration = 0.6f;
  // A bridge passes with fewer wrong plates than this.
  static constexpr std::int32_t WrongPlatesLimit = 2;

  MathSummativeMakeBridge() = default;

  void ResetState(ResultType result) override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  Platform::Routine Move(Platform::Ref<Platform::Transform> objectTransform, std::int32_t index,
                         std::span<Platform::Tween> moveTweens, Platform::Vector3 endPosition,
                         bool localMove, Platform::Ref<Quarn::Sound::Sound> putSound,
                         float duration, Base::Action<> onComplete) override;
  using MathNumberActivity::StopMove;
  bool StopMove(std::int32_t index, std::span<Platform::Coroutine> moveCoroutines,
                std::span<Platform::Tween> moveTweens, bool checkCoroutine) override;

  // ---- drag callbacks and the tap ------------------------------------------------------------
  void BeginDrag(std::int32_t index);
  // True refuses the point: another side's place, or a place whose half is shown.
  bool SkipDropPoint(std::int32_t index, std::int32_t pointIndex) const;
  void DropPointFound(std::int32_t index, std::int32_t pointIndex);
  void EndDrag(std::int32_t index);
  // Bound in the scene to a tap on a piece's place: a placed half goes back to its tray.
  void PlateTapHandler(std::int32_t index);
  // Builds the arrays and the drag set-up once.
  void InitIfNeeded();

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  // The piece of index `index` (none outside the trays).
  Platform::Ref<PlatePart> PieceAt(std::int32_t index) const;
  // Bridge plates with a half missing or halves that do not make the sum.
  std::int32_t WrongPlates() const;
  const Platform::Ref<DragAndDropLogic>& DragAndDrop() const noexcept { return _dragAndDropLogic; }
  bool IsPointFound() const noexcept { return _isPointFound; }
  bool IsBeginDrag() const noexcept { return _isBeginDrag; }

  // ---- the view template's fields ---------------------------------------------------------
  // The sum every bridge plate must make.
  std::int32_t _sum = 5;
  // Shows the sum (may be absent).
  Platform::Ref<Platform::RichTextWorld> _sumText;
  // The bridge, sum + 1 plates.
  std::vector<Platform::Ref<Plate>> _bridgePlates;
  // The trays, sum + 1 pieces each. Each piece has a draggable component among its children
  // (required to drag it); that component's object is what moves: a piece let go away from a free
  // place, or tapped off the bridge, goes back to its local zero, so it sits at local zero in its
  // tray slot. The bridge's halves (not the pieces) may have an animator child with the integer
  // "DropIndex" for their fall.
  std::vector<Platform::Ref<PlatePart>> _leftPlateParts;
  std::vector<Platform::Ref<PlatePart>> _rightPlateParts;
  // The success effect (may be absent).
  Platform::Ref<Platform::GameObject> _completeFx;
  // Pick-up, put-down, the bridge falling apart, the bridge done (each may be absent: silent).
  Platform::Ref<Quarn::Sound::Sound> _plateTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _platePutSound;
  Platform::Ref<Quarn::Sound::Sound> _bridgeDestroySound;
  Platform::Ref<Quarn::Sound::Sound> _bridgeDoneSound;

 protected:
  void ResetStateInternal() override;

 private:
  std::int32_t PieceCount() const;
  PlatePart::Side SideOf(std::int32_t index) const;
  // The first bridge plate whose half on `side` shows `number`; −1 for none.
  std::int32_t PlateShowing(PlatePart::Side side, std::int32_t number) const;
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  void Deal();
  bool CheckTouched();

  Platform::Ref<DragAndDropLogic> _dragAndDropLogic;
  std::vector<Platform::Tween> _moveTweens;
  std::vector<Platform::Coroutine> _moveCoroutines;
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _draggableObjects;
  std::vector<Platform::Tween> _flashTweens;
  bool _initialized = false;
  bool _isPointFound = false;
  bool _isBeginDrag = false;
};

}  // namespace Velmoor::App::Classroom
