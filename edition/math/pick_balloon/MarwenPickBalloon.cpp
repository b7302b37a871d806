/*
 * Runs the balloon-counting game, in which bunches loop round one curve until a tap sends them
 * off. The state's Start loads the template and builds the activity controller, whose OnInit
 * shuffles the bunches, marks those that match the target number and sets them flying. A tap goes
 * from the button through OnHandlePointerClick to Selected, and HandlePibboSelected answers with
 * FlyAway or Jump. Both of these stop the flight and the clicks before they start their own
 * motion. The end of the jump sequence completes the activity.
 */
#include "edition/math/pick_balloon/MarwenPickBalloon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Marwen::Core::Activities::PickBalloon {

using Quarn::LogUtil;

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

namespace {

// Rising 10 units, one unit onwards in the travel direction, with five sideways wobbles.
Vector3 FloatingAway(const Vector3& start, float direction, float t) {
  // The sine has five full periods and is zero at both ends, so the motion starts without a jerk
  // and ends one unit along. With direction 1, t = 0.05 gives x + 0.2 + 0.05 and y + 0.5.
  return Vector3(start.x + 0.2f * std::sin(10.0f * std::numbers::pi_v<float> * t) + direction * t,
                 start.y + 10.0f * t, start.z);
}

}  // namespace

// ---- bunch ----

const int MarwenPibboOnBalloonsController::PibboBalloon =
    Platform::Animator::StringToHash("Balloon");
const int MarwenPibboOnBalloonsController::PibboFall = Platform::Animator::StringToHash("Fall");
const int MarwenPibboOnBalloonsController::PibboJump = Platform::Animator::StringToHash("Jump");

MarwenPibboOnBalloonsController::MarwenPibboOnBalloonsController(
    Ref<MarwenPibboOnBalloonHierarchy> hierarchy, bool target)
    : BalloonColorName(Platform::Animator::StringToHash("Color")),
      _hierarchy(std::move(hierarchy)),
      _target(target) {
  _transform = _hierarchy->Transform();
  // Seeded so that Direction() has something to compare with before the first flight step.
  _previousPosition = _transform->Position();
  if (const auto& button = _hierarchy->Button) {
    // The bunch's own handler takes the place of any other.
    button->PointerClick.Clear();
    _clickHandler = button->PointerClick.Subscribe([this](Platform::PointerEventData& data) {
      const Platform::Vector2 point = data.Position();
      OnHandlePointerClick(Vector3(point.x, point.y, 0.0f));
    });
    AddDisposable([this] { _clickHandler.Dispose(); });
  }
  // Colours run on from a random start of 1 to 4 and wrap, so neighbours differ: from a start of
  // 3, four balloons get 3, 4, 1 and 2.
  const int start = Platform::Random::Range(1, 5);
  for (std::size_t j = 0; j < _hierarchy->Balloons.size(); ++j) {
    const auto& balloon = _hierarchy->Balloons[j];
    const int colour = start + static_cast<int>(j);
    if (balloon && balloon->BalloonAnimator)
      balloon->BalloonAnimator->SetInteger(BalloonColorName, colour < 5 ? colour : colour - 4);
  }
  if (!_hierarchy->Balloons.empty() && _hierarchy->Pibbo && _hierarchy->Pibbo->HeroAnimator)
    _hierarchy->Pibbo->HeroAnimator->SetBool(PibboBalloon, true);
}

MarwenPibboOnBalloonsController::~MarwenPibboOnBalloonsController() {
  // Disposal happens here, while the members still exist, because registered callbacks use them;
  // they are gone by the time the base destructor runs.
  if (!IsDisposed()) Dispose();
}

void MarwenPibboOnBalloonsController::OnHandlePointerClick(const Vector3& position) {
  if (_isClickDisabled || IsDisposed()) return;
  _click.Raise(position);
  Selected.Raise(*this);
}

// Drops the bunch's own subscription and then any other listener on the button, so a departing
// bunch cannot be tapped again.
void MarwenPibboOnBalloonsController::ClearClickHandler() {
  _clickHandler.Dispose();
  if (_hierarchy->Button) _hierarchy->Button->PointerClick.Clear();
}

// Each lap takes FlightSeconds and the laps repeat without end. The start offset is added to a
// value running from 0 to 1, so the end of a lap wraps to the point where the next begins. The
// token lets FlyAway and Jump stop the loop.
void MarwenPibboOnBalloonsController::MoveByTrajectory(Ref<Platform::BezierCurve> curve,
                                                       float startOffset) {
  // Places the bunch at once, not at the first tween step.
  SetPositionOnTrajectory(curve, startOffset);
  _moveTweenerToken.SetValue(AddDisposable(Platform::Tweens::To(
                                               [this, curve, startOffset](float value) {
                                                 SetPositionOnTrajectory(curve,
                                                                         startOffset + value);
                                               },
                                               0.0f, 1.0f, FlightSeconds)
                                               .SetEase(Platform::Ease::Linear)
                                               .SetLoops(-1)));
}

