/*
 * Runs an exercise in which the child gives the monkey the box holding as many apples as a bubble
 * shows. ResetStateInternal deals the counts to the boxes and leaves them closed until the second
 * failure, after which they are open from the start. The bubble is text in which apple objects are
 * laid over marker letters; those objects are kept in _bubbleApples, which the second hint counts
 * aloud. UpdateResult starts the monkey's reaction and a routine that waits for OnAnimationEnd,
 * with a time limit. _bubbleHideTween and _contourTween outlive single calls, so they are ended
 * before their targets are reset.
 */
#include "classroom/activities/numbers/MathChooseNumberByBubbleBoxActivity.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/BubbleTextUtil.h"
#include "classroom/activities/base/NumbersPattern.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

constexpr const char* kBubbleBoxShowTimeParameter = "showTime";
constexpr const char* kBubbleBoxClosedParts = "ClosedParts";
constexpr const char* kBubbleBoxOpenParts = "OpenParts";
constexpr const char* kBubbleBoxApples = "OpenParts/Apples";
constexpr std::int32_t kBubbleBoxSpaceSize = 5;
constexpr std::int32_t kBubbleBoxShowTimeDefault = 2;

// A negative index turns into a huge number here, so a plain "less than size" test also rejects
// -1.
std::size_t BubbleBoxIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

// Null for a missing box as well as for a missing child, so callers need just one test. The path
// may go down several levels, as in "OpenParts/Apples".
Ref<Platform::GameObject> BubbleBoxChild(const Ref<MathChooseVariantActivity::Draggable>& box,
                                         const char* path) {
  if (!box) return nullptr;
  const Ref<Platform::Transform> found = box->Transform()->Find(path);
  return found ? found->GameObject() : nullptr;
}

void BubbleBoxSetActive(const Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Looks through the animator's parameters by name. WaitForAnimationEnd uses it to learn beforehand
// whether a trigger can have any effect.
bool BubbleBoxHasParameter(const Ref<Platform::Animator>& animator, const char* name) {
  if (!animator) return false;
  const auto parameters = animator->Parameters();
  return std::any_of(parameters.begin(), parameters.end(),
                     [name](const auto& parameter) { return parameter.name == name; });
}

}  // namespace

// ---- creation and showing
// ------------------------------------------------------------------------

void MathChooseNumberByBubbleBoxActivity::Awake() {
  MathChooseVariantActivity::Awake();
  // Remembers the colour set in the template before any tween touches it; reset, put and return
  // all go back to this value.
  if (_contourBox) _contourDefaultColor = _contourBox->Color();
  if (!_dropPoint) Quarn::LogUtil::LogError(*this, "The monkey has no drop point for the box.");
  // One drop point, so at most one box counts as the answer; CheckResult judges it through the
  // choice set.
  _choiceSet.SetDropPoints({_dropPoint});
  if (_boxes.empty()) Quarn::LogUtil::LogError(*this, "No boxes; nothing to drag.");
  const auto boxes = AsChoiceObjects(_boxes);
  const Ref<MathChooseNumberByBubbleBoxActivity> self(this);
  // The callbacks go in as lift, put, return, and each tests its Ref first, so an event that finds
  // no activity is dropped.
  _choiceSet.InitializeChoices(
      boxes,
      [self](std::int32_t i, Ref<Draggable> box) {
        if (self) self->OnBoxLift(i, box);
      },
      [self](std::int32_t i, Ref<Draggable> box) {
        if (self) self->OnBoxPut(i, box);
      },
      [self](std::int32_t i, Ref<Draggable> box) {
        if (self) self->OnBoxReturn(i, box);
      },
      {}, 1.0f, true);
}

void MathChooseNumberByBubbleBoxActivity::OnDestroy() {
  // The delayed hide and the contour tween are ended first, so neither fires during or after the
  // teardown. HideBubble comes before the base OnDestroy because it still needs the view
  // controller.
  TweenUtil::KillAndClear(_bubbleHideTween);
  TweenUtil::KillAndClear(_contourTween);
  HideBubble();
  MathChooseVariantActivity::OnDestroy();
}

