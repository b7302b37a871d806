/*
 * Runs a lesson with one drop point, where the child's tray is judged by the number it carries.
 * OnShow reads the answer and the range, ResetStateInternal deals numbers to the trays, and
 * CheckResult compares the number on the place with the answer. UpdateResult plays the monkey's
 * reaction first and only then passes the completion callback to the base class. Whether
 * _minNumber holds a value decides the mode throughout, from the monkey to the phrases. The
 * mistake routines and the tutorial work on the same trays and the same place.
 */
#include "classroom/activities/manipulatives/MathChooseTraysBiggestSmallest.h"

#include <utility>
#include <vector>

#include "base/Format.h"
#include "classroom/numbers/Dice.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;

namespace {

constexpr const char* kBiggestTraysNumberParameter = "number";
// This key also selects the mode: if it is absent or misspelt in the configuration, the lesson
// does not fail but runs in smallest mode.
constexpr const char* kBiggestTraysMinNumberParameter = "minNumber";
constexpr const char* kBiggestTraysMaxNumberParameter = "maxNumber";

void BiggestTraysSetActive(const Ref<Platform::Animator>& monkey, bool active) {
  if (monkey) monkey->GameObject()->SetActive(active);
}

}  // namespace

MathChooseTraysBiggestSmallest::MathChooseTraysBiggestSmallest()
    : _placeTrayWithBiggestNumberAudioName("Classroom_Math_Block1_Choose_Tray_Biggest_Mis1"),
      _lookTrayWithBiggestNumberAudioName("Classroom_Math_Block1_Choose_Tray_Biggest_Mis2"),
      _letsCountApplesTogetherAudioName("Classroom_Math_Block1_Choose_Number_ByBubble_Box_Mis2") {}

void MathChooseTraysBiggestSmallest::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  if (_trayPlace1) {
    // Has to happen before the base OnShow, which initialises the choice set that uses these
    // points.
    _choiceSet.SetDropPoints({_trayPlace1});
  } else {
    Quarn::LogUtil::LogError(*this, "The trays lesson has no tray place; no tray can be placed.");
    // The empty list replaces the drop points of an earlier show of the same object.
    _choiceSet.SetDropPoints({});
  }
  MathChooseTraysBase::OnShow(viewController, config, data);
  // Read after the base OnShow, the call that receives this show's config. A missing number gives
  // 0.
  _correctAnswer = GetPropertyInt(kBiggestTraysNumberParameter, 0);
  _choiceSet.CorrectAnswer = _correctAnswer;
  _minNumber = GetPropertyIntNullable(kBiggestTraysMinNumberParameter);
  _maxNumber = GetPropertyIntNullable(kBiggestTraysMaxNumberParameter);
  // With number 5, minNumber 1 and maxNumber 7, another tray could hold 6 and beat the right one.
  // The values are used all the same; only a warning is logged. In smallest mode larger numbers
  // are expected, hence the test for _minNumber.
  if (_minNumber && _maxNumber && *_maxNumber > _correctAnswer) {
    Quarn::LogUtil::LogWarning(
        *this, Base::Format("Biggest tray of {0} apples, but other trays may hold up to {1}.",
                            _correctAnswer, *_maxNumber));
  }
  // The same lesson object may be shown in the other mode next: its monkey comes back.
  _currentMonkey = IsBiggest() ? _monkey1 : _monkeyThin;
  // Hiding comes before showing, so if both fields refer to the same animator it ends up visible.
  BiggestTraysSetActive(IsBiggest() ? _monkeyThin : _monkey1, false);
  BiggestTraysSetActive(_currentMonkey, true);
  if (!_currentMonkey)
    Quarn::LogUtil::LogError(*this, "The trays lesson has no monkey for its mode.");
  if (!CanBeSolved())
    Quarn::LogUtil::LogError(*this, "The trays lesson has no tray to place; it cannot be solved.");
}

