/*
 * Runs the kite game: find every kite that shows the target number, then watch the found ones
 * merge and carry the hero away. OnInit deals numbers to shuffled kites, and a released tap comes
 * back through Selected to HandleNumberOnKiteSelected. That method marks the kite, counts the
 * finds and renews the hint, until the last find calls PlayFinishAndComplete. The marks and
 * _rightItems are the shared progress: the hint, the finish and the choice of who flies off all
 * read them. Kites run their own tween sequences and report key moments through events.
 */
#include "edition/math/pick_number_on_kite/MarwenPickNumberOnKite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/core/data/MarwenSoundPlayer.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::PickNumberOnKite {

using Quarn::LogUtil;

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

namespace {

// The z rotation that points a kite's local up along the motion from `from` to `to`.
float TurnAngle(const Vector3& from, const Vector3& to) {
  // Motion straight up gives 0 and motion to the right gives -90, because the axis points along
  // negative z.
  return Vector3::SignedAngle(to - from, Vector3::Up(), Vector3(0.0f, 0.0f, -1.0f));
}

}  // namespace

// ---- kite ----

const int MarwenNumberOnKiteController::ColorParameter = Platform::Animator::StringToHash("Color");
const int MarwenNumberOnKiteController::SelectionParameter =
    Platform::Animator::StringToHash("Selection");
const int MarwenNumberOnKiteController::OnKiteTrigger = Platform::Animator::StringToHash("OnKite");
const int MarwenNumberOnKiteController::MouthOpened =
    Platform::Animator::StringToHash("MouthOpened");

MarwenNumberOnKiteController::MarwenNumberOnKiteController(
    Ref<MarwenNumberOnKiteHierarchy> hierarchy, std::int32_t number, bool target)
    : _hierarchy(std::move(hierarchy)), _number(number), _target(target) {
  _transform = _hierarchy->Transform();
  if (_hierarchy->Label)
    _hierarchy->Label->SetText(MarwenActivityHelper::ConvertIntToSpriteSequence(number));
  // Only the release is wired up; the other pointer handlers are not connected to the button.
  if (_hierarchy->Button)
    AddDisposable(_hierarchy->Button->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
      const Platform::Vector2 point = data.Position();
      OnHandlePointerUp(Vector3(point.x, point.y, 0.0f), data.Dragging());
    }));
  // The upper bound is exclusive, so the colour is 1 to 6.
  const int colour = Platform::Random::Range(1, 7);
  if (_hierarchy->KiteAnimator) _hierarchy->KiteAnimator->SetInteger(ColorParameter, colour);
}

MarwenNumberOnKiteController::~MarwenNumberOnKiteController() {
  // Disposing here, before the members are destroyed, ends the callbacks that use them.
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenNumberOnKiteController::Position() const {
  return _transform ? _transform->Position() : Vector3::Zero();
}

// This handler and the three drag handlers below throw when called: a kite reacts to the release
// alone.
void MarwenNumberOnKiteController::OnHandlePointerDown(const Vector3&) {
  throw Base::NotImplementedException("MarwenNumberOnKiteController.OnHandlePointerDown");
}
void MarwenNumberOnKiteController::OnHandleBeginDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenNumberOnKiteController.OnHandleBeginDrag");
}
void MarwenNumberOnKiteController::OnHandleDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenNumberOnKiteController.OnHandleDrag");
}
void MarwenNumberOnKiteController::OnHandleEndDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenNumberOnKiteController.OnHandleEndDrag");
}

// A release that ends a drag picks the kite too, as the flag is passed on to listeners but not
// tested here. Nothing happens while dragging is disabled or after disposal.
void MarwenNumberOnKiteController::OnHandlePointerUp(const Vector3& position, bool isDragging) {
  if (_isDragDisabled || IsDisposed()) return;
  _pointerUp.Raise(position, isDragging);
  // A kite is picked once.
  if (_hierarchy->Button) _hierarchy->Button->PointerUp.Clear();
  // Raised after the button is cleared, so whatever the listener does, this kite cannot be picked
  // a second time.
  Selected.Raise(*this);
}

