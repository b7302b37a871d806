/*
 * Turns pointer events into calls on the receiver: begin-drag opens a scroll, each drag reports
 * its horizontal part, and the release either closes the scroll or hands it to a tween. That tween
 * then feeds the receiver frame by frame and closes the scroll itself when it completes. The
 * dragging flag ties drag and end events to an accepted begin, while the fling factor doubles as
 * the sign that a fling is running. Press time and position are kept apart from the drag's own,
 * because the tap test measures from the press.
 */
#include "games/rocket/hangar/ZorbitScrollController.h"

#include <algorithm>
#include <cmath>

#include "framework/engine/TweenUtil.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Zorbit {

namespace {

constexpr float kScrollFlingEndFactor = 0.2f;
constexpr float kScrollDirectionEpsilon = 1e-5f;

bool IsPrimaryScrollPointer(const Platform::PointerEventData& eventData) {
  // Ids of 0 and below pass; ids from 1 up are ignored by all five handlers, so a second finger
  // cannot disturb a drag in progress.
  return eventData.PointerId() < 1;
}

}  // namespace

float ZorbitScrollController::PixelsToDp(float pixels) {
  // At 320 dpi, 100 pixels give 100 / 2 = 50 dp.
  const float dpi = Platform::Screen::Dpi();
  return dpi > 0.0f ? pixels / (dpi / 160.0f) : pixels;
}

void ZorbitScrollController::Start() { Receiver(); }

IZorbitScrollController* ZorbitScrollController::Receiver() {
  // The first component that implements the interface wins and is cached. A search that finds none
  // leaves the cache null, so the next call searches again.
  if (_target == nullptr && Target) {
    for (const auto& component : Target->GetComponents<Platform::Component>()) {
      if (auto* receiver = dynamic_cast<IZorbitScrollController*>(component.Get())) {
        _target = receiver;
        break;
      }
    }
  }
  // The receiver lives on Target's object: once that is gone, so is the receiver.
  if (!Target) _target = nullptr;
  return _target;
}

void ZorbitScrollController::OnPointerDown(Platform::PointerEventData& eventData) {
  if (!IsPrimaryScrollPointer(eventData)) return;
  _pointPressTime = Platform::Time::UnscaledTime();
  _pressPos = eventData.Position();
}

void ZorbitScrollController::OnBeginDrag(Platform::PointerEventData& eventData) {
  if (!IsPrimaryScrollPointer(eventData)) return;
  _isDragging = true;
  _dragStartTime = Platform::Time::UnscaledTime();
  _dragStartPos = eventData.Position();
  StopFling();
  if (auto* receiver = Receiver()) receiver->ScrollingStarted(Action);
}

void ZorbitScrollController::OnDrag(Platform::PointerEventData& eventData) {
  if (!IsPrimaryScrollPointer(eventData) || !_isDragging) return;
  const Platform::Vector2 delta = eventData.Delta();
  // With the default sensitivity of 0.01, a 50 dp move reports 0.5. Both axes are stored, but only
  // x reaches the receiver.
  _delta = Platform::Vector2{PixelsToDp(delta.x), PixelsToDp(delta.y)} * DragSensitivity;
  if (auto* receiver = Receiver()) receiver->Scrolling(Action, _delta.x);
}

void ZorbitScrollController::OnEndDrag(Platform::PointerEventData& eventData) {
  if (!IsPrimaryScrollPointer(eventData) || !_isDragging) return;
  _isDragging = false;
  const float duration = Platform::Time::UnscaledTime() - _dragStartTime;
  if (duration < kFlingMaxSeconds) {
    const Platform::Vector2 displacement = eventData.Position() - _dragStartPos;
    const float pixels = displacement.Magnitude();
    const float distance = PixelsToDp(pixels) * DragSensitivity;
    if (distance > kFlingMinDistance) {
      // A drag that lasted no time at all flings at the cap.
      float speed = duration > 0.0f ? distance / duration : MaxInertiaSpeed;
      const Platform::Vector2 direction =
          pixels > kScrollDirectionEpsilon ? displacement / pixels : Platform::Vector2{};
      // For example, 480 dp at sensitivity 0.01 is a distance of 4.8: over 0.4 s it gives a speed
      // of 12, over 0.2 s it would give 24 and is cut to 15.
      speed = std::min(speed * IntertiaSpeedModifier, MaxInertiaSpeed);
      _maxMoveInertia = direction * speed;
      _moveInertiaFactor = 1.0f;
      const Platform::Ref<ZorbitScrollController> self(this);
      _moveInertiaTweener =
          Platform::Tweens::To([self] { return self ? self->_moveInertiaFactor : 0.0f; },
                               [self](float value) {
                                 if (self) self->_moveInertiaFactor = value;
                               },
                               kScrollFlingEndFactor, InertiaFadeTime)
              .SetTarget(self)
              .OnUpdate([self] {
                // The velocity is per second, so frame time scales it: 12 at factor 1 over a 0.02
                // s frame scrolls 0.24. Only x is used, so a slanted swipe flings more slowly than
                // a level one.
                if (!self) return;
                if (auto* receiver = self->Receiver())
                  receiver->Scrolling(self->Action, self->_maxMoveInertia.x *
                                                        self->_moveInertiaFactor *
                                                        Platform::Time::DeltaTime());
              })
              .OnComplete([self] {
                if (!self) return;
                self->_moveInertiaTweener = nullptr;
                // The tween stops at 0.2, not 0. Without this reset IsFlinging would stay true and
                // the next tap would be taken as stopping a fling instead of a click.
                self->_moveInertiaFactor = 0.0f;
                if (auto* receiver = self->Receiver()) receiver->ScrollingEnded(self->Action);
              });
      // Leaves before the ScrollingEnded below, since the scroll goes on until the fling completes
      // or a tap stops it.
      return;
    }
  }
  if (auto* receiver = Receiver()) receiver->ScrollingEnded(Action);
}

void ZorbitScrollController::OnPointerUp(Platform::PointerEventData& eventData) {
  if (!IsPrimaryScrollPointer(eventData)) return;
  const float moved = PixelsToDp((eventData.Position() - _pressPos).Magnitude());
  const float held = Platform::Time::UnscaledTime() - _pointPressTime;
  if (moved >= kTapDistanceDp || held >= kTapSeconds) return;
  // OnPointerDown leaves a fling running, so the factor still shows here whether the tap landed
  // during one.
  if (_moveInertiaFactor > 0.0f) {
    StopFling();
    if (auto* receiver = Receiver()) receiver->ScrollingEnded(Action);
    return;
  }
  if (auto* receiver = Receiver()) receiver->Click(eventData);
}

// Sends no ScrollingEnded itself; the tap path does that after calling it.
void ZorbitScrollController::StopFling() {
  Quarn::Engine::TweenUtil::KillAndClear(_moveInertiaTweener);
  _moveInertiaFactor = 0.0f;
}

void ZorbitScrollController::OnDestroy() { StopFling(); }

}  // namespace Velmoor::App::Zorbit
