/*
 * Runs an activity in which the child drags painters over objects and paints them by hovering or
 * dropping. Pointer events move a painter, whose Moved event lets the activity controller fill in
 * the item under the finger; after a long enough hover or a drop, Flowed makes that item paint
 * itself, and the item's Painted event brings the result back to the controller. One gesture is
 * held in a shared MovedArgs record, and a lock keeps a painter from being used while it pours,
 * travels or returns. Events run their handlers in the middle of these steps, so the order of
 * state changes around each Raise matters. When the mandatory targets are painted, the painters
 * fly off and the activity completes after the finish animation.
 */
#include "edition/math/paint_objects/MarwenPaintObjects.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/math/paint_objects/MarwenPainterHint.h"
#include "edition/math/place_to_right_position/MarwenPlacementHelper.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/Extensions.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::Marwen::Core::Activities::PaintObjects {

using Placement::Shuffled;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Extensions::Extensions;

namespace {

// The hash is computed on the first call and kept, so it does not depend on the order in which
// static objects are initialised.
const int& ColorId() {
  static const int id = Platform::Animator::StringToHash("Color");
  return id;
}
const int& FinishId() {
  static const int id = Platform::Animator::StringToHash("Finish");
  return id;
}

// A missing source or clip means silence, so templates may leave sounds out.
void Play(const Ref<Platform::AudioSource>& source) {
  if (source && source->Clip()) source->PlayOneShot(source->Clip());
}

}  // namespace

// ---- item ----

MarwenPaintObjectsItemController::MarwenPaintObjectsItemController(
    const Ref<GameObject>& objectTemplate, const Ref<Platform::Transform>& position, bool isTarget)
    : isTarget_(isTarget), isMandatory_(isTarget) {
  const Ref<GameObject> object = Platform::Object::Instantiate(objectTemplate);
  AddDisposable(object);
  // Parenting without keeping the world position and then zeroing the local one puts the object
  // exactly on its anchor, whatever position the template was saved with.
  object->Transform()->SetParent(position, false);
  object->Transform()->SetLocalPosition(Vector3::Zero());
  _hierarchy = object->GetComponent<MarwenPaintObjectsItemHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenPaintObjectsItemController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenPaintObjectsItemHierarchy");
  Stop();
}

// Wraps an object that already stands in the activity template. It is not registered for disposal
// here, because the activity object that contains it is owned by the controller. Target and
// mandatory are separate flags here, while an item made from a template is mandatory exactly when
// it is a target.
MarwenPaintObjectsItemController::MarwenPaintObjectsItemController(
    Ref<MarwenPaintObjectsItemHierarchy> hierarchy, bool isTarget, bool isMandatory)
    : _hierarchy(std::move(hierarchy)), isTarget_(isTarget), isMandatory_(isMandatory) {
  if (!_hierarchy)
    throw Base::InvalidOperationException(
        "[MarwenPaintObjectsItemController] A secondary object without its hierarchy");
  Stop();
}

MarwenPaintObjectsItemController::~MarwenPaintObjectsItemController() {
  if (!IsDisposed()) Dispose();
}

// Keeps the particles quiet at the start; Paint plays them for a distractor.
void MarwenPaintObjectsItemController::Stop() {
  if (_hierarchy->PS) _hierarchy->PS->Stop();
}

// The collider's centre is preferred because the object's pivot may lie away from its visible
// body. TryMove2AndPaint uses this point as its destination.
Vector3 MarwenPaintObjectsItemController::Position() const {
  if (_hierarchy->Collider) return _hierarchy->Collider->Bounds().Center();
  return _hierarchy->Transform()->Position();
}

std::string MarwenPaintObjectsItemController::Name() const {
  return _hierarchy->GameObject()->Name();
}

// The test is two-dimensional and ignores z. An item without a collider is not hit by the finger.
bool MarwenPaintObjectsItemController::IsOver(const Vector3& point) const {
  return _hierarchy->Collider &&
         _hierarchy->Collider->OverlapPoint(Platform::Vector2(point.x, point.y));
}

