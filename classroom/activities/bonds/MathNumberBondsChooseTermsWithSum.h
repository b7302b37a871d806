#pragma once
// MathNumberBondsChooseTermsWithSum: two coconuts that make the sum. A stone shows the sum, a palm
// carries five numbered coconuts; the child taps two whose numbers make the sum and accepts. On
// acceptance the mascot throws a boomerang and the pressed coconuts fall onto the bridge (with
// the plus sign between them when right).
//
// Life of one showing: Awake records every coconut's place and subscribes the taps → every reset
// (show, restart, rewind) clears the presses, makes the coconut numbers when the "numbers"
// parameter gave none that fit (two pairs of the sum and one repeat), shuffles them and writes
// them → taps press and unpress, at most two at once → CheckResult: Completed when the pressed
// numbers add up to the sum (a wrong answer is repeated until the third failure).
//
// Mistakes: the first replays the instruction; from the second on a demonstration on the number
// strip counts out two correct pairs, waits until the child has pressed a correct pair, then
// rewinds for the child to try alone.
//
// A sum too small for two different pairs (below 4) is logged; the coconuts then carry the pairs
// that exist (1 + 2 for 3, 1 + 1 for 2, 0 + the sum below that), repeated to fill the palm. Drawing
// the terms gives up after 1,001 draws (logged) and takes the lowest allowed term.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/numbers/MathNumberActivity.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class RichTextLabel;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class Button2D;
class Mathpath;

class MathNumberBondsChooseTermsWithSum : public MathNumberActivity {
 public:
  static constexpr std::int32_t PressedCoconutsMaxCount = 2;
  static constexpr std::int32_t DefaultSum = 5;
  // Draws of the first term before the generation gives up.
  static constexpr std::int32_t MaxTermDraws = 1001;
  static constexpr float FallDuration = 0.5f;
  static constexpr float ThrowDelay = 0.5f;
  static constexpr float ResultWait = 3.0f;

  MathNumberBondsChooseTermsWithSum() = default;

  void GetProperties() override;
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;

  // Tap on coconut k (subscribed to its OnButtonClicked at Awake).
  void CoconutTapHandler(std::int32_t index);
  // The `skip`-th coconut (counted among those with a partner) and its first partner; (−1, −1)
  // when there is none.
  std::pair<std::int32_t, std::int32_t> GetCorrectTermsIndexes(std::int32_t skip) const;
  Platform::Routine CoconutsFallToBridge();
  Platform::Routine ShowRightTerms(std::int32_t leftTermIdx, std::int32_t rightTermIdx);

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }
  std::int32_t PressedCoconutsCount() const noexcept { return _pressedCoconutsCount; }
  const std::vector<bool>& SelectedCoconuts() const noexcept { return _selectedCoconuts; }
  const std::vector<std::int32_t>& CoconutsNumbers() const noexcept { return _coconutsNumbers; }

  // ---- the view template's fields ---------------------------------------------------------
  // The tappable coconuts in a fixed order (five in the scene). Each has an "Outline" child (its
  // glow) and a rich-text label somewhere below it that shows its number. Entries may be absent.
  std::vector<Platform::Ref<Button2D>> _palmCoconuts;
  // Where the first and the second pressed coconut land on the bridge. Two entries; a missing
  // one leaves that coconut where it is.
  std::vector<Platform::Ref<Platform::Transform>> _termsPosition;
  // The sum on the stone. May be absent.
  Platform::Ref<Platform::RichTextLabel> _stoneText;
  // The plus sign between the landed coconuts, shown only on success (its object is switched).
  // May be absent.
  Platform::Ref<Platform::RichTextLabel> _plusText;
  // Where the inactivity hand points. May be absent: then no hand.
  Platform::Ref<Platform::Transform> _handPosition;
  // The number strip of the second-mistake demonstration (tile k is k + 1). May be absent.
  Platform::Ref<Mathpath> _mathpath;
  // Tap, boomerang, one coconut falling, two coconuts falling. Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _coconutTapSound;
  Platform::Ref<Quarn::Sound::Sound> _boomerangFlightSound;
  Platform::Ref<Quarn::Sound::Sound> _coconutFall1Sound;
  Platform::Ref<Quarn::Sound::Sound> _coconutFall2Sound;
  // Phrase ids (defaults are the shipped ids).
  std::string _chooseTwoCoconutsAudioName =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis1";
  std::string _thisTaskCanBeSolvedInManyWaysAudioName =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2";
  std::string _letSeeWhichCoconutsAudioName =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_1";
  std::string _lookAtTheNumbersOnThisCoconutsAudioName =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_2";
  std::string _thisNumbersJoinedGives5AudioName =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_3";
  std::string _aaandAudioName = "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4";
  std::string _andNowPressAnyPairOfCoconutsAudioName =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_5";

 protected:
  void Awake() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool IsTutorialAfterWorkOnMistakes() const override { return true; }
  void ResetStateInternal() override;

 private:
  void GenerateNumbers();
  void ShowCoconutNumber(std::int32_t index);
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  Platform::Routine FallAndFinish(bool right, Platform::Ref<Platform::Animator> animator,
                                  Base::Action<> onComplete);
  Platform::Routine CountTiles(std::int32_t count);

  std::int32_t _correctAnswer = DefaultSum;
  std::int32_t _pressedCoconutsCount = 0;
  std::vector<bool> _selectedCoconuts;
  std::vector<std::int32_t> _coconutsNumbers;
  std::vector<Platform::Vector3> _coconutsInitialPositions;
  std::array<Platform::Tween, 2> _cocoTweens;
  std::vector<Base::Subscription> _tapSubscriptions;
};

}  // namespace Velmoor::App::Classroom