void MathChooseNumberByBubbleBoxActivity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  MathChooseVariantActivity::OnShow(viewController, config, data);
  // The property is a whole number, 2 by default, and is converted because the delayed call in
  // ShowBubble takes a float.
  _showTime =
      static_cast<float>(GetPropertyInt(kBubbleBoxShowTimeParameter, kBubbleBoxShowTimeDefault));
  // The choice set keeps its own copy of the answer, so it is refreshed after the base OnShow has
  // taken the new data.
  _choiceSet.CorrectAnswer = _correctAnswer;
}

Ref<MathChooseVariantActivity::Draggable> MathChooseNumberByBubbleBoxActivity::BoxWith(
    std::int32_t value) const {
  // A negative index means that no choice has this value; the size test covers a set with more
  // choices than boxes. The second hint relies on the null result to skip its wait.
  const std::int32_t index = _choiceSet.GetChoiceIndexForValue(value);
  return index >= 0 && BubbleBoxIndex(index) < _boxes.size() ? _boxes[BubbleBoxIndex(index)]
                                                             : nullptr;
}

void MathChooseNumberByBubbleBoxActivity::ResetStateInternal() {
  MathChooseVariantActivity::ResetStateInternal();
  // The tween goes before the colour is restored, or its next step would paint over the default.
  // The delayed hide below is likewise ended before the bubble is hidden.
  TweenUtil::KillAndClear(_contourTween);
  if (_contourBox) _contourBox->SetColor(_contourDefaultColor);
  TweenUtil::KillAndClear(_bubbleHideTween);
  HideBubble();
  // Clears the end mark of the previous reaction, so that the next WaitForAnimationEnd does not
  // return at once.
  _animationCompleted = false;
  ResetVariants(_choiceSet, AsChoiceObjects(_boxes), _minNumber, _maxNumber, {}, std::nullopt);
  // Runs after ResetVariants because OpenBox takes its apple count from the choice set's variants.
  // With a FailureCounter of 0 or 1 the boxes are shut; from 2 on the apples are visible right
  // away.
  for (std::int32_t i = 0; BubbleBoxIndex(i) < _boxes.size(); ++i) {
    if (FailureCounter < 2) {
      CloseBox(i);
    } else {
      OpenBox(i);
    }
  }
}

MathChooseNumberByBubbleBoxActivity::ResultType MathChooseNumberByBubbleBoxActivity::CheckResult() {
  return MathChooseVariantActivity::CheckResult(_choiceSet);
}

// ---- boxes
// ---------------------------------------------------------------------------------------

void MathChooseNumberByBubbleBoxActivity::CloseBox(std::int32_t index) {
  if (index < 0 || BubbleBoxIndex(index) >= _boxes.size()) return;
  const Ref<Draggable>& box = _boxes[BubbleBoxIndex(index)];
  // Either part may be missing from a box; the helpers then skip it and the other part still
  // switches.
  BubbleBoxSetActive(BubbleBoxChild(box, kBubbleBoxClosedParts), true);
  BubbleBoxSetActive(BubbleBoxChild(box, kBubbleBoxOpenParts), false);
}