void MathChooseTraysBiggestSmallest::ResetStateInternal() {
  MathChooseTraysBase::ResetStateInternal();
  // Absent limits fall back to the answer. With number 5 and minNumber 2 the range passed is 2 to
  // 5, and the answer is listed separately below, leaving 2 to 4 for the other trays. With number
  // 2 and maxNumber 6 the range is 2 to 6, leaving 3 to 6.
  const std::int32_t lower = _minNumber.value_or(_correctAnswer);
  const std::int32_t upper = _maxNumber.value_or(_correctAnswer);
  const Ref<MathChooseTraysBiggestSmallest> self(this);
  const auto trays = TrayObjects();
  MathChooseVariantActivity::ResetVariantsWithRandomChoices(
      _choiceSet, trays, lower, upper,
      [self](Ref<Platform::Component> tray, std::int32_t value) {
        if (self) self->SetTrayValue(tray, value);
      },
      {}, std::vector<std::int32_t>{_correctAnswer});
}

bool MathChooseTraysBiggestSmallest::CanBeSolved() const { return _trayPlace1 && !_trays.empty(); }

Ref<MathChooseTraysBase::Draggable> MathChooseTraysBiggestSmallest::CorrectTray() const {
  // Choice indexes and tray indexes agree, so this one is used on _trays directly. Callers must
  // handle the null returned for an index outside the list.
  const std::int32_t index = _choiceSet.CorrectAnswerIndex;
  if (index < 0 || static_cast<std::size_t>(index) >= _trays.size()) return nullptr;
  return _trays[static_cast<std::size_t>(index)];
}

MathChooseTraysBiggestSmallest::ResultType MathChooseTraysBiggestSmallest::CheckResult() {
  // The place is tested for a tray before its value is read, so an empty place counts as Failed.
  // Numbers are compared, not trays: any tray carrying the answer passes.
  return _choiceSet.IsValueSelectedForDropPoint(0) &&
                 _choiceSet.GetValueInDropPoint(0) == _correctAnswer
             ? ResultType::Completed
             : ResultType::Failed;
}

void MathChooseTraysBiggestSmallest::OnTrayPlacedCorrectPosition() {
  // Outside mistake work a wrong tray draws no reaction here; it is judged only when UpdateResult
  // runs.
  if (IsWorkingOnMistakes && CheckResult() != ResultType::Completed) MosselNono();
}

// ---- the answer
// ----------------------------------------------------------------------------------

void MathChooseTraysBiggestSmallest::UpdateResult(Base::Action<> onComplete) {
  StopTutorialCoroutine();
  // Needed besides the call above, because StopTutorialCoroutine stops the hand only if a tutorial
  // was running.
  StopMovingHand();
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    StartCoroutine(SuccessRoutine(std::move(onComplete)));
  } else {
    OnFailResultBegan();
    // Set before the routine starts, so the result can already be read during the seconds before
    // the callback is handed on.
    Result().Result = ResultType::Failed;
    StartCoroutine(FailRoutine(std::move(onComplete)));
  }
}

