#pragma once
// MathNumberBondsChooseSumWithCounterActivity: the sum of a number bond on one number drum. The
// two terms ("number", "number2") are written under two dice of dots; the child turns the drum to
// their sum and accepts (the drum base judges against RightNumber, the sum).
//
// Mistakes: the first replays the instruction; the second counts the dots of each dice, says each
// term, counts on from the first term to the sum and waits for the drum before the rewind.
// Parameters are not checked: missing ones are 0. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesWithCounterActivity.h"
#include "platform/tween/Tween.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Classroom {

class Dice;
class LightableTextNumber;

class MathNumberBondsChooseSumWithCounterActivity : public MathNumberGatesWithCounterActivity {
 public:
  MathNumberBondsChooseSumWithCounterActivity() = default;

  void ResetState(ResultType result) override;
  void GetProperties() override;
  // The sum of the two terms.
  std::int32_t RightNumber() override { return _sum; }
  // Ends every dot blink (outlines hidden) and unlights both term texts.
  void StopHighlight();

  std::int32_t CurrentNumber2() const noexcept { return _currentNumber2; }
  std::int32_t Sum() const noexcept { return _sum; }

  // ---- the view template's fields ---------------------------------------------------------
  // (The drum's fields come from the base.)
  // The two terms as numbers; lit during the hint (may be absent).
  Platform::Ref<LightableTextNumber> _number1Text;
  Platform::Ref<LightableTextNumber> _number2Text;
  // The two terms as dots; each dot's first child carries its outline (may be absent).
  Platform::Ref<Dice> _number1Dice;
  Platform::Ref<Dice> _number2Dice;
  // Phrase ids of the second hint.
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2";
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4";
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5";
  std::string _classroom_Math_Block2_NumberBonds_Choose_Sum_WithCounter_Mis2 =
      "Classroom_Math_Block2_NumberBonds_Choose_Sum_WithCounter_Mis2";

 protected:
  void ResetStateInternal() override;
  Platform::Routine OnSecondFail() override;

 private:
  Platform::Routine Say(std::string phrase);
  Platform::Routine SayNumber(std::int32_t number);

  std::int32_t _currentNumber2 = 0;
  std::int32_t _sum = 0;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _number1DiceOutlines;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _number2DiceOutlines;
  std::vector<Platform::Tween> _number1DiceOutlineTweens;
  std::vector<Platform::Tween> _number2DiceOutlineTweens;
};

}  // namespace Velmoor::App::Classroom