// Sets the mark before any animation, since the hint and the finish look for unmarked kites
// straight afterwards. A wrong kite shakes for 1 s and leaves; a right one stays and pulses.
void MarwenNumberOnKiteController::Mark() {
  _marked = true;
  if (!_target) {
    FlyAway(1.0f);
    return;
  }
  if (_hierarchy->KiteAnimator)
    _hierarchy->KiteAnimator->SetInteger(SelectionParameter, GreenSelection);
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(Platform::Tweens::Scale(_transform, 1.2f, 0.3f));
  if (const Ref<Platform::RichTextWorld> label = _hierarchy->Label)
    sequence.Join(Platform::Tweens::ToTarget(
        label, [label] { return label->Color(); },
        [label](const Platform::Color& value) { label->SetColor(value); },
        _hierarchy->RightAnswerTextColor, 0.5f));
  // Placed at 0.5 s on the sequence's own clock: the kite grows until 0.3 s, holds its size, and
  // is back to normal at 0.7 s, while the label changes colour over the first 0.5 s.
  sequence.Insert(0.5f, Platform::Tweens::Scale(_transform, 1.0f, 0.2f));
  AddDisposable(Platform::Tween(sequence));
}

// With a delay the kite first shakes and reddens for that long, then raises FlyAwayStarted. With 0
// all of that is skipped and it leaves at once without raising the event, which is how the finish
// clears the leftover kites.
void MarwenNumberOnKiteController::FlyAway(float delay) {
  // Read before the shake begins, so the exit point does not depend on where the shake leaves the
  // kite.
  const Vector3 start = Position();
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (delay > 0.0f) {
    sequence.Append(
        Platform::Tweens::PunchPosition(_transform, Vector3(-0.2f, 0.0f, 0.0f), delay, 10, 0.0f));
    if (const Ref<Platform::RichTextWorld> label = _hierarchy->Label)
      sequence.Join(Platform::Tweens::ToTarget(
          label, [label] { return label->Color(); },
          [label](const Platform::Color& value) { label->SetColor(value); },
          _hierarchy->WrongAnswerTextColor, delay));
    sequence.AppendCallback([this] { FlyAwayStarted.Raise(); });
    // Runs at once and not inside the sequence, so the red selection shows during the shake.
    if (_hierarchy->KiteAnimator)
      _hierarchy->KiteAnimator->SetInteger(SelectionParameter, RedSelection);
  }
  // The exit keeps to the kite's own side: from x = -3 it heads for -30, and from x = 0 it goes to
  // the middle at y = 10. It shrinks to nothing over the same 1.2 s.
  sequence.Append(Platform::Tweens::Move(_transform, Vector3(10.0f * start.x, 10.0f, 0.0f), 1.2f));
  sequence.Join(Platform::Tweens::Scale(_transform, 0.0f, 1.2f));
  AddDisposable(Platform::Tween(sequence));
}

// Places the kite at t on the curve and, if asked, turns it along the step it is taking. A null
// curve leaves it where it is, so the tween then serves as a plain pause.
void MarwenNumberOnKiteController::FollowCurve(Ref<Platform::BezierCurve> curve, float t,
                                               bool turn) {
  if (!curve) return;
  const Vector3 point = curve->GetPointAt(t);
  // The heading comes from the step between the old and new positions, so it must be worked out
  // before the position is set. A step of no length has no heading and keeps the last rotation, as
  // does the final step at t = 1.
  const Vector3 current = _transform->Position();
  if (turn && t < 1.0f && point != current)
    _transform->SetEulerAngles(Vector3(0.0f, 0.0f, TurnAngle(current, point)));
  _transform->SetPosition(point);
}

