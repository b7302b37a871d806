/*
 * Runs an activity in which the child draws a line between a start area and an object showing the
 * target number, in either direction. The draw controller reports both ends of a line through a
 * DrawState: HandleBeginDraw notes where it began, and HandleEndDraw locks drawing and judges the
 * result. The verdict is played by one of two interchangeable character controllers, whose
 * AnimationPlayed event then unlocks drawing or completes the activity. A reaction that never led
 * to that event would leave drawing locked.
 */
#include "edition/math/find_way_to_objects/MarwenFindWayToObjects.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "edition/kit/MarwenHeroController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Marwen::Core::Activities::FindWayToObjects {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::LogUtil;

namespace {

// Throws at the first missing part, which lets the later constructor checks dereference what the
// earlier ones have established.
[[noreturn]] void Refuse(const std::string& why) {
  throw Base::InvalidOperationException("[MarwenFindWayToObjectsController] " + why);
}

// The test is flat: z is dropped. A missing collider counts as a miss, not an error.
bool Overlaps(const Ref<Platform::Collider2D>& collider, const Vector3& point) {
  return collider && collider->OverlapPoint(Vector2(point.x, point.y));
}

// A missing animator or an empty name does nothing, so an object without a trigger of its own
// needs no special case.
void Trigger(const Ref<Platform::Animator>& animator, const std::string& name) {
  if (animator && !name.empty())
    Velmoor::Lib::Extensions::Extensions::TrySetTrigger(animator,
                                                        Platform::Animator::StringToHash(name));
}

// Adds up the straight pieces: (0,0), (3,4), (3,10) gives 5 + 6 = 11. Starting at index 1 makes an
// empty list or a single point come out as 0.
float PathLength(const std::vector<Vector3>& points) {
  float length = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i)
    length += Vector3::Distance(points[i - 1], points[i]);
  return length;
}

