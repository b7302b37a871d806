/*
 * Runs a tap-to-find lesson around one shared flag, _isFound. NumberFoundHandler raises it, the
 * hint routine in TutorialCoroutine polls it and ResetState lowers it. The verdict does not use
 * that flag: IsCompleted asks the hidden objects themselves, and CheckResult stores the answer
 * that UpdateResult later branches on. Both outcomes end in TalkRoutine, which holds the caller's
 * callback until the talk is over. ResetState and UpdateResult both stop the running routines
 * before the next ones start.
 */
#include "classroom/activities/placement/MathSearchActivity.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Format.h"
#include "base/Parse.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/placement/HiddenObject.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;

namespace {

constexpr const char* kSearchTalkParameter = "Talk";

}  // namespace

std::optional<std::int32_t> MathSearchActivity::ParseHiddenNumber(std::string_view text) {
  std::string number(text);
  if (number.size() > 2) {
    const auto firstNonZero = number.find_first_not_of('0');
    // A text of zeros only gives npos, which min turns into the full length, so everything is
    // erased and the next step puts one zero back. For "010:" the first non-zero is at index 1,
    // leaving "10:"; the last non-colon is then at index 1, so the cut from index 2 leaves "10".
    number.erase(0, std::min(firstNonZero, number.size()));
    // "00:" or "000" is a zero, not an empty text.
    if (number.empty() || number.front() == ':') number.insert(number.begin(), '0');
    const auto lastNonColon = number.find_last_not_of(':');
    number.erase(lastNonColon == std::string::npos ? 0 : lastNonColon + 1);
  }
  std::int32_t value = 0;
  if (!Base::TryParseInt32(number, value)) return std::nullopt;
  return value;
}

void MathSearchActivity::ResetState(ResultType result) {
  // Comes before the base reset, because a stop placed after it would also end any routine that
  // the reset starts on this object.
  StopAllCoroutines();
  _isFound = false;
  ClassroomActivityBase::ResetState(result);
  const Ref<MathSearchActivity> self(this);
  for (const auto& hidden : _hiddenObjects) {
    if (!hidden) continue;
    hidden->SetIsFound(false);
    // Handlers outlive a reset, so without this a second showing would call NumberFoundHandler
    // twice for one tap and queue the phrase twice.
    hidden->OnFound.Clear();
    hidden->OnFound.Subscribe([self](HiddenObject& found) {
      if (self) self->NumberFoundHandler(found);
    });
  }
}

void MathSearchActivity::NumberFoundHandler(HiddenObject& hiddenObject) {
  // Set before the text is examined, so a find without a usable number or phrase still ends the
  // hint's wait.
  _isFound = true;
  const std::string text = hiddenObject.NumberText();
  const auto number = ParseHiddenNumber(text);
  if (!number) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The hidden number \"{0}\" of {1} is no number; nothing is said.", text,
                            hiddenObject.GameObject()->Name()));
    return;
  }
  // The order matters: the sign is checked before the cast, since a negative number would become a
  // huge index, and the size is checked before the entry is read. With 10 entries, 9 is the last
  // number that can be spoken.
  const bool hasPhrase = _numberSounds && *number >= 0 &&
                         static_cast<std::size_t>(*number) < _numberSounds->Sounds().size() &&
                         !_numberSounds->Sounds()[static_cast<std::size_t>(*number)].empty();
  if (!hasPhrase) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("No phrase for the hidden number {0}; nothing is said.", *number));
    return;
  }
  PlayLocalizedSound(_numberSounds->Sounds()[static_cast<std::size_t>(*number)]);
}

bool MathSearchActivity::IsCompleted() {
  // Empty slots count as found, otherwise one unset entry would make the lesson impossible to
  // complete.
  return std::all_of(_hiddenObjects.begin(), _hiddenObjects.end(),
                     [](const Ref<HiddenObject>& hidden) { return !hidden || hidden->IsFound(); });
}

MathSearchActivity::ResultType MathSearchActivity::CheckResult() {
  Result().Result = IsCompleted() ? ResultType::Completed : ResultType::Failed;
  return Result().Result;
}