void MathChooseNumberByBubbleBoxActivity::OpenBox(std::int32_t index) {
  if (index < 0 || BubbleBoxIndex(index) >= _boxes.size()) return;
  const Ref<Draggable>& box = _boxes[BubbleBoxIndex(index)];
  BubbleBoxSetActive(BubbleBoxChild(box, kBubbleBoxClosedParts), false);
  BubbleBoxSetActive(BubbleBoxChild(box, kBubbleBoxOpenParts), true);
  const Ref<Platform::GameObject> apples = BubbleBoxChild(box, kBubbleBoxApples);
  if (!apples) {
    Quarn::LogUtil::LogError(*this,
                             Base::Format("Box {0} has no \"{1}\".", index, kBubbleBoxApples));
    return;
  }
  // A box without a variant of its own counts as 0, which hides all its apples.
  const std::int32_t count = BubbleBoxIndex(index) < _choiceSet.ChoiceVariants.size()
                                 ? _choiceSet.ChoiceVariants[BubbleBoxIndex(index)]
                                 : 0;
  const Ref<Platform::Transform> parent = apples->Transform();
  const std::int32_t children = parent->ChildCount();
  // A count above the number of children is logged and not fatal: the loop below then shows every
  // apple there is.
  if (count > children) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("Box {0} holds {1} apples for the count {2}.", index, children, count));
  }
  // Shows the last `count` children. With 10 children and the count 3 the threshold is 7, so
  // children 7, 8 and 9 are on; the count 0 gives 10 and none is on; the count 12 gives -2 and all
  // are on. Each child is set either way, so an earlier count leaves nothing behind.
  for (std::int32_t c = 0; c < children; ++c)
    parent->GetChild(c)->GameObject()->SetActive(c >= children - count);
}

void MathChooseNumberByBubbleBoxActivity::GlowBoxes() {
  for (const Ref<Draggable>& box : _boxes) {
    const Ref<Platform::GameObject> closed = BubbleBoxChild(box, kBubbleBoxClosedParts);
    // The glow goes on the sprite of the closed part; a box without that part or sprite is passed
    // over.
    const auto sprite = closed ? closed->GetComponent<Platform::SpriteRenderer>() : nullptr;
    if (sprite) TweenUtil::GlowOutlineAndStay(sprite, 3.0f, {}, 0.4f);
  }
}

// ---- the bubble
// ----------------------------------------------------------------------------------

void MathChooseNumberByBubbleBoxActivity::HideBubble() {
  if (ViewController()) ViewController()->HideBubble();
}

void MathChooseNumberByBubbleBoxActivity::ShowTooltipBubbleWithAppleHighlight() {
  // Comes before the early returns, so a bubble that cannot be shown leaves an empty list and the
  // second hint counts nothing. It also keeps repeated calls from piling up apples.
  Quarn::Engine::EngineUtil::ClearAndDestroy(_bubbleApples);
  const std::shared_ptr<ClassroomLevelViewController>& screen = ViewController();
  if (!screen || !Camera() || !_bubblePoint) {
    Quarn::LogUtil::LogError(*this, "The apple bubble has no point, camera or screen.");
    return;
  }
  const Ref<ClassroomLevelBubbleInformer> bubble = screen->Bubble();
  const Ref<Platform::RichTextUI> label = bubble ? bubble->_text : nullptr;
  // The sprite asset is assigned before the text is shown, so the label has it when it lays out
  // the new content.
  if (label) label->SetSpriteAsset(_bubbleSpriteAsset);
  std::string text;
  if (_patterns) {
    text = BubbleTextUtil::CreateBubbleText(_patterns->Patterns(), _correctAnswer, ItemText,
                                            _bubbleFontSize, kBubbleBoxSpaceSize);
  } else {
    Quarn::LogUtil::LogError(*this, "No number patterns; the bubble shows no apples.");
  }
  ShowBubbleInWorldPosition(_bubblePoint->Position(), 1.0f, text, std::nullopt,
                            Platform::TextAlignmentOptions::MidlineLeft, 1.0f, {});
  if (!label || !_bubbleAppleTemplate) return;

  // The character positions read below come from the generated mesh. The text has only just been
  // set, so the mesh is rebuilt now and not at the label's next regular update.
  label->ForceMeshUpdate(true);
  const Platform::TextInfo& info = label->TextInfo();
  const Ref<Platform::Transform> parent = label->Transform();
  // The character array can be longer than the text in use, so characterCount is the real limit. A
  // negative count is raised to 0 first, since the cast would turn it into a huge number.
  const auto characters = std::min(info.characterInfo.size(),
                                   static_cast<std::size_t>(std::max(info.characterCount, 0)));
  for (std::size_t c = 0; c < characters; ++c) {
    const Platform::RichTextCharacterInfo& character = info.characterInfo[c];
    // Each 'o' in the laid-out text marks the place of one apple; other characters, such as
    // spacing, get none.
    if (character.character != U'o') continue;
    // The midpoint of two opposite corners is the middle of the letter in the label's local space:
    // corners (10, 0) and (14, 6) give (12, 3). TransformPoint below turns it into a world
    // position.
    const Vector3 centre = (character.bottomLeft + character.topRight) * 0.5f;
    const Ref<Platform::GameObject> apple =
        Quarn::Engine::EngineUtil::Clone(_bubbleAppleTemplate, parent);
    apple->SetActive(true);
    apple->Transform()->SetPosition(parent->TransformPoint(centre));
    _bubbleApples.push_back(apple);
  }
}

