/*
 * Runs a search task in which hidden numbers in a picture are found and matched to the cells of a
 * scale. OnShow picks the objects in play and ResetState hooks their find events;
 * NumberFoundHandler then gives each found object its cell position and speaks its number. The
 * hints, the guided introduction and the choice of reaction in Fail share the flag _isFound: a
 * find sets it, TakeFound uses it up, and UpdateResult works it out again from the objects. The
 * list of objects in play is built on show, so completion, results and hints depend on OnShow
 * having run.
 */
#include "classroom/activities/placement/MathPreassesmentSearchForNumbersActivity.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Format.h"
#include "base/Parse.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/placement/LiveHiddenObject.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/widgets/layout/UIBehaviorEventsHandler.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Mode = ClassroomLevelViewInformer::Mode;

namespace {

// The values under this key are positions in _hiddenObjects, not the digits that the objects show.
constexpr const char* kSearchForNumbersNumbersParameter = "numbers";
constexpr const char* kSearchForNumbersTutorialParameter = "tutorial";
// The introduction's hand stays until a find.
constexpr float kSearchForNumbersForever = std::numeric_limits<float>::max();

}  // namespace

void MathPreassesmentSearchForNumbersActivity::GetProperties() {
  MathNumberActivity::GetProperties();
  _numbers = GetPropertyIntArray(kSearchForNumbersNumbersParameter);
  _tutorialEnable = GetPropertyBool(kSearchForNumbersTutorialParameter, false);
}

// The guided introduction speaks its own phrases, so turning it on omits the usual opening ones
// whatever the base class answers.
bool MathPreassesmentSearchForNumbersActivity::OmitWelcomingAndExplanationsPhrase() const {
  return _tutorialEnable || MathNumberActivity::OmitWelcomingAndExplanationsPhrase();
}

void MathPreassesmentSearchForNumbersActivity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  MathNumberActivity::OnShow(viewController, config, data);
  // Rebuilt on every show, while the resize listener below is added only once, guarded by
  // _resizeListening.
  _usedHiddenObjects.clear();
  if (_scaleCellsEventsHandler && !_resizeListening) {
    _resizeListening = true;
    const Ref<MathPreassesmentSearchForNumbersActivity> self(this);
    _scaleCellsEventsHandler->RectTransformDimensionsChangeEvent.AddListener([self] {
      if (self) self->ResizeHandler();
    });
  }
  for (const std::int32_t index : _numbers) {
    // A negative index is caught before the cast to size_t, which would turn it into a huge value.
    // A bad index is only logged, since the loop below matches by position and never reaches it.
    if (index < 0 || static_cast<std::size_t>(index) >= _hiddenObjects.size()) {
      Quarn::LogUtil::LogError(
          *this, Base::Format("\"numbers\" names the hidden number {0}, but the picture has {1}; "
                              "left out.",
                              index, _hiddenObjects.size()));
    }
  }
  for (std::size_t i = 0; i < _hiddenObjects.size(); ++i) {
    const auto& hidden = _hiddenObjects[i];
    if (!hidden) {
      Quarn::LogUtil::LogError(*this, Base::Format("The hidden number {0} is missing.", i));
      continue;
    }
    // An empty list puts every object in play. Otherwise picture order decides, not the order of
    // the list, and repeats change nothing: with 8 objects and "numbers" 5, 2, 2 the objects in
    // play are 2 and 5, which take cells 0 and 1.
    const bool inPlay =
        _numbers.empty() ||
        std::find(_numbers.begin(), _numbers.end(), static_cast<std::int32_t>(i)) != _numbers.end();
    if (inPlay) _usedHiddenObjects.push_back(hidden);
    hidden->GameObject()->SetActive(inPlay);
  }
  // Cells pair with the objects in play by position, so only as many cells are shown as there are
  // such objects.
  for (std::size_t i = 0; i < _scaleCells.size(); ++i) {
    if (_scaleCells[i]) _scaleCells[i]->GameObject()->SetActive(i < _usedHiddenObjects.size());
  }
  if (_scaleCells.size() < _usedHiddenObjects.size()) {
    Quarn::LogUtil::LogError(*this, Base::Format("{0} numbers in play but {1} cells for them.",
                                                 _usedHiddenObjects.size(), _scaleCells.size()));
  }
}