void MathSearchActivity::UpdateResult(Base::Action<> onComplete) {
  // The base gets an empty callback because onComplete must run once, at the end of the talk. The
  // stop that follows ends the hint and has to precede Complete or Fail, whose new routine it
  // would otherwise end too.
  ClassroomActivityBase::UpdateResult({});
  StopAllCoroutines();
  if (Result().Result == ResultType::Completed) {
    Complete(std::move(onComplete));
  } else {
    Fail(std::move(onComplete));
  }
}

void MathSearchActivity::Complete(Base::Action<> onComplete) {
  Result().Result = ResultType::Completed;
  StartCoroutine(AfterCompletedCoroutine(_mossel, std::move(onComplete)));
}

void MathSearchActivity::Fail(Base::Action<> onComplete) {
  Result().Result = ResultType::Failed;
  StartCoroutine(AfterFailedCoroutineWithReset(_mossel, std::move(onComplete)));
}

Routine MathSearchActivity::AfterCompletedCoroutine(Ref<Platform::Animator>,
                                                    Base::Action<> onComplete) {
  return TalkRoutine(std::move(onComplete));
}

Routine MathSearchActivity::AfterFailedCoroutineWithReset(Ref<Platform::Animator>,
                                                          Base::Action<> onComplete) {
  return TalkRoutine(std::move(onComplete));
}

Routine MathSearchActivity::TalkRoutine(Base::Action<> onComplete) {
  SetTalk(true);
  // Gives a phrase time to begin; if nothing were playing yet, the check below would end the talk
  // at once. The callback comes last, so stopping this routine early also cancels it.
  co_await Platform::WaitSeconds{TalkStartWait};
  Platform::WaitWhile talking{[] { return CurrentAudioInfoIsPlaying(); }};
  co_await std::move(talking);
  SetTalk(false);
  if (onComplete) onComplete();
}

void MathSearchActivity::SetTalk(bool talk) {
  if (_animator) {
    _animator->SetBool(kSearchTalkParameter, talk);
  } else if (talk) {
    // Logged only when talk is switched on, so each on and off pair reports a missing character
    // once.
    Quarn::LogUtil::LogError(*this, "No talking character: nobody talks.");
  }
}

void MathSearchActivity::PlayExplanationsPhrase(Base::Action<> onComplete) {
  ClassroomActivityBase::PlayExplanationsPhrase(std::move(onComplete));
  SetTalk(true);
}

void MathSearchActivity::OnTaskExplanationCompleted() {
  ClassroomActivityBase::OnTaskExplanationCompleted();
  SetTalk(false);
}

void MathSearchActivity::PlayResultPhrase(ResultType result) {
  if (result == ResultType::Completed) {
    ClassroomActivityBase::PlayResultPhrase(result);
  } else {
    PlayGoodbyeFailurePhrase({});
  }
}

void MathSearchActivity::PlayGoodbyePhrase(Base::Action<>) {}

bool MathSearchActivity::TakeFound() {
  const bool found = _isFound;
  _isFound = false;
  return found;
}

Routine MathSearchActivity::TutorialCoroutine() {
  const Ref<MathSearchActivity> self(this);
  const auto found = [self] { return self && self->_isFound; };
  Routine first = Wait(_delay, found);
  co_await std::move(first);
  // The wait ends on time or on a find without saying which, so the flag tells them apart. The
  // predicate only reads it; clearing it there would lose the find before this test.
  if (!_isFound) {
    // The fifth number: the first ones are the easiest to spot without help.
    if (_hiddenObjects.size() > HelpHandObjectIndex && _hiddenObjects[HelpHandObjectIndex]) {
      ShowHelpHand(_hiddenObjects[HelpHandObjectIndex]->Transform()->Position());
    }
    // Reached even when there was no hand to show, so the accept hand never starts before a first
    // find.
    Platform::WaitUntil aFind{found};
    co_await std::move(aFind);
    StopHelpHand();
  }
  // Uses TakeFound rather than a plain read, so each find is reported once; a flag left set would
  // look like a new find at every poll.
  Routine acceptHand = TutorialNextHandCoroutine([self] { return self && self->TakeFound(); });
  co_await std::move(acceptHand);
}

}  // namespace Velmoor::App::Classroom