// Colours the item at once and plays its right or wrong reaction ReactionSeconds later. A repaint
// first drops the pending reaction, so the delay starts again.
void MarwenPaintObjectsItemController::Paint(MarwenObjectPainterController& painter) {
  _repaint.DisposeValue();
  // Both flags must be set before Painted is raised: the controller's handler runs inside that
  // call, reads isPainted_ to decide whether the activity is finished, and skips busy items when
  // it picks the next one.
  isPainted_ = true;
  isBusy_ = true;
  const Ref<Platform::Animator> animator = _hierarchy->Animator;
  if (animator) animator->SetInteger(ColorId(), painter.ColorIndex());
  Painted.Raise(*this, painter);
  if (!isTarget_ && _hierarchy->PS) {
    _hierarchy->PS->Main().startColor = painter.Color();
    _hierarchy->PS->Play();
  }
  const bool target = isTarget_;
  // The token lets the next Paint cancel this reaction, and the registration ends it with the
  // item; the callback captures this and must not outlive it.
  _repaint.SetValue(AddDisposable(Platform::Tween(
      Platform::Tweens::Sequence().AppendInterval(ReactionSeconds).AppendCallback([this, target] {
        isBusy_ = false;
        const Ref<Platform::Animator> reacting = _hierarchy->Animator;
        if (!reacting) return;
        if (target) {
          reacting->SetTrigger("Right");
        } else {
          reacting->SetTrigger("Wrong");
          // Colour 0 is set together with the "Wrong" trigger, replacing the painter's index given
          // to the animator above.
          reacting->SetInteger(ColorId(), 0);
        }
      }))));
}

void MarwenPaintObjectsItemController::PlayFinishAnimation() {
  Extensions::TrySetTrigger(_hierarchy->Animator, FinishId());
}

// ---- painter ----

MarwenObjectPainterController::MarwenObjectPainterController(
    Ref<MarwenObjectPainterHierarchy> hierarchy, Ref<Platform::Camera> camera,
    std::shared_ptr<Velmoor::App::EngineEventProxy> engineEvent)
    : _hierarchy(std::move(hierarchy)),
      _camera(std::move(camera)),
      _engineEvent(std::move(engineEvent)) {
  _transform = _hierarchy->Transform();
  // Position and scale are taken before a drag can change them. Return, GetCopy and LockAndFlyAway
  // rely on them as the painter's home.
  _startPosition = _transform->Position();
  _startScale = _transform->LocalScale();
  const auto& draggable = _hierarchy->DraggableBehaviour;
  if (!draggable)
    throw Base::InvalidOperationException("[MarwenObjectPainterController] The painter " +
                                          _hierarchy->GameObject()->Name() +
                                          " has no DraggableBehaviour");
  Placement::RoutePointerEvents(*draggable, *this);
  // The behaviour belongs to the scene object and can outlive this controller, so its handlers,
  // which point here, must be removed on disposal. The frame subscription captures this too and
  // ends at the same time.
  AddDisposable([this] {
    StopTracking();
    if (const auto& behaviour = _hierarchy->DraggableBehaviour)
      Placement::ClearPointerEvents(*behaviour);
  });
  if (_hierarchy->Ps) _hierarchy->Ps->Main().startColor = _hierarchy->Color;
  StopRain();
}

// Disposal has to happen here, while _hierarchy and the tokens still exist: the disposal callback
// uses them, and they are destroyed before the base class destructor runs.
MarwenObjectPainterController::~MarwenObjectPainterController() {
  if (!IsDisposed()) Dispose();
}

Platform::Color MarwenObjectPainterController::Color() const { return _hierarchy->Color; }

bool MarwenObjectPainterController::IsRaining() const {
  return _hierarchy->Ps && _hierarchy->Ps->IsEmitting();
}

