#pragma once
// MathChooseNumberByDiceNumberPathActivity: the dice number path. A plate in front of the gates
// shows "number" as dice dots; below lies a path of tiles 1 to "numbersCount". The child drags a
// slider handle (a turtle) along the path: every tile from 1 up to the handle's lights up, each
// step with its own short sound, and the answer is right when the handle stands on the number
// of dots (the gates base judges _selectedNumber == number).
//
// Every reset keeps the tiles (made at the first one, or again when "numbersCount" changed),
// puts the handle on 1 (on 2 when the number is 1, so that the start is never the answer)
// without step sounds, and lights tiles up to it. Every handle movement passes through
// NumberChangedHandler, so the lit tiles always number _selectedNumber.
//
// Mistakes: the first speaks two hints; the second counts the dots one by one while the handle
// walks along, glows the gates' plate highlight, then rewinds. The inactivity tutorial moves a
// hand along the path until the handle moves.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"

namespace Platform {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class ColorNumber;
class Dice;
class HorizontalLayoutGroup2D;
class HorizontalSlider2D;

class MathChooseNumberByDiceNumberPathActivity : public MathNumberGatesActivity {
 public:
  static constexpr std::int32_t DefaultNumbersCount = 10;
  // Numbers from this one on sit on the rectangular plate.
  static constexpr std::int32_t RectangularPlateFrom = 6;
  static constexpr float MoveSliderDuration = 0.4f;

  MathChooseNumberByDiceNumberPathActivity() = default;

  void GetProperties() override;
  Platform::Routine TutorialCoroutine() override;

  // The slider's value-changed event (bound in the view template) and the reset: the handle's
  // value rounded half to even is the number; tiles between the old and the new number light up
  // or go dark, each with its step sound unless the reset placed the handle.
  void NumberChangedHandler(float value);
  // Glides the handle from the current number to `number` over 0.4 s; the slider reports every
  // step, so the tiles light one by one.
  void MoveSliderToNumber(std::int32_t number);

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t NumbersCount() const noexcept { return _numbersCount; }
  const std::vector<Platform::Ref<ColorNumber>>& Numbers() const noexcept { return _numbers; }

  // ---- the view template's fields ---------------------------------------------------------
  // The plate behind the dice; may be absent (logged).
  Platform::Ref<Platform::SpriteRenderer> _plate;
  // The plate's picture for numbers below 6 and from 6 on.
  Platform::Ref<Platform::Sprite> _plateSquare;
  Platform::Ref<Platform::Sprite> _plateRectangular;
  // Shows "number" as dots; may be absent (logged; the second hint then counts without dots).
  Platform::Ref<Dice> _dice;
  // One path tile: a scene object carrying a ColorNumber (digit pictures 1 .. numbersCount).
  Platform::Ref<Platform::GameObject> _numberTemplate;
  // The row that holds the tiles; without it (or the template) the path stays empty (logged).
  Platform::Ref<HorizontalLayoutGroup2D> _numbersLayout;
  // The turtle handle; its value-changed event calls NumberChangedHandler. May be absent
  // (logged): then nothing moves the number.
  Platform::Ref<HorizontalSlider2D> _slider;
  // The gates' highlight of the plate (a sprite renderer on the object), for numbers below 6
  // and from 6 on; either may be absent.
  Platform::Ref<Platform::GameObject> _gatesHighlight;
  Platform::Ref<Platform::GameObject> _gatesHighlightRectangular;
  // One step sound per tile, index = tile index; missing entries step silently.
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _numbersSound;
  // Phrase ids (the defaults are the ids).
  std::string _lookHowManyCrystalAreOnGateAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_NumberPath_Mis1";
  std::string _moveTurtleToNumberAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_NumberPath_1";
  std::string _letsCountCrystalsTogetherAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_NumberPath_Mis2";

 protected:
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  void ResetStateInternal() override;

 private:
  void CreateNumbers();
  void SetTileActive(std::int32_t index, bool active);
  void PlayStepSound(std::int32_t index) const;
  Platform::Ref<Platform::GameObject> Highlight() const;
  Platform::Routine SecondFailRewind();

  // Number of path tiles: parameter "numbersCount".
  std::int32_t _numbersCount = DefaultNumbersCount;
  // The tiles; index i shows i + 1.
  std::vector<Platform::Ref<ColorNumber>> _numbers;
  bool _muteNumberSound = false;
  // Set by every change of the handle's number; read and cleared by the tutorial.
  bool _isNumberChanged = false;
  Platform::Tween _moveSliderTween;
};

}  // namespace Velmoor::App::Classroom