// Sends the kite 7 units out in its own direction, then in to the origin, 0.5 s each way. Without
// a hero it is hidden there. With one it goes on along the first curve, picks up the hero and
// follows the second, 1.5 s each, which makes 4 s in all.
void MarwenNumberOnKiteController::MoveToCenter(
    float degrees, const std::vector<Ref<Platform::BezierCurve>>* curves,
    const Ref<MarwenHeroHierarchy>& hero) {
  // Turns the up vector about z: 0 degrees points up and 90 points left.
  const Vector3 direction = Platform::Quaternion::Euler(0.0f, 0.0f, degrees) * Vector3::Up();
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(
      Platform::Tweens::Move(_transform, 7.0f * direction, 0.5f).SetEase(Platform::Ease::InCubic));
  sequence.Join(Platform::Tweens::Scale(_transform, 1.2f, 0.5f));
  sequence.Append(
      Platform::Tweens::Move(_transform, Vector3::Zero(), 0.5f).SetEase(Platform::Ease::Linear));
  sequence.Join(Platform::Tweens::Scale(_transform, 1.0f, 0.5f));
  if (!hero) {
    // Captures the object alone, as hiding it needs nothing else from the controller.
    const Ref<GameObject> object = _hierarchy->GameObject();
    sequence.AppendCallback([object] {
      if (object) object->SetActive(false);
    });
    AddDisposable(Platform::Tween(sequence));
    return;
  }
  // A missing path becomes a null curve, so the stages and their timing stay the same.
  const Ref<Platform::BezierCurve> first =
      curves && !curves->empty() ? (*curves)[0] : Ref<Platform::BezierCurve>();
  const Ref<Platform::BezierCurve> second =
      curves && curves->size() > 1 ? (*curves)[1] : Ref<Platform::BezierCurve>();
  sequence.AppendCallback([this] { KiteMerged.Raise(); });
  sequence.Append(Platform::Tweens::To([this, first](float t) { FollowCurve(first, t, true); },
                                       0.0f, 1.0f, 1.5f)
                      .SetEase(Platform::Ease::Linear));
  sequence.AppendCallback([this, hero] {
    // The kite is set upright before the hero is attached, so the tilt from the first curve is not
    // carried into the hero's seat.
    _transform->SetEulerAngles(Vector3::Zero());
    if (hero->HeroTransform) {
      // The kite's own transform stands in for a missing anchor. The local position is zeroed
      // after the change of parent, as it is measured from the new one.
      hero->HeroTransform->SetParent(
          _hierarchy->PibboAnchorTransform ? _hierarchy->PibboAnchorTransform : _transform, true);
      hero->HeroTransform->SetLocalPosition(Vector3::Zero());
    }
    if (hero->HeroAnimator) {
      hero->HeroAnimator->SetTrigger(OnKiteTrigger);
      // Seated at once, not a frame later.
      hero->HeroAnimator->Update(0.0f);
    }
    PibboOnKite.Raise();
  });
  // The first step of the second curve jumps from the end of the first, and that jump is no real
  // heading, so turning starts with the second step. The flag is shared because it must outlive
  // this method and keep its value between steps.
  auto firstUpdate = std::make_shared<bool>(true);
  sequence.Append(Platform::Tweens::To(
                      [this, second, firstUpdate](float t) {
                        FollowCurve(second, t, !*firstUpdate);
                        *firstUpdate = false;
                      },
                      0.0f, 1.0f, 1.5f)
                      .SetEase(Platform::Ease::Linear));
  sequence.AppendCallback([hero] {
    if (hero->HeroAnimator) hero->HeroAnimator->SetBool(MouthOpened, false);
  });
  AddDisposable(Platform::Tween(sequence));
}

// ---- activity controller ----

MarwenPickNumberOnKiteController::MarwenPickNumberOnKiteController(Ref<GameObject> objectTemplate) {
  // Throws for a missing template or component, so the methods below can rely on both the instance
  // and its hierarchy.
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenPickNumberOnKiteController] No kites template");
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenPickNumberOnKiteHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenPickNumberOnKiteController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenPickNumberOnKiteHierarchy");
  _pibbo = AddDisposable(std::make_shared<MarwenHeroController>(_hierarchy->Pibbo));
}

MarwenPickNumberOnKiteController::~MarwenPickNumberOnKiteController() {
  if (!IsDisposed()) Dispose();
}

