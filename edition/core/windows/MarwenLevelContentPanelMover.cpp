/*
 * Turns the scroll panel's pointer events and focus requests into x positions of the content
 * panel. A touch first stops a running move, then each drag step goes through MoveTo, which also
 * records the step for the glide after the release. Glides, spring-backs and focus moves share
 * StartMove; at most one is held at a time, in _moveSequence and in the owner's list of
 * disposables.
 */
#include "edition/core/windows/MarwenLevelContentPanelMover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/windows/MarwenSelectLevelItem.h"
#include "edition/core/windows/MarwenSelectLevelView.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Marwen::Core {

namespace {

Platform::Vector3 PointerPosition(const Platform::PointerEventData& data) {
  const Platform::Vector2 position = data.Position();
  return Platform::Vector3(position.x, position.y, 0.0f);
}

}  // namespace

MarwenLevelContentPanelMover::MarwenLevelContentPanelMover(
    Platform::Ref<MarwenSelectLevelViewHierarchy> hierarchy,
    std::shared_ptr<MarwenContextProvider> marwenContext, std::int32_t levelCount)
    : _hierarchy(std::move(hierarchy)),
      _marwenContext(std::move(marwenContext)),
      _xChangeBuffer(ChangeBufferSize) {
  if (!_hierarchy) return;
  // With 5 levels at a distance of 4 this is 4 * (1 - 5) = -16; a single level gives 0 and leaves
  // no room to scroll.
  _minX = _hierarchy->DistanceBetweenItems * static_cast<float>(1 - levelCount);
  if (const auto panel = _hierarchy->ScrollPanel) {
    using Data = Platform::PointerEventData;
    // Each subscription is held twice: the owner's list ends it with the mover,
    // scrollPanelSubscriptions_ lets SetLocked end it earlier.
    scrollPanelSubscriptions_.push_back(
        AddDisposable(panel->InitializePotentialDragHandler.Subscribe(
            [this](Data& data) { HandleInitializePotentialDrag(data); })));
    scrollPanelSubscriptions_.push_back(
        AddDisposable(panel->BeginDrag.Subscribe([this](Data& data) { HandleBeginDrag(data); })));
    scrollPanelSubscriptions_.push_back(
        AddDisposable(panel->Drag.Subscribe([this](Data& data) { HandleDrag(data); })));
    scrollPanelSubscriptions_.push_back(
        AddDisposable(panel->EndDrag.Subscribe([this](Data& data) { HandleEnd(data); })));
  }
}

// Disposes while the members still exist, because a running move's callback calls SetMove, which
// reads _hierarchy.
MarwenLevelContentPanelMover::~MarwenLevelContentPanelMover() {
  if (!IsDisposed()) Dispose();
}

void MarwenLevelContentPanelMover::SetFlip(bool flip) {
  if (_hierarchy && _hierarchy->HeroesAnimator) _hierarchy->HeroesAnimator->SetBool("Flip", flip);
}

void MarwenLevelContentPanelMover::SetMove(bool move) {
  if (_hierarchy && _hierarchy->HeroesAnimator) _hierarchy->HeroesAnimator->SetBool("Move", move);
}

void MarwenLevelContentPanelMover::InvokeContentPanelPositionChanged() {
  ContentPanelPositionChanged.Raise();
}

void MarwenLevelContentPanelMover::OnStopMoving() {
  _moveSequence.reset();
  SetMove(false);
}

// Cuts off the finger only: a move already running goes on, and FocusOnItem still works.
void MarwenLevelContentPanelMover::SetLocked() {
  for (const auto& subscription : scrollPanelSubscriptions_)
    if (subscription) subscription->Dispose();
  scrollPanelSubscriptions_.clear();
}

void MarwenLevelContentPanelMover::DisposeMove() {
  // Disposing runs the entry's callback: the tween is killed and the heroes stop.
  if (const auto move = std::exchange(_moveSequence, nullptr)) move->Dispose();
}

void MarwenLevelContentPanelMover::StartMove(float targetX, float duration, bool outQuart,
                                             Base::Action<> onComplete) {
  DisposeMove();
  const Platform::Ref<Platform::Transform> panel = _hierarchy ? _hierarchy->ContentPanel : nullptr;
  if (!panel) return;
  Platform::Tween tween =
      Platform::Tweens::To([panel] { return panel ? panel->Position().x : 0.0f; },
                           [panel](float x) {
                             if (!panel) return;
                             // Reads the position afresh at each step, so the tween drives x alone
                             // and leaves y and z to others.
                             Platform::Vector3 position = panel->Position();
                             position.x = x;
                             panel->SetPosition(position);
                           },
                           targetX, duration);
  tween = tween.SetTarget(panel).OnUpdate([this] { InvokeContentPanelPositionChanged(); });
  if (outQuart) tween = tween.SetEase(Platform::Ease::OutQuart);
  // The entry stops the tween and the heroes when the move ends early (a new touch, the map
  // going); a finished move leaves the owner's list first, so nothing runs twice.
  std::shared_ptr<Base::IDisposable> entry = AddDisposable([this, tween] {
    tween.Kill();
    SetMove(false);
  });
  _moveSequence = entry;
  // Serves as the move's identity. Capturing the shared pointer instead would make the tween hold
  // the entry whose callback holds the tween.
  const Base::IDisposable* key = entry.get();
  tween.OnComplete([this, key, onComplete = std::move(onComplete)] {
    // A move that was cancelled or replaced no longer matches and must not touch its successor.
    if (_moveSequence.get() != key) return;
    RemoveDisposable(key);
    OnStopMoving();
    // Comes last so that a listener may start another move from here; run earlier, OnStopMoving
    // would drop that new move's handle.
    if (onComplete) onComplete();
  });
}

