#pragma once
// MathSummativeChoosePlateWithPatternsActivity: the summative lesson in which a number pattern
// showing the target is shown and hidden in turn, changing its form each time (ten frame, hands,
// dice, ten frame again: each shown _showTime seconds, then _hideTime seconds hidden); the child
// puts the number on the plate. The cycle runs from every reset until the accept and goes on
// with the form after the one shown last (the first form after creation is Hands). After the
// accept the pattern is hidden and the joy (right) or sad (wrong) picture shown before the
// mascot's animation.

#include "classroom/activities/summative/MathSummativeBlock1Activity.h"
#include "classroom/numbers/MixedNumber.h"

namespace Velmoor::App::Classroom {

class AnimatedMixedNumber;

class MathSummativeChoosePlateWithPatternsActivity : public MathSummativeBlock1Activity {
 public:
  MathSummativeChoosePlateWithPatternsActivity() = default;

  void Complete(Base::Action<> onComplete) override;
  void Fail(Base::Action<> onComplete) override;

  // The form shown last.
  MixedNumber::Type ShownType() const noexcept { return _type; }
  bool IsPatternCycleRunning() const;
  // The form after `type` in the cycle (TenFrame → Hands → Dice → TenFrame; others → TenFrame).
  static MixedNumber::Type NextType(MixedNumber::Type type);

  // ---- the view template's fields ---------------------------------------------------------
  // The pattern widget. Required (absent: logged, no pattern is shown).
  Platform::Ref<AnimatedMixedNumber> _pattern;
  // Shown after a right answer / a wrong one; hidden at every reset. Each may be absent.
  Platform::Ref<Platform::GameObject> _joy;
  Platform::Ref<Platform::GameObject> _sad;
  // Seconds a form stays shown; seconds between hiding one form and showing the next.
  float _showTime = 2.0f;
  float _hideTime = 0.6f;

 protected:
  void ResetStateInternal() override;

  // Forever: the next form, the target in it, Show, _showTime s, Hide, _hideTime s.
  Platform::Routine PatternCoroutine();
  void StopPatternCycle();
  // Pattern hidden, cycle stopped, `picture` shown.
  void ShowOutcome(const Platform::Ref<Platform::GameObject>& picture);

  Platform::Coroutine _patternCoroutine;
  MixedNumber::Type _type = MixedNumber::Type::TenFrame;
};

}  // namespace Velmoor::App::Classroom