// Fits the shadow's width to the panel and keeps its height. A local panel width of 800 at world
// scale 0.01 is 8 world units; with a shadow scale of 0.5 the shadow's own width becomes 8 / 0.5 =
// 16.
void MathPreassesmentSearchForNumbersActivity::ResizeHandler() {
  if (!_scaleShadow || !_scaleCellsEventsHandler) return;
  const auto panel = _scaleCellsEventsHandler->GetComponent<Platform::RectTransform>();
  if (!panel) return;
  // The panel may be a scaled world canvas: the shadow takes its width as seen in the world.
  const float panelScale = panel->LossyScale().x;
  const float shadowScale = _scaleShadow->Transform()->LossyScale().x;
  // The width is divided by this scale below, so a shadow scaled to zero is left as it is.
  if (shadowScale == 0.0f) return;
  const Platform::Vector2 size = _scaleShadow->Size();
  _scaleShadow->SetSize({panel->Rect().Width() * panelScale / shadowScale, size.y});
}

void MathPreassesmentSearchForNumbersActivity::ResetState(ResultType result) {
  DropFaqListener();
  // Cleared first: a hint that starts without waiting for the explanation reads it at once.
  _isFound = false;
  MathNumberActivity::ResetState(result);
  if (Result().Details) Result().Details->clear();
  const Ref<MathPreassesmentSearchForNumbersActivity> self(this);
  for (const auto& hidden : _hiddenObjects) {
    if (!hidden) continue;
    hidden->SetIsFound(false);
    // Cleared before subscribing, because a reset can happen repeatedly and each find must reach
    // the handler once. Objects out of play are hooked too.
    hidden->OnFound.Clear();
    hidden->OnFound.Subscribe([self](HiddenObject& found) {
      if (self) self->NumberFoundHandler(found);
    });
  }
}

void MathPreassesmentSearchForNumbersActivity::NumberFoundHandler(HiddenObject& hiddenObject) {
  // The position within the objects in play is also the cell number, so this list must keep the
  // order that OnShow gave it.
  const auto used = std::find_if(
      _usedHiddenObjects.begin(), _usedHiddenObjects.end(),
      [&hiddenObject](const Ref<LiveHiddenObject>& live) { return live.Get() == &hiddenObject; });
  if (used != _usedHiddenObjects.end()) {
    const auto cell = static_cast<std::size_t>(used - _usedHiddenObjects.begin());
    if (cell < _scaleCells.size() && _scaleCells[cell]) {
      (*used)->SetEndPosition(_scaleCells[cell]->Position());
    } else {
      Quarn::LogUtil::LogError(
          *this, Base::Format("No cell {0} for the found number; it stays in place.", cell));
      (*used)->SetEndPosition((*used)->Transform()->Position());
    }
  }
  // Recorded before the number's text is examined, so a find still counts for the hints and the
  // search timer when no phrase can be spoken.
  _lastFoundObjectTime = Platform::Time::Time();
  _isFound = true;
  const std::string text = hiddenObject.NumberText();
  std::int32_t number = 0;
  if (!Base::TryParseInt32(text, number)) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The hidden number \"{0}\" is no number; nothing is said.", text));
    return;
  }
  // The number itself indexes the sounds: 7 plays entry 7. The range checks must come before the
  // lookup in the last operand.
  if (!_numberSounds || number < 0 ||
      static_cast<std::size_t>(number) >= _numberSounds->Sounds().size() ||
      _numberSounds->Sounds()[static_cast<std::size_t>(number)].empty()) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("No phrase for the hidden number {0}; nothing is said.", number));
    return;
  }
  PlayLocalizedSound(_numberSounds->Sounds()[static_cast<std::size_t>(number)]);
}

// With no objects in play this is true at once, as all_of holds for an empty range.
bool MathPreassesmentSearchForNumbersActivity::AllUsedFound() const {
  return std::all_of(_usedHiddenObjects.begin(), _usedHiddenObjects.end(),
                     [](const Ref<LiveHiddenObject>& live) { return !live || live->IsFound(); });
}

bool MathPreassesmentSearchForNumbersActivity::IsCompleted() { return AllUsedFound(); }

