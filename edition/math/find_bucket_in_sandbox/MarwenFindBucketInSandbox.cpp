/*
 * Runs a digging game in which a scoop uncovers mounds, some hiding buckets and the rest dummies.
 * The state loads a template and starts the activity controller, which fills the places with
 * mounds and owns both them and the scoop. A tap on a mound, or dropping the scoop over one, puts
 * it in the scoop's queue; the scoop works through the queue one mound at a time and calls the
 * mound's dig-up. The mound then reports back through events, and the controller answers with
 * sounds, numbers, hints and, after the last bucket, completion.
 */
#include "edition/math/find_bucket_in_sandbox/MarwenFindBucketInSandbox.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "edition/math/detail/EdCubesParts.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::FindBucketInSandbox {

using Quarn::LogUtil;

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

namespace {

using Activities::detail::FadeAlpha;
using Activities::detail::Shuffled;

// A linear move at `speed` world units a second.
Platform::Tween MoveAtSpeed(const Ref<Platform::Transform>& transform, const Vector3& to,
                            float speed) {
  // The duration follows from the position at the time of the call: 6 units at a speed of 3 take 2
  // seconds. The tween should therefore start at once, and the speed must not be zero.
  const float seconds = (to - transform->Position()).Magnitude() / speed;
  return Platform::Tweens::Move(transform, to, seconds).SetEase(Platform::Ease::Linear);
}

}  // namespace

// ---- mound ----

MarwenFindBucketInSandboxItemController::MarwenFindBucketInSandboxItemController(
    Ref<MarwenFindBucketInSandboxItemHierarchy> hierarchy, Ref<Platform::Transform> place,
    bool target, std::function<Vector3()> getFinalPlacePosition)
    : _hierarchy(std::move(hierarchy)),
      _place(std::move(place)),
      _isTarget(target),
      _getFinalPlacePosition(std::move(getFinalPlacePosition)) {
  // Parenting without keeping the world position and then zeroing the local one puts the mound
  // exactly on its place. Without a place it stays where the template has it.
  if (_place) {
    _hierarchy->Transform()->SetParent(_place, false);
    _hierarchy->Transform()->SetLocalPosition(Vector3());
    // Lower mounds are nearer.
    const Vector3 at = _place->Position();
    // Depth is a tenth of the height: a place at y = -2 gets z = -0.2, one at y = 3 gets z = 0.3.
    // The mound is already a child, so it takes the new depth too.
    _place->SetPosition(Vector3(at.x, at.y, 0.1f * at.y));
  }
  if (const auto& clickable = _hierarchy->ClickableBehaviour) {
    _clickHandler = clickable->PointerClicked.Subscribe([this](Platform::PointerEventData& data) {
      const Platform::Vector2 point = data.Position();
      OnHandlePointerClick(Vector3(point.x, point.y, 0.0f));
    });
  }
  AddDisposable([this] { _clickHandler.Dispose(); });
}

// Disposal has to happen in this destructor, while the members its callbacks use still exist; by
// the time the base destructor runs they are gone.
MarwenFindBucketInSandboxItemController::~MarwenFindBucketInSandboxItemController() {
  if (!IsDisposed()) Dispose();
}

std::string MarwenFindBucketInSandboxItemController::Name() const {
  return _hierarchy->GameObject()->Name();
}

Vector3 MarwenFindBucketInSandboxItemController::Position() const {
  return _hierarchy->Transform()->Position();
}

Vector3 MarwenFindBucketInSandboxItemController::HintHandPosition() const {
  return _hierarchy->HintHand ? _hierarchy->HintHand->Position() : Position();
}

// Drops the tap subscription for good, so a locked mound ignores taps but stays visible.
void MarwenFindBucketInSandboxItemController::SetLocked() { _clickHandler.Dispose(); }

