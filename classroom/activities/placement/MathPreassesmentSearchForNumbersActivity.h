#pragma once
// MathPreassesmentSearchForNumbersActivity: the number search of the placement test. Numbers are
// hidden in a picture; "numbers" (comma-separated indexes into _hiddenObjects; missing, empty or
// unparsable: all of them) chooses those in play, in picture order, and cell i of the panel of
// found numbers shows exactly while i is below their count. A tapped number plays its animation,
// flies into its cell (its place in the play list) and is spoken. The test never comments on the
// answer: no result or goodbye phrase.
//
// Life of one showing: Show → OnShow reads "number", "maxNumber", "numbers", "tutorial", picks
// the numbers in play and shows their cells → every ResetState clears the result's Details and
// puts every number back → one accept: UpdateResult writes Details (one bool per number in play,
// keyed by its text: found or not), judges (Completed when all were found; otherwise the failure
// is counted and Fail runs), and the level runner stores the answer at once (CanBeFailedComplete
// is always true) and hands Details to MathPreassesmentSearchForNumbersAnalyzer. Fail shows the
// mascot's success animation when anything was found, its failure animation when nothing was.
//
// Hint without "tutorial", after the explanation: 5 s (or up to a find); nothing found → the help
// hand at the third number in play (none with fewer than three) until a find; then the
// accept-button hand, 10 s after the last find for 1.5 s.
// With "tutorial" ("true"; default false) no welcome or explanation phrase plays and a guided
// introduction teaches the FAQ button (the numbers take no taps until it has been pressed and its
// phrase has ended), the search and the accept button. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "classroom/activities/numbers/MathNumberActivity.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Animator;
class RectTransform;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App {
class UIBehaviorEventsHandler;
}

namespace Velmoor::App::Classroom {

class HiddenObject;
class LiveHiddenObject;
class NumberSounds;

class MathPreassesmentSearchForNumbersActivity : public MathNumberActivity {
 public:
  static constexpr float HintDelay = 5.0f;
  static constexpr std::size_t HelpHandObjectIndex = 2;
  static constexpr float TutorialPhrasePause = 0.3f;
  static constexpr float TutorialHandDelay = 10.0f;
  static constexpr float TutorialSearchTime = 15.0f;
  static constexpr float TutorialAcceptHandDelay = 5.0f;
  static constexpr float TutorialAcceptHandShowTime = 3.0f;

  MathPreassesmentSearchForNumbersActivity() = default;

  bool CanBeFailedComplete() const override { return true; }
  void GetProperties() override;
  void ResetState(ResultType result) override;
  void UpdateResult(Base::Action<> onComplete) override;
  void PlayResultPhrase(ResultType) override {}
  void PlayGoodbyePhrase(Base::Action<>) override {}
  bool IsCompleted() override;
  void Fail(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;

  void NumberFoundHandler(HiddenObject& hiddenObject);
  // The shadow takes the panel's width (in world units: the panel may be a scaled canvas).
  void ResizeHandler();

  const std::vector<Platform::Ref<LiveHiddenObject>>& UsedHiddenObjects() const noexcept {
    return _usedHiddenObjects;
  }
  bool TutorialEnable() const noexcept { return _tutorialEnable; }

  // ---- the view template's fields ---------------------------------------------------------
  // All hidden numbers of the picture; their texts must differ (they key Details).
  std::vector<Platform::Ref<LiveHiddenObject>> _hiddenObjects;
  // Phrase name for each number (index = number). May be absent (nothing is spoken, logged).
  Platform::Ref<NumberSounds> _numberSounds;
  // The panel of found numbers; raises its size change. May be absent (the shadow keeps its size).
  Platform::Ref<UIBehaviorEventsHandler> _scaleCellsEventsHandler;
  // The panel's cells, in order; a number in play without a cell stays where it is (logged).
  std::vector<Platform::Ref<Platform::RectTransform>> _scaleCells;
  // The panel's shadow (its size is set; drawn sliced). May be absent.
  Platform::Ref<Platform::SpriteRenderer> _scaleShadow;
  // The guided introduction's phrases.
  std::string _firstTipTutorialPhrase = "PC_Tutorial_1";
  std::string _clickOnQuestionTutorialPhrase = "Classroom_Tutorial_2";
  std::string _tryToFindHiddenNumbersTutorialPhrase = "PC_Tutorial_2";
  std::string _clickOnQuestionAlwaysTutorialPhrase = "Classroom_Tutorial_4";
  std::string _acceptTutorialPhrase = "PC_Tutorial_3";

 protected:
  bool IsTutorialWaitExplanation() const override { return !_tutorialEnable; }
  bool OmitWelcomingAndExplanationsPhrase() const override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  void OnDestroy() override;

 private:
  Platform::Routine ShortHintRoutine();
  Platform::Routine GuidedIntroductionRoutine();
  void SetUsedInteractable(bool interactable);
  bool AllUsedFound() const;
  bool TakeFound();
  void DropFaqListener();

  // A find has happened since the flag was last read; at the accept: anything found.
  bool _isFound = false;
  bool _tutorialEnable = false;
  // Game time of the last find.
  float _lastFoundObjectTime = 0.0f;
  std::vector<std::int32_t> _numbers;
  std::vector<Platform::Ref<LiveHiddenObject>> _usedHiddenObjects;

  Base::Subscription _faqPressed;
  bool _resizeListening = false;
  Platform::Coroutine _helpHandRoutine;
};

}  // namespace Velmoor::App::Classroom