void MathPreassesmentSearchForNumbersActivity::UpdateResult(Base::Action<> onComplete) {
  DropFaqListener();
  auto& details = Result().Details;
  if (details) {
    details->clear();
  } else {
    details.emplace();
  }
  // Recomputed from the objects because TakeFound may already have cleared the flag although
  // numbers were found. It is stored before the base call, so Fail can rely on it from then on.
  bool anyFound = false;
  for (const auto& live : _usedHiddenObjects) {
    if (!live) continue;
    const std::string key = live->NumberText();
    // Details maps the shown text to whether it was found, so equal texts share one entry: if the
    // first "4" was found and the second was not, the entry ends up false.
    if (details->contains(key)) {
      Quarn::LogUtil::LogError(
          *this, Base::Format("Two numbers in play show \"{0}\"; the later one is recorded.", key));
    }
    (*details)[key] = Base::Any::From(live->IsFound());
    anyFound = anyFound || live->IsFound();
  }
  _isFound = anyFound;
  MathNumberActivity::UpdateResult(std::move(onComplete));
}

void MathPreassesmentSearchForNumbersActivity::Fail(Base::Action<> onComplete) {
  Result().Result = ResultType::Failed;
  // The test never scolds: a child who found something sees the mascot pleased.
  if (_isFound) {
    // Both branches report Failed; only the reaction differs.
    StartCoroutine(AfterCompletedCoroutine(_mossel, std::move(onComplete)));
  } else {
    StartCoroutine(AfterFailedCoroutineWithReset(_mossel, std::move(onComplete)));
  }
}

// Reading the flag also clears it, so one find answers true once. A second caller polling it would
// take finds away from the first.
bool MathPreassesmentSearchForNumbersActivity::TakeFound() {
  const bool found = _isFound;
  _isFound = false;
  return found;
}

void MathPreassesmentSearchForNumbersActivity::SetUsedInteractable(bool interactable) {
  for (const auto& live : _usedHiddenObjects) {
    if (live) live->SetInteractable(interactable);
  }
}

void MathPreassesmentSearchForNumbersActivity::DropFaqListener() { _faqPressed.Dispose(); }

void MathPreassesmentSearchForNumbersActivity::OnDestroy() {
  DropFaqListener();
  MathNumberActivity::OnDestroy();
}

Routine MathPreassesmentSearchForNumbersActivity::TutorialCoroutine() {
  if (_tutorialEnable) return GuidedIntroductionRoutine();
  return ShortHintRoutine();
}

Routine MathPreassesmentSearchForNumbersActivity::ShortHintRoutine() {
  const Ref<MathPreassesmentSearchForNumbersActivity> self(this);
  const auto found = [self] { return self && self->_isFound; };
  Routine first = Wait(HintDelay, found);
  // The wait is given the find condition as well as the delay, and the flag is tested again
  // afterwards to decide whether a hand is needed.
  co_await std::move(first);
  if (!_isFound) {
    // With too few objects in play no hand is shown, but the routine still waits for a find.
    if (_usedHiddenObjects.size() > HelpHandObjectIndex &&
        _usedHiddenObjects[HelpHandObjectIndex]) {
      ShowHelpHand(_usedHiddenObjects[HelpHandObjectIndex]->Transform()->Position());
    }
    Platform::WaitUntil aFind{found};
    co_await std::move(aFind);
  }
  StopHelpHand();
  // The find that ended the wait above has not been used up, so the first call of TakeFound can
  // return true for it; later calls need a new find.
  Routine acceptHand = TutorialNextHandCoroutine([self] { return self && self->TakeFound(); });
  co_await std::move(acceptHand);
}