// Clicked goes out first, so the activity controller has queued the mound before listeners of the
// position event run.
void MarwenFindBucketInSandboxItemController::OnHandlePointerClick(const Vector3& position) {
  if (_isClickDisabled || IsDisposed()) return;
  Clicked.Raise(*this);
  _click.Raise(position);
}

// Lowers the sand by one step, called by the scoop once per dig. The height is not clamped, so
// Digs times SandPerDig should stay within the starting y scale.
void MarwenFindBucketInSandboxItemController::RemoveSand() {
  for (const auto& sand : _hierarchy->Sands) {
    if (!sand) continue;
    Vector3 scale = sand->LocalScale();
    scale.y -= SandPerDig;
    sand->SetLocalScale(scale);
  }
}

// Finishes the mound. A dummy fades and reports Completed at once, while a bucket first jumps to
// its slot in the row and reports when it lands.
void MarwenFindBucketInSandboxItemController::DigUp() {
  // Must be set before the final position is asked for: the slot is computed from the number of
  // completed buckets, and this one has to be counted. The flag also takes the mound out of drag
  // hits and hints.
  _isCompleted = true;
  if (_hierarchy->ClickableBehaviour)
    _hierarchy->ClickableBehaviour->GameObject()->SetActive(false);
  const Ref<Platform::Transform> item = _hierarchy->Item;
  if (!_isTarget) {
    const Ref<Platform::SpriteRenderer> sprite =
        item ? item->GameObject()->GetComponentInChildren<Platform::SpriteRenderer>()
             : Ref<Platform::SpriteRenderer>();
    if (sprite) AddDisposable(FadeAlpha(sprite, 0.0f, FadeSeconds));
    Completed.Raise(*this);
    return;
  }
  _finalPlacePosition = _getFinalPlacePosition ? _getFinalPlacePosition() : Position();
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (item) {
    // Keeping the world position while changing the parent lets the jump start from where the
    // bucket lies in the sand instead of snapping.
    item->SetParent(_place ? _place : _hierarchy->Transform()->Parent(), true);
    sequence.Append(Platform::Tweens::Jump(item, _finalPlacePosition, 1.5f, 1, BucketJumpSeconds));
    sequence.Join(Platform::Tweens::LocalRotate(item, Vector3(), BucketTurnSeconds));
  }
  // Appended after the jump, so it runs on landing; with no item the sequence holds just this step
  // and completion is still reported. The animal is released before Completed, and one that is
  // already active is not released again.
  sequence.AppendCallback([this] {
    for (const auto& renderer : _hierarchy->SpriteRenderers)
      if (renderer) renderer->SetSortingLayerName("Objects");
    const auto& animal = _hierarchy->LinkedAnimal;
    if (animal && !animal->GameObject()->ActiveSelf())
      LinkedAnimalActivated.Raise(_finalPlacePosition, animal);
    Completed.Raise(*this);
  });
  // The callback captures this, so the sequence is tied to the mound's lifetime.
  AddDisposable(Platform::Tween(sequence));
}

// ---- scoop ----

const int MarwenFindBucketInSandboxScoopController::Action =
    Platform::Animator::StringToHash("Action");

