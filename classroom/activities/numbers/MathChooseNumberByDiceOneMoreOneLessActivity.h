#pragma once
// MathChooseNumberByDiceOneMoreOneLessActivity: dice one more / one less. The child presses a box
// that drops one or two dice cubes showing "number" dots (above five: five on the first cube,
// the rest on the second, which falls after the first has landed), then picks among five number
// tiles the one that is one more ("more") or one less than the dots. The answer is right only
// when the cubes were dropped and the chosen tile shows the right number; the gates base runs
// the accept, and a right answer writes the sentence "one_more_than" / "one_less_than".
//
// Every reset puts the cubes up, forgets the pick and deals the tiles again: the right number
// on one random tile, distinct values from 1 to "maxNumber" (at least 5) on the others.
//
// Mistakes: the first speaks the box hint; the second waits for the box, counts the dots along
// the number strip, steps one on (or takes the last dot away), glows the right tile, waits for
// the right answer and rewinds. The inactivity tutorial points at the box, then blinks the hint
// text and the tiles until a tile is tapped.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"

namespace Platform {
class GameObject;
class RichTextLabel;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class Mathpath;
class SelectableTextNumber;

class MathChooseNumberByDiceOneMoreOneLessActivity : public MathNumberGatesActivity {
 public:
  static constexpr std::int32_t _numbersCount = 5;
  // A smaller "maxNumber" could not fill five distinct tiles.
  static constexpr std::int32_t MinMaxNumber = 5;
  // Dots a cube shows at most.
  static constexpr std::int32_t CubeEdges = 5;
  // Localisation keys of the result sentence ({0} the chosen number, {1} the dots).
  static constexpr const char* _oneMoreThan = "one_more_than";
  static constexpr const char* _oneLessThan = "one_less_than";
  // Localisation keys of the tutorial's hint text.
  static constexpr const char* _oneMoreThan_Tutorial =
      "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_More1";
  static constexpr const char* _oneLessThan_Tutorial =
      "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_Less1";

  MathChooseNumberByDiceOneMoreOneLessActivity() = default;

  void GetProperties() override;
  bool IsCompleted() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // Bound in the view template to the cube box: drops the cubes (again, when they are down).
  void CubeButtonClickHandler();
  // Every tile's OnButtonClick (set at each reset, not stacked).
  void NumberClickHandler(SelectableTextNumber& tile);
  // The tutorial's blink of every tile's outline, and its stop.
  void NumbersBlink();
  void StopNumbersBlink();

  // The localisation keys this lesson shows as text.
  static std::vector<std::string> GetTidsForLocalizatorDetective();

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  bool IsOneMore() const noexcept { return _isOneMore; }
  std::int32_t RightNumber() const noexcept { return _rightNumber; }
  bool IsCubeDropped() const noexcept { return _isCubeDropped; }
  const Platform::Ref<SelectableTextNumber>& SelectedTextNumber() const noexcept {
    return _selectedTextNumber;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // The five answer tiles, each with a box collider and an outline sprite (its _outline, else a
  // child named "Outline"); a missing tile is logged and skipped.
  std::vector<Platform::Ref<SelectableTextNumber>> _numbers;
  // The result sentence after a right answer, or the tutorial's hint text; may be absent.
  Platform::Ref<Platform::RichTextLabel> _text;
  // The two dice cubes: integer "Cube_edge" (dots on the shown face), triggers "Drop_cube" and
  // "Idle", fall states tagged "Fall". Without cube 1 the box drops nothing (logged); cube 2 is
  // needed for numbers above five only.
  Platform::Ref<Platform::Animator> _cube1;
  Platform::Ref<Platform::Animator> _cube2;
  // The box the child presses: boolean "Pressed"; carries a box collider. May be absent.
  Platform::Ref<Platform::Animator> _cubeButton;
  // Second part of the task explanation, spoken when the cubes have landed (no default).
  std::string _taskExplanationPhrase2More;
  std::string _taskExplanationPhrase2Less;
  // The number strip of the second hint; may be absent (the hint counts without it).
  Platform::Ref<Mathpath> _mathPath;
  // Parent of the dot highlight clone.
  Platform::Ref<Platform::GameObject> _diceHighlightsRoot;
  // Dot highlight per count, index = count − 1; its sprite renderers are the dots in counting
  // order. A missing entry lets the second hint count without dots.
  std::vector<Platform::Ref<Platform::GameObject>> _diceHighlights;
  // Tile tap and cube drop; either may be absent.
  Platform::Ref<Quarn::Sound::Sound> _numberButtonSound;
  Platform::Ref<Quarn::Sound::Sound> _diceSound;
  // Phrase ids (the defaults are the ids).
  std::string _clickBoxWithOneMoreAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_OneMoreOneLess_Mis1";
  std::string _clickBoxWithOneLessAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_OneMoreOneLess_Mis1_1";
  std::string _clickBoxAndLetsSeeWhatNumberAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_OneMoreOneLess_Mis2";
  std::string _letsCountDotsTogetherAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_OneMoreOneLess_Mis2_2";
  std::string _thisNumberOneMoreAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_OneMoreOneLess_Mis2_3";
  std::string _soHereItIsAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_OneMoreOneLess_Mis2_4";
  std::string _thisNumberOneLessAudioName =
      "Classroom_Math_Block1_Choose_Number_ByDice_OneMoreOneLess_Mis2_5";
  std::string _andOneMore = "Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1_2";

 protected:
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  void ResetStateInternal() override;

 private:
  Platform::Routine DropCubesCoroutine();
  Platform::Routine SecondFailRewind();
  void DealNumbers();
  void SetTileCollidersEnabled(bool enabled);
  void SetBoxColliderEnabled(bool enabled);
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  static bool IsFalling(const Platform::Ref<Platform::Animator>& cube);
  static bool IsFinished(const Platform::Ref<Platform::Animator>& cube);

  // Parameter "more": one more when true, one less when false.
  bool _isOneMore = false;
  Platform::Ref<SelectableTextNumber> _selectedTextNumber;
  bool _isCubeDropped = false;
  std::int32_t _rightNumber = 0;
  bool _isNumberSelected = false;
  std::vector<Platform::Tween> _tweens = std::vector<Platform::Tween>(_numbersCount);
  // The dot highlight of the second hint.
  Platform::Ref<Platform::GameObject> _diceHighlight;
};

}  // namespace Velmoor::App::Classroom
