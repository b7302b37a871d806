/*
 * Turns pointer events on a picture into press, drag, drop and click, and moves the picture with
 * tweens. Subscribe routes the draggable's events to the OnHandle methods, which share the flag
 * _dragNotLocked: a press sets it and the drop or the click clears it, so a press ends in one of
 * the two at most. A filled _returning marks a flight back that a new press may cut short. The
 * free functions at the end pick the picture for a hint, build its ghost and put together the
 * clips to speak.
 */
#include "edition/english/detail/LetterPickDragItem.h"

#include <algorithm>
#include <utility>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core::Activities {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

namespace {

constexpr float HintRepeatSeconds = 6.0f;

Vector3 ScreenPoint(const Platform::PointerEventData& data) {
  return Vector3(data.Position().x, data.Position().y, 0.0f);
}

}  // namespace

// A distance of 3 takes 0.3 s; from 6 on the cap holds, so 9 also takes 0.6 s and the picture
// flies faster instead.
float LetterPickDragItem::FlightSeconds(float distance) {
  return std::min(distance / FlightSpeed, MaxFlightSeconds);
}

// Root must be set, as its position is read unchecked; the other parts may be missing. Input
// starts only with a call to Subscribe.
LetterPickDragItem::LetterPickDragItem(Parts parts, bool isTarget, Ref<Platform::Camera> camera,
                                       std::shared_ptr<MarwenConversationPlayer> conversationPlayer)
    : _parts(std::move(parts)),
      _isTarget(isTarget),
      _camera(std::move(camera)),
      _conversationPlayer(std::move(conversationPlayer)) {
  _startPosition = _parts.Root->Position();
  // Read once, before any offset is applied, so later offsets do not add up. A picture made at 20
  // is held at 120, returns at 30 and rests at 20 again.
  if (_parts.SortingGroup) _sortingOrder = _parts.SortingGroup->SortingOrder();
  if (_parts.SpeakerButton) {
    _speakerButton = AddDisposable(std::make_shared<SpeakerButtonController>(_parts.SpeakerButton));
  }
  AddDisposable([this] { Unsubscribe(); });
}

// Disposal must run here at the latest: the callback that unsubscribes uses this class's members,
// which no longer exist in the base destructor.
LetterPickDragItem::~LetterPickDragItem() {
  if (!IsDisposed()) Dispose();
}

Platform::Vector2 LetterPickDragItem::Position() const {
  const Vector3 position = _parts.Root ? _parts.Root->Position() : _startPosition;
  return Platform::Vector2(position.x, position.y);
}

int LetterPickDragItem::SortingOrder() const {
  return _parts.SortingGroup ? _parts.SortingGroup->SortingOrder() : _sortingOrder;
}

const Quarn::Engine::AssetReference<Platform::AudioClip>& LetterPickDragItem::LinkedSound() const {
  // Static because the method returns a reference, which must outlive the call even without a
  // speaker button.
  static const Quarn::Engine::AssetReference<Platform::AudioClip> none;
  return _parts.SpeakerButton ? _parts.SpeakerButton->LinkedSound : none;
}

void LetterPickDragItem::SetSortingOrder(int offset) {
  if (_parts.SortingGroup) _parts.SortingGroup->SetSortingOrder(_sortingOrder + offset);
}

void LetterPickDragItem::MarkCompleted() {
  // Set before the event, so a listener that checks IsCompleted over all items already counts this
  // one.
  _isCompleted = true;
  Completed.Raise(*this);
}

// ---- pointer ----

void LetterPickDragItem::Subscribe() {
  // Makes a second call harmless: without it each event would be handled twice.
  Unsubscribe();
  const auto& draggable = _parts.Draggable;
  if (!draggable) return;
  const auto slot = [this](Base::Event<Platform::PointerEventData&>& event,
                           void (LetterPickDragItem::*handle)(const Vector3&)) {
    _handlers.push_back(event.Subscribe(
        [this, handle](Platform::PointerEventData& data) { Report(data, handle); }));
  };
  slot(draggable->PointerDown, &LetterPickDragItem::OnHandlePointerDown);
  slot(draggable->BeginDrag, &LetterPickDragItem::OnHandleBeginDrag);
  slot(draggable->Drag, &LetterPickDragItem::OnHandleDrag);
  slot(draggable->EndDrag, &LetterPickDragItem::OnHandleEndDrag);
  // Subscribed apart from the other four because its handler also needs to know whether the
  // pointer was dragging.
  _handlers.push_back(draggable->PointerUp.Subscribe([this](Platform::PointerEventData& data) {
    if (!_isDragDisabled) OnHandlePointerUp(ScreenPoint(data), data.Dragging());
  }));
}