// The position the scoop has now becomes its home, and every later return flight ends there.
MarwenFindBucketInSandboxScoopController::MarwenFindBucketInSandboxScoopController(
    Ref<MarwenFindBucketInSandboxScoopHierarchy> hierarchy, Ref<Platform::Camera> camera)
    : _hierarchy(std::move(hierarchy)), _camera(std::move(camera)) {
  _transform = _hierarchy->Transform();
  _startPosition = _transform->Position();
  if (_hierarchy->Ps) _hierarchy->Ps->Stop();
  // Start and end are the same point, so the scoop hops on the spot. The tween sits in the
  // return-flight slot, which lets a press or a new target cancel it.
  _moveBack.SetValue(
      AddDisposable(Platform::Tweens::Jump(_transform, _startPosition, 1.0f, 1, 0.5f)));
  if (const auto& draggable = _hierarchy->Draggable) {
    std::vector<Base::Subscription> handlers;
    // Turning the threshold off makes the drag begin with the first movement, so the scoop does
    // not lag behind the finger.
    handlers.push_back(draggable->PointerDown.Subscribe([this](Platform::PointerEventData& data) {
      if (_isDragDisabled) return;
      data.SetUseDragThreshold(false);
      OnHandlePointerDown(ToWorld(data));
    }));
    // Serves both the begin and the drag event. Without drag params, as after a press while the
    // scoop was digging, the movement is ignored; with dragging disabled the event still goes out
    // but the scoop stays put.
    auto move = [this](Platform::PointerEventData& data) {
      if (!_dragParams) return;
      const Vector3 world = ToWorld(data);
      _dragEvent.Raise(world);
      if (!_isDragDisabled) OnHandleDrag(world);
    };
    handlers.push_back(draggable->BeginDrag.Subscribe(move));
    handlers.push_back(draggable->Drag.Subscribe(move));
    handlers.push_back(draggable->EndDrag.Subscribe(
        [this](Platform::PointerEventData& data) { OnHandleEndDrag(ToWorld(data)); }));
    // Holding the subscription through a shared pointer keeps the lambda copyable even if a
    // subscription can only be moved.
    for (auto& handler : handlers)
      AddDisposable(
          [held = std::make_shared<Base::Subscription>(std::move(handler))] { held->Dispose(); });
  }
  _hintHandPosition =
      _hierarchy->HintHandPosition ? _hierarchy->HintHandPosition->Position() : _startPosition;
}

MarwenFindBucketInSandboxScoopController::~MarwenFindBucketInSandboxScoopController() {
  if (!IsDisposed()) Dispose();
}

// Every pointer position is flattened to z = 0, so the difference between two of them has no depth
// and dragging leaves the scoop's own z alone. Without a camera the screen coordinates pass
// through unchanged.
Vector3 MarwenFindBucketInSandboxScoopController::ToWorld(
    const Platform::PointerEventData& data) const {
  const Vector3 screen(data.Position().x, data.Position().y, 0.0f);
  Vector3 world = _camera ? _camera->ScreenToWorldPoint(screen) : screen;
  world.z = 0.0f;
  return world;
}

// The press is announced even while the scoop is digging, but no drag params are created then, so
// the rest of that gesture has no effect on the scoop.
void MarwenFindBucketInSandboxScoopController::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled || IsDisposed()) return;
  _pointerDown.Raise(position);
  if (_isBusy) return;
  // A return flight stops where the child takes the scoop.
  _moveBack.DisposeValue();
  if (_hierarchy->TakeAudioSource) _hierarchy->TakeAudioSource->Play();
  _dragParams = MarwenFindBucketInSandboxScoopDragParams{position, nullptr};
}

void MarwenFindBucketInSandboxScoopController::OnHandleBeginDrag(const Vector3&) {
  throw Base::NotImplementedException("[MarwenFindBucketInSandboxScoopController] BeginDrag");
}

void MarwenFindBucketInSandboxScoopController::OnHandlePointerUp(const Vector3&, bool) {
  throw Base::NotImplementedException("[MarwenFindBucketInSandboxScoopController] PointerUp");
}

// Moves the scoop by the pointer's step, not to the pointer: from x = 2 to x = 2.5 it shifts by
// 0.5, so it keeps the offset at which it was grabbed. The stored position is updated before
// Dragging is raised, because the listener tests that point and writes the mound under it into the
// params.
void MarwenFindBucketInSandboxScoopController::OnHandleDrag(const Vector3& position) {
  if (!_dragParams || IsDisposed()) return;
  _transform->SetPosition(_transform->Position() + (position - _dragParams->PointerPosition));
  _dragParams->PointerPosition = position;
  Dragging.Raise(*_dragParams);
}

