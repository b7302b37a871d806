/*
 * Runs a matching activity in which two trays with the same number of apples must end up on two
 * places. OnShow collects the places and reads the numbers, and each reset deals the values out to
 * the trays through ResetVariantsDouble. UpdateResult compares the two placed values, stores the
 * result and starts a routine that plays the reaction before it hands over to the base class. The
 * mistake routines and the tutorial work on the same choice set, so all of them depend on the drop
 * points set in OnShow and the values dealt at the last reset.
 */
#include "classroom/activities/manipulatives/MathChooseTraysEqual.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/math/RandomUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;

namespace {

constexpr const char* kEqualTraysNumberParameter = "number";
constexpr const char* kEqualTraysMinNumberParameter = "minNumber";
constexpr const char* kEqualTraysMaxNumberParameter = "maxNumber";

// Callers pass loop counters that start at 0; a negative index would wrap round to a huge size.
std::size_t EqualTraysIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

}  // namespace

MathChooseTraysEqual::MathChooseTraysEqual()
    : _letsCountApplesTogetherAudioName("Classroom_Math_Block1_Choose_Trays_Equal_Mis2"),
      _hereTheyAreAudioName("Classroom_Math_Block1_Choose_Trays_Equal_Mis2_2"),
      _onTheseTraysApplesAreEqualAudioName("Classroom_Math_Block1_Choose_Trays_Equal_Mis2_3") {}

void MathChooseTraysEqual::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  std::vector<Ref<Platform::Transform>> points;
  for (const Ref<Platform::Transform>& place : {_trayPlace1, _trayPlace2}) {
    // An absent place is left out of the list, so the number of drop points tells CanBeSolved and
    // CheckResult whether both places exist.
    if (place) points.push_back(place);
  }
  if (points.size() < 2)
    Quarn::LogUtil::LogError(*this,
                             "The equal trays need two tray places; the pair cannot be placed.");
  // The drop points are in place before the base class's OnShow runs, while the number of trays is
  // tested only after it.
  _choiceSet.SetDropPoints(std::move(points));
  MathChooseTraysBase::OnShow(viewController, config, data);
  _correctAnswer = GetPropertyInt(kEqualTraysNumberParameter, 0);
  // The defaults build on _correctAnswer, so "number" has to be read first. A number of 5 gives 3
  // to 7, 1 gives 1 to 3 because of the lower limit, and 9 gives 7 to 10 because of the upper one.
  _minNumber = GetPropertyInt(kEqualTraysMinNumberParameter, std::max(_correctAnswer - 2, 1));
  _maxNumber = GetPropertyInt(kEqualTraysMaxNumberParameter, std::min(10, _correctAnswer + 2));
  if (_trays.size() < 2)
    Quarn::LogUtil::LogError(
        *this, Base::Format("The equal trays need two trays, not {0}.", _trays.size()));
}

bool MathChooseTraysEqual::CanBeSolved() const {
  return _choiceSet.DropPoints().size() >= 2 && _trays.size() >= 2;
}

void MathChooseTraysEqual::ShowEqualSign(bool show) {
  if (_equalSign) _equalSign->SetActive(show);
}

void MathChooseTraysEqual::ResetStateInternal() {
  MathChooseTraysBase::ResetStateInternal();
  // The set's answer must be current before the deal below: ResetVariantsDouble takes the pair's
  // value from the set and also keeps the other trays off it.
  _choiceSet.CorrectAnswer = _correctAnswer;
  ShowEqualSign(false);
  const Ref<MathChooseTraysEqual> self(this);
  const auto trays = TrayObjects();
  ResetVariantsDouble(
      _choiceSet, trays, _minNumber, _maxNumber,
      [self](Ref<Platform::Component> tray, std::int32_t value) {
        if (self) self->SetTrayValue(tray, value);
      },
      {}, std::nullopt);
}