void MarwenLevelContentPanelMover::FocusOnItem(MarwenSelectLevelItemController& item, float speed) {
  DisposeMove();
  const Platform::Ref<Platform::Transform> itemTransform = item.Transform();
  const Platform::Ref<Platform::Transform> panel = _hierarchy ? _hierarchy->ContentPanel : nullptr;
  if (!itemTransform || !panel) return;
  const float x = itemTransform->Position().x;
  Platform::Vector3 target = panel->Position();
  // World x 0 is the middle of the screen. With the item at 3 and the panel at -5, the panel goes
  // to -8.
  target.x -= x;
  if (speed <= 0.0f) {
    panel->SetPosition(target);
    InvokeContentPanelPositionChanged();
    return;
  }
  SetFlip(x <= 0.0f);
  // The old move had to be disposed before this: done later, inside StartMove, its callback would
  // switch "Move" off again.
  SetMove(true);
  // At speed 10, a distance of 5 takes 0.5 s, one of 40 is cut from 4 s to 1.5 s.
  const float duration = std::clamp(std::abs(x) / speed, MinFocusDuration, MaxFocusDuration);
  // Kept as a plain pointer, so the item has to live until the move ends or is disposed.
  MarwenSelectLevelItemController* focused = &item;
  StartMove(target.x, duration, false, [this, focused] { Focused.Raise(*focused); });
}

float MarwenLevelContentPanelMover::ScreenToWorldX(const Platform::Vector3& screenPosition) const {
  const Platform::Ref<Platform::Camera> camera =
      _marwenContext ? _marwenContext->Camera() : Platform::Ref<Platform::Camera>();
  if (!camera) return screenPosition.x;
  return camera->ScreenToWorldPoint(screenPosition).x;
}

void MarwenLevelContentPanelMover::HandleInitializePotentialDrag(Platform::PointerEventData& data) {
  DisposeMove();
  // Taken at the touch, so the first MoveTo also covers the way the finger made before the drag
  // began.
  _lastPointerPosition = PointerPosition(data);
}

void MarwenLevelContentPanelMover::HandleBeginDrag(Platform::PointerEventData& data) {
  MoveTo(PointerPosition(data));
}

void MarwenLevelContentPanelMover::HandleDrag(Platform::PointerEventData& data) {
  MoveTo(PointerPosition(data));
}

void MarwenLevelContentPanelMover::MoveTo(const Platform::Vector3& pointerPosition) {
  const Platform::Ref<Platform::Transform> panel = _hierarchy ? _hierarchy->ContentPanel : nullptr;
  if (!panel) return;
  // Both points are converted now, with the same camera, and only their difference counts. Without
  // a camera it is in screen units.
  const float dx = ScreenToWorldX(pointerPosition) - ScreenToWorldX(_lastPointerPosition);
  Platform::Vector3 position = panel->Position();
  position.x += dx;
  panel->SetPosition(position);
  _lastPointerPosition = pointerPosition;
  _xChangeBuffer.Add(dx);
  SetMove(true);
  SetFlip(dx >= 0.0f);
  InvokeContentPanelPositionChanged();
}

void MarwenLevelContentPanelMover::HandleEnd(Platform::PointerEventData& data) {
  MoveTo(PointerPosition(data));
  const Platform::Ref<Platform::Transform> panel = _hierarchy ? _hierarchy->ContentPanel : nullptr;
  if (!panel) return;
  // The release speed over the last 0.3 s, carried on for as long: the way of those 0.3 s.
  const float glide = _xChangeBuffer.GetAverage(GlidePeriod);
  const float panelX = panel->Position().x;
  const float target = panelX + glide;
  // With _minX at -16 and the panel at -15, a glide of 2 ends at -13 and is kept; one of -2 would
  // reach -17 and springs back to -16.
  if (_minX <= target && target <= 0.0f) {
    SetFlip(glide >= 0.0f);
    StartMove(target, GlideDuration, true, {});
    return;
  }
  const float clamped = std::clamp(target, _minX, 0.0f);
  // The direction comes from the real way, not from the glide: a panel dragged to 3 with a glide
  // of 1 returns to 0, a way of -3, so "Flip" is off.
  SetFlip(clamped - panelX >= 0.0f);
  StartMove(clamped, SpringBackDuration, false, {});
}

}  // namespace Velmoor::Marwen::Core