void LetterPickDragItem::Unsubscribe() {
  for (Base::Subscription& handler : _handlers) handler.Dispose();
  _handlers.clear();
  const auto& draggable = _parts.Draggable;
  if (!draggable) return;
  // Clears the events themselves, so handlers added by others go too.
  draggable->PointerDown.Clear();
  draggable->BeginDrag.Clear();
  draggable->Drag.Clear();
  draggable->EndDrag.Clear();
  draggable->PointerUp.Clear();
}

void LetterPickDragItem::Report(Platform::PointerEventData& data,
                                void (LetterPickDragItem::*handle)(const Vector3&)) {
  // The flag is read at each event, so changing it needs no new subscription. The call through the
  // member pointer is still virtual and reaches a subclass's override.
  if (!_isDragDisabled) (this->*handle)(ScreenPoint(data));
}

void LetterPickDragItem::OnHandlePointerDown(const Vector3& position) {
  // Caught on its way back: the finger holds it where it is (the flight would pull it away).
  if (_returning) {
    _moveToken.DisposeValue();
    // The callback is moved out and the member emptied before the call, so it runs once and may
    // itself start another flight back.
    const Base::Action<> back = std::move(_returning);
    _returning = nullptr;
    back();
  }
  OnPressed();
  _pointerDown.Raise(position);
  _dragNotLocked = true;
  // The first drag report measures its movement from here; a stale point would make the picture
  // jump.
  _lastPointerPosition = position;
  SetSortingOrder(HeldOrder);
  Taken.Raise();
}

void LetterPickDragItem::OnHandleBeginDrag(const Vector3& position) {
  _beginDrag.Raise(position);
  if (_dragNotLocked) OnDragStarted(position);
}

void LetterPickDragItem::OnHandleDrag(const Vector3& position) {
  _dragEvent.Raise(position);
  if (_dragNotLocked) DragTo(position);
}

void LetterPickDragItem::OnHandleEndDrag(const Vector3& position) {
  _endDrag.Raise(position);
  if (!_dragNotLocked) return;
  // Cleared before Dropped is raised, so a release reported afterwards does not count as a click
  // too.
  _dragNotLocked = false;
  DragTo(position);
  Dropped.Raise(*this);
}

void LetterPickDragItem::OnHandlePointerUp(const Vector3& position, bool isDragging) {
  _pointerUp.Raise(position, isDragging);
  // A release during a drag leaves the flag set, because OnHandleEndDrag still needs it to raise
  // Dropped.
  if (!_dragNotLocked || isDragging) return;
  _dragNotLocked = false;
  Clicked.Raise(*this);
}

void LetterPickDragItem::DragTo(const Vector3& screenPosition) {
  const Vector3 point(screenPosition.x, screenPosition.y, 0.0f);
  const auto world = [this](const Vector3& p) {
    return _camera ? _camera->ScreenToWorldPoint(p) : p;
  };
  // Only the difference of two world points is added, which keeps the finger's offset. With the
  // picture at (3, 2) and the pointer going from (1, 1) to (1.5, 1), the picture lands at (3.5,
  // 2).
  if (_parts.Root)
    _parts.Root->SetPosition(_parts.Root->Position() +
                             (world(point) - world(_lastPointerPosition)));
  _lastPointerPosition = point;
}

// ---- motions ----

void LetterPickDragItem::FlyTo(const Vector3& position, Base::Action<> arrived) {
  // Input ends before the flight starts, so a press can't catch the picture on its way to the
  // catcher.
  Unsubscribe();
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonSeconds);
  SetSortingOrder(HeldOrder);
  const float seconds = FlightSeconds(Vector3::Distance(_parts.Root->Position(), position));
  _moveToken.SetValue(AddDisposable(Platform::Tweens::Move(_parts.Root, position, seconds)
                                        .OnComplete([arrived = std::move(arrived)] {
                                          if (arrived) arrived();
                                        })));
}