// Offsets past the end wrap: 0.75 + 0.5 = 1.25 becomes 0.25. The offset must be finite, as the
// loop takes off one lap at a time.
void MarwenPibboOnBalloonsController::SetPositionOnTrajectory(
    const Ref<Platform::BezierCurve>& curve, float offset) {
  if (!curve) return;
  while (offset >= 1.0f) offset -= 1.0f;
  // Saved before the move, since Direction() compares the last two flight positions.
  _previousPosition = _transform->Position();
  const Vector3 point = curve->GetPointAt(offset);
  // A tenth of the height is added to the depth, so a point at y = 3 moves 0.3 along z, and
  // bunches at different heights of a flat curve get different depths.
  _transform->SetPosition(Vector3(point.x, point.y, point.z + 0.1f * point.y));
}

float MarwenPibboOnBalloonsController::Direction() const {
  // Still usable after the flight has stopped, because both positions keep their last values.
  return _transform->Position().x >= _previousPosition.x ? 1.0f : -1.0f;
}

// The flight tween must stop first, or it would go on writing the same transform. Start and
// heading are captured once, since FloatingAway works out each step from the starting point, not
// from the step before.
void MarwenPibboOnBalloonsController::FlyAway(float duration) {
  _moveTweenerToken.DisposeValue();
  ClearClickHandler();
  const Vector3 start = _transform->Position();
  const float direction = Direction();
  AddDisposable(Platform::Tweens::To(
                    [this, start, direction](float t) {
                      _transform->SetPosition(FloatingAway(start, direction, t));
                    },
                    0.0f, 1.0f, duration)
                    .SetEase(Platform::Ease::Linear));
}

// The hero jumps for 0.6 s, the bounce trigger fires, 5 s pass and JumpCompleted is raised. The
// hero and the balloons move separately, while the bunch's root stays where the flight stopped.
void MarwenPibboOnBalloonsController::Jump(const Ref<MarwenTrampolineHierarchy>& trampoline) {
  _moveTweenerToken.DisposeValue();
  ClearClickHandler();
  const Ref<MarwenHeroHierarchy> pibbo = _hierarchy->Pibbo;
  const Vector3 target = trampoline && trampoline->PointOnTrampoline
                             ? trampoline->PointOnTrampoline->Position()
                             : _transform->Position();
  if (pibbo && pibbo->HeroAnimator) pibbo->HeroAnimator->SetTrigger(PibboFall);
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  // Without a hero transform an equal pause takes the place of the jump, so completion still
  // arrives at the same moment.
  if (pibbo && pibbo->HeroTransform)
    sequence.Append(Platform::Tweens::Jump(pibbo->HeroTransform, target, 2.0f, 1, JumpSeconds)
                        .SetEase(Platform::Ease::Linear));
  else
    sequence.AppendInterval(JumpSeconds);
  sequence.AppendCallback([pibbo] {
    if (pibbo && pibbo->HeroAnimator) pibbo->HeroAnimator->SetTrigger(PibboJump);
  });
  sequence.AppendInterval(BounceSeconds);
  sequence.AppendCallback([this] { JumpCompleted.Raise(); });
  AddDisposable(Platform::Tween(sequence));
  MoveBalloons();
}

void MarwenPibboOnBalloonsController::MoveBalloons() {
  if (_hierarchy->Balloons.empty()) return;
  // Every balloon rises from its own start, which keeps the shape of the bunch. Null entries are
  // left out here, though they do count towards the bunch's number.
  std::vector<std::pair<Ref<Platform::Transform>, Vector3>> starts;
  for (const auto& balloon : _hierarchy->Balloons)
    if (balloon) starts.emplace_back(balloon->Transform(), balloon->Transform()->Position());
  const float direction = Direction();
  AddDisposable(Platform::Tweens::To(
                    [starts, direction](float t) {
                      for (const auto& [transform, start] : starts)
                        if (transform) transform->SetPosition(FloatingAway(start, direction, t));
                    },
                    0.0f, 1.0f, BalloonsRiseSeconds)
                    .SetEase(Platform::Ease::Linear));
}

// ---- activity controller ----

MarwenPickBalloonController::MarwenPickBalloonController(Ref<GameObject> objectTemplate) {
  // Both checks throw, so a constructed controller has an instance and a hierarchy, and the other
  // methods use them untested.
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenPickBalloonController] No balloons template");
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenPickBalloonHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenPickBalloonController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenPickBalloonHierarchy");
}

MarwenPickBalloonController::~MarwenPickBalloonController() {
  if (!IsDisposed()) Dispose();
}