void MarwenFindBucketInSandboxScoopController::OnHandleEndDrag(const Vector3& position) {
  if (!_dragParams || IsDisposed()) return;
  // One last drag step refreshes the mound under the pointer at the release point.
  if (!_isDragDisabled) OnHandleDrag(position);
  _endDrag.Raise(position);
  // The params are checked again because a listener of the end-drag event may have cleared them,
  // as SetLocked does. The pointer is copied out before the reset discards it.
  MarwenFindBucketInSandboxItemController* under =
      _dragParams ? _dragParams->UnderlineItem : nullptr;
  _dragParams.reset();
  if (under) {
    AddTarget(*under);
    return;
  }
  // Dropped on no mound: the scoop takes the next queued target or flies home, and Return lets the
  // controller show the hint again.
  OnMoveCompleted();
  Return.Raise();
}

// A mound that is being dug or already waits is refused, so tapping it twice gives one job. The
// queue holds plain pointers; the activity controller's list keeps the mounds alive.
void MarwenFindBucketInSandboxScoopController::AddTarget(
    MarwenFindBucketInSandboxItemController& item) {
  if (IsDisposed() || _currentItem == &item ||
      std::find(_targets.begin(), _targets.end(), &item) != _targets.end())
    return;
  _targets.push_back(&item);
  if (!_isBusy) TryProcessTarget();
}

void MarwenFindBucketInSandboxScoopController::SetAction(bool digging) {
  if (_hierarchy->ScoopAnimator) _hierarchy->ScoopAnimator->SetBool(Action, digging);
  if (!_hierarchy->Ps) return;
  if (digging)
    _hierarchy->Ps->Play();
  else
    _hierarchy->Ps->Stop();
}

// Takes the oldest queued mound and builds its whole run as one sequence: fly there, dig, uncover,
// move on. Callers make sure that no other run is in progress.
void MarwenFindBucketInSandboxScoopController::TryProcessTarget() {
  if (_targets.empty()) return;
  // The return flight drives the same transform and would compete with the flight to the mound.
  _moveBack.DisposeValue();
  MarwenFindBucketInSandboxItemController* item = _targets.front();
  _targets.pop_front();
  _currentItem = item;
  LogUtil::Log("Start process " + item->Name());
  _isBusy = true;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(MoveAtSpeed(_transform, item->Position(), Speed));
  sequence.AppendCallback([this] { SetAction(true); });
  // Each dig lasts two pauses with the sand dropping between them, so three digs would take six
  // pauses.
  for (int dig = 0; dig < Digs; ++dig) {
    sequence.AppendInterval(DigPause);
    sequence.AppendCallback([item] { item->RemoveSand(); });
    sequence.AppendInterval(DigPause);
  }
  // While DigUp runs, the mound is still the current item and the scoop still busy, so its events
  // can neither queue it again nor start another run. The digging effect is switched off before
  // OnMoveCompleted, which may launch the next sequence straight away.
  sequence.AppendCallback([this, item] {
    item->DigUp();
    _currentItem = nullptr;
    SetAction(false);
    OnMoveCompleted();
  });
  AddDisposable(Platform::Tween(sequence));
}

// Clears the busy flag first, then goes on with the queue; the flight home begins once nothing is
// waiting.
void MarwenFindBucketInSandboxScoopController::OnMoveCompleted() {
  _isBusy = false;
  if (!_targets.empty()) {
    TryProcessTarget();
    return;
  }
  _moveBack.SetValue(AddDisposable(MoveAtSpeed(_transform, _startPosition, Speed)));
}

// Empties the queue and hides the drag area, but a run that has already started plays to its end
// and the scoop then flies home.
void MarwenFindBucketInSandboxScoopController::SetLocked() {
  _targets.clear();
  _dragParams.reset();
  if (_hierarchy->Draggable) _hierarchy->Draggable->GameObject()->SetActive(false);
}

// ---- activity controller ----

const int MarwenFindBucketInSandboxController::Fly = Platform::Animator::StringToHash("Fly");

