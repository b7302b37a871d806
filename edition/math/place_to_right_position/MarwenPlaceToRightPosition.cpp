/*
 * Runs a matching game in which numbered items are dragged from shuffled slots onto shuffled
 * places and stick where the two numbers agree. The state's Start loads the template and makes the
 * activity controller, whose OnInit picks one number set, checks it against the template and
 * builds an item and a place controller for each number. Items turn pointer events into movement
 * and raise Taken, Dropped and Completed; the activity controller judges the drop, sends the item
 * on or home and restarts the hint timer. A place counts as filled from the moment of the drop, an
 * item only once it has arrived.
 */
#include "edition/math/place_to_right_position/MarwenPlaceToRightPosition.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "edition/core/data/MarwenConversationPlayer.h"
#include "edition/kit/MarwenActivityHelper.h"
#include "edition/math/place_to_right_position/MarwenPlacementHelper.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::Marwen::Core::Activities::PlaceToRightPosition {

using Placement::PlayOneShot;
using Placement::ScreenPoint;
using Placement::Shuffled;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Extensions::Extensions;

namespace {

// The hash is worked out on the first call and then kept, so nothing calls into the animator while
// the program's statics are being set up.
const int& MoveId() {
  static const int id = Platform::Animator::StringToHash("Move");
  return id;
}
const int& RightId() {
  static const int id = Platform::Animator::StringToHash("Right");
  return id;
}
const int& FinalId() {
  static const int id = Platform::Animator::StringToHash("Final");
  return id;
}
const int& WrongId() {
  static const int id = Platform::Animator::StringToHash("Wrong");
  return id;
}

// Animators do not play in step: each starts at its own point of its idle loop.
void AdvanceAtRandom(const Ref<Platform::Animator>& animator, float maxSeconds) {
  // A missing animator is skipped, so callers may pass an empty reference.
  if (animator) animator->Update(Platform::Random::Range(0.0f, maxSeconds));
}

}  // namespace

// ---- place ----

MarwenPlaceToRightPositionPlaceController::MarwenPlaceToRightPositionPlaceController(
    Ref<MarwenPlaceToRightPositionPlaceHierarchy> hierarchy, std::int32_t target)
    : Hierarchy(std::move(hierarchy)), target_(target) {
  if (Hierarchy->Text)
    Hierarchy->Text->SetText(MarwenActivityHelper::ConvertIntToSpriteSequence(target));
  AdvanceAtRandom(Hierarchy->Animator, MaxIdleOffset);
}

MarwenPlaceToRightPositionPlaceController::~MarwenPlaceToRightPositionPlaceController() {
  if (!IsDisposed()) Dispose();
}

Ref<Platform::Transform> MarwenPlaceToRightPositionPlaceController::RootTransform() const {
  return Hierarchy->Transform();
}

// The anchor is where an item comes to rest and where the hint hand points; without one the
// place's own transform serves.
Ref<Platform::Transform> MarwenPlaceToRightPositionPlaceController::AnchorTransform() const {
  return Hierarchy->AnchorTransform ? Hierarchy->AnchorTransform : Hierarchy->Transform();
}

// The test is flat: z is dropped. A place without a zone contains no point, so nothing can be
// dropped on it.
bool MarwenPlaceToRightPositionPlaceController::ContainsPoint(const Vector3& point) const {
  return Hierarchy->Zone && Hierarchy->Zone->OverlapPoint(Platform::Vector2(point.x, point.y));
}

// AssignToPlace calls this before the item starts to travel, so the place is closed to other drops
// and to hints while the item is still on its way.
void MarwenPlaceToRightPositionPlaceController::SetCompleted() {
  isCompleted_ = true;
  Hierarchy->OnComplete.Invoke();
}

// ---- item ----