void MathChooseTraysEqual::ResetVariantsDouble(
    ChoiceSet& choiceSet, MathChooseVariantActivity::ChoiceObjects choiceObjects,
    std::int32_t minNumber, std::int32_t maxNumber,
    MathChooseVariantActivity::SetDataCallback setDataCallback,
    MathChooseVariantActivity::ResetCallback resetCallback,
    std::optional<std::vector<std::int32_t>> usedNumbers) {
  choiceSet.Reset();
  const auto count = static_cast<std::int32_t>(choiceObjects.size());
  if (count == 0) return;
  // These are tray indices, not apple counts. With four trays the pair may be 0 and 2, and then
  // trays 1 and 3 draw their own values.
  const std::vector<std::int32_t> pair = Quarn::RandomUtil::GetMany(2, 0, count);
  if (pair.size() < 2) {
    Quarn::LogUtil::LogError(
        Base::Format("{0} tray(s) cannot hold an equal pair; only one holds {1}.", count,
                     choiceSet.CorrectAnswer));
  }
  // Starting with the answer in the list keeps a third tray from matching the pair. A list handed
  // in by the caller is used as it is, so it has to contain the answer itself if that is to be
  // excluded.
  std::vector<std::int32_t> used =
      usedNumbers ? std::move(*usedNumbers) : std::vector<std::int32_t>{choiceSet.CorrectAnswer};
  // The list only ever grows here, and new entries start at 0. Older values stay, which is what a
  // tray without a free number falls back on.
  if (choiceSet.ChoiceVariants.size() < choiceObjects.size())
    choiceSet.ChoiceVariants.resize(choiceObjects.size(), 0);
  for (std::int32_t i = 0; i < count; ++i) {
    const Ref<Platform::Component>& choice = choiceObjects[EqualTraysIndex(i)];
    MathChooseVariantActivity::ResetChoice(choiceSet, choice, i, resetCallback);
    if (std::find(pair.begin(), pair.end(), i) != pair.end()) {
      choiceSet.ChoiceVariants[EqualTraysIndex(i)] = choiceSet.CorrectAnswer;
      if (setDataCallback) setDataCallback(choice, choiceSet.CorrectAnswer);
      continue;
    }
    bool found = false;
    // With number 5 and a range of 3 to 7, the free values are 3, 4, 6 and 7, so at most four
    // trays beside the pair can get one. A draw that hits a used value costs an attempt, which
    // ends the loop even when nothing is free. An inverted range skips the loop and goes straight
    // to the warning.
    for (int attempt = 0;
         attempt < MathChooseVariantActivity::ValueDrawTries && minNumber <= maxNumber; ++attempt) {
      // The upper end of the draw is exclusive, hence the + 1 that lets maxNumber itself come up.
      const std::int32_t value = Platform::Random::Range(minNumber, maxNumber + 1);
      if (std::find(used.begin(), used.end(), value) != used.end()) continue;
      choiceSet.ChoiceVariants[EqualTraysIndex(i)] = value;
      // Recording the value keeps later trays from drawing it again.
      used.push_back(value);
      if (setDataCallback) setDataCallback(choice, value);
      found = true;
      break;
    }
    // The data callback is not called in this case, so the tray's display is left as it was too.
    if (!found) {
      Quarn::LogUtil::LogWarning(
          Base::Format("No free value from {0} to {1} for tray {2}; it keeps {3}.", minNumber,
                       maxNumber, i, choiceSet.ChoiceVariants[EqualTraysIndex(i)]));
    }
  }
}

// The two trays are compared with each other, not with _correctAnswer; this works because the
// other trays are dealt distinct values. The slot test is needed since two empty places would both
// give −1 and count as equal.
MathChooseTraysEqual::ResultType MathChooseTraysEqual::CheckResult() {
  return _choiceSet.DropPoints().size() >= 2 && _choiceSet.IsAllSlotsSet() &&
                 _choiceSet.GetValueInDropPoint(0) == _choiceSet.GetValueInDropPoint(1)
             ? ResultType::Completed
             : ResultType::Failed;
}

