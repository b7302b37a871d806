#pragma once
// MathNumberBondsChooseTermsWithCounterActivity: a number bond on two number drums. The sum is on
// a sign and the two terms ("number", "number2") are shown as two dice of dots; the child turns
// the first drum to the first term and the second drum to the second term and accepts. The order
// counts: the terms swapped between the drums are wrong. The gates open or tremble as in the
// one-drum lesson.
//
// The second drum is a second NumberDrum on its own strip and scroller, numbered like the first
// ("maxNumber"). While a drum spins its tiles sink two sorting steps. A reset clears both
// selections (the second one too, so a restarted lesson never starts half answered).
//
// Mistakes: the first replays the instruction and says the sum; the second counts the dots of
// each dice, waits for each drum in turn, then counts on from the first term to the sum before
// the rewind. Parameters are not checked: missing ones are 0. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesWithCounterActivity.h"
#include "classroom/activities/numbers/NumberDrum.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Dice;
class HorizontalLoopLayoutGroup2D;
class LightableTextNumber;
class Scroll2D;
class TwoDrumsLightableTextNumber;

class MathNumberBondsChooseTermsWithCounterActivity : public MathNumberGatesWithCounterActivity {
 public:
  MathNumberBondsChooseTermsWithCounterActivity() = default;

  void ResetState(ResultType result) override;
  void GetProperties() override;
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  void OnScroll() override;
  void EndScroll(std::int32_t child) override;

  // ---- the second drum's handlers -----------------------------------------------------------
  void OnScroll2();
  // Nothing for an index outside the tiles (such as −1).
  void EndScroll2(std::int32_t child);
  void NumberClickHandler2(LightableTextNumber& tile);
  void NumberPositionChanged2(std::int32_t child, bool left);
  // Bound in the scene: only takes the tile's number.
  void SelectNumber2(LightableTextNumber& tile);
  // Ends every dot blink of both dice (outlines hidden) and hides both drum highlights.
  void StopHighlight();
  // Turns the second drum to `number`, the shorter way round.
  void MoveToNumber2(std::int32_t number);

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  std::int32_t CurrentNumber2() const noexcept { return _currentNumber2; }
  std::int32_t Sum() const noexcept { return _sum; }
  std::int32_t SelectedNumber2() const noexcept { return _selectedNumber2; }
  bool IsDrum2Moving() const noexcept { return _isDrum2Moving; }
  const std::vector<Platform::Ref<LightableTextNumber>>& Numbers2() const noexcept {
    return _numbers2;
  }
  const std::vector<Platform::Ref<Platform::SpriteRenderer>>& Number1DiceOutlines() const noexcept {
    return _number1DiceOutlines;
  }
  const std::vector<Platform::Ref<Platform::SpriteRenderer>>& Number2DiceOutlines() const noexcept {
    return _number2DiceOutlines;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // (The first drum's fields, _numberTemplate, _numbersLayout, _numbersScroll, _gatesHighlight,
  // _firstFailExplanationPhrase1 and _numbersCount, come from the base; the tile template
  // carries a TwoDrumsLightableTextNumber, which both drums use.)
  // The second drum's looping strip and scroller. Required for a working second drum.
  Platform::Ref<HorizontalLoopLayoutGroup2D> _numbers2Layout;
  Platform::Ref<Scroll2D> _numbers2Scroll;
  // The sum sign; lit during the hint (may be absent).
  Platform::Ref<LightableTextNumber> _sumText;
  // The two terms as dots; each dot's first child carries its outline (may be absent).
  Platform::Ref<Dice> _number1Dice;
  Platform::Ref<Dice> _number2Dice;
  // Marks the second drum during the hint (may be absent).
  Platform::Ref<Platform::GameObject> _gatesHighlight2;
  // Phrase ids of the second hint.
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2";
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_1 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_1";
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_2 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_2";
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_3 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_3";
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4";
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5";

 protected:
  void Activate() override;
  void Deactivate() override;
  void ResetStateInternal() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;

 private:
  bool CheckDrum2Moved();
  Platform::Routine Say(std::string phrase);
  Platform::Routine SayNumber(std::int32_t number);
  void ShowHighlight(const Platform::Ref<Platform::GameObject>& highlight, bool shown);
  void LightSum(bool lit);

  std::int32_t _currentNumber2 = 0;
  std::int32_t _sum = 0;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _number1DiceOutlines;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _number2DiceOutlines;
  std::vector<Platform::Tween> _number1DiceOutlineTweens;
  std::vector<Platform::Tween> _number2DiceOutlineTweens;
  std::vector<Platform::Ref<LightableTextNumber>> _numbers2;
  bool _isDrum2Moving = false;
  std::int32_t _selectedNumber2 = -1;
  NumberDrum _drum2;
};

}  // namespace Velmoor::App::Classroom