MarwenPlaceToRightPositionItemController::MarwenPlaceToRightPositionItemController(
    Ref<MarwenPlaceToRightPositionItemHierarchy> hierarchy, Ref<Platform::Transform> slot,
    Ref<Platform::Camera> camera)
    : _hierarchy(std::move(hierarchy)), _slot(std::move(slot)), _camera(std::move(camera)) {
  _transform = _hierarchy->Transform();
  // Parenting without keeping the world pose and then zeroing the local one puts the item exactly
  // on its slot, whatever pose it had in the template.
  _transform->SetParent(_slot, false);
  _transform->SetLocalPosition(Vector3::Zero());
  _transform->SetLocalRotation(Platform::Quaternion::Identity());
  // Held and ghost orders are added to this value, and it is put back when the item settles.
  if (_hierarchy->SortingGroup) initialOrder_ = _hierarchy->SortingGroup->SortingOrder();
  for (const auto& animator : _hierarchy->Animators) AdvanceAtRandom(animator, MaxIdleOffset);
  SetPointerCallbacks();
  // The handlers capture this, so they have to be gone from the draggable once the controller is
  // disposed.
  AddDisposable([this] { ClearPointerCallbacks(); });
}

MarwenPlaceToRightPositionItemController::~MarwenPlaceToRightPositionItemController() {
  if (!IsDisposed()) Dispose();
}

Vector3 MarwenPlaceToRightPositionItemController::Position() const {
  return _transform->Position();
}

void MarwenPlaceToRightPositionItemController::SetPointerCallbacks() {
  // Clearing first keeps a repeated call, such as the one after each trip home, from leaving two
  // sets of handlers and moving the item twice per event.
  ClearPointerCallbacks();
  const auto& draggable = _hierarchy->DraggableBehaviour;
  if (!draggable) return;
  grabbable_ = true;
  draggable->PointerDown.Subscribe([this](Platform::PointerEventData& data) {
    if (_isDragDisabled) return;
    // Without the threshold a drag begins with the first small movement instead of after a minimum
    // distance.
    data.SetUseDragThreshold(false);
    OnHandlePointerDown(ScreenPoint(data));
  });
  // All three drag phases share one handler, so the first and last pointer points move the item
  // too. OnHandleBeginDrag and OnHandleEndDrag throw and must not be wired up here.
  auto drag = [this](Platform::PointerEventData& data) { OnHandleDrag(ScreenPoint(data)); };
  draggable->BeginDrag.Subscribe(drag);
  draggable->Drag.Subscribe(drag);
  draggable->EndDrag.Subscribe(drag);
  draggable->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
    OnHandlePointerUp(ScreenPoint(data), data.Dragging());
  });
}

// Empties the five events as a whole rather than removing single subscriptions, so a handler added
// to them elsewhere goes as well.
void MarwenPlaceToRightPositionItemController::ClearPointerCallbacks() {
  grabbable_ = false;
  const auto& draggable = _hierarchy->DraggableBehaviour;
  if (!draggable) return;
  draggable->PointerDown.Clear();
  draggable->BeginDrag.Clear();
  draggable->Drag.Clear();
  draggable->EndDrag.Clear();
  draggable->PointerUp.Clear();
}