void MathChooseTraysEqual::OnTrayPlacedCorrectPosition() {
  // Outside the work on mistakes a wrong tray gets no reaction here; it is judged only in
  // UpdateResult.
  if (!IsWorkingOnMistakes) return;
  const auto points = static_cast<std::int32_t>(_choiceSet.DropPoints().size());
  for (std::int32_t p = 0; p < points; ++p) {
    // Empty places are skipped, so a single wrong tray is answered at once, before the second one
    // is placed. The return after the reaction keeps two wrong trays from setting it off twice.
    if (_choiceSet.IsValueSelectedForDropPoint(p) &&
        _choiceSet.GetValueInDropPoint(p) != _correctAnswer) {
      MosselNono();
      return;
    }
  }
}

// ---- the answer
// ----------------------------------------------------------------------------------

void MathChooseTraysEqual::UpdateResult(Base::Action<> onComplete) {
  StopTutorialCoroutine();
  // StopTutorialCoroutine stops the hand only if the tutorial was running, so a hand shown for
  // another reason has to be stopped here.
  StopMovingHand();
  if (CheckResult() == ResultType::Completed) {
    ShowEqualSign(true);
    Result().Result = ResultType::Completed;
    StartCoroutine(SuccessRoutine(std::move(onComplete)));
    return;
  }
  OnFailResultBegan();
  Result().Result = ResultType::Failed;
  const std::int32_t left = _choiceSet.GetValueInDropPoint(0);
  const std::int32_t right = _choiceSet.GetValueInDropPoint(1);
  // With both places empty the two values tie at −1 and neither monkey has more, so this case is
  // taken out before the comparison.
  if (!_choiceSet.IsAnySlotSet()) {
    SetMonkeyTrigger(_monkey1, "Sad");
    SetMonkeyTrigger(_monkey2, "Sad");
  } else {
    // With 6 on the left and 4 on the right, monkey 1 cheers. With the left place empty and 3 on
    // the right, −1 > 3 is false and monkey 2 cheers.
    const bool leftCheers = left > right;
    SetMonkeyTrigger(leftCheers ? _monkey1 : _monkey2, "Fun");
    SetMonkeyTrigger(leftCheers ? _monkey2 : _monkey1, "Sad");
    PlayClip(_monkeyFunClip);
  }
  PlayClip(_monkeySadClip);
  StartCoroutine(FailRoutine(std::move(onComplete)));
}

