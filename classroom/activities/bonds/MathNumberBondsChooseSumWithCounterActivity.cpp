/*
 * Teaches adding two terms shown as texts and dice, with the answer chosen on a counter. The terms
 * are loaded as properties and their sum is worked out at once, then each reset puts them on the
 * texts and dice and gathers the dice outlines. The guided hint uses those outlines to count each
 * die, name both terms and count on from the first to the sum. It then waits until the child has
 * selected the sum and rewinds. StopHighlight separates the stages and also clears up on reset.
 */
#include "classroom/activities/bonds/MathNumberBondsChooseSumWithCounterActivity.h"

#include <utility>

#include "classroom/activities/bonds/BondDiceOutlines.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;

namespace {

// Either text may be absent from the scene; the hint then runs on its dice and speech alone.
void SumDrumLightTerm(const Ref<LightableTextNumber>& text, bool lit) {
  if (!text) return;
  if (lit) {
    text->Highlight();
  } else {
    text->Unhighlight();
  }
}

}  // namespace

// A missing "number2" counts as 0, which makes the sum equal to the first term.
void MathNumberBondsChooseSumWithCounterActivity::GetProperties() {
  MathNumberGatesWithCounterActivity::GetProperties();
  _currentNumber2 = GetPropertyInt("number2", 0);
  // Known before the first reset lays out the drum from RightNumber.
  _sum = _currentNumber + _currentNumber2;
}

void MathNumberBondsChooseSumWithCounterActivity::ResetState(ResultType result) {
  MathNumberGatesWithCounterActivity::ResetState(result);
  // Worked out again from the terms shown below, so the sum the hint waits for always agrees with
  // them.
  _sum = _currentNumber + _currentNumber2;
  if (_number1Text) _number1Text->SetCurrentNumber(_currentNumber);
  if (_number2Text) _number2Text->SetCurrentNumber(_currentNumber2);
  if (_number1Dice) _number1Dice->SetCurrentNumber(_currentNumber);
  if (_number2Dice) _number2Dice->SetCurrentNumber(_currentNumber2);
  // Gathered after the dice have been given their numbers. The hint counts by the length of these
  // lists, one spoken number per outline.
  BondDiceOutlines::Collect(_number1Dice, _currentNumber, _number1DiceOutlines,
                            _number1DiceOutlineTweens);
  BondDiceOutlines::Collect(_number2Dice, _currentNumber2, _number2DiceOutlines,
                            _number2DiceOutlineTweens);
}

// Glows and lit terms from a hint that was cut short are cleared here.
void MathNumberBondsChooseSumWithCounterActivity::ResetStateInternal() {
  MathNumberGatesWithCounterActivity::ResetStateInternal();
  StopHighlight();
}

// Puts out the dice glows and both terms, but leaves _gatesHighlight as it is.
void MathNumberBondsChooseSumWithCounterActivity::StopHighlight() {
  BondDiceOutlines::StopAll(_number1DiceOutlines, _number1DiceOutlineTweens);
  BondDiceOutlines::StopAll(_number2DiceOutlines, _number2DiceOutlineTweens);
  SumDrumLightTerm(_number1Text, false);
  SumDrumLightTerm(_number2Text, false);
}

// The phrase is taken by value, so the routine owns its text while it is suspended.
Routine MathNumberBondsChooseSumWithCounterActivity::Say(std::string phrase) {
  Routine speech = PlayLocalizedSoundRoutine(std::move(phrase));
  co_await std::move(speech);
}

Routine MathNumberBondsChooseSumWithCounterActivity::SayNumber(std::int32_t number) {
  return PlayNumberSoundRoutine(number, 0.0f);
}

// With terms 3 and 2 the child hears 1, 2, 3 and then 3; 1, 2 and then 2; both terms again with
// their whole dice glowing; and last 3, 4, 5.
Routine MathNumberBondsChooseSumWithCounterActivity::OnSecondFail() {
  using namespace BondDiceOutlines;
  Routine intro = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2);
  co_await std::move(intro);
  // The glows pile up as the count goes on, so at the end all the counted outlines are lit
  // together.
  for (std::size_t i = 0; i < _number1DiceOutlines.size(); ++i) {
    Glow(_number1DiceOutlines, _number1DiceOutlineTweens, i);
    Routine counted = SayNumber(static_cast<std::int32_t>(i) + 1);
    co_await std::move(counted);
  }
  co_await Platform::WaitSeconds{0.5f};
  SumDrumLightTerm(_number1Text, true);
  Routine term1 = SayNumber(_currentNumber);
  co_await std::move(term1);
  co_await Platform::WaitSeconds{0.5f};
  for (std::size_t i = 0; i < _number2DiceOutlines.size(); ++i) {
    Glow(_number2DiceOutlines, _number2DiceOutlineTweens, i);
    Routine counted = SayNumber(static_cast<std::int32_t>(i) + 1);
    co_await std::move(counted);
  }
  co_await Platform::WaitSeconds{0.5f};
  SumDrumLightTerm(_number2Text, true);
  Routine term2 = SayNumber(_currentNumber2);
  co_await std::move(term2);
  co_await Platform::WaitSeconds{0.5f};

  // Everything goes dark first, so that each term can light up again as it is named.
  StopHighlight();
  Routine terms = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4);
  co_await std::move(terms);
  GlowAll(_number1DiceOutlines, _number1DiceOutlineTweens);
  SumDrumLightTerm(_number1Text, true);
  Routine again1 = SayNumber(_currentNumber);
  co_await std::move(again1);
  co_await Platform::WaitSeconds{0.5f};
  GlowAll(_number2DiceOutlines, _number2DiceOutlineTweens);
  SumDrumLightTerm(_number2Text, true);
  Routine again2 = SayNumber(_currentNumber2);
  co_await std::move(again2);
  co_await Platform::WaitSeconds{0.5f};

  StopHighlight();
  Routine countOn = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5);
  co_await std::move(countOn);
  GlowAll(_number1DiceOutlines, _number1DiceOutlineTweens);
  Routine start = SayNumber(_currentNumber);
  co_await std::move(start);
  co_await Platform::WaitSeconds{0.5f};
  for (std::size_t j = 0; j < _number2DiceOutlines.size(); ++j) {
    Glow(_number2DiceOutlines, _number2DiceOutlineTweens, j);
    // Continues from the first term instead of starting at 1: for 3 and 2, j = 0 says 4 and j = 1
    // says 5, the sum.
    Routine counted = SayNumber(_currentNumber + static_cast<std::int32_t>(j) + 1);
    co_await std::move(counted);
  }
  co_await Platform::WaitSeconds{0.5f};

  StopHighlight();
  // Not awaited, so the highlight appears and the wait begins while the phrase is still playing.
  PlayLocalizedSound(_classroom_Math_Block2_NumberBonds_Choose_Sum_WithCounter_Mis2);
  if (_gatesHighlight) _gatesHighlight->SetActive(true);
  // The condition stays true while any number other than the sum is selected; for 3 and 2 it turns
  // false at 5.
  Routine drum = WaitingForPlayerActionRoutine([this] { return _selectedNumber != _sum; }, 0.0f);
  co_await std::move(drum);

  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

}  // namespace Velmoor::App::Classroom