// Without a camera the screen point is used unchanged as a world point.
Vector3 MarwenPlaceToRightPositionItemController::ToWorld(const Vector3& screen) const {
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

void MarwenPlaceToRightPositionItemController::SetSortingOrder(int order) {
  if (_hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

void MarwenPlaceToRightPositionItemController::SetMoving(bool moving) {
  for (const auto& animator : _hierarchy->Animators)
    Extensions::TrySetBool(animator, MoveId(), moving);
}

void MarwenPlaceToRightPositionItemController::Trigger(int id) {
  for (const auto& animator : _hierarchy->Animators) Extensions::TrySetTrigger(animator, id);
}

// The raw event carries the screen point, while lastPointer_ keeps the world point from which
// OnHandleDrag measures its first step. Taken is raised last, when the item is already held,
// detached and drawn above the rest.
void MarwenPlaceToRightPositionItemController::OnHandlePointerDown(const Vector3& position) {
  if (_isDragDisabled) return;
  _pointerDown.Raise(position);
  isDragging_ = true;
  lastPointer_ = ToWorld(position);
  SetSortingOrder(initialOrder_ + HeldOrder);
  // Detached with its world pose kept, so the item does not jump under the finger and no longer
  // follows its slot.
  _transform->SetParent(Ref<Platform::Transform>(), true);
  SetMoving(true);
  Taken.Raise(*this);
}

void MarwenPlaceToRightPositionItemController::OnHandleBeginDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenPlaceToRightPositionItemController.OnHandleBeginDrag");
}

void MarwenPlaceToRightPositionItemController::OnHandleDrag(const Vector3& position) {
  if (_isDragDisabled) return;
  _dragEvent.Raise(position);
  if (!isDragging_) return;
  const Vector3 world = ToWorld(position);
  // The item moves by the pointer's step instead of jumping to the pointer, which keeps the grip
  // offset: an item at x 1.0 grabbed at 1.2 stands at 1.3 when the pointer reaches 1.5.
  _transform->SetPosition(_transform->Position() + (world - lastPointer_));
  lastPointer_ = world;
}

void MarwenPlaceToRightPositionItemController::OnHandleEndDrag(const Vector3&) {
  throw Base::NotImplementedException("MarwenPlaceToRightPositionItemController.OnHandleEndDrag");
}

// A press released without any movement is a drop as well, since isDragging_ is set on pointer
// down and the isDragging argument is just passed on to the listeners of _pointerUp.
void MarwenPlaceToRightPositionItemController::OnHandlePointerUp(const Vector3& position,
                                                                 bool isDragging) {
  if (_isDragDisabled) return;
  _pointerUp.Raise(position, isDragging);
  if (!isDragging_) return;
  isDragging_ = false;
  // Not grabbable again before it is home.
  ClearPointerCallbacks();
  // The handlers are cleared before this because the listener may start the trip that sets them
  // again on arrival. An item put on its right place never gets them back and stays there.
  Dropped.Raise(*this, lastPointer_);
}

// Builds the movement without storing it; the callers append their arrival step and keep the
// tween. The start pose is taken now, but the target's pose is read on every step, so a moving
// target is still reached.
Platform::Sequence MarwenPlaceToRightPositionItemController::MoveToTransform(
    Ref<Platform::Transform> target, float time) {
  const Vector3 from = _transform->Position();
  const Platform::Quaternion fromRotation = _transform->Rotation();
  // A time of about zero means constant speed: the duration is the distance divided by
  // TravelSpeed, so at a speed of 10 a trip of 5 units would take half a second. Any larger time
  // is used as given.
  const float duration =
      time < 0.0001f ? Vector3::Distance(from, target->Position()) / TravelSpeed : time;
  const Ref<Platform::Transform> moved = _transform;
  return Platform::Tweens::Sequence()
      .Append(Platform::Tweens::To(
          [moved, target, from](float t) {
            // Both references are checked on each step because either object may be destroyed
            // while the tween runs.
            if (moved && target) moved->SetPosition(Vector3::Lerp(from, target->Position(), t));
          },
          0.0f, 1.0f, duration))
      .Join(Platform::Tweens::To(
          [moved, target, fromRotation](float t) {
            if (moved && target)
              moved->SetRotation(Platform::Quaternion::Slerp(fromRotation, target->Rotation(), t));
          },
          0.0f, 1.0f, duration));
}

// Ends a trip by making the item a child of its goal with a zero local pose, which removes any
// remainder the tween left and lets the item follow the goal from then on.
void MarwenPlaceToRightPositionItemController::SettleIn(const Ref<Platform::Transform>& parent) {
  _transform->SetParent(parent, false);
  _transform->SetLocalPosition(Vector3::Zero());
  _transform->SetLocalRotation(Platform::Quaternion::Identity());
}

// The place has to be the matching one; nothing is compared here. The callback may be empty and
// runs after the Completed listeners.
void MarwenPlaceToRightPositionItemController::AssignToPlace(
    MarwenPlaceToRightPositionPlaceController& place, Base::Action<> callback) {
  place.SetCompleted();
  const Ref<Platform::Transform> anchor = place.AnchorTransform();
  const Platform::Sequence move =
      MoveToTransform(anchor, 0.0f).AppendCallback([this, anchor, callback = std::move(callback)] {
        SettleIn(anchor);
        Trigger(RightId());
        SetSortingOrder(initialOrder_);
        // Set before Completed is raised so that listeners already see the item as settled. For
        // the item that ends the game, the closing phrase is therefore started before the
        // callback's sound.
        isCompleted_ = true;
        Completed.Raise(*this);
        if (callback) callback();
      });
  // The tween is owned by the controller because its arrival step uses this; _move holds the
  // current one.
  _move.SetValue(AddDisposable(Platform::Tween(move)));
}

// The item stays where it was dropped for the length of the error animation and then takes
// BackSeconds to return. Its handlers were cleared on release, so it cannot be grabbed during
// either part.
void MarwenPlaceToRightPositionItemController::ShowErrorAndMoveBack() {
  Trigger(WrongId());
  _move.SetValue(AddDisposable(Platform::Tweens::DelayedCall(
      _hierarchy->ErrorAnimationDuration, [this] { DoMoveBack(BackSeconds); }, false)));
}

// A time of 0 returns the item at constant speed, as after a drop on no place; a wrong answer
// passes BackSeconds.
void MarwenPlaceToRightPositionItemController::DoMoveBack(float time) {
  const Platform::Sequence move = MoveToTransform(_slot, time).AppendCallback([this] {
    SettleIn(_slot);
    // Only here, at home, does the item become grabbable again; its raised sorting order lasts
    // until the same moment, so it passes above the others on its way.
    SetPointerCallbacks();
    SetMoving(false);
    SetSortingOrder(initialOrder_);
  });
  _move.SetValue(AddDisposable(Platform::Tween(move)));
}

void MarwenPlaceToRightPositionItemController::PlayFinishAnimation(float delay) {
  AddDisposable(Platform::Tweens::DelayedCall(
      delay, [this] { Trigger(FinalId()); }, false));
}

Ref<GameObject> MarwenPlaceToRightPositionItemController::GetCopy() const {
  const Ref<GameObject> copy = Platform::Object::Instantiate(_hierarchy->GameObject());
  // The copy is made without a parent, so it needs the item's full world scale; the local scale
  // alone would lose the scale of the parents.
  copy->Transform()->SetLocalScale(_transform->LossyScale());
  copy->Transform()->SetPosition(Position());
  if (const auto item = copy->GetComponent<MarwenPlaceToRightPositionItemHierarchy>()) {
    if (item->DraggableBehaviour)
      if (const auto collider =
              item->DraggableBehaviour->GameObject()->GetComponent<Platform::Collider2D>())
        collider->SetEnabled(false);
    if (item->SortingGroup) item->SortingGroup->SetSortingOrder(initialOrder_ + CopyOrder);
  }
  for (const auto& skeleton : copy->GetComponentsInChildren<Platform::SkeletonAnimation>()) {
    // A fresh copy has not been through a frame yet; a zero-length update followed by the late
    // update gives its skeletons a pose at once without moving the animation on.
    skeleton->Update(0.0f);
    skeleton->LateUpdate();
  }
  return copy;
}

// The value runs from 0 to 1 and is scaled by GhostAlpha, so 1 is the ghost's full strength, not
// opaque: 0.5 gives half of GhostAlpha. Inactive children are included, and a null object is
// ignored.
void MarwenPlaceToRightPositionItemController::Fade(const Ref<GameObject>& object, float value) {
  if (!object) return;
  for (const auto& renderer : object->GetComponentsInChildren<Platform::Renderer>(true)) {
    const Ref<Platform::Material> material = renderer->Material();
    if (material)
      material->SetColor("_Color", Placement::WithAlpha(material->Color(), value * GhostAlpha));
  }
}

// ---- activity controller ----

MarwenPlaceToRightPositionController::MarwenPlaceToRightPositionController(
    Ref<GameObject> objectTemplate) {
  if (!objectTemplate)
    throw Base::InvalidOperationException(
        "[MarwenPlaceToRightPositionController] No activity template");
  // The game runs on its own instance, which is disposed with the controller; the template itself
  // is not changed.
  _object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenPlaceToRightPositionHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenPlaceToRightPositionController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenPlaceToRightPositionHierarchy");
}

MarwenPlaceToRightPositionController::~MarwenPlaceToRightPositionController() {
  if (!IsDisposed()) Dispose();
}

// True for an empty list too, so the answer means something only after CreatePlaces has run.
bool MarwenPlaceToRightPositionController::IsAllPlacesCompleted() const {
  return std::all_of(_places.begin(), _places.end(),
                     [](const auto& place) { return place->IsCompleted(); });
}

std::shared_ptr<MarwenDragTutorialController> MarwenPlaceToRightPositionController::Tutorial()
    const {
  // The token holds either the waiting delayed call or the visible hint, so this is null while the
  // delay is still running.
  return std::dynamic_pointer_cast<MarwenDragTutorialController>(_tutorial.Value());
}

// Guards the indexing and lookups in CreateItems and CreatePlaces, which check nothing themselves:
// enough slots and places that are not null, no number twice, and an item for every number. The
// first failing check gives the logged reason.
bool MarwenPlaceToRightPositionController::Playable(const std::vector<std::int32_t>& targets) {
  std::string why;
  const auto count = [](const auto& list) {
    return std::count_if(list.begin(), list.end(), [](const auto& entry) { return !!entry; });
  };
  if (targets.empty()) {
    why = "an empty set";
  } else if (static_cast<std::size_t>(count(_hierarchy->Positions)) < targets.size() ||
             static_cast<std::size_t>(count(_hierarchy->Places)) < targets.size()) {
    why = std::to_string(targets.size()) + " numbers for " +
          std::to_string(count(_hierarchy->Positions)) + " slots and " +
          std::to_string(count(_hierarchy->Places)) + " places";
  } else if (std::set<std::int32_t>(targets.begin(), targets.end()).size() != targets.size()) {
    why = "a number twice in its set";
  } else {
    // The loop does not stop at the first gap, so with several items missing the log names the
    // last one.
    for (const std::int32_t target : targets)
      if (std::none_of(_hierarchy->Items.begin(), _hierarchy->Items.end(),
                       [target](const auto& item) { return item && item->Target == target; }))
        why = "no item for " + std::to_string(target);
  }
  if (why.empty()) return true;
  LogUtil::LogError("[MarwenPlaceToRightPositionController] The template " + _object->Name() +
                    " cannot play " + why);
  return false;
}

void MarwenPlaceToRightPositionController::OnInit() {
  const auto& sets = ActivityDescription->Sets;
  // The upper end of the integer range is excluded: three sets give an index from 0 to 2. With no
  // sets the targets stay empty, which Playable refuses.
  const std::vector<std::int32_t> targets =
      sets.empty() ? std::vector<std::int32_t>()
                   : sets[static_cast<std::size_t>(
                              Platform::Random::Range(0, static_cast<int>(sets.size())))]
                         .Targets;
  if (!Playable(targets)) {
    // Nothing sensible to play: the pass button lets the child go on.
    PlayIntroConversation();
    InvokeReadyToComplete();
    return;
  }
  _targets = targets;
  // Items come before places because CreatePlaces also logs where the items stand.
  CreateItems(targets);
  CreatePlaces(targets);
  PlayIntroConversation();
  PlayTutorial(TutorialDelay);
}

void MarwenPlaceToRightPositionController::CreateItems(const std::vector<std::int32_t>& targets) {
  std::vector<Ref<Platform::Transform>> positions;
  for (const auto& position : _hierarchy->Positions)
    if (position) positions.push_back(position);
  // Empty entries are removed before the shuffle, so positions[i] is a real slot for every target.
  positions = Shuffled(positions);
  const auto camera = MarwenContext()->Camera();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Playable has already found an item for every number, so the result can be dereferenced
    // without a check.
    const auto found = std::find_if(
        _hierarchy->Items.begin(), _hierarchy->Items.end(),
        [target = targets[i]](const auto& item) { return item && item->Target == target; });
    auto item = AddDisposable(std::make_shared<ItemController>(*found, positions[i], camera));
    AddDisposable(item->Taken.Subscribe([this](ItemController& taken) { HandleTaken(taken); }));
    AddDisposable(item->Dropped.Subscribe(
        [this](ItemController& dropped, Vector3) { HandleDropped(dropped); }));
    AddDisposable(
        item->Completed.Subscribe([this](ItemController& settled) { HandleCompleted(settled); }));
    _items.push_back(std::move(item));
  }
  // Items whose number is not in the chosen set are hidden, not destroyed.
  for (const auto& item : _hierarchy->Items)
    if (item && std::find(targets.begin(), targets.end(), item->Target) == targets.end())
      item->GameObject()->SetActive(false);
}

void MarwenPlaceToRightPositionController::CreatePlaces(const std::vector<std::int32_t>& targets) {
  std::vector<Ref<MarwenPlaceToRightPositionPlaceHierarchy>> places;
  for (const auto& place : _hierarchy->Places)
    if (place) places.push_back(place);
  // Shuffled apart from the slots, so the order of the places tells nothing about the order of the
  // items. Places beyond the number of targets get no controller and are left as they are.
  places = Shuffled(places);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    auto place = AddDisposable(std::make_shared<PlaceController>(places[i], targets[i]));
    _places.push_back(place);
    OnPlaceInitialized(*place);
  }
  // Builds one log line of the shuffled layout, for example "2 at x -1.5, 4 at x 3; item 2 at x
  // 0.25".
  std::string shown;
  for (const auto& place : _places)
    shown += (shown.empty() ? "" : ", ") + std::to_string(place->Target()) + " at x " +
             Base::Format("{0:0.##}", place->RootTransform()->Position().x);
  for (const auto& item : _items)
    shown += "; item " + std::to_string(item->Target()) + " at x " +
             Base::Format("{0:0.##}", item->Position().x);
  LogUtil::Log("[MarwenPlaceToRightPositionController] Places " + shown);
}