// A uniform pick; none from none.
MarwenFindWayToObjectsItemController* Pick(
    const std::vector<MarwenFindWayToObjectsItemController*>& candidates) {
  // Has to come before the draw, because any index into an empty vector would be out of range.
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

// ---- item ----

MarwenFindWayToObjectsItemController::MarwenFindWayToObjectsItemController(
    Ref<MarwenFindWayToObjectsItemHierarchy> hierarchy, std::int32_t targetNumber)
    : _hierarchy(std::move(hierarchy)), _isTarget(_hierarchy->Count == targetNumber) {}

// Disposes while the members still exist; in a base destructor they would already be gone. The
// check skips the work when the owner has disposed the item earlier.
MarwenFindWayToObjectsItemController::~MarwenFindWayToObjectsItemController() {
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenFindWayToObjectsItemController::Position() const {
  return _hierarchy->Transform()->Position();
}

bool MarwenFindWayToObjectsItemController::HasPath() const {
  return static_cast<bool>(_hierarchy->PathCurve);
}

// Returns a list of contours that holds exactly one. Without a curve that one contour is empty but
// still present, so front() is valid either way.
std::vector<std::vector<Vector3>> MarwenFindWayToObjectsItemController::GetPath() const {
  std::vector<Vector3> points;
  if (!HasPath()) return {points};
  points.reserve(PathSteps + 1);
  // Both ends are included, hence <= and one point more than there are steps: 4 steps would sample
  // at 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i <= PathSteps; ++i)
    points.push_back(
        _hierarchy->PathCurve->GetPointAt(static_cast<float>(i) / static_cast<float>(PathSteps)));
  return {points};
}

bool MarwenFindWayToObjectsItemController::HasPoint(const Vector3& point) const {
  return Overlaps(_hierarchy->Collider2D, point);
}

// One trigger name drives both the characters and the object's own animator, so an authored name
// has to suit the two of them.
void MarwenFindWayToObjectsItemController::PlayOwn(IMarwenFindWayCharactersController& characters) {
  characters.Play(_hierarchy->AnimationTriggerName);
  Trigger(_hierarchy->Animator, _hierarchy->AnimationTriggerName);
}

void MarwenFindWayToObjectsItemController::SetCompleted(
    IMarwenFindWayCharactersController& characters) {
  // Comes before the completed check on purpose of order: a repeated line to a finished object
  // still gets its reaction, and with it the AnimationPlayed event that unlocks drawing, while
  // Completed is raised only once.
  PlayOwn(characters);
  if (_isCompleted) return;
  _isCompleted = true;
  if (const Ref<Platform::SpriteRenderer> road = _hierarchy->RoadSpriteRenderer) {
    const Platform::Color start = road->Color();
    AddDisposable(Platform::Tween(Platform::Tweens::To(
        [road, start](float alpha) {
          // The road may be destroyed while the fade is still running. Only alpha is animated; the
          // other channels keep their starting values.
          if (!road) return;
          Platform::Color color = start;
          color.a = alpha;
          road->SetColor(color);
        },
        start.a, 0.0f, RoadFadeSeconds)));
  }
  // Raised after _isCompleted is set, because the listener asks IsAllCompleted() at once and must
  // find this object counted. It doesn't wait for the fade.
  Completed.Raise();
}

// Plays the reaction only; the completed flag and the road stay as they are.
void MarwenFindWayToObjectsItemController::SetWrong(
    IMarwenFindWayCharactersController& characters) {
  PlayOwn(characters);
}

// ---- characters ----

MarwenFindWayEmbeddedCharactersController::MarwenFindWayEmbeddedCharactersController(
    Ref<Platform::Animator> characters)
    : _characters(std::move(characters)) {
  // The animator is used unchecked, so it must not be null; OnInit creates this class only when
  // Characters is set.
  for (const auto& reactor :
       _characters->GetBehaviours<Velmoor::Lib::Animation::AnimatorStateReactorBehaviour>()) {
    // The tag is tested for presence before it is read. States tagged other than "End" are passed
    // over, so only reaching an end state reports the animation as played.
    if (!reactor->Tag() || *reactor->Tag() != "End") continue;
    AddDisposable(reactor->InRange().Subscribe(
        [this](const Platform::AnimatorStateInfo&) { _animationPlayed.Raise(); }));
  }
}

MarwenFindWayEmbeddedCharactersController::~MarwenFindWayEmbeddedCharactersController() {
  if (!IsDisposed()) Dispose();
}

// A null item means the line led to no object, so the general "Wrong" trigger is used in place of
// an object's own.
void MarwenFindWayEmbeddedCharactersController::PlayWrong(
    MarwenFindWayToObjectsItemController* item) {
  if (item)
    item->SetWrong(*this);
  else
    Trigger(_characters, "Wrong");
}

// Starts no timer: the end is reported by the "End" state subscribed to in the constructor, so the
// triggered animation has to lead there.
void MarwenFindWayEmbeddedCharactersController::Play(const std::string& triggerName) {
  Trigger(_characters, triggerName);
}

MarwenFindWayStandardCharactersController::MarwenFindWayStandardCharactersController(
    Base::Action<> playWrong, Base::Action<> playRight)
    : _playWrong(std::move(playWrong)), _playRight(std::move(playRight)) {}

MarwenFindWayStandardCharactersController::~MarwenFindWayStandardCharactersController() {
  if (!IsDisposed()) Dispose();
}

// Stands in for an end-of-animation signal with a fixed delay. The tween is registered as a
// disposable because its callback uses this object.
void MarwenFindWayStandardCharactersController::RaiseAfter(float seconds) {
  AddDisposable(Platform::Tween(
      Platform::Tweens::DelayedCall(seconds, [this] { _animationPlayed.Raise(); })));
}

void MarwenFindWayStandardCharactersController::PlayWrong(
    MarwenFindWayToObjectsItemController* item) {
  if (item) item->SetWrong(*this);
  RaiseAfter(WrongSeconds);
}

// The heroes know two reactions, so the name is reduced to a choice: exactly "Wrong" runs one
// callback, any other name, even an empty one, runs the other. A missing callback is skipped, but
// the event still follows.
void MarwenFindWayStandardCharactersController::Play(const std::string& triggerName) {
  if (triggerName == "Wrong") {
    if (_playWrong) _playWrong();
  } else if (_playRight) {
    _playRight();
  }
  RaiseAfter(RightSeconds);
}

// ---- controller ----

MarwenFindWayToObjectsController::MarwenFindWayToObjectsController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate) Refuse("No object template");
  _clone = Platform::Object::Instantiate(objectTemplate);
  // Registered before the checks, so the clone is already under the controller's ownership when
  // one of them throws.
  AddDisposable(_clone);
  _hierarchy = _clone->GetComponent<MarwenFindWayToObjectsHierarchy>();
  const std::string name = "The object template " + objectTemplate->Name();
  if (!_hierarchy) Refuse(name + " has no MarwenFindWayToObjectsHierarchy");
  if (!_hierarchy->StartCollider2D) Refuse(name + " has no StartCollider2D");
  if (!_hierarchy->DrawPath || !_hierarchy->DrawPath->DraggableBehaviour ||
      !_hierarchy->DrawPath->DrawPrefab)
    Refuse(name + " has no DrawPath with its DraggableBehaviour and DrawPrefab");
  // Items are counted from 1 in the message: index 0 is reported as item 1. A null entry gets the
  // same message as a missing collider.
  for (std::size_t i = 0; i < _hierarchy->Items.size(); ++i)
    if (!_hierarchy->Items[i] || !_hierarchy->Items[i]->Collider2D)
      Refuse(name + " has no Collider2D on item " + std::to_string(i + 1));
}

