#pragma once
// MathChooseNumberByCrystalsCounterActivity: counting after taking away. A row of number +
// subtractNumber crystals is laid out; the last subtractNumber of them jump off and fall away
// (right to left, from _dropCrystalsDelay after the reset, _dropCrystalsInterval apart); the child
// taps the crystals left one by one, strictly left to right, each tap counted aloud; then turns
// the number drum to the count and accepts (the drum base judges: the drum's number equals
// "number").
//
// Life of an attempt: reset (drum renumbered, crystals back upright, the first one armed, the
// fall scheduled) → taps (count 0 to number; only the next crystal reacts, a lit one never again)
// → all counted: the second explanation and the number are said → the drum → accept.
//
// Mistakes: the first has no hint of its own (the explanation is said again and the gates
// highlight shows after the recount); the second guides the count with a hand on each crystal,
// the drum following each tap, then turns the drum away from the answer and waits for the child
// before the rewind. Parameters that leave nothing to count, or a row that cannot be built, are
// logged; the lesson then shows what it could lay out.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesWithCounterActivity.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Classroom {

class Crystal;
class HorizontalLayoutGroup2D;

class MathChooseNumberByCrystalsCounterActivity : public MathNumberGatesWithCounterActivity {
 public:
  MathChooseNumberByCrystalsCounterActivity() = default;

  void GetProperties() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;

  // The handler of the crystal that is next to tap: counts it aloud and arms the next one.
  void CrystalClickHandler();
  // The last `count` crystals of the row fall away, the first `delay` seconds from now.
  void DropCrystals(std::int32_t count, float delay);

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  const std::vector<Platform::Ref<Crystal>>& Crystals() const noexcept { return _crystals; }
  // The row's length in use: number + subtractNumber.
  std::int32_t CrystalsCount() const noexcept { return _crystalsCount; }
  // Tapped so far; −1 during the reset.
  std::int32_t ClickedCrystalsCount() const noexcept { return _clickedCrystalsCount; }
  std::int32_t SubtractNumber() const noexcept { return _subtractNumber; }
  bool IsInTutorialHelpMode() const noexcept { return _isInTutorialHelpMode; }

  // ---- the view template's fields ---------------------------------------------------------
  // One crystal carrying a Crystal.
  Platform::Ref<Platform::GameObject> _crystalTemplate;
  // The row of crystals.
  Platform::Ref<HorizontalLayoutGroup2D> _crystalsLayout;
  // Said when all crystals have been counted.
  std::string _taskExplanationPhrase2;
  // A crystal is tapped; may be absent.
  Platform::Ref<Quarn::Sound::Sound> _crystalTapSound;
  // Opens the second hint.
  std::string _letsCountCrystalsAudioName;
  std::string _nowChooseNumberAudioName =
      "Classroom_Math_Block1_Choose_Number_ByCrystals_Counter_Mis2";
  // Seconds from the reset to the first falling crystal, and between two falling crystals.
  float _dropCrystalsDelay = 1.0f;
  float _dropCrystalsInterval = 0.15f;
  // The tutorial's lighting step and its wait for a reaction, in seconds.
  float _crystalDelay = 0.5f;
  float _delay = 5.0f;

 protected:
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool OmitWelcomingAndExplanationsPhrase() const override { return FailureCounter > 1; }
  void ResetStateInternal() override;
  void OnCloseAndDestroy() override;

 private:
  // A number from 1 to maxNumber that is none of `excluded` (bounded draws, logged fallback);
  // none when there is none.
  std::optional<std::int32_t> OtherDrumNumber(std::initializer_list<std::int32_t> excluded);
  bool AllCounted() const;
  // The phrase queue speaks this phrase now.
  bool IsSpeaking(const std::string& phrase);
  void ShowGatesHighlight(bool shown);
  void KillFall();
  Platform::Routine LightingRun();
  // The tutorial once every crystal is counted: turn the drum away and point at it.
  Platform::Routine DrumHint();

  std::vector<Platform::Ref<Crystal>> _crystals;
  std::int32_t _crystalsCount = 0;
  std::int32_t _clickedCrystalsCount = -1;
  std::int32_t _subtractNumber = 0;
  Platform::Sequence dropCrystalsTween;
  std::vector<Platform::Tween> _spinTweens;
  bool _isInTutorialHelpMode = false;
  std::vector<std::pair<std::string, Platform::Ref<Platform::Object>>> _phraseAudio;
};

}  // namespace Velmoor::App::Classroom