void MathChooseNumberByBubbleBoxActivity::ShowBubble() {
  ShowTooltipBubbleWithAppleHighlight();
  // Restarts the countdown: the hide left from an earlier call would otherwise close the new
  // bubble too soon.
  TweenUtil::KillAndClear(_bubbleHideTween);
  const Ref<MathChooseNumberByBubbleBoxActivity> self(this);
  _bubbleHideTween = Platform::Tweens::DelayedCall(
      _showTime,
      [self] {
        if (self) self->HideBubble();
      },
      true);
}

void MathChooseNumberByBubbleBoxActivity::OnTaskExplanationCompleted() {
  MathChooseVariantActivity::OnTaskExplanationCompleted();
  // On the first try the bubble closes after _showTime, so the child has to remember the count.
  // After a failure no hide is scheduled and the apples stay in view.
  if (FailureCounter == 0) {
    ShowBubble();
  } else {
    ShowTooltipBubbleWithAppleHighlight();
  }
}

// ---- the boxes' reactions
// ------------------------------------------------------------------------

void MathChooseNumberByBubbleBoxActivity::PlayClip(const Ref<Quarn::Sound::Sound>& clip) const {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

void MathChooseNumberByBubbleBoxActivity::MonkeyTrigger(const char* trigger) const {
  if (_animator) _animator->SetTrigger(trigger);
}

void MathChooseNumberByBubbleBoxActivity::TweenContour(const Platform::Color& color) {
  if (!_contourBox) return;
  // Two tweens on the same sprite would both write its colour, so the earlier one ends first. The
  // new one starts from the colour reached so far, which avoids a jump.
  TweenUtil::KillAndClear(_contourTween);
  // The tween's lambdas hold the sprite and not the activity, as they need nothing else from it.
  const Ref<Platform::SpriteRenderer> contour = _contourBox;
  _contourTween = Platform::Tweens::ToTarget(
      contour, [contour] { return contour->Color(); },
      [contour](Platform::Color c) { contour->SetColor(c); }, color, ContourColorDuration);
}

void MathChooseNumberByBubbleBoxActivity::OnBoxLift(std::int32_t index, const Ref<Draggable>&) {
  PlayClip(_boxTapClip);
  // During a hint the contour tells right from wrong as soon as a box is picked up. An index
  // without a variant counts as wrong.
  if (IsWorkingOnMistakes) {
    const bool right = BubbleBoxIndex(index) < _choiceSet.ChoiceVariants.size() &&
                       _choiceSet.ChoiceVariants[BubbleBoxIndex(index)] == _correctAnswer;
    TweenContour(right ? _correctColor : _wrongColor);
  }
  StopNextHelpHand();
}

void MathChooseNumberByBubbleBoxActivity::OnBoxPut(std::int32_t, const Ref<Draggable>&) {
  PlayClip(_boxPlaceClip);
  // While a hint runs, a wrong box makes the monkey sad at once and no help hand is scheduled.
  // Outside a hint nothing reveals whether the box is right; just the help hand's wait starts.
  if (IsWorkingOnMistakes) {
    TweenContour(_contourDefaultColor);
    if (CheckResult() != ResultType::Completed) MonkeyTrigger("Sad");
    return;
  }
  StartWaitingNextHelpHand(10.0f, 1.5f);
}

void MathChooseNumberByBubbleBoxActivity::OnBoxReturn(std::int32_t, const Ref<Draggable>&) {
  PlayClip(_boxPlaceClip);
  if (IsWorkingOnMistakes) TweenContour(_contourDefaultColor);
  StopNextHelpHand();
}

// ---- the answer
// ----------------------------------------------------------------------------------

void MathChooseNumberByBubbleBoxActivity::OnAnimationEnd() { _animationCompleted = true; }

void MathChooseNumberByBubbleBoxActivity::UpdateResult(Base::Action<> onComplete) {
  StopTutorialCoroutine();
  // Has to precede the StartCoroutine calls, which it would otherwise cancel; it also ends hint
  // routines that are still waiting.
  StopAllCoroutines();
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    MonkeyTrigger("Fun");
    PlayClip(_monkeyFunClip);
    StartCoroutine(SuccessRoutine(std::move(onComplete)));
    return;
  }
  OnFailResultBegan();
  Result().Result = ResultType::Failed;
  MonkeyTrigger("Sad");
  PlayClip(_monkeySadClip);
  StopPlayingAllPhrases();
  // The bubble is closed right here, so its pending hide is dropped too and cannot close a bubble
  // shown later by a hint.
  TweenUtil::KillAndClear(_bubbleHideTween);
  HideBubble();
  StartCoroutine(FailRoutine(std::move(onComplete)));
}