// Without a camera the screen point is used as the world point.
Vector3 MarwenObjectPainterController::ToWorld(const Vector3& screen) const {
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

void MarwenObjectPainterController::SetSortingOrder(int order) {
  if (_hierarchy->SortingGroup) _hierarchy->SortingGroup->SetSortingOrder(order);
}

void MarwenObjectPainterController::StopTracking() { _trackingSubscribe.Dispose(); }

// Called again on each check while the finger rests on an item, so the sound is started only when
// it is not already playing; otherwise it would restart constantly.
void MarwenObjectPainterController::StartRain() {
  if (_hierarchy->Ps) _hierarchy->Ps->Play();
  const auto& rain = _hierarchy->RainAudioSource;
  if (rain && !rain->IsPlaying()) rain->Play();
}

void MarwenObjectPainterController::StopRain() {
  if (_hierarchy->Ps) _hierarchy->Ps->Stop();
  const auto& rain = _hierarchy->RainAudioSource;
  if (rain && rain->IsPlaying()) rain->Stop();
}

void MarwenObjectPainterController::OnHandlePointerDown(const Vector3& position) {
  _pointerDown.Raise(position);
  if (_locked) {
    // The whole gesture is ignored while a drop is carried out.
    _movedArgs = nullptr;
    return;
  }
  // A new record for each gesture gives an empty PaintedItems list, so an item painted in an
  // earlier gesture can be painted again in this one.
  _movedArgs = std::make_shared<MovedArgs>();
  _movedArgs->Painter = this;
  _lastPointerPosition = Vector3(position.x, position.y, 0.0f);
  _lastWordPosition = ToWorld(_lastPointerPosition);
  _transform->SetLocalScale(_startScale * DragScaleFactor);
  Pressed.Raise();
  Play(_hierarchy->TapAudioSource);
}

void MarwenObjectPainterController::OnHandleBeginDrag(const Vector3& position) {
  _beginDrag.Raise(position);
  if (!_movedArgs) return;
  MoveTo(position, false);
  // MoveTo raises Moved and possibly more, and a handler may have ended the gesture by clearing
  // the record, so it is checked a second time before tracking starts.
  if (!_movedArgs) return;
  StopTracking();
  if (_engineEvent)
    _trackingSubscribe = _engineEvent->Updated().Subscribe([this] {
      if (_movedArgs && !_movedArgs->Dropped) CheckMove(false);
    });
  SetSortingOrder(HeldOrder);
}

void MarwenObjectPainterController::OnHandleDrag(const Vector3& position) {
  _dragEvent.Raise(position);
  if (_movedArgs && !_movedArgs->Dropped) MoveTo(position, false);
}

// Tracking stops before the final MoveTo, which marks the record as dropped. A gesture refused at
// pointer down has no record and leaves here.
void MarwenObjectPainterController::OnHandleEndDrag(const Vector3& position) {
  _endDrag.Raise(position);
  if (!_movedArgs || _movedArgs->Dropped) return;
  StopTracking();
  SetSortingOrder(DroppedOrder);
  MoveTo(position, true);
}

void MarwenObjectPainterController::OnHandlePointerUp(const Vector3& position, bool isDragging) {
  _pointerUp.Raise(position, isDragging);
  // A press without a drag has no return flight, so the enlarged scale is undone here; after a
  // drag, Return restores it.
  if (!isDragging) _transform->SetLocalScale(_startScale);
}

// Moves the painter by the finger's world displacement instead of placing it under the finger, so
// the grip offset is kept. If the finger goes from (1, 1) to (3, 2), a painter at (0, 5) goes to
// (2, 6).
void MarwenObjectPainterController::MoveTo(const Vector3& screen, bool isDragEnd) {
  const Vector3 point(screen.x, screen.y, 0.0f);
  const Vector3 from = ToWorld(_lastPointerPosition);
  const Vector3 to = ToWorld(point);
  _transform->SetPosition(_transform->Position() + (to - from));
  _lastPointerPosition = point;
  _lastWordPosition = to;
  CheckMove(isDragEnd);
}

// Decides what one position of the finger means. Moved is raised with CurrentItem empty, and the
// controller's handler fills it in from Position; the code after the Raise depends on that answer.
// Comparing it with PreviousItem then tells whether the finger has stayed on the same item since
// the last check.
void MarwenObjectPainterController::CheckMove(bool isDragEnd) {
  // The handlers may end the gesture (the finish locks the painter): keep the record alive.
  const std::shared_ptr<MovedArgs> args = _movedArgs;
  if (!args) return;
  args->PreviousItem = args->CurrentItem;
  args->CurrentItem = nullptr;
  args->Position = _lastWordPosition;
  Moved.Raise(*args);
  // A different or cleared record means a handler ended or replaced this gesture, so the rest of
  // the check no longer applies.
  if (_movedArgs != args) return;
  const auto painted = [&args](Item* item) {
    return std::find(args->PaintedItems.begin(), args->PaintedItems.end(), item) !=
           args->PaintedItems.end();
  };
  if (isDragEnd) {
    args->Dropped = true;
    // A drop on an item this gesture has not yet painted pours there. A drop on nothing, or on an
    // item already painted while hovering, sends the painter home and raises Dropped.
    if (args->CurrentItem && !painted(args->CurrentItem)) {
      EmitAfterDrop();
      return;
    }
    _locked = true;
    StopRain();
    _moveBack.SetValue(AddDisposable(Platform::Tween(Return(Platform::Tweens::Sequence()))));
    // Dropped must come after the return flight is stored: its handler may call TryMove2AndPaint,
    // which disposes that flight and stores a journey to another item. In the opposite order the
    // return would replace the journey.
    Dropped.Raise(*args);
    return;
  }
  const float now = Platform::Time::Time();
  // The hover clock starts when the finger enters an item. Entering at time 10.0 stores Time =
  // 10.0; later checks on the same item rain until more than HoverSeconds have passed, then Flowed
  // fires once and the item joins PaintedItems. Moving straight from one item to another falls
  // through to the end and starts the clock again.
  if (args->CurrentItem && args->CurrentItem == args->PreviousItem) {
    if (painted(args->CurrentItem) && args->CurrentItem->IsPainted()) return;
    if (now - args->Time > HoverSeconds) {
      StopRain();
      // The pointer is copied before the Raise, since handlers get the record by reference and may
      // change CurrentItem.
      Item* item = args->CurrentItem;
      Flowed.Raise(*args);
      args->PaintedItems.push_back(item);
    } else {
      StartRain();
    }
    return;
  }
  StopRain();
  args->Time = now;
}

// Appends the flight home to the given sequence, with the scale running alongside the move. The
// lock opens before Returned is raised, so listeners see a painter that can be used again.
Platform::Sequence MarwenObjectPainterController::Return(Platform::Sequence sequence) {
  return sequence
      .Append(Platform::Tweens::Move(_transform, _startPosition, ReturnSeconds)
                  .SetEase(Platform::Ease::OutBack))
      .Join(Platform::Tweens::Scale(_transform, _startScale, ReturnSeconds)
                .SetEase(Platform::Ease::Linear))
      .AppendCallback([this] {
        SetSortingOrder(0);
        _locked = false;
        Returned.Raise();
      });
}

void MarwenObjectPainterController::EmitAfterDrop() {
  _locked = true;
  // The record is captured by the sequence because a press during the pour clears _movedArgs; the
  // paint must still reach the item of this drop.
  const std::shared_ptr<MovedArgs> args = _movedArgs;
  const Platform::Sequence sequence =
      Platform::Tweens::Sequence()
          .AppendCallback([this] { StartRain(); })
          .Append(Platform::Tweens::Scale(_transform, _startScale * DragScaleFactor, 0.1f))
          .AppendInterval(DropRainSeconds)
          .AppendCallback([this, args] {
            StopRain();
            if (args) Flowed.Raise(*args);
          });
  // Pour and return form one sequence in _moveBack. A Flowed handler can therefore cancel the
  // flight home from inside the pour, either by sending the painter to another item or by making
  // it fly away.
  _moveBack.SetValue(AddDisposable(Platform::Tween(Return(sequence))));
}

// Carries the painter to an item and pours there without the finger. It does nothing while the
// child is still dragging, since the record is not yet dropped; HandlePainterDropped takes the
// chain up again after such a gesture.
void MarwenObjectPainterController::TryMove2AndPaint(Item& item) {
  if (!_movedArgs || !_movedArgs->Dropped) return;
  _movedArgs = std::make_shared<MovedArgs>();
  _movedArgs->Painter = this;
  _movedArgs->CurrentItem = &item;
  _movedArgs->Dropped = true;
  _locked = true;
  _moveBack.DisposeValue();
  // The painter stops one unit above the item's centre: an item at (2, -1, 0) gives (2, 0, 0).
  const Vector3 to = item.Position() + Vector3(0.0f, 1.0f, 0.0f);
  _moveBack.SetValue(AddDisposable(
      Platform::Tween(Platform::Tweens::Sequence()
                          .AppendCallback([this] { StopRain(); })
                          .Append(Platform::Tweens::Move(_transform, to, TravelSeconds))
                          .AppendCallback([this] { EmitAfterDrop(); }))));
}

// Takes the painter out of play. Disposing _moveBack removes the pending Return, whose callback
// would unlock it, and clearing the record makes TryMove2AndPaint refuse it.
void MarwenObjectPainterController::LockAndFlyAway() {
  StopTracking();
  _moveBack.DisposeValue();
  _locked = true;
  _movedArgs = nullptr;
  StopRain();
  // The flight leads away from the world origin through the start position. A start at (3, 4, 0)
  // has the direction (0.6, 0.8, 0), and FlyDistance is added along it. Near the origin there is
  // no usable direction, so straight up is taken.
  const Vector3 d =
      _startPosition.Magnitude() < 0.001f ? Vector3(0.0f, 1.0f, 0.0f) : _startPosition;
  AddDisposable(Platform::Tween(
      Platform::Tweens::Move(_transform, d + d.Normalized() * FlyDistance, FlySeconds)));
}

// The clone carries the painter's present transform, so it is put back to the start pose. It is
// not registered with this painter; whoever asks for the copy has to dispose of it.
Ref<GameObject> MarwenObjectPainterController::GetCopy() const {
  const Ref<GameObject> copy = Platform::Object::Instantiate(_hierarchy->GameObject());
  copy->Transform()->SetPosition(_startPosition);
  copy->Transform()->SetLocalScale(_startScale);
  if (const auto painter = copy->GetComponent<MarwenObjectPainterHierarchy>()) {
    if (painter->SortingGroup) painter->SortingGroup->SetSortingOrder(CopyOrder);
    if (painter->Ps) painter->Ps->GameObject()->SetActive(false);
    if (painter->RainAudioSource) painter->RainAudioSource->GameObject()->SetActive(false);
  }
  // The ghost must not catch the finger meant for the painter under it.
  for (const auto& collider : copy->GetComponentsInChildren<Platform::Collider2D>())
    collider->SetEnabled(false);
  return copy;
}

// The value is halved, so a full fade-in of 1 gives an alpha of 0.5 and the ghost stays
// translucent. The first sprite renderer found is changed, inactive objects included.
void MarwenObjectPainterController::DoFade(const Ref<GameObject>& copy, float value) {
  if (!copy) return;
  if (const auto renderer = copy->GetComponentInChildren<Platform::SpriteRenderer>(true))
    renderer->SetColor(Placement::WithAlpha(renderer->Color(), value * 0.5f));
}

// ---- activity controller ----

MarwenPaintObjectsController::MarwenPaintObjectsController(Ref<GameObject> objectTemplate) {
  if (!objectTemplate)
    throw Base::InvalidOperationException("[MarwenPaintObjectsController] No activity template");
  _object = Platform::Object::Instantiate(objectTemplate);
  // The controller owns this instance; the secondary items and the painters are looked up inside
  // it, so it must live as long as they do.
  AddDisposable(_object);
  _hierarchy = _object->GetComponent<MarwenPaintObjectsHierarchy>();
  if (!_hierarchy)
    throw Base::InvalidOperationException("[MarwenPaintObjectsController] The template " +
                                          objectTemplate->Name() +
                                          " has no MarwenPaintObjectsHierarchy");
}

MarwenPaintObjectsController::~MarwenPaintObjectsController() {
  if (!IsDisposed()) Dispose();
}

// Optional targets and distractors do not count. With no mandatory target at all the answer is
// true.
bool MarwenPaintObjectsController::IsAllTargetObjectsPainted() const {
  return std::none_of(_items.begin(), _items.end(), [](const auto& item) {
    return item->IsTarget() && item->IsMandatory() && !item->IsPainted();
  });
}

// Checks what CreateItems relies on. Empty positions are merely left out, but a single empty
// template is refused because the shuffle could pick it. With no positions the check passes, since
// CreateItems then does nothing and the secondary items can still be played.
bool MarwenPaintObjectsController::Playable() const {
  const auto positions = static_cast<std::int32_t>(
      std::count_if(_hierarchy->ItemPositions.begin(), _hierarchy->ItemPositions.end(),
                    [](const auto& position) { return !!position; }));
  const auto& templates = _hierarchy->ItemPrefabs;
  const auto count = static_cast<std::int32_t>(templates.size());
  std::string why;
  if (positions == 0) return true;
  if (std::any_of(templates.begin(), templates.end(), [](const auto& entry) { return !entry; }))
    why = "an empty item template";
  else if (count == 0)
    why = std::to_string(positions) + " positions without item templates";
  else if (positions > ActivityDescription->TargetCount && count < 2)
    why = "distractor positions without a distractor template";
  else if (positions > ActivityDescription->TargetCount &&
           ActivityDescription->MaxNotTargetSameItems < 1)
    why = "MaxNotTargetSameItems " + std::to_string(ActivityDescription->MaxNotTargetSameItems);
  if (why.empty()) return true;
  LogUtil::LogError("[MarwenPaintObjectsController] The template " + _object->Name() +
                    " cannot place its objects: " + why);
  return false;
}

void MarwenPaintObjectsController::OnInit() {
  if (!Playable()) {
    // Nothing sensible to play: the pass button lets the child go on.
    PlayIntroConversation();
    InvokeReadyToComplete();
    return;
  }
  CreateItems();
  CreateSecondaryItems();
  CreatePainters();
  PlayIntroConversation();
  // The hint comes last because it is given the finished lists of painters and items.
  StartTutorial(TutorialDelay);
}

// Items from both sources pass through here, so both report Painted to the same handler. The
// pointer is moved into the list last, after its other uses.
void MarwenPaintObjectsController::AddItem(std::shared_ptr<Item> item) {
  AddDisposable(item);
  AddDisposable(item->Painted.Subscribe(
      [this](Item& painted, Painter& painter) { HandleItemPainted(painted, painter); }));
  _items.push_back(std::move(item));
}

void MarwenPaintObjectsController::CreateItems() {
  std::vector<Ref<Platform::Transform>> positions;
  for (const auto& position : _hierarchy->ItemPositions)
    if (position) positions.push_back(position);
  if (positions.empty()) return;
  // Without this shuffle the targets occupy the first TargetCount positions in template order.
  if (_hierarchy->RandomizePositions) positions = Shuffled(positions);
  // Shuffling the templates chooses the target's look, because index 0 serves the targets.
  const std::vector<Ref<GameObject>> templates = Shuffled(_hierarchy->ItemPrefabs);
  const std::int32_t targets = ActivityDescription->TargetCount;
  const auto n = static_cast<std::int32_t>(templates.size());
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(positions.size()); ++i) {
    const bool isTarget = i < targets;
    // Distractors come in runs of MaxNotTargetSameItems and cycle through the remaining templates.
    // With 3 targets, runs of 2 and 3 templates, positions 3 and 4 get template 1, 5 and 6 get
    // template 2, and position 7 gets template 1 again.
    const std::int32_t index =
        isTarget ? 0 : 1 + ((i - targets) / ActivityDescription->MaxNotTargetSameItems) % (n - 1);
    AddItem(std::make_shared<Item>(templates[static_cast<std::size_t>(index)],
                                   positions[static_cast<std::size_t>(i)], isTarget));
  }
  std::string shown;
  for (const auto& item : _items)
    shown += (shown.empty() ? "" : ", ") + item->Name() + (item->IsTarget() ? " (target)" : "") +
             " at x " + Base::Format("{0:0.##}", item->Position().x);
  LogUtil::Log("[MarwenPaintObjectsController] Objects " + shown);
}

