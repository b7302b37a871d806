#pragma once
// MathChooseTraysEqual: a row of trays of apples, exactly two of which hold "number" apples, and
// two tray places in front of two monkeys; the child drags the two equal trays onto the places.
// The other trays hold distinct counts from minNumber .. maxNumber (defaults: the larger of
// number − 2 and 1, the smaller of 10 and number + 2). On success an equal sign shows between the
// places and both monkeys cheer; on a wrong pair the monkey of the larger tray cheers and the
// other is sad (an empty place counts −1).
//
// Mistakes: the first glows both place outlines and shows the equal sign for 2 s; the second
// counts the apples of every tray up to "number", waits for the equal pair on the places, shows
// the equal sign and rewinds. The inactivity tutorial points the hand at the first empty place.
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classroom/activities/manipulatives/MathChooseTraysBase.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Classroom {

class MathChooseTraysEqual : public MathChooseTraysBase {
 public:
  static constexpr float SuccessWait = 4.0f;
  static constexpr float FailWait = 0.2f;
  static constexpr float FirstHintShowTime = 2.0f;
  static constexpr float TutorialDelay = 10.0f;

  MathChooseTraysEqual();

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // Empties the drop points; two distinct random trays get the correct answer (the set's
  // CorrectAnswer), every other one a distinct value from minNumber .. maxNumber not in
  // usedNumbers (absent: just the correct answer). At most 100 draws per tray: a tray for which
  // none is free keeps its value (logged). Trays not reset by resetCallback glide home (0.6 s)
  // and are draggable again. Fewer than two trays: only one gets the answer (logged).
  static void ResetVariantsDouble(ChoiceSet& choiceSet,
                                  MathChooseVariantActivity::ChoiceObjects choiceObjects,
                                  std::int32_t minNumber, std::int32_t maxNumber,
                                  MathChooseVariantActivity::SetDataCallback setDataCallback,
                                  MathChooseVariantActivity::ResetCallback resetCallback,
                                  std::optional<std::vector<std::int32_t>> usedNumbers);

  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }
  std::int32_t MinNumber() const noexcept { return _minNumber; }
  std::int32_t MaxNumber() const noexcept { return _maxNumber; }

  // ---- the view template's fields ---------------------------------------------------------
  // The monkeys of tray place 1 (left) and 2 (right): triggers "Fun", "Sad", "WantEat". Either
  // may be absent (logged; no reactions).
  Platform::Ref<Platform::Animator> _monkey1;
  Platform::Ref<Platform::Animator> _monkey2;
  // The equal sign between the places; hidden at every reset. May be absent.
  Platform::Ref<Platform::GameObject> _equalSign;
  // The two drop points, left and right; each has a child sprite renderer used as its glow.
  // Both required (absent: logged, the pair cannot be placed).
  Platform::Ref<Platform::Transform> _trayPlace1;
  Platform::Ref<Platform::Transform> _trayPlace2;
  // Outlines of the two places for the first-mistake hint. May be absent.
  Platform::Ref<Platform::SpriteRenderer> _leftPlaceOutline;
  Platform::Ref<Platform::SpriteRenderer> _rightPlaceOutline;
  // Phrase ids; the first-mistake one comes from the view template (default empty: silent).
  std::string _findTwoTraysWithEqualCountAudioName;
  std::string _letsCountApplesTogetherAudioName;
  std::string _hereTheyAreAudioName;
  std::string _onTheseTraysApplesAreEqualAudioName;

 protected:
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  void ResetStateInternal() override;
  void OnTrayPlacedCorrectPosition() override;

 private:
  Platform::Routine SuccessRoutine(Base::Action<> onComplete);
  Platform::Routine FailRoutine(Base::Action<> onComplete);
  Platform::Routine TutorialExplanation();
  void ShowEqualSign(bool show);
  // The equal pair can be placed at all (two trays, two places).
  bool CanBeSolved() const;

  // "number": the apples on each of the two equal trays.
  std::int32_t _correctAnswer = 0;
  // "minNumber", "maxNumber": the range of the other trays.
  std::int32_t _minNumber = 0;
  std::int32_t _maxNumber = 0;
};

}  // namespace Velmoor::App::Classroom