Routine MathChooseNumberByBubbleBoxActivity::WaitForAnimationEnd(const char* reaction) {
  const Ref<Platform::Animator> monkey = _animator;
  if (!monkey) {
    Quarn::LogUtil::LogError(*this, "No monkey to react; the lesson goes on.");
    co_return;
  }
  // Checked up front, so a controller without this trigger costs no wait at all instead of the
  // full time limit.
  if (!BubbleBoxHasParameter(monkey, reaction)) {
    // Its end event would never come.
    Quarn::LogUtil::LogError(
        *this, Base::Format("The monkey has no reaction {0}; the lesson goes on.", reaction));
    co_return;
  }
  const float start = Platform::Time::Time();
  const Ref<MathChooseNumberByBubbleBoxActivity> self(this);
  // Three things end the wait: an empty activity Ref, the end event, or AnimationEndWaitLimit. The
  // start time is captured by value, so the limit runs from this call.
  Platform::WaitUntil ended{[self, start] {
    return !self || self->_animationCompleted ||
           Platform::Time::Time() - start > AnimationEndWaitLimit;
  }};
  co_await std::move(ended);
  // Still false here means that the limit ran out; this is logged and the caller goes on as usual.
  if (!_animationCompleted) {
    Quarn::LogUtil::LogError(
        *this,
        Base::Format("The monkey's reaction {0} never ended; the lesson goes on.", reaction));
  }
}

Routine MathChooseNumberByBubbleBoxActivity::SuccessRoutine(Base::Action<> onComplete) {
  Routine reaction = WaitForAnimationEnd("Fun");
  co_await std::move(reaction);
  if (onComplete) onComplete();
}