Routine MathChooseTraysBiggestSmallest::SuccessRoutine(Base::Action<> onComplete) {
  co_await Platform::WaitSeconds{ResultWait};
  PlayClip(_monkeyFunClip);
  SetMonkeyTrigger(_currentMonkey, "Fun");
  co_await Platform::WaitSeconds{SuccessWait};
  // The qualified call matters: a plain UpdateResult would come back to this class's override and
  // start the reaction again. It is reached 1 + 4 = 5 s after the answer, against 1 + 0.4 = 1.4 s
  // in FailRoutine.
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

Routine MathChooseTraysBiggestSmallest::FailRoutine(Base::Action<> onComplete) {
  co_await Platform::WaitSeconds{ResultWait};
  PlayClip(_monkeySadClip);
  SetMonkeyTrigger(_currentMonkey, "Sad");
  co_await Platform::WaitSeconds{FailWait};
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

// ---- mistakes
// ------------------------------------------------------------------------------------

Routine MathChooseTraysBiggestSmallest::OnFirstFail() {
  SetMonkeyTrigger(_currentMonkey, "WantEat");
  Routine task = PlayLocalizedSoundRoutine(IsBiggest() ? _placeTrayWithBiggestNumberAudioName
                                                       : _placeTrayWithSmallestNumberAudioName);
  co_await std::move(task);
}

Routine MathChooseTraysBiggestSmallest::OnSecondFail() {
  SetMonkeyTrigger(_currentMonkey, "Sad");
  Routine intro = PlayLocalizedSoundRoutine(_letsCountApplesTogetherAudioName);
  co_await std::move(intro);
  Routine strip = ShowMathPath();
  co_await std::move(strip);
  // The empty predicate counts on all trays, but only up to the answer. With an answer of 3, a
  // tray of five keeps two apples unlit and a tray of two drops out after the second step.
  Routine count = HighlightApplesOnTrays({}, _correctAnswer);
  co_await std::move(count);

  // Not awaited, unlike the intro, so the outline starts to glow while the phrase plays.
  PlayLocalizedSound(IsBiggest() ? _lookTrayWithBiggestNumberAudioName
                                 : _lookTrayWithSmallestNumberAudioName);
  const Ref<Draggable> correct = CorrectTray();
  // Kept in a local across the wait, so the outline switched off afterwards is the one lit here.
  const Ref<Platform::GameObject> correctObject = correct ? correct->GameObject() : nullptr;
  if (correctObject)
    TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(correctObject, 2.0f, 0.4f);
  // A lesson without a tray to place would wait here for ever.
  if (CanBeSolved()) {
    Routine answer = WaitingForPlayerCorrectActionRoutine();
    co_await std::move(answer);
  }
  if (correctObject) TweenUtil::DeactivateOutline(correctObject);
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

Routine MathChooseTraysBiggestSmallest::DuringRewindRoutine() {
  Routine strip = HideMathPath();
  co_await std::move(strip);
  const auto trays = static_cast<std::int32_t>(_trays.size());
  // Starts at the last apple that the counting reached and goes down to 0, so every outline it lit
  // is visited, in reverse order.
  for (std::int32_t i = _correctAnswer - 1; i >= 0; --i) {
    for (std::int32_t j = 0; j < trays; ++j) {
      const Ref<Dice> widget = TrayWidget(j);
      if (widget && static_cast<std::size_t>(i) < widget->Items().size()) {
        if (const auto& apple = widget->Items()[static_cast<std::size_t>(i)])
          TweenUtil::DeactivateOutline(apple->GameObject());
      }
      // The pause comes for each tray, even one without this apple: an answer of 3 with four trays
      // takes 3 × 4 × 0.1 = 1.2 s.
      co_await Platform::WaitSeconds{0.1f};
    }
  }
  Routine reset = ClassroomActivityBase::DuringRewindRoutine();
  co_await std::move(reset);
}

// ---- the tutorial
// --------------------------------------------------------------------------------

Routine MathChooseTraysBiggestSmallest::TutorialCoroutine() {
  const Ref<MathChooseTraysBiggestSmallest> self(this);
  Routine inactivity = StandardInactivityTutorialCoroutine(
      [self]() -> Routine {
        // A null reference yields an empty routine instead of a call on the lesson.
        if (!self) return {};
        return self->TutorialExplanation();
      },
      5.0f);
  co_await std::move(inactivity);
}

Routine MathChooseTraysBiggestSmallest::TutorialExplanation() {
  GlowPlace(_trayPlace1);
  co_await Platform::WaitSeconds{0.2f};
  // The flag starts false, so the first run goes from the left and the next from the right. It
  // flips only after the short wait, so a run stopped during that wait does not use up a turn.
  const bool left = !_lastHandStartWasLeft;
  _lastHandStartWasLeft = left;
  const Ref<Platform::Transform>& start = left ? _handTargetLeft : _handTargetRight;
  const Platform::Vector3 from = start ? start->Position() : Transform()->Position();
  // Without a place the target equals the start, so the hand has no distance to travel.
  const Platform::Vector3 to = _trayPlace1 ? _trayPlace1->Position() : from;
  Routine hand = WaitMovingHandRoutineOnce(from, to, 1.0f, 0.7f);
  co_await std::move(hand);
}

bool MathChooseTraysBiggestSmallest::StopTutorialCoroutine() {
  const bool wasRunning = MathChooseTraysBase::StopTutorialCoroutine();
  // A hand moving while no tutorial runs is left alone here; callers that want it gone stop it
  // themselves, as UpdateResult does.
  if (wasRunning) StopMovingHand();
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