// Shuffles the kites by random keys, then gives the target number to the first ones and random
// distractors to the rest: with a count of 2 and five kites, places 0 and 1 are targets.
// Distractors are drawn afresh each time, so two kites may show the same wrong number.
void MarwenPickNumberOnKiteController::OnInit() {
  std::vector<std::pair<float, Ref<MarwenNumberOnKiteHierarchy>>> keyed;
  for (const auto& kite : _object->GetComponentsInChildren<MarwenNumberOnKiteHierarchy>())
    keyed.emplace_back(Platform::Random::Value(), kite);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::int32_t target = ActivityDescription->TargetNumber;
  const std::int32_t count = ActivityDescription->CountTargetNumbers;
  const std::vector<int> pool =
      MarwenActivityHelper::GetOtherNumbers(ActivityDescription->MaxNumber, {target});
  if (count < 1 || static_cast<std::size_t>(count) > keyed.size() || pool.empty()) {
    // Outside what the activity is built for: nothing sensible to find, so the pass button
    // lets the child go on.
    LogUtil::LogError("[MarwenPickNumberOnKiteController] " + std::to_string(keyed.size()) +
                      " kites cannot show " + std::to_string(count) + " of " +
                      std::to_string(target) + " with distractors up to " +
                      std::to_string(ActivityDescription->MaxNumber));
    // Returns before any kite controller is made, so there are no taps, hint or intro in this
    // case.
    InvokeReadyToComplete();
    return;
  }
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    const bool isTarget = static_cast<std::int32_t>(i) < count;
    const std::int32_t number = isTarget ? target
                                         : pool[static_cast<std::size_t>(Platform::Random::Range(
                                               0, static_cast<int>(pool.size())))];
    auto kite = AddDisposable(
        std::make_shared<MarwenNumberOnKiteController>(keyed[i].second, number, isTarget));
    AddDisposable(kite->Selected.Subscribe(
        [this](MarwenNumberOnKiteController& picked) { HandleNumberOnKiteSelected(picked); }));
    // Kept apart from the other subscriptions because the finish has to end these early.
    _flyAwaySubscriptions.push_back(
        kite->FlyAwayStarted.Subscribe([this] { HandleFlyAwayStarted(); }));
    _items.push_back(std::move(kite));
  }
  // Covers disposal before the finish; after it the list is already empty.
  AddDisposable([this] {
    for (Base::Subscription& subscription : _flyAwaySubscriptions) subscription.Dispose();
  });
  // Must follow the loop, as the hint searches _items for a target.
  StartTutorial();
  PlayIntroConversation();
}

// Does nothing without a clip or a sound player, so sounds may be left unset in the hierarchy.
void MarwenPickNumberOnKiteController::PlayOnce(const Ref<Platform::AudioClip>& clip) {
  if (!clip || !SoundPlayer()) return;
  AddDisposable(SoundPlayer()->Create(clip, MarwenSoundPlayer::Channel::Sound))->Play(false);
}

void MarwenPickNumberOnKiteController::HandleNumberOnKiteSelected(
    MarwenNumberOnKiteController& kite) {
  LogUtil::Log(std::string("[MarwenPickNumberOnKiteController] Target ") +
               (kite.Target() ? "True" : "False"));
  // The wrong branch reacts in full even after the finish, and only the hint and the mistake are
  // held back then.
  if (!kite.Target()) {
    PlayOnce(_hierarchy->IncorrectKiteSound);
    PlayHeroesAnimation(std::string(MarwenHeroController::WrongAnswer1));
    _pibbo->PlayAnimation(MarwenHeroController::WrongAnswer1);
    if (ConversationPlayer() && MarwenDescription() &&
        !MarwenDescription()->Common.WrongAnswers.empty())
      ConversationPlayer()->PlayRandom(MarwenDescription()->Common.WrongAnswers);
    kite.Mark();
    // A kite flying off at the finish is no longer in play: no mistake, no hint.
    if (_finished) return;
    StartTutorial();
    AddMistake();
    return;
  }
  PlayOnce(_hierarchy->CorrectKiteSound);
  // Marked before StartTutorial runs below, or the new hint could point at the kite just found.
  kite.Mark();
  // Stores a plain pointer; the kite is owned by _items.
  _rightItems.push_back(&kite);
  if (static_cast<std::int32_t>(_rightItems.size()) < ActivityDescription->CountTargetNumbers) {
    StartTutorial();
    return;
  }
  // Set before the finish animation starts, so a late tap on a departing kite finds it already
  // true.
  _finished = true;
  PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswer1));
  if (_tutorialHand) _tutorialHand->Dispose();
  PlayFinishAndComplete();
  if (ConversationPlayer() && MarwenDescription() &&
      !MarwenDescription()->Common.RightAnswers.empty())
    ConversationPlayer()->PlayRandom(MarwenDescription()->Common.RightAnswers);
  // Readiness is reported with the last find, while InvokeCompleted follows after CompleteDelay.
  InvokeReadyToComplete();
}