Routine MathPreassesmentSearchForNumbersActivity::GuidedIntroductionRoutine() {
  const Ref<MathPreassesmentSearchForNumbersActivity> self(this);
  const auto screen = ViewController();
  co_await Platform::NextFrame{};

  // The numbers stay unresponsive until the FAQ button has been introduced; they are turned on
  // again just before the search phrase.
  SetUsedInteractable(false);
  if (screen) screen->SetMode(Mode::HiddenExceptExit);
  Routine firstTip =
      PlayLocalizedSoundRoutine(_firstTipTutorialPhrase, {}, false, false, TutorialPhrasePause);
  co_await std::move(firstTip);

  // Shared between this coroutine and the button callback, so the flag stays valid whichever of
  // them lives longer.
  auto faqPressed = std::make_shared<bool>(false);
  if (screen) {
    screen->FocusFaqButton(true);
    if (const auto view = screen->Informer()) {
      DropFaqListener();
      // One press is enough: the callback silences the phrase being spoken, raises the flag and
      // removes its own subscription.
      _faqPressed = view->OnFAQPressed().Subscribe([self, faqPressed](ClassroomLevelViewInformer&) {
        StopPlayingAllPhrases();
        *faqPressed = true;
        if (self) self->DropFaqListener();
      });
    }
  }
  // The FAQ button must not explain the task while it is being introduced.
  const std::string explanation = TaskExplanationPhrase;
  // The coroutine keeps the text in its local copy and puts it back after the press, so later
  // presses can explain the task again.
  TaskExplanationPhrase.clear();
  auto askEnded = std::make_shared<bool>(false);
  PlayLocalizedSound(_clickOnQuestionTutorialPhrase, [askEnded] { *askEnded = true; });
  // A press during the phrase ends this wait early. The flag then stays true, so the wait for the
  // press further down passes immediately.
  Platform::WaitUntil askedOrPressed{[askEnded, faqPressed] { return *askEnded || *faqPressed; }};
  co_await std::move(askedOrPressed);
  co_await Platform::WaitSeconds{TutorialPhrasePause};

  if (screen) screen->SetScreenLocked(false);
  Platform::WaitUntil pressed{[faqPressed] { return *faqPressed; }};
  co_await std::move(pressed);
  if (screen) screen->SetScreenLocked(true);

  TaskExplanationPhrase = explanation;
  Routine always = PlayLocalizedSoundRoutine(_clickOnQuestionAlwaysTutorialPhrase, {}, false, true);
  co_await std::move(always);

  if (screen) {
    screen->SetScreenLocked(false);
    screen->FocusFaqButton(false);
  }
  SetUsedInteractable(true);
  PlayLocalizedSound(_tryToFindHiddenNumbersTutorialPhrase);
  // The hand points at the first number in play not yet found, and its stop condition is any find.
  if (!_isFound) {
    const auto notFound =
        std::find_if(_usedHiddenObjects.begin(), _usedHiddenObjects.end(),
                     [](const Ref<LiveHiddenObject>& live) { return live && !live->IsFound(); });
    if (notFound != _usedHiddenObjects.end()) {
      _helpHandRoutine = StartCoroutine(TutorialHelpHandCoroutine(
          [self] { return !self || self->_isFound; }, (*notFound)->Transform()->Position(),
          TutorialHandDelay, kSearchForNumbersForever, kSearchForNumbersForever));
    }
  }

  // The search time counts from here, and each find restarts it. If TutorialSearchTime were 10
  // seconds, a find at second 6 would move the end to second 16. Finding everything ends the
  // search at once.
  _lastFoundObjectTime = Platform::Time::Time();
  Platform::WaitUntil searched{[self] {
    return !self || self->AllUsedFound() ||
           Platform::Time::Time() - self->_lastFoundObjectTime >= TutorialSearchTime;
  }};
  co_await std::move(searched);
  co_await Platform::WaitSeconds{1.0f};

  StopPlayingAllPhrases();
  // If nothing was found the hand routine may still be running, so it is stopped and its handle
  // emptied before the accept hint starts.
  if (_helpHandRoutine) StopCoroutine(_helpHandRoutine);
  _helpHandRoutine = {};
  StopWaitActivity();
  StopHelpHand();
  StartWaitingNextHelpHand(TutorialAcceptHandDelay, TutorialAcceptHandShowTime);
  if (screen) {
    screen->SetMode(Mode::Normal);
    screen->EnableAcceptBtnGlow(true);
  }
  PlayLocalizedSound(_acceptTutorialPhrase, {}, false, true);
  // Running out of search time does not end the introduction: accepting is already offered, while
  // the hand on the next button waits until every number in play is found.
  Platform::WaitUntil allFound{[self] { return !self || self->AllUsedFound(); }};
  co_await std::move(allFound);

  StopNextHelpHand();
  if (screen) screen->ShowNextButtonHelpHand(true);
}

}  // namespace Velmoor::App::Classroom