// A missing template, hierarchy or scoop throws here, since nothing can run without them. Gaps in
// the contents are left to Unsupported, which OnInit answers without throwing.
MarwenFindBucketInSandboxController::MarwenFindBucketInSandboxController(
    Ref<GameObject> objectTemplate) {
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenFindBucketInSandboxController] No sandbox");
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenFindBucketInSandboxHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenFindBucketInSandboxController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenFindBucketInSandboxHierarchy");
  if (!_hierarchy->Scoop)
    throw Base::InvalidOperationException("[MarwenFindBucketInSandboxController] The template " +
                                          objectTemplate->Name() + " has no scoop");
}

MarwenFindBucketInSandboxController::~MarwenFindBucketInSandboxController() {
  if (!IsDisposed()) Dispose();
}

// Returns the first reason the template cannot be played, or an empty string. With a target of 3
// it wants at least 3 places, 3 buckets and 3 numbers, and with 5 places also one dummy or more.
// CreateItems and HandleItemCompleted index and dereference on the strength of these checks.
std::string MarwenFindBucketInSandboxController::Unsupported() const {
  const std::int32_t target = ActivityDescription->Target;
  const auto places = static_cast<std::int32_t>(_hierarchy->PlacesInSandbox.size());
  const auto buckets = static_cast<std::int32_t>(_hierarchy->Buckets.size());
  const auto count = [](std::int32_t n) { return std::to_string(n); };
  if (target < 1 || places < target)
    return count(places) + " places for " + count(target) + " buckets";
  if (buckets < target) return count(buckets) + " buckets for a target of " + count(target);
  // CreateItems picks dummies modulo their count, which would divide by zero on an empty list.
  if (places > target && _hierarchy->Dummies.empty()) return "no dummies for the other places";
  if (static_cast<std::int32_t>(ActivityDescription->Numbers.size()) < target)
    return count(static_cast<std::int32_t>(ActivityDescription->Numbers.size())) + " numbers for " +
           count(target) + " buckets";
  // Animals are counted over all buckets, not just the target number, because the shuffle decides
  // which buckets are used. Five buckets with four animals need four positions even for a target
  // of 2.
  std::size_t animals = 0;
  for (std::int32_t i = 0; i < buckets; ++i)
    if (_hierarchy->Buckets[static_cast<std::size_t>(i)] &&
        _hierarchy->Buckets[static_cast<std::size_t>(i)]->LinkedAnimal)
      ++animals;
  if (_hierarchy->AnimalPositions.size() < animals)
    return count(static_cast<std::int32_t>(_hierarchy->AnimalPositions.size())) +
           " animal positions for " + count(static_cast<std::int32_t>(animals)) + " animals";
  // The collider is what a dragged scoop is tested against, the tap area is what receives clicks.
  for (const auto& list : {&_hierarchy->Buckets, &_hierarchy->Dummies})
    for (const auto& mound : *list)
      if (!mound || !mound->Collider || !mound->ClickableBehaviour)
        return "a mound without its collider or tap area";
  return {};
}

void MarwenFindBucketInSandboxController::OnInit() {
  const std::string unsupported = Unsupported();
  if (!unsupported.empty()) {
    // Nothing to dig: the pass button lets the child go on.
    LogUtil::LogError("[MarwenFindBucketInSandboxController] Unsupported sandbox: " + unsupported);
    PlayIntroConversation();
    InvokeReadyToComplete();
    return;
  }
  // The scoop comes before the mounds and the hint, because the hint path starts at the scoop and
  // picks its end from the created mounds.
  _scoop = AddDisposable(std::make_shared<MarwenFindBucketInSandboxScoopController>(
      _hierarchy->Scoop, MarwenContext()->Camera()));
  AddDisposable(_scoop->Dragging.Subscribe(
      [this](MarwenFindBucketInSandboxScoopDragParams& params) { HandleDrag(params); }));
  AddDisposable(_scoop->Return.Subscribe([this] { PlayTutorial(TutorialDelay); }));
  CreateItems();
  PlayIntroConversation();
  PlayTutorial(TutorialDelay);
  if (_hierarchy->NumberPrefab) _hierarchy->NumberPrefab->SetActive(false);
}