void MarwenPickNumberOnKiteController::HandleFlyAwayStarted() {
  PlayOnce(_hierarchy->FlyAwaySound);
}

// Points at the first target not yet found, in shuffled order, and replaces any earlier hint. It
// is called at the start and again after each answer until the finish, so every answer restarts
// the delay.
void MarwenPickNumberOnKiteController::StartTutorial() {
  if (_tutorialHand) _tutorialHand->Dispose();
  const auto next = std::find_if(_items.begin(), _items.end(), [](const auto& kite) {
    return kite->Target() && !kite->Marked();
  });
  // No unfound target kite: nothing to point at.
  if (next == _items.end() || !_hierarchy->TutorialHand) return;
  auto hint =
      AddDisposable(std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
  _tutorialHand = hint;
  (void)hint->Disposed().Subscribe(
      [this, raw = hint.get()](Quarn::Disposable::IObservableDisposable&) {
        // A hint clears the field only if it is still the current one, so a replaced hint cannot
        // wipe out the new one.
        if (_tutorialHand.get() == raw) _tutorialHand = nullptr;
      });
  hint->Show((*next)->Position(), TutorialDelay);
}

// Expects every target to be marked, which makes the unmarked kites the leftover distractors.
void MarwenPickNumberOnKiteController::PlayFinishAndComplete() {
  // Silences a wrong kite that is still shaking: it would otherwise play its fly-away sound over
  // the finish.
  for (Base::Subscription& subscription : _flyAwaySubscriptions) subscription.Dispose();
  _flyAwaySubscriptions.clear();
  for (const auto& kite : _items)
    if (!kite->Marked()) kite->FlyAway(0.0f);
  const std::size_t n = _rightItems.size();
  for (std::size_t k = 0; k < n; ++k) {
    MarwenNumberOnKiteController& kite = *_rightItems[k];
    // Spreads the found kites evenly round a circle: three of them leave at 0, 120 and 240
    // degrees.
    const float degrees = 360.0f / static_cast<float>(n) * static_cast<float>(k);
    // The first kite found carries the hero along the final paths; the others meet it at the
    // centre and are hidden there.
    if (k == 0) {
      // Subscribed before MoveToCenter starts the sequence that raises the event.
      AddDisposable(kite.PibboOnKite.Subscribe([this] { PlayOnce(_hierarchy->PibboFly); }));
      kite.MoveToCenter(degrees, &_hierarchy->FinalPaths, _hierarchy->Pibbo);
    } else {
      kite.MoveToCenter(degrees, nullptr, nullptr);
    }
  }
  PlayOnce(_hierarchy->FlyTogetherSound);
  // Completion runs on its own timer and not on the end of the kite's sequence, so a change to the
  // flight times has to be checked against CompleteDelay.
  AddDisposable(Platform::Tweens::DelayedCall(
      CompleteDelay, [this] { InvokeCompleted(); }, false));
}

// ---- state ----

MarwenPickNumberOnKiteActivityState::MarwenPickNumberOnKiteActivityState(
    Ref<MarwenPickNumberOnKiteActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPickNumberOnKiteActivityState::~MarwenPickNumberOnKiteActivityState() {
  if (!IsDisposed()) Dispose();
}

// Starts the environment first, then loads the kites template and hands it to the new controller,
// which makes its own instance.
void MarwenPickNumberOnKiteActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenPickNumberOnKiteController>(
      reference.Path(), LoadTemplate(Name, reference, "kites"));
}

}  // namespace Velmoor::Marwen::Core::Activities::PickNumberOnKite