void MarwenPlaceToRightPositionController::PlayPhrase(bool right) {
  Placement::PlayAnswerPhrase(*this, right);
}

void MarwenPlaceToRightPositionController::HandleTaken(ItemController&) {
  // Taking an item ends the hint or its pending timer; every outcome of a drop that leaves a place
  // open starts a new one.
  _tutorial.DisposeValue();
  PlayOneShot(_hierarchy->AudioSource, _hierarchy->TakeAudioClip);
}

// The item's own position decides, not the pointer's last point, and the first open place that
// contains it wins. A drop outside every open place costs no mistake, and that includes a drop on
// a place already filled.
void MarwenPlaceToRightPositionController::HandleDropped(ItemController& item) {
  PlaceController* place = nullptr;
  for (const auto& candidate : _places)
    if (!candidate->IsCompleted() && candidate->ContainsPoint(item.Position())) {
      place = candidate.get();
      break;
    }
  if (!place) {
    item.DoMoveBack(0.0f);
    PlayTutorial(TutorialDelay);
    return;
  }
  if (place->Target() == item.Target()) {
    // The place pointer stays valid for the callback because _places owns the controller.
    item.AssignToPlace(*place, [this, place] {
      PlayOneShot(_hierarchy->AudioSource, _hierarchy->CorrectPlaceAudioClip);
      OnPlaceCompleted(*place);
    });
    // AssignToPlace has already marked the place, so after the last right drop no further hint is
    // scheduled, though the item is still travelling.
    if (!IsAllPlacesCompleted()) PlayTutorial(RightTutorialDelay);
    return;
  }
  PlayHeroesAnimation(false);
  PlayPhrase(false);
  AddMistake();
  PlayOneShot(_hierarchy->AudioSource, _hierarchy->IncorrectPlaceAudioClip);
  item.ShowErrorAndMoveBack();
  PlayTutorial(TutorialDelay);
}