void MarwenPaintObjectsController::CreateSecondaryItems() {
  for (const auto& secondary : _hierarchy->SecondaryItemHierarchies) {
    if (!secondary) {
      LogUtil::LogError("[MarwenPaintObjectsController] An empty secondary object is skipped");
      continue;
    }
    // A secondary object is a target when its own Target equals the description's TargetCount; the
    // mandatory flag is shared by the whole set.
    AddItem(std::make_shared<Item>(secondary, secondary->Target == ActivityDescription->TargetCount,
                                   _hierarchy->IsSecondaryItemsMandatory));
  }
}

void MarwenPaintObjectsController::CreatePainters() {
  std::shared_ptr<Velmoor::App::EngineEventProxy> engineEvent;
  using Quarn::Service::ServiceContainer;
  if (ServiceContainer::HasLayer(MarwenLayerId))
    engineEvent =
        ServiceContainer::GetLayer(MarwenLayerId)->TryGetService<Velmoor::App::EngineEventProxy>();
  // The painters still work without the frame events, but hover time is then checked on drag
  // events alone.
  if (!engineEvent)
    LogUtil::LogError(
        "[MarwenPaintObjectsController] No frame events: a resting finger does not paint");
  const auto camera = MarwenContext()->Camera();
  for (const auto& hierarchy : _object->GetComponentsInChildren<MarwenObjectPainterHierarchy>()) {
    auto painter = AddDisposable(std::make_shared<Painter>(hierarchy, camera, engineEvent));
    AddDisposable(painter->Pressed.Subscribe([this] { _tutorial.DisposeValue(); }));
    // CheckMove reads CurrentItem right after raising Moved, so this handler must fill it in
    // before returning.
    AddDisposable(painter->Moved.Subscribe([this](Painter::MovedArgs& args) {
      _tutorial.DisposeValue();
      args.CurrentItem = FindItem(args.Position);
    }));
    AddDisposable(painter->Dropped.Subscribe(
        [this](Painter::MovedArgs& args) { HandlePainterDropped(args); }));
    AddDisposable(painter->Flowed.Subscribe([](Painter::MovedArgs& args) {
      if (args.CurrentItem && args.Painter) args.CurrentItem->Paint(*args.Painter);
    }));
    AddDisposable(painter->Returned.Subscribe([this] {
      // The hint waits again after a return while work remains; once the targets are painted it
      // stays off.
      if (!IsAllTargetObjectsPainted()) StartTutorial(TutorialDelay);
    }));
    _painters.push_back(std::move(painter));
  }
}

