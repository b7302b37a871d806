#pragma once
// MathChooseTraysBiggestSmallest: one tray place in front of a monkey and a row of trays of
// apples; the child brings the tray with the most apples (biggest mode) or the fewest (smallest
// mode). The right tray holds "number" apples. Biggest mode is chosen exactly when "minNumber" is
// given: the other trays then hold minNumber .. maxNumber apples (maxNumber absent: number − 1 at
// most); without "minNumber" the lesson is in smallest mode and the others hold number + 1 ..
// maxNumber. Biggest mode shows _monkey1, smallest mode _monkeyThin.
//
// Mistakes: the first makes the monkey want to eat and repeats the task; the second counts the
// apples of every tray up to "number" along the strip, lights the right tray's outline, waits for
// it on the place and rewinds. The inactivity tutorial glows the place and moves the hand from
// the left and the right start point in turn. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "classroom/activities/manipulatives/MathChooseTraysBase.h"

namespace Velmoor::App::Classroom {

class MathChooseTraysBiggestSmallest : public MathChooseTraysBase {
 public:
  static constexpr float ResultWait = 1.0f;
  static constexpr float SuccessWait = 4.0f;
  static constexpr float FailWait = 0.4f;

  MathChooseTraysBiggestSmallest();

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // True exactly when "minNumber" was given.
  bool IsBiggest() const noexcept { return _minNumber.has_value(); }
  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }
  std::optional<std::int32_t> MinNumber() const noexcept { return _minNumber; }
  std::optional<std::int32_t> MaxNumber() const noexcept { return _maxNumber; }
  const Platform::Ref<Platform::Animator>& CurrentMonkey() const noexcept { return _currentMonkey; }

  // ---- the view template's fields ---------------------------------------------------------
  // The monkey of biggest mode and the thin monkey of smallest mode: triggers "Fun", "Sad",
  // "WantEat". The other one is hidden at show time. Either may be absent (logged; no reactions).
  Platform::Ref<Platform::Animator> _monkey1;
  Platform::Ref<Platform::Animator> _monkeyThin;
  // The single tray place (drop point); its first child sprite renderer is the place's outline.
  // Required (absent: logged, nothing can be placed).
  Platform::Ref<Platform::Transform> _trayPlace1;
  // The help hand starts at these in turn, left first. May be absent (the lesson's root).
  Platform::Ref<Platform::Transform> _handTargetLeft;
  Platform::Ref<Platform::Transform> _handTargetRight;
  // Phrase ids. The smallest-mode ones come from the view template (default empty: silent).
  std::string _placeTrayWithBiggestNumberAudioName;
  std::string _placeTrayWithSmallestNumberAudioName;
  std::string _lookTrayWithBiggestNumberAudioName;
  std::string _lookTrayWithSmallestNumberAudioName;
  std::string _letsCountApplesTogetherAudioName;

 protected:
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool OmitWelcomingAndExplanationsPhrase() const override { return FailureCounter > 1; }
  void ResetStateInternal() override;
  void OnTrayPlacedCorrectPosition() override;

 private:
  Platform::Routine SuccessRoutine(Base::Action<> onComplete);
  Platform::Routine FailRoutine(Base::Action<> onComplete);
  Platform::Routine TutorialExplanation();
  Platform::Ref<Draggable> CorrectTray() const;
  // The right tray can be placed at all (a tray place and a tray with the answer).
  bool CanBeSolved() const;

  // "number": the apples on the right tray.
  std::int32_t _correctAnswer = 0;
  // "minNumber", "maxNumber": absent when not given or not an integer.
  std::optional<std::int32_t> _minNumber;
  std::optional<std::int32_t> _maxNumber;
  Platform::Ref<Platform::Animator> _currentMonkey;
  // The hand's previous run started on the left (kept across runs and shows).
  bool _lastHandStartWasLeft = false;
};

}  // namespace Velmoor::App::Classroom