// Shuffles the bunches by sorting on random keys, with ties left in authored order, then spaces
// them evenly: four bunches start at 0, 0.25, 0.5 and 0.75. Null entries are dropped first and so
// leave no gap.
void MarwenPickBalloonController::OnInit() {
  std::vector<std::pair<int, Ref<MarwenPibboOnBalloonHierarchy>>> keyed;
  for (const auto& item : _hierarchy->PibboOnBalloonItems)
    if (item) keyed.emplace_back(Platform::Random::Range(0, 1000), item);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::int32_t target = ActivityDescription->TargetNumber;
  const bool solvable = std::any_of(keyed.begin(), keyed.end(), [target](const auto& entry) {
    return static_cast<std::int32_t>(entry.second->Balloons.size()) == target;
  });
  const float n = static_cast<float>(keyed.size());
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    const auto& item = keyed[i].second;
    auto bunch = AddDisposable(std::make_shared<MarwenPibboOnBalloonsController>(
        item, static_cast<std::int32_t>(item->Balloons.size()) == target));
    AddDisposable(bunch->Selected.Subscribe(
        [this](MarwenPibboOnBalloonsController& picked) { HandlePibboSelected(picked); }));
    if (bunch->Target())
      AddDisposable(bunch->JumpCompleted.Subscribe([this] { InvokeCompleted(); }));
    bunch->MoveByTrajectory(_hierarchy->FlightTrajectory, static_cast<float>(i) / n);
    // Held twice: _items loses a bunch once it is picked, while _all keeps it alive for its
    // departure.
    _items.push_back(bunch);
    _all.push_back(std::move(bunch));
  }
  PlayIntroConversation();
  if (!solvable) {
    // Nothing to find: the pass button lets the child go on.
    LogUtil::LogError("[MarwenPickBalloonController] No bunch of " + std::to_string(target) +
                      " balloons among " + std::to_string(keyed.size()));
    InvokeReadyToComplete();
  }
}

void MarwenPickBalloonController::HandlePibboSelected(MarwenPibboOnBalloonsController& bunch) {
  LogUtil::Log("[MarwenPickBalloonController] Clicked");
  const auto held = std::find_if(_items.begin(), _items.end(),
                                 [&bunch](const auto& item) { return item.get() == &bunch; });
  // A bunch missing from _items has been picked already, so a repeated selection does nothing.
  if (held == _items.end()) return;
  // Removed first, so that neither the hint nor the send-off below can choose this bunch. The
  // reference stays valid because _all still owns it.
  _items.erase(held);
  const auto* common = MarwenDescription() ? &MarwenDescription()->Common : nullptr;
  if (!bunch.Target()) {
    bunch.FlyAway(WrongFlyAwaySeconds);
    PlayHeroesAnimation(std::string(MarwenHeroController::WrongAnswer1));
    if (ConversationPlayer() && common && !common->WrongAnswers.empty())
      AddDisposable(ConversationPlayer()->PlayRandom(common->WrongAnswers));
    StartTutorial();
    AddMistake();
    return;
  }
  // FlyAway also clears the clicks of these bunches, so no second answer can arrive during the
  // jump.
  for (const auto& other : _items) other->FlyAway(FinishFlyAwaySeconds);
  PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswer1));
  if (ConversationPlayer() && common && !common->RightAnswers.empty())
    AddDisposable(ConversationPlayer()->PlayRandom(common->RightAnswers));
  bunch.Jump(_hierarchy->Trampoline);
  if (_tutorialHand) _tutorialHand->Dispose();
  // Readiness is reported at the tap; completion itself waits for JumpCompleted.
  InvokeReadyToComplete();
}

// Points at a random bunch still in play, target or not. The earlier hint is disposed first, so
// repeated calls leave one hint at a time.
void MarwenPickBalloonController::StartTutorial() {
  if (_tutorialHand) _tutorialHand->Dispose();
  if (_items.empty() || !_hierarchy->TutorialHand) return;
  const auto& bunch =
      _items[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(_items.size())))];
  auto hint =
      AddDisposable(std::make_shared<MarwenClickTutorialHandController>(_hierarchy->TutorialHand));
  _tutorialHand = hint;
  (void)hint->Disposed().Subscribe(
      [this, raw = hint.get()](Quarn::Disposable::IObservableDisposable&) {
        // Clears the field only while it holds this hint, so an older one cannot drop its
        // successor. Capturing the raw pointer keeps the hint from owning itself through its own
        // event.
        if (_tutorialHand.get() == raw) _tutorialHand = nullptr;
      });
  // Takes the transform, as a position read now would be out of date after the delay: the bunch
  // drifts on.
  hint->Show(bunch->HintTransform(), TutorialDelay);
}

// ---- state ----

MarwenPickBalloonActivityState::MarwenPickBalloonActivityState(
    Ref<MarwenPickBalloonActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPickBalloonActivityState::~MarwenPickBalloonActivityState() {
  if (!IsDisposed()) Dispose();
}

void MarwenPickBalloonActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenPickBalloonController>(
      reference.Path(), LoadTemplate(Name, reference, "balloons"));
}

}  // namespace Velmoor::Marwen::Core::Activities::PickBalloon
