#pragma once
// MathNumberBondsChooseTermsActivity: two stepping stones that make the sum. The mascot stands at
// a path with two gaps; a sign shows the sum ("sum") and a row of loose stones carries numbers
// ("number1", "number2", ...: stone i shows i + 1 by default). The child drags two stones into
// the gaps (or taps them: a loose stone moves into the first free gap, a stone in a gap goes
// home) and accepts. Right when both gaps are filled and their numbers add up to the sum.
//
// On accept the mascot jumps ("Jump", bool "RightAnswer") and the lesson goes on once its
// animator reaches "Idle_end" (right) or "Sad_idle_loop" (wrong); that wait is bounded and logged
// when the controller never gets there.
//
// Mistakes: the first replays the instruction; the second shows the sum on a ten frame, pairs the
// loose stones whose numbers make the sum (each stone at most once, in row order; stones without
// a partner stay blocked), waits for one stone in a gap, colours its part of the frame, counts on
// and waits for the partner before the rewind. A placed stone without a partner (a scene or
// parameters that allow it) is logged and the hint waits for any right answer. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberActivity.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"

namespace Platform {
class SpriteRenderer;
}

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class DragAndDropLogic;
class DropPointStone;
class LightableTextNumber;
class Stone;
class TenFrame;

class MathNumberBondsChooseTermsActivity : public MathNumberActivity {
 public:
  static constexpr float MoveDuration = 0.4f;
  // How long a result animation waits for the mascot's end state.
  static constexpr float ResultStateWaitLimit = 5.0f;

  MathNumberBondsChooseTermsActivity() = default;

  // ---- the level runner's and the base's calls ---------------------------------------------
  void ResetState(ResultType result) override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;
  std::string InteractionState() const override { return "Idle_start"; }
  void GetProperties() override;
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;

  // ---- bound in the scene --------------------------------------------------------------------
  // A tap on loose stone `index`.
  void StoneTapHandler(std::int32_t index);
  // The mascot's animation events (reach this through AnimationEventRelay).
  void JumpHandler();
  void StepsHandler();
  void JumpWrongHandler();
  void HappyHandler();
  void SadHandler();

  // ---- the stone operations (drag callbacks and tap moves) -----------------------------------
  // Returns whether the stone came out of a gap.
  bool BeginDrag(Stone& stone, std::int32_t index);
  void DropPointFound(Stone& stone, DropPointStone& gap);
  void EndDrag(Stone& stone);
  Platform::Routine MoveStone(std::int32_t index);
  void StopStone(std::int32_t index, Stone& stone);
  void StopStoneBlink(Stone& stone, std::int32_t index, std::vector<Platform::Tween>* tweens);
  // Sets the trigger "Jump" and "RightAnswer", waits (bounded) for `state` on layer 0, calls back.
  Platform::Routine UpdateResultCoroutine(Platform::Ref<Platform::Animator> animator,
                                          Base::Action<> onComplete, std::string state);

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  std::int32_t Sum() const noexcept { return _sum; }
  // The numbers of the loose stones, as read from the parameters.
  const std::vector<std::int32_t>& StoneNumbers() const noexcept { return _stoneNumbers; }
  // The partner each loose stone got in the last hint's pairing; −1 for none.
  const std::vector<std::int32_t>& Partners() const noexcept { return _partners; }
  const Platform::Ref<DragAndDropLogic>& DragAndDrop() const noexcept { return _dragAndDropLogic; }
  bool IsStoneMoved() const noexcept { return _isStoneMoved; }
  bool IsPointFound() const noexcept { return _isPointFound; }
  const std::vector<Platform::Tween>& BlinkTweens() const noexcept { return _blinkTweens; }
  const std::vector<Platform::Tween>& DropPointBlinkTweens() const noexcept {
    return _dropPointBlinkTweens;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // The sum sign; lit during the hint (may be absent).
  Platform::Ref<LightableTextNumber> _sumNumber;
  // The loose stones (at least five: the tutorial starts between the second and the fifth). Each
  // has a draggable component among its children (required to drag it) and rests at local zero
  // under its own slot: a stone let go away from a free gap, or tapped out of one, goes back
  // there. Its collider (_collider) takes the drags and taps.
  std::vector<Platform::Ref<Stone>> _draggableStones;
  // The gaps; the lesson uses the first two.
  std::vector<Platform::Ref<DropPointStone>> _dropPointStones;
  // A stone picked up or tapped; a stone landing in a gap (may be absent: silent).
  Platform::Ref<Quarn::Sound::Sound> _stoneTapSound;
  Platform::Ref<Quarn::Sound::Sound> _stoneDropSound;
  // Played by the mascot's animation events (may be absent).
  Platform::Ref<Quarn::Sound::Sound> _jumpSound;
  Platform::Ref<Quarn::Sound::Sound> _stepsSound;
  Platform::Ref<Quarn::Sound::Sound> _jumpWrongSound;
  // The hint's ten-frame board (transparent outside the hint) and its cells (may be absent: the
  // hint goes on without them).
  Platform::Ref<Platform::SpriteRenderer> _tenFrameSpriteRenderer;
  Platform::Ref<TenFrame> _tenFrame;
  // The colour of the placed stone's part of the frame.
  Platform::Color _yellow{1.0f, 0.85f, 0.0f, 1.0f};
  // Phrase ids.
  std::string _firstFailExplanationPhrase1 =
      "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis1";
  std::string _classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2 =
      "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2";
  std::string _classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_1 =
      "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_1";
  std::string _classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_2 =
      "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_2";
  std::string _classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_3 =
      "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_3";
  std::string _classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_4 =
      "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_4";

 protected:
  void Awake() override;
  void ResetStateInternal() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;

 private:
  bool OnBeginDrag(std::int32_t index);
  bool SkipDropPoint(std::int32_t index, std::int32_t gapIndex) const;
  void OnDropPointFound(std::int32_t index, std::int32_t gapIndex);
  void OnEndDrag(std::int32_t index);
  Platform::Ref<Stone> StoneAt(std::int32_t index) const;
  Platform::Ref<DropPointStone> GapAt(std::int32_t index) const;
  std::int32_t StoneIndexOf(const Stone& stone) const;
  bool GapFilled(std::int32_t index) const;
  bool GapEmpty(std::int32_t index) const;
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  void FadeBoard(float alpha, float duration);
  void PairStones();
  Platform::Tween GlowOutline(const Platform::Ref<Platform::SpriteRenderer>& outline);
  Platform::Routine Say(std::string phrase);
  Platform::Routine SayNumber(std::int32_t number);
  Platform::Routine RewindRoutine();

  std::int32_t _sum = 0;
  std::vector<std::int32_t> _stoneNumbers;
  std::vector<std::int32_t> _partners;
  Platform::Ref<DragAndDropLogic> _dragAndDropLogic;
  std::vector<Platform::Tween> _movingTweens;
  std::vector<Platform::Coroutine> _movingCoroutines;
  bool _isStoneMoved = false;
  bool _isPointFound = false;
  std::vector<Platform::Tween> _blinkTweens;
  std::vector<Platform::Tween> _dropPointBlinkTweens;
  // The hint's colouring: cells coloured and cell 0's colour before it.
  std::int32_t _colouredCells = 0;
  Platform::Color _cellColor;
  Platform::Tween _boardFade;
};

}  // namespace Velmoor::App::Classroom
