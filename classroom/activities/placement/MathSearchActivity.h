#pragma once
// MathSearchActivity: numbers hidden in a picture. The child taps each hidden number; a found
// number shows its marker and is spoken (its NumberSounds entry, queued after the phrase that
// plays). Right when every hidden number is found (no hidden number at all counts as right).
// The talking character (animator bool "Talk") talks through the task explanation and again
// after the accept, until the phrase that plays has ended.
//
// Life of one showing: Show → every ResetState stops the lesson's routines, runs the base reset
// (phrases, inactivity hint) and puts every hidden number back to not found, with
// NumberFoundHandler as its only OnFound handler → CheckResult is polled (and written into the
// result) → one accept: UpdateResult judges the stored result at once (the answer is never
// repeated: CanBeFailedComplete is always true), runs the talk and calls the runner back. No
// mistake is counted and no result details are written.
//
// Hint, after the explanation: _delay seconds (or up to a find); nothing found yet → the help
// hand at the fifth hidden number (index 4; none with fewer than five) until a find; then the
// accept-button hand, 10 s after the last find for 1.5 s, each find postponing it.
//
// A number text longer than two characters loses its leading "0"s and trailing ":"s ("07:" → 7,
// "010:" → 10); "12" is read as is. A text that is no number, or a number without a phrase, is
// logged: the find counts, nothing is spoken. Main thread only.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Classroom {

class HiddenObject;
class NumberSounds;

class MathSearchActivity : public ClassroomActivityBase {
 public:
  static constexpr std::size_t HelpHandObjectIndex = 4;
  static constexpr float TalkStartWait = 1.0f;

  MathSearchActivity() = default;

  bool CanBeFailedComplete() const override { return true; }
  void ResetState(ResultType result) override;
  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  void PlayExplanationsPhrase(Base::Action<> onComplete) override;
  void OnTaskExplanationCompleted() override;
  // Completed: the base success phrases; anything else: the base goodbye-failure phrase.
  void PlayResultPhrase(ResultType result) override;
  // Plays nothing: the failure was announced at the accept.
  void PlayGoodbyePhrase(Base::Action<> onEnd) override;
  // Both run the talk routine on _animator (the mascot's animator argument is not used).
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;

  virtual bool IsCompleted();
  virtual void Complete(Base::Action<> onComplete);
  virtual void Fail(Base::Action<> onComplete);

  void NumberFoundHandler(HiddenObject& hiddenObject);

  // The number a hidden object's text shows, with the leading zeros and trailing colons of a
  // text longer than two characters dropped; none when it is no number.
  static std::optional<std::int32_t> ParseHiddenNumber(std::string_view text);

  // ---- the view template's fields ---------------------------------------------------------
  // The talking character: bool parameter "Talk". May be absent (logged; nobody talks).
  Platform::Ref<Platform::Animator> _animator;
  // The hidden numbers; the hint needs at least five. May be empty (then the lesson is right).
  std::vector<Platform::Ref<HiddenObject>> _hiddenObjects;
  // Phrase name for each number (index = number). May be absent (nothing is spoken, logged).
  Platform::Ref<NumberSounds> _numberSounds;
  // Seconds before the first hint.
  float _delay = 5.0f;

 protected:
  // A find has happened since the flag was last read.
  bool _isFound = false;

 private:
  Platform::Routine TalkRoutine(Base::Action<> onComplete);
  void SetTalk(bool talk);
  // Reads and clears _isFound.
  bool TakeFound();
};

}  // namespace Velmoor::App::Classroom