void LetterPickDragItem::FlyBack(Base::Action<> back) {
  if (_speakerButton) _speakerButton->Show(SpeakerButtonSeconds);
  SetSortingOrder(ReturningOrder);
  // An empty callback is replaced by one that does nothing, since a filled _returning is what
  // tells OnHandlePointerDown that a flight back is running.
  _returning = back ? std::move(back) : Base::Action<>([] {});
  _moveToken.SetValue(
      AddDisposable(Platform::Tweens::Move(_parts.Root, _startPosition, ReturnSeconds)
                        .SetEase(Platform::Ease::OutBack)
                        .OnComplete([this] {
                          const Base::Action<> done = std::move(_returning);
                          _returning = nullptr;
                          if (done) done();
                          SetSortingOrder(0);
                        })));
}

void LetterPickDragItem::Hide() {
  Unsubscribe();
  if (_speakerButton) _speakerButton->Hide(SpeakerButtonSeconds);
  if (_parts.Root) AddDisposable(Platform::Tweens::Scale(_parts.Root, 0.0f, HideSeconds));
  // Raised without waiting for the shrink, and also when there is no Root to shrink.
  MarkCompleted();
}

Ref<GameObject> LetterPickDragItem::CopyObject() const {
  const Ref<GameObject> original =
      _parts.Draggable ? _parts.Draggable->GameObject() : _parts.Root->GameObject();
  const Ref<GameObject> copy = Platform::Object::Instantiate(
      original, original->Transform()->Position(), original->Transform()->Rotation());
  // The ghost lies over its picture: it must not catch the press meant for the picture.
  for (const auto& collider : copy->GetComponentsInChildren<Platform::Collider2D>(true))
    collider->SetEnabled(false);
  // Each group in the copy gets the same order, counted from the picture's resting order and not
  // from a raised one: 20 gives 4020.
  for (const auto& group : copy->GetComponentsInChildren<Platform::SortingGroup>(true))
    group->SetSortingOrder(_sortingOrder + CopyOrder);
  for (const auto& button : copy->GetComponentsInChildren<SpeakerButtonHierarchy>(true))
    button->GameObject()->SetActive(false);
  return copy;
}

// ---- controllers' helpers ----

std::shared_ptr<LetterPickDragItem> ChooseHintItem(
    const std::vector<std::shared_ptr<LetterPickDragItem>>& items, int mistakes) {
  // With three unfinished pictures, one of them a target, all three are candidates at 0 mistakes
  // and only the target from the first mistake on.
  std::vector<std::shared_ptr<LetterPickDragItem>> candidates;
  for (const auto& item : items)
    if (!item->IsCompleted() && (mistakes == 0 || item->IsTarget())) candidates.push_back(item);
  // As a pick from a sequence: no draw for a single candidate.
  if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();
  return candidates[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::shared_ptr<MarwenDragTutorialController> MakeGhostHint(
    Quarn::Disposable::DisposableBase& owner, const Ref<GameObject>& hand,
    const std::shared_ptr<LetterPickDragItem>& item, const Vector3& to,
    Base::Func<Ref<GameObject>> copy, Base::Action<Ref<GameObject>, float> fade) {
  // The path begins at the item's resting place, even if the picture is elsewhere at the moment.
  auto hint = owner.AddDisposable(std::make_shared<MarwenDragTutorialController>(
      hand, HintRepeatSeconds, item->StartPosition(), to));
  hint->AppendUnderlineObject(
      [copy = std::move(copy), fade]() -> Ref<GameObject> {
        const Ref<GameObject> ghost = copy();
        // Starts the ghost at fade 0, so it does not flash up before the first showing step. The
        // result of copy is passed on unchecked, and ShowGhostHint's copy gives none once its item
        // has gone, so fade has to accept none.
        fade(ghost, 0.0f);
        return ghost;
      },
      [fade](const Ref<GameObject>& ghost, float value) { fade(ghost, value); },
      [fade](const Ref<GameObject>& ghost, float value) { fade(ghost, 1.0f - value); });
  return hint;
}

std::vector<MarwenConversationPlayer::ClipReference> WordAndAnswer(
    const LetterPickDragItem& item,
    const std::vector<MarwenConversationPlayer::ClipReference>& answers) {
  // The word comes first in the list and the answer after it. With a single answer the range is 0
  // to 1 and the index must be 0.
  std::vector<MarwenConversationPlayer::ClipReference> clips{item.LinkedSound()};
  if (!answers.empty())
    clips.push_back(answers[static_cast<std::size_t>(
        Platform::Random::Range(0, static_cast<int>(answers.size())))]);
  return clips;
}

}  // namespace Velmoor::Marwen::Core::Activities