// Where colliders overlap, the first item in list order wins, so items made at positions come
// before secondary ones.
MarwenPaintObjectsController::Item* MarwenPaintObjectsController::FindItem(
    const Vector3& point) const {
  for (const auto& item : _items)
    if (item->IsOver(point)) return item.get();
  return nullptr;
}

// Sends the painter to one random mandatory item that is neither busy nor painted. When that item
// is painted, HandleItemPainted calls this again, so the chain runs until no such item is left.
void MarwenPaintObjectsController::SendOn(Painter& painter) {
  for (const auto& item : Shuffled(_items))
    if (!item->IsBusy() && item->IsMandatory() && !item->IsPainted()) {
      painter.TryMove2AndPaint(*item);
      return;
    }
}

// Runs inside Item::Paint, before the item's own reaction has started.
void MarwenPaintObjectsController::HandleItemPainted(Item& item, Painter& painter) {
  LogUtil::Log("[MarwenPaintObjectsController] Painted " + item.Name() +
               (item.IsTarget() ? " (target)" : " (distractor)"));
  if (!item.IsTarget()) {
    PlayHeroesAnimation(false);
    Placement::PlayAnswerPhrase(*this, false);
    AddMistake();
    return;
  }
  if (IsAllTargetObjectsPainted()) {
    // Repainting a target after the finish leads here again; the flag keeps the finish from being
    // started twice.
    if (finished_) return;
    PlayFinishAnimation();
    Placement::PlayAnswerPhrase(*this, true);
    PlayHeroesAnimation(true);
    for (const auto& each : _painters) each->LockAndFlyAway();
    return;
  }
  // The explicit std::string matters: a bare literal would convert to bool more readily than to a
  // string and select the overload used above for right and wrong answers.
  PlayHeroesAnimation(std::string("RightAnswer_Short"));
  if (_hierarchy->AutoPaintCorrectGroup && item.IsMandatory()) SendOn(painter);
}

