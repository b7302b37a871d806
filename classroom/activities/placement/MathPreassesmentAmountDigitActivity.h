#pragma once
// MathPreassesmentAmountDigitActivity: the placement test's amount-to-digit matching. Three ten
// frames show three different amounts in random order, an empty plate lies under each, and three
// number cards carry the same numbers. The child drags each card onto the plate under its amount;
// cards move between plates and swap. Right when every plate shows its ten frame's number.
//
// Parameters: "maxNumber" (clamped to 10, 3 below 4) gives maxNumber-2, maxNumber-1, maxNumber;
// "numbers" (exactly three comma-separated integers) replaces them. Anything else falls back to
// the "maxNumber" rule. At the accept Details holds, per amount (decimal text), whether its plate
// shows it; the answer is taken at once (placement), and no result or goodbye phrase is said.

#include <array>
#include <cstdint>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Classroom {

class DragAndDropLogic;
class DropPointNumber;
class TenFrame;
class TextNumber;

class MathPreassesmentAmountDigitActivity : public MathNumberGatesActivity {
 public:
  static constexpr int Count = 3;
  static constexpr float CardMoveDuration = 0.42f;

  MathPreassesmentAmountDigitActivity() = default;

  bool CanBeFailedComplete() const override { return true; }
  void GetProperties() override;
  void UpdateResult(Base::Action<> onComplete) override;
  void PlayResultPhrase(ResultType) override {}
  void PlayGoodbyePhrase(Base::Action<> onEnd) override;
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;

  // ---- drag callbacks (card index, plate index) ---------------------------------------------
  void BeginDrag(int index);
  void DropPointFound(int index, int plate);
  void EndDrag(int index);

  // ---- read-outs for tests ------------------------------------------------------------------
  const std::array<std::int32_t, Count>& Numbers() const noexcept { return _numbers; }
  const Platform::Ref<DragAndDropLogic>& DragLogic() const noexcept { return _dragAndDropLogic; }
  const std::array<std::int32_t, Count>& PlateIndexes() const noexcept { return _plateIndexes; }

  // ---- the view template's fields -----------------------------------------------------------
  // Exactly three of each; a missing entry is logged at start and the lesson shows what it has.
  std::vector<Platform::Ref<TextNumber>> _textNumbers;  // the cards; each has a draggable child
  std::vector<Platform::Ref<DropPointNumber>> _plates;  // under the ten frames; -1 = empty
  std::vector<Platform::Ref<TenFrame>> _tenFrames;
  // Either may be absent: then cards move silently.
  Platform::Ref<Quarn::Sound::Sound> _plateTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _platePutSound;

 protected:
  void ResetStateInternal() override;

 private:
  // Once, at the first reset: cards' draggables, home and plate points, the drag logic.
  void Create();
  // Index of the card showing `number`, -1 when none.
  int CardWithNumber(std::int32_t number) const;
  int PlateWithNumber(std::int32_t number) const;
  void PutUnder(int card, const Platform::Ref<Platform::Transform>& parent);
  void MoveCard(int card, Platform::Vector2 target);
  Platform::Routine MoveCardRoutine(int card, Platform::Vector2 target);
  bool ReadPointFound();

  std::array<std::int32_t, Count> _numbers{1, 2, 3};
  std::array<Platform::Vector2, Count> _defaultNumberPositions{};
  std::array<Platform::Vector2, Count> _platesPositions{};
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _draggableObjects;
  Platform::Ref<DragAndDropLogic> _dragAndDropLogic;
  std::array<Platform::Tween, Count> _moveTweens{};
  std::array<Platform::Coroutine, Count> _moveCoroutines{};
  Platform::Ref<Platform::Transform> _transform;
  std::array<std::int32_t, Count> _plateIndexes{-1, -1, -1};
  bool _isPointFound = false;
  bool _created = false;
};

}  // namespace Velmoor::App::Classroom