// The callback is taken by value so that the coroutine owns it across its waits. The waits add up
// to 1 + 0.3 + 4 = 5.3 seconds before the base class gets the result.
Routine MathChooseTraysEqual::SuccessRoutine(Base::Action<> onComplete) {
  co_await Platform::WaitSeconds{1.0f};
  PlayClip(_monkeyFunClip);
  SetMonkeyTrigger(_monkey2, "Fun");
  co_await Platform::WaitSeconds{0.3f};
  PlayClip(_monkeyFunClip);
  SetMonkeyTrigger(_monkey1, "Fun");
  co_await Platform::WaitSeconds{SuccessWait};
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

Routine MathChooseTraysEqual::FailRoutine(Base::Action<> onComplete) {
  co_await Platform::WaitSeconds{FailWait};
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

// ---- mistakes
// ------------------------------------------------------------------------------------

Routine MathChooseTraysEqual::OnFirstFail() {
  SetMonkeyTrigger(_monkey1, "WantEat");
  SetMonkeyTrigger(_monkey2, "WantEat");
  Routine task = PlayLocalizedSoundRoutine(_findTwoTraysWithEqualCountAudioName);
  co_await std::move(task);
  // The glow and the sign start only after the phrase has ended. The glow stays on, so it is ended
  // explicitly once the hint time is over.
  if (_leftPlaceOutline) TweenUtil::GlowOutlineAndStay(_leftPlaceOutline, 2.0f, {}, 0.4f);
  if (_rightPlaceOutline) TweenUtil::GlowOutlineAndStay(_rightPlaceOutline, 2.0f, {}, 0.4f);
  ShowEqualSign(true);
  co_await Platform::WaitSeconds{FirstHintShowTime};
  if (_leftPlaceOutline) TweenUtil::StopSpriteBlink(_leftPlaceOutline, false);
  if (_rightPlaceOutline) TweenUtil::StopSpriteBlink(_rightPlaceOutline, false);
  ShowEqualSign(false);
}

Routine MathChooseTraysEqual::OnSecondFail() {
  SetMonkeyTrigger(_monkey1, "Sad");
  SetMonkeyTrigger(_monkey2, "Sad");
  Routine intro = PlayLocalizedSoundRoutine(_letsCountApplesTogetherAudioName);
  co_await std::move(intro);
  Routine strip = ShowMathPath();
  co_await std::move(strip);
  Routine count = HighlightApplesOnTrays({}, _correctAnswer);
  co_await std::move(count);
  co_await Platform::WaitSeconds{0.3f};

  // This phrase is not awaited, so the child can already move trays while it plays.
  PlayLocalizedSound(_hereTheyAreAudioName);
  // A lesson that cannot hold the pair would wait here for ever.
  if (CanBeSolved()) {
    Routine answer = WaitingForPlayerCorrectActionRoutine();
    co_await std::move(answer);
  }
  ShowEqualSign(true);
  if (_equalSign) TweenUtil::PingObject(_equalSign, 0.2f);
  Routine equal = PlayLocalizedSoundRoutine(_onTheseTraysApplesAreEqualAudioName);
  co_await std::move(equal);
  // The rewind routine defined below is passed in, so that the strip, the outlines and the sign
  // are cleared as part of the rewind.
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

Routine MathChooseTraysEqual::DuringRewindRoutine() {
  Routine strip = HideMathPath();
  co_await std::move(strip);
  // The outlines go out from the last to the first, 0.2 seconds apart: for number 4 the indices
  // are 3, 2, 1, 0, which takes 0.8 seconds.
  for (std::int32_t i = _correctAnswer - 1; i >= 0; --i) {
    HideAppleOutlines(i);
    co_await Platform::WaitSeconds{0.2f};
  }
  ShowEqualSign(false);
  Routine reset = ClassroomActivityBase::DuringRewindRoutine();
  co_await std::move(reset);
}

// ---- the tutorial
// --------------------------------------------------------------------------------

Routine MathChooseTraysEqual::TutorialCoroutine() {
  const Ref<MathChooseTraysEqual> self(this);
  Routine wait = WaitActivity(
      TutorialDelay, [self] { return !self || self->_choiceSet.IsAllSlotsSet(); },
      Base::Func<Routine>([self]() -> Routine {
        if (!self) return {};
        return self->TutorialExplanation();
      }),
      Base::Action<>([self] {
        if (self) self->StopTutorialAndStartWaitingNextHelpHand();
      }),
      0.0f);
  co_await std::move(wait);
}

Routine MathChooseTraysEqual::TutorialExplanation() {
  const auto start = [this](const Ref<Platform::Transform>& point) {
    return point ? point->Position() : Transform()->Position();
  };
  // One call points at one place only. The right place gets its turn when the left one is filled
  // or absent; when both are filled, nothing is shown.
  if (!_choiceSet.IsValueSelectedForDropPoint(0) && _trayPlace1) {
    GlowPlace(_trayPlace1);
    co_await Platform::WaitSeconds{0.2f};
    Routine hand =
        WaitMovingHandRoutineOnce(start(_handStartLeft), _trayPlace1->Position(), 1.0f, 0.7f);
    co_await std::move(hand);
  } else if (!_choiceSet.IsValueSelectedForDropPoint(1) && _trayPlace2) {
    GlowPlace(_trayPlace2);
    Routine hand =
        WaitMovingHandRoutineOnce(start(_handStartRight), _trayPlace2->Position(), 1.0f, 0.7f);
    co_await std::move(hand);
  }
}

bool MathChooseTraysEqual::StopTutorialCoroutine() {
  const bool wasRunning = MathChooseTraysBase::StopTutorialCoroutine();
  // The hand is stopped only when a tutorial was really cut short; the result passes that on to
  // the caller.
  if (wasRunning) StopMovingHand();
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