// Continues the automatic painting after a gesture that painted by hovering. The attempt made
// during the drag was refused because the painter was still held.
void MarwenPaintObjectsController::HandlePainterDropped(Painter::MovedArgs& args) {
  if (!_hierarchy->AutoPaintCorrectGroup || args.PaintedItems.empty() || !args.Painter) return;
  const Item* last = args.PaintedItems.back();
  if (last->IsMandatory() && last->IsTarget()) SendOn(*args.Painter);
}

void MarwenPaintObjectsController::PlayFinishAnimation() {
  finished_ = true;
  _tutorial.DisposeValue();
  // The targets react one after another, FinishStep apart. With three targets the triggers come at
  // 0, 1 and 2 steps, and completion follows after 3 steps plus CompleteDelay.
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  for (const auto& item : _items)
    if (item->IsTarget())
      sequence = sequence.AppendCallback([item = item.get()] { item->PlayFinishAnimation(); })
                     .AppendInterval(FinishStep);
  sequence = sequence.AppendInterval(CompleteDelay).AppendCallback([this] { InvokeCompleted(); });
  AddDisposable(Platform::Tween(sequence));
  _hierarchy->FinishAnimationStarted.Invoke();
}

void MarwenPaintObjectsController::StartTutorial(float delay) {
  // The old hint goes first, so two never overlap, and none remains if no new one can be made.
  _tutorial.DisposeValue();
  // Without items, painters or a hand the hint has nothing to show.
  const auto hint =
      ShowPainterHint(*this, _hierarchy->TutorialHand, TutorialRepeat, _painters, _items, delay);
  if (hint) _tutorial.SetValue(hint);
}

// ---- state ----

MarwenPaintObjectsActivityState::MarwenPaintObjectsActivityState(
    Ref<MarwenPaintObjectsActivity> description, Core::LevelMarwenStateContext& levelContext)
    : MarwenActivityStateBase(std::move(description), levelContext) {}

MarwenPaintObjectsActivityState::~MarwenPaintObjectsActivityState() {
  if (!IsDisposed()) Dispose();
}

// The environment is started before the activity. The loaded template is passed on as it is, and
// the controller instantiates its own copy.
void MarwenPaintObjectsActivityState::Start() {
  StartEnvironment(Name);
  const auto& reference = ChooseTemplate(Name, Description->ObjectPrefabs, "activity template");
  _controller = StartController<MarwenPaintObjectsController>(
      reference.Path(), LoadTemplate(Name, reference, "activity template"));
}

}  // namespace Velmoor::Marwen::Core::Activities::PaintObjects