Routine MathChooseNumberByBubbleBoxActivity::FailRoutine(Base::Action<> onComplete) {
  Routine reaction = WaitForAnimationEnd("Sad");
  co_await std::move(reaction);
  co_await Platform::WaitSeconds{0.2f};
  // Names the base class explicitly: a plain UpdateResult call would enter this class's override
  // again and start another fail reaction. The base receives onComplete, so this routine does not
  // call it.
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

// ---- mistakes
// ------------------------------------------------------------------------------------

Routine MathChooseNumberByBubbleBoxActivity::OnFirstFail() {
  Routine show = PlayLocalizedSoundRoutine(_nowMonkeyWillShowYouHowManyAudioName);
  co_await std::move(show);
  ShowTooltipBubbleWithAppleHighlight();
  // The restart's explanation has usually shown the bubble already: the hint points it out.
  if (const std::shared_ptr<ClassroomLevelViewController>& screen = ViewController())
    screen->BlinkBubble(FirstHintBlinks, FirstHintSeconds);
  // Holds the hint for as long as the blinking was asked to last, so the child can look at the
  // bubble before the hint ends.
  co_await Platform::WaitSeconds{FirstHintSeconds};
}

Routine MathChooseNumberByBubbleBoxActivity::OnSecondFail() {
  for (std::int32_t i = 0; BubbleBoxIndex(i) < _boxes.size(); ++i) {
    // The pause comes before every box but the first: three boxes open at 0, 1 and 2 times
    // BoxOpenStep.
    if (i > 0) co_await Platform::WaitSeconds{BoxOpenStep};
    OpenBox(i);
  }
  Routine show = PlayLocalizedSoundRoutine(_nowMonkeyWillShowYouHowManyAudioName);
  co_await std::move(show);
  ShowTooltipBubbleWithAppleHighlight();
  Routine together = PlayLocalizedSoundRoutine(_letsCountApplesTogetherAudioName);
  co_await std::move(together);
  co_await Platform::WaitSeconds{0.3f};

  // Works on a copy because ShowTooltipBubbleWithAppleHighlight empties _bubbleApples, and the
  // loop is suspended at each spoken number.
  const std::vector<Ref<Platform::GameObject>> apples = _bubbleApples;
  for (std::size_t i = 0; i < apples.size(); ++i) {
    const Ref<Platform::GameObject>& apple = apples[i];
    if (apple) {
      if (const auto outline = apple->Transform()->Find(TweenUtil::OutlineName))
        outline->GameObject()->SetActive(true);
      Platform::Tweens::PunchScale(apple->Transform(), Vector3{2.0f, 2.0f, 2.0f}, 0.6f, 10, 1.0f);
    }
    // Index 0 is spoken as "one". The number is said even if its apple is gone, so the count still
    // ends at the full amount.
    Routine say = PlayNumberSoundRoutine(static_cast<std::int32_t>(i) + 1, 0.0f);
    co_await std::move(say);
  }

  PlayLocalizedSound(_nowFindBoxWithThisAppleCountAudioName);
  // The wait ends only with a correct box, so it is entered only if some box has that count.
  if (BoxWith(_correctAnswer)) {
    Routine answer = WaitingForPlayerCorrectActionRoutine();
    co_await std::move(answer);
  } else {
    // No box carries the answer: waiting for it would hold the locked hint for good.
    Quarn::LogUtil::LogError(*this,
                             Base::Format("No box carries {0}; the hint goes on.", _correctAnswer));
  }

  MonkeyTrigger("Fun");
  // The bubble is cleared away before the rewind and shown again after it, this time without a
  // timed hide.
  TweenUtil::KillAndClear(_bubbleHideTween);
  HideBubble();
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
  ShowTooltipBubbleWithAppleHighlight();
}

// ---- the tutorial
// --------------------------------------------------------------------------------

Routine MathChooseNumberByBubbleBoxActivity::TutorialCoroutine() {
  const Ref<MathChooseNumberByBubbleBoxActivity> self(this);
  // The lambda is a plain function that hands on the member's routine, so its captured Ref does
  // not have to survive until that routine ends.
  Routine tutorial = StandardInactivityTutorialCoroutine(
      [self]() -> Routine {
        if (!self) return {};
        return self->TutorialExplanation();
      },
      5.0f);
  co_await std::move(tutorial);
}

Routine MathChooseNumberByBubbleBoxActivity::TutorialExplanation() {
  GlowBoxes();
  // The boxes glow first and the contour where the box belongs follows 2.5 s later: first what to
  // drag, then where to.
  co_await Platform::WaitSeconds{2.5f};
  if (_contourBox) TweenUtil::GlowOutlineAndStay(_contourBox, 2.0f, {}, 0.1f);
}

}  // namespace Velmoor::App::Classroom