// The shuffled lists are copies, so the template keeps its order. With a target of 3 and 5 places,
// places 0 to 2 get buckets and places 3 and 4 get dummies 0 and 1, or dummy 0 twice if there is
// just one.
void MarwenFindBucketInSandboxController::CreateItems() {
  const auto places = Shuffled(_hierarchy->PlacesInSandbox);
  const auto buckets = Shuffled(_hierarchy->Buckets);
  const auto dummies = Shuffled(_hierarchy->Dummies);
  const auto target = static_cast<std::size_t>(ActivityDescription->Target);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const bool bucket = i < target;
    Ref<MarwenFindBucketInSandboxItemHierarchy> hierarchy;
    if (bucket) {
      hierarchy = buckets[i];
    } else {
      const auto& dummy = dummies[(i - target) % dummies.size()];
      // Dummies may repeat, so each place gets its own copy, while buckets are used directly. The
      // copy is activated in case its source is inactive.
      const Ref<GameObject> copy = Platform::Object::Instantiate(dummy->GameObject());
      copy->SetActive(true);
      hierarchy = copy->GetComponent<MarwenFindBucketInSandboxItemHierarchy>();
    }
    auto mound = AddDisposable(std::make_shared<MarwenFindBucketInSandboxItemController>(
        hierarchy, places[i], bucket, [this] { return GetFinalPlacePosition(); }));
    AddDisposable(mound->Clicked.Subscribe([this](MarwenFindBucketInSandboxItemController& item) {
      _tutorial.DisposeValue();
      if (_scoop) _scoop->AddTarget(item);
    }));
    AddDisposable(mound->Completed.Subscribe(
        [this](MarwenFindBucketInSandboxItemController& item) { HandleItemCompleted(item); }));
    AddDisposable(mound->LinkedAnimalActivated.Subscribe(
        [this](Vector3 point, Ref<Platform::Animator> animal) {
          HandleLinkedAnimalActivated(point, animal);
        }));
    _items.push_back(std::move(mound));
  }
  // Animals start hidden, and DigUp relies on that to tell which are still to be released. The
  // dummy originals and the buckets beyond the target are hidden as well, as they stand on no
  // place.
  for (const auto& bucket : buckets)
    if (bucket->LinkedAnimal) bucket->LinkedAnimal->GameObject()->SetActive(false);
  for (const auto& dummy : dummies) dummy->GameObject()->SetActive(false);
  for (std::size_t i = target; i < buckets.size(); ++i) buckets[i]->GameObject()->SetActive(false);
}

// Writes the mound under the pointer into the scoop's params. The field is cleared on each step,
// so sliding off a mound forgets it; where two overlap, the first in the list wins.
void MarwenFindBucketInSandboxController::HandleDrag(
    MarwenFindBucketInSandboxScoopDragParams& params) {
  _tutorial.DisposeValue();
  params.UnderlineItem = nullptr;
  for (const auto& item : _items) {
    const auto& collider = item->Hierarchy()->Collider;
    if (!item->IsCompleted() && collider &&
        collider->OverlapPoint(
            Platform::Vector2(params.PointerPosition.x, params.PointerPosition.y))) {
      params.UnderlineItem = item.get();
      return;
    }
  }
}

// A bucket counts from the start of its DigUp, while it is still in the air.
int MarwenFindBucketInSandboxController::DugBuckets() const {
  return static_cast<int>(std::count_if(_items.begin(), _items.end(), [](const auto& item) {
    return item->IsTarget() && item->IsCompleted();
  }));
}

bool MarwenFindBucketInSandboxController::IsAllCompleted() const {
  return std::none_of(_items.begin(), _items.end(),
                      [](const auto& item) { return item->IsTarget() && !item->IsCompleted(); });
}