// Runs when an item arrives, not when it is dropped, and does nothing while a place is still open.
// The pass button is offered at once, and completion follows after CompleteDelay.
void MarwenPlaceToRightPositionController::HandleCompleted(ItemController&) {
  if (!IsAllPlacesCompleted()) return;
  _tutorial.DisposeValue();
  PlayPhrase(true);
  PlayHeroesAnimation(true);
  InvokeReadyToComplete();
  AddDisposable(Platform::Tweens::DelayedCall(
      CompleteDelay, [this] { InvokeCompleted(); }, false));
  OnPlayFinishAnimation();
}

void MarwenPlaceToRightPositionController::OnPlayFinishAnimation() {
  // The items start one after another: the first at once, the second after one FinalStep, the
  // third after two.
  for (std::size_t k = 0; k < _items.size(); ++k)
    _items[k]->PlayFinishAnimation(static_cast<float>(k) * ItemController::FinalStep);
}

// Works in two passes: a positive delay stores a timer that calls back with 0, and that second
// call shows the hint. Disposing the old value first leaves one timer or hint at a time, so each
// call restarts the wait.
void MarwenPlaceToRightPositionController::PlayTutorial(float delay) {
  _tutorial.DisposeValue();
  if (delay > 0.0f) {
    _tutorial.SetValue(AddDisposable(Platform::Tweens::DelayedCall(
        delay, [this] { PlayTutorial(0.0f); }, false)));
    return;
  }
  std::vector<ItemController*> open;
  for (const auto& item : Shuffled(_items))
    if (!item->IsCompleted()) open.push_back(item.get());
  // With no open item or no hand in the template there is simply no hint.
  if (open.empty() || !_hierarchy->TutorialHand) return;
  ItemController* item = open.front();
  // Below StrictHintMistakes the hand shows how to drag and may point to any open place, even one
  // with another number. From that count on it goes only to the place that matches the item.
  const bool strict = Mistakes >= StrictHintMistakes;
  PlaceController* place = nullptr;
  for (const auto& candidate : Shuffled(_places))
    if (!candidate->IsCompleted() && (!strict || candidate->Target() == item->Target())) {
      place = candidate.get();
      break;
    }
  if (!place) return;
  // The goal is passed as a position read now, while the item is passed as a transform.
  auto hint = AddDisposable(std::make_shared<MarwenDragTutorialController>(
      _hierarchy->TutorialHand, TutorialRepeat, item->Transform(),
      place->AnchorTransform()->Position()));
  hint->AppendUnderlineObject(
      [item] {
        const Ref<GameObject> copy = item->GetCopy();
        // The ghost starts fully transparent, since the first callback below fades it in. The
        // second runs the value backwards: at t 0.25 it is still at 0.75 of the ghost's strength.
        ItemController::Fade(copy, 0.0f);
        return copy;
      },
      [](Ref<GameObject> copy, float t) { ItemController::Fade(copy, t); },
      [](Ref<GameObject> copy, float t) { ItemController::Fade(copy, 1.0f - t); });
  // Plain pointers into _items and _places, which own the controllers; they are not reset when the
  // hint is disposed.
  hintedItem_ = item;
  hintedPlace_ = place;
  _tutorial.SetValue(hint);
  hint->Show(0.0f);
}

// ---- state ----

MarwenPlaceToRightPositionActivityState::MarwenPlaceToRightPositionActivityState(
    Ref<MarwenPlaceToRightPositionActivity> description,
    Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPlaceToRightPositionActivityState::~MarwenPlaceToRightPositionActivityState() {
  if (!IsDisposed()) Dispose();
}

// The environment is started before the controller is made. The template goes to the controller's
// constructor, which throws if it is null or has no hierarchy component.
void MarwenPlaceToRightPositionActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = Description->ObjectPrefab;
  _controller = StartController<MarwenPlaceToRightPositionController>(
      reference.Path(), LoadTemplate(Name, reference, "activity template"));
}

}  // namespace Velmoor::Marwen::Core::Activities::PlaceToRightPosition