MarwenFindWayToObjectsController::~MarwenFindWayToObjectsController() {
  if (!IsDisposed()) Dispose();
}

// Also true when no object is a target, since there is then nothing left open. OnInit relies on
// this to recognise a scene that can't be played.
bool MarwenFindWayToObjectsController::IsAllCompleted() const {
  return std::none_of(_items.begin(), _items.end(),
                      [](const auto& item) { return item->IsTarget() && !item->IsCompleted(); });
}

void MarwenFindWayToObjectsController::OnInit() {
  _drawPathController = AddDisposable(
      std::make_shared<DrawPathController>(_hierarchy->DrawPath, MarwenContext()->Camera()));
  AddDisposable(_drawPathController->BeginDraw.Subscribe(
      this, &MarwenFindWayToObjectsController::HandleBeginDraw));
  AddDisposable(_drawPathController->EndDraw.Subscribe(
      this, &MarwenFindWayToObjectsController::HandleEndDraw));
  // An authored animator takes precedence; without one the heroes react through
  // PlayHeroesAnimation.
  if (_hierarchy->Characters) {
    auto characters =
        std::make_shared<MarwenFindWayEmbeddedCharactersController>(_hierarchy->Characters);
    // The plain pointer is taken before the move, which empties the local one. _charactersOwner
    // keeps the object alive for as long as it is used.
    _characters = characters.get();
    _charactersOwner = AddDisposable(std::move(characters));
  } else {
    auto characters = std::make_shared<MarwenFindWayStandardCharactersController>(
        [this] { PlayHeroesAnimation(false); }, [this] { PlayHeroesAnimation(true); });
    _characters = characters.get();
    _charactersOwner = AddDisposable(std::move(characters));
  }
  AddDisposable(_characters->AnimationPlayed().Subscribe([this] { HandleAnimationPlayed(); }));
  // Must run before the IsAllCompleted() check below, because an empty item list would count as
  // completed.
  CreateItems();
  PlayIntroConversation();
  if (IsAllCompleted()) {
    // No object shows the target number: nothing can be reached, the child may only pass.
    LogUtil::LogError("[MarwenFindWayToObjectsController] No object shows " +
                      std::to_string(ActivityDescription->TargetNumber) + " in " + _clone->Name());
    // Keeps the child from drawing lines that could only be mistakes; the return then skips the
    // hint.
    _drawPathController->SetLocked(true);
    InvokeReadyToComplete();
    return;
  }
  PlayTutorial(IntroTutorialDelay);
}

void MarwenFindWayToObjectsController::CreateItems() {
  for (const auto& hierarchy : _hierarchy->Items) {
    auto item = AddDisposable(std::make_shared<MarwenFindWayToObjectsItemController>(
        hierarchy, ActivityDescription->TargetNumber));
    AddDisposable(item->Completed.Subscribe([this] { HandleItemCompleted(); }));
    _items.push_back(std::move(item));
  }
}

bool MarwenFindWayToObjectsController::InStart(const Vector3& point) const {
  return Overlaps(_hierarchy->StartCollider2D, point);
}

// Where colliders overlap, the object listed first wins, so the authored order matters. The
// pointer is borrowed from _items.
MarwenFindWayToObjectsItemController* MarwenFindWayToObjectsController::ItemAt(
    const Vector3& point) const {
  for (const auto& item : _items)
    if (item->HasPoint(point)) return item.get();
  return nullptr;
}

void MarwenFindWayToObjectsController::HandleBeginDraw(DrawState& state) {
  // The hint goes as soon as the child starts drawing, even if the line turns out to be invalid.
  _tutorial.DisposeValue();
  // Leaving AssignedItem alone here matters: HandleEndDraw reads a null item as a line that began
  // in the start area. A line from an object records that object, and one from anywhere else is
  // marked interrupted.
  if (InStart(state.CurrentPosition)) return;
  state.AssignedItem = ItemAt(state.CurrentPosition);
  if (!state.AssignedItem) state.Interrupted = true;
}