// Spreads the row evenly around x = 0. For a target of 3 the buckets land at minus one spacing, 0
// and plus one spacing; for 4 at -1.5, -0.5, 0.5 and 1.5 spacings. It expects the current bucket
// to be counted already, so n is at least 1.
Vector3 MarwenFindBucketInSandboxController::GetFinalPlacePosition() const {
  const auto n = static_cast<float>(DugBuckets());
  const auto t = static_cast<float>(ActivityDescription->Target);
  return Vector3((n - 1.0f) * RowSpacing + (1.0f - t) * RowSpacing * 0.5f, RowY, 0.0f);
}

void MarwenFindBucketInSandboxController::HandleItemCompleted(
    MarwenFindBucketInSandboxItemController& item) {
  const auto* common = MarwenDescription() ? &MarwenDescription()->Common : nullptr;
  // A dummy counts as a mistake and ends here: no number is shown, and the hint returns after its
  // own delay.
  if (!item.IsTarget()) {
    PlayHeroesAnimation(false);
    if (ConversationPlayer() && common && !common->WrongAnswers.empty())
      AddDisposable(ConversationPlayer()->PlayRandom(common->WrongAnswers));
    AddMistake();
    PlayTutorial(WrongTutorialDelay);
    return;
  }
  if (_hierarchy->AudioSource && _hierarchy->BucketPlacedAudioClip)
    _hierarchy->AudioSource->PlayOneShot(_hierarchy->BucketPlacedAudioClip);
  // The item is a completed bucket, so n is at least 1 and n - 1 a valid index: the first bucket
  // uses entry 0. Unsupported has checked that there are enough numbers.
  const int n = DugBuckets();
  const ClipReference& number = ActivityDescription->Numbers[static_cast<std::size_t>(n - 1)];
  if (IsAllCompleted()) {
    // The number and a random right answer are played as one list, so the praise follows the
    // number instead of talking over it.
    std::vector<ClipReference> clips{number};
    if (common && !common->RightAnswers.empty())
      clips.push_back(common->RightAnswers[static_cast<std::size_t>(
          Platform::Random::Range(0, static_cast<int>(common->RightAnswers.size())))]);
    if (ConversationPlayer())
      if (auto playback = ConversationPlayer()->Play(clips)) AddDisposable(std::move(playback));
    PlayHeroesAnimation(true);
    AddDisposable(Platform::Tweens::DelayedCall(
        CompleteDelay, [this] { InvokeCompleted(); }, false));
    // The hint is removed and both the mounds and the scoop are locked, so nothing more can be
    // queued during the delay before completion.
    _tutorial.DisposeValue();
    for (const auto& mound : _items) mound->SetLocked();
    _scoop->SetLocked();
    InvokeReadyToComplete();
  } else {
    PlayHeroesAnimation(std::string(MarwenHeroController::RightAnswerShort));
    if (ConversationPlayer())
      if (auto playback = ConversationPlayer()->Play(number)) AddDisposable(std::move(playback));
    PlayTutorial(TutorialDelay);
  }
  ShowNumber(item, n);
}

void MarwenFindBucketInSandboxController::ShowNumber(
    const MarwenFindBucketInSandboxItemController& item, int n) {
  if (!_hierarchy->NumberPrefab) return;
  const Ref<GameObject> label =
      Platform::Object::Instantiate(_hierarchy->NumberPrefab, _hierarchy->Transform());
  AddDisposable(label);
  label->SetActive(true);
  // Placed from the slot in the row, since the mound itself stays in the sand after its bucket has
  // jumped away.
  label->Transform()->SetPosition(item.FinalPlacePosition() + Vector3(0.0f, NumberAbove, 0.0f));
  _numbers.push_back(label);
  const auto text = label->GetComponentInChildren<Platform::RichTextWorld>();
  if (!text) return;
  text->SetText(MarwenActivityHelper::ConvertIntToSpriteSequence(n));
  // The label takes the bucket's colour but starts transparent; the fade then changes alpha alone.
  Platform::Color colour = item.Color();
  colour.a = 0.0f;
  text->SetColor(colour);
  AddDisposable(FadeAlpha(text, 1.0f, NumberFadeSeconds));
}

