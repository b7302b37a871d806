#pragma once
// MathChooseBiggestSmallestByTenFrameActivity: which group is bigger (the descriptor's name holds
// "Biggest", exact case) or smaller (any other name): the parrots ("number") or the monkeys
// ("number2")? The child presses the parrots' or the monkeys' button (bound in the view
// template) and the comparison sign between the frames shows the claim: unflipped "more parrots
// than monkeys", flipped "more monkeys than parrots". The answer is right when the sign tells
// the truth; equal counts make only the flipped sign right. The press can be changed freely
// until accept; accepting before any press is wrong.
//
// Hints: the first says to count and tell (the "Biggest" or the other form); the second counts
// both groups along the number paths, says which group is bigger, blinks the right button and
// waits for the right press, then rewinds. The tutorial blinks both buttons, then shows the hand
// over them while nothing is pressed, then points at the accept button.

#include <memory>
#include <string>

#include "classroom/activities/numbers/MathChooseByTenFrameActivity.h"
#include "platform/tween/Tween.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Classroom {

class Mathpath;

class MathChooseBiggestSmallestByTenFrameActivity : public MathChooseByTenFrameActivity {
 public:
  MathChooseBiggestSmallestByTenFrameActivity() = default;

  void ResetState(ResultType result) override;
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // Bound to the two buttons in the view template.
  void ParrotButtonClickHandler();
  void MonkeyButtonClickHandler();

  // The tutorial's blink of one button highlight: 2 s of blinking, a 0.3 s fade, then off; cut
  // short by a press.
  Platform::Routine SpriteBlink(Platform::Ref<Platform::SpriteRenderer> spriteRenderer);
  // The static help hand over the parrots' button, then over the monkeys'.
  Platform::Routine TutorialHelpHandCoroutine();
  using ClassroomActivityBase::TutorialHelpHandCoroutine;

  bool IsMore() const noexcept { return _isMore; }
  bool IsButtonClicked() const noexcept { return _isButtonCliked; }

  // ---- the view template's fields ---------------------------------------------------------
  // The comparison sign, hidden until a press; its horizontal flip is the answer. Required
  // (without it no answer can be given; logged).
  Platform::Ref<Platform::SpriteRenderer> _moreOrLess;
  // The second hint's number path. May be absent (the hint counts without it).
  Platform::Ref<Mathpath> _mathpath;
  // A second number path beside the first. May be absent.
  Platform::Ref<Mathpath> _mathpath2;
  // The highlights of the parrots' and the monkeys' buttons; each may be absent.
  Platform::Ref<Platform::SpriteRenderer> _parrotsButtonHighlight;
  Platform::Ref<Platform::SpriteRenderer> _monkeysButtonHighlight;

  // Phrase ids (the template may replace them).
  std::string _countAndTellMoreAudioName =
      "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Mis1";
  std::string _countAndTellLessAudioName =
      "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Mis2";
  std::string _letsCountAnimalsTogetherAudioName =
      "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_Mis1_2";
  std::string _thereAreMoreParrotsAudioName =
      "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_More2";
  std::string _thereAreMoreMonkeysAudioName =
      "Classroom_Math_Block1_Choose_BiggestSmallest_ByTenFrame_More3";
  // Seconds the tutorial's hand stays over a button.
  float _duration = 1.5f;

 protected:
  void ResetStateInternal() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }

 private:
  void ShowSign(bool flipped);
  void StopSpriteBlink();
  Platform::Routine RewindDemonstration(std::shared_ptr<Crosses> crosses);

  bool _isMore = false;
  bool _isButtonCliked = false;
  Platform::Tween _tween;
  Platform::Ref<Platform::SpriteRenderer> _spriteRenderer;
};

}  // namespace Velmoor::App::Classroom