void MarwenFindWayToObjectsController::HandleEndDraw(DrawState& state) {
  // Prevents a second line while the reaction plays; HandleAnimationPlayed removes the lock if
  // targets remain.
  _drawPathController->SetLocked(true);
  if (!state.Interrupted) {
    if (!state.AssignedItem) {
      // An object that isn't a target stays assigned when this branch falls through, so the
      // mistake is answered with that object's own reaction.
      state.AssignedItem = ItemAt(state.CurrentPosition);
      if (state.AssignedItem && state.AssignedItem->IsTarget()) {
        AlignPathAndSetItemCompleted(*state.AssignedItem);
        return;
      }
    } else if (InStart(state.CurrentPosition)) {
      if (state.AssignedItem->IsTarget()) {
        AlignPathAndSetItemCompleted(*state.AssignedItem);
        return;
      }
    } else {
      // The line left an object but missed the start area. Forgetting the object selects the
      // general wrong reaction.
      state.AssignedItem = nullptr;
    }
  }
  // Shared end of the failing cases; the two successful ones have returned above.
  state.Interrupted = true;
  _characters->PlayWrong(state.AssignedItem);
  AddMistake();
  _drawPathController->DestroyPath();
  if (_hierarchy->WrongSound && _hierarchy->WrongSound->Clip())
    _hierarchy->WrongSound->PlayOneShot(_hierarchy->WrongSound->Clip());
  PlayTutorial(WrongTutorialDelay);
}

void MarwenFindWayToObjectsController::AlignPathAndSetItemCompleted(
    MarwenFindWayToObjectsItemController& item) {
  // Has to be read before SetCompleted() below, which would make it true for a first success as
  // well.
  const bool alreadyCompleted = item.IsCompleted();
  // With a road the drawn line is fitted to its curve; without one there is nothing to fit to, so
  // the line is removed.
  if (item.HasPath())
    _drawPathController->AlignPath(item.PathCurve(), alreadyCompleted);
  else
    _drawPathController->DestroyPath();
  item.SetCompleted(*_characters);
}

void MarwenFindWayToObjectsController::HandleItemCompleted() {
  // Readiness is reported as soon as the last target is reached; InvokeCompleted() waits for the
  // animation in HandleAnimationPlayed.
  if (IsAllCompleted()) InvokeReadyToComplete();
}

void MarwenFindWayToObjectsController::HandleAnimationPlayed() {
  if (IsAllCompleted()) {
    InvokeCompleted();
    return;
  }
  _drawPathController->SetLocked(false);
  PlayTutorial(TutorialRepeat);
}

// Drops the previous hint first, so a new call replaces a waiting or visible one and two hands
// never run at once.
void MarwenFindWayToObjectsController::PlayTutorial(float delay) {
  _tutorial.DisposeValue();
  // The first match of a uniformly random order: a uniform pick among the matches.
  std::vector<MarwenFindWayToObjectsItemController*> candidates;
  for (const auto& item : _items)
    if (!(item->IsTarget() && item->IsCompleted())) candidates.push_back(item.get());
  MarwenFindWayToObjectsItemController* chosen = Pick(candidates);
  if (!chosen || !_hierarchy->TutorialHand) return;
  std::vector<std::vector<Vector3>> contours;
  // The duration is fixed and the speed follows from it: if it were 2 s, a road of 6 units would
  // be traced at 3 units per second and one of 12 units at 6.
  float seconds = RoadTraceSeconds;
  if (chosen->HasPath()) {
    contours = chosen->GetPath();
  } else {
    // Without a road the hand goes straight from the start area to the object, with a duration of
    // its own.
    contours = {{_hierarchy->StartCollider2D->Transform()->Position(), chosen->Position()}};
    seconds = StraightTraceSeconds;
  }
  auto hint = AddDisposable(std::make_shared<MarwenDrawPathTutorialController>(
      contours, _hierarchy->TutorialHand, 0, TutorialRepeat));
  // The hand keeps its pace whatever the length: length over time.
  hint->SetSpeed(PathLength(contours.front()) / seconds);
  _tutorial.SetValue(hint);
  hint->Show(delay);
}

// ---- state ----

MarwenFindWayToObjectsActivityState::MarwenFindWayToObjectsActivityState(
    Ref<MarwenFindWayToObjectsActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenRandomTemplateActivityState(std::move(description), levelContext) {}

// Disposes from this class's own destructor, because virtual calls made from a base destructor no
// longer reach the derived class.
MarwenFindWayToObjectsActivityState::~MarwenFindWayToObjectsActivityState() {
  if (!IsDisposed()) Dispose();
}

}  // namespace Velmoor::Marwen::Core::Activities::FindWayToObjects