// Animals are numbered by release, starting at 0: the first goes to position 0 with sorting order
// 1, the next to position 1 with order 2, so later ones draw over earlier ones.
void MarwenFindBucketInSandboxController::HandleLinkedAnimalActivated(
    const Vector3& point, const Ref<Platform::Animator>& animal) {
  const int k = _activatedLinkedAnimals;
  const Ref<Platform::Transform> transform = animal->Transform();
  animal->GameObject()->SetActive(true);
  transform->SetPosition(point + Vector3(0.0f, 0.3f, 0.0f));
  // The full scale is read before shrinking to 30 percent, because the growth during the flight
  // has to end at it.
  const Vector3 scale = transform->LocalScale();
  transform->SetLocalScale(scale * 0.3f);
  animal->SetBool(Fly, true);
  if (const auto mesh = animal->GameObject()->GetComponentInChildren<Platform::MeshRenderer>())
    mesh->SetSortingOrder(k + 1);
  const auto& positions = _hierarchy->AnimalPositions;
  // If the slot is empty, the target is the point just set above the bucket, so the animal lands
  // where it appeared.
  const Vector3 to = static_cast<std::size_t>(k) < positions.size() && positions[k]
                         ? positions[static_cast<std::size_t>(k)]->Position()
                         : transform->Position();
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(Platform::Tweens::Jump(transform, to, 3.0f, 1, AnimalFlightSeconds));
  sequence.Join(
      Platform::Tweens::Scale(transform, scale, AnimalGrowSeconds).SetEase(Platform::Ease::Linear));
  sequence.AppendCallback([animal] {
    if (animal) animal->SetBool(Fly, false);
  });
  AddDisposable(Platform::Tween(sequence));
  _activatedLinkedAnimals = k + 1;
}

// Replaces any current hint, so at most one is shown. The end of the path is drawn at random from
// all undug mounds, dummies included, so the hand does not give away where the buckets are. With
// no mound left it just removes the old hint.
void MarwenFindBucketInSandboxController::PlayTutorial(float delay) {
  _tutorial.DisposeValue();
  std::vector<std::shared_ptr<MarwenFindBucketInSandboxItemController>> open;
  for (const auto& item : _items)
    if (!item->IsCompleted()) open.push_back(item);
  if (open.empty() || !_scoop || !_hierarchy->TutorialHand) return;
  const auto& mound =
      open[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(open.size())))];
  auto hint = AddDisposable(std::make_shared<MarwenDrawPathTutorialController>(
      std::vector<std::vector<Vector3>>{{_scoop->HintHandPosition(), mound->HintHandPosition()}},
      _hierarchy->TutorialHand, 0, TutorialDelay));
  hint->SetSpeed(1.0f);
  hint->Show(delay);
  _tutorial.SetValue(std::move(hint));
}

// ---- state ----

MarwenFindBucketInSandboxState::MarwenFindBucketInSandboxState(
    Ref<MarwenFindBucketInSandboxActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenFindBucketInSandboxState::~MarwenFindBucketInSandboxState() {
  if (!IsDisposed()) Dispose();
}

// Sets up the environment, then picks one of the description's sandbox templates and hands it to
// the controller, whose constructor makes its own instance of it.
void MarwenFindBucketInSandboxState::Start() {
  StartEnvironment(Name);
  const auto& reference = ChooseTemplate(Name, Description->ObjectPrefabs, "sandbox");
  _controller = StartController<MarwenFindBucketInSandboxController>(
      reference.Path(), LoadTemplate(Name, reference, "sandbox"));
}

}  // namespace Velmoor::Marwen::Core::Activities::FindBucketInSandbox
