/*
 * Turns drags and calls from code into moves of the content transform and brings it to rest with a
 * damped glide. A release that has a child to centre and the move-to calls meet in GlideTo, which
 * rebases, works out the offset and starts the Glide coroutine; its steps go through MoveContent,
 * which tells the scroll listeners. A centred drag passes Stop twice: at the release to choose a
 * target, then from Glide to settle the selected child and raise the end events.
 */
#include "classroom/activities/kit/Scroll2D.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "classroom/activities/kit/BaseLoopLayoutGroup2D.h"
#include "classroom/numbers/NumberBase.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Classroom {

namespace {
// A drag shorter than this has no usable direction, and dividing by it could blow up; Stop then
// glides to the nearest child itself.
constexpr float kMinDirectionLength = 0.00001f;
}

bool Scroll2D::IsGliding() const { return _glide.IsRunning(); }

Platform::Vector3 Scroll2D::OnAxes(const Platform::Vector3& offset) const {
  return {_horizontal ? offset.x : 0.0f, _vertical ? offset.y : 0.0f, 0.0f};
}

void Scroll2D::MoveContent(const Platform::Vector3& delta) {
  _content->SetPosition(_content->Position() + delta);
  OnScroll.Invoke();
  Scrolling.Raise(*this, _content->LocalPosition());
}

// ---- drags ----------------------------------------------------------------------------------

void Scroll2D::OnBeginDrag(Platform::PointerEventData&) {
  _selectedChild = -1;
  _dragDelta = Platform::Vector3::Zero();
  StopGlide();
}

void Scroll2D::OnDrag(Platform::PointerEventData& eventData) {
  if (!_eventCamera) _eventCamera = eventData.PressEventCamera();
  if (!_eventCamera || !_content) return;
  // Both screen points are put at the content's own depth, so the content keeps up with the finger
  // under a perspective camera as well.
  const float depth = _eventCamera->WorldToScreenPoint(_content->Position()).z;
  const Platform::Vector2 current = eventData.Position();
  const Platform::Vector2 previous = current - eventData.Delta();
  const Platform::Vector3 now = _eventCamera->ScreenToWorldPoint({current.x, current.y, depth});
  const Platform::Vector3 before =
      _eventCamera->ScreenToWorldPoint({previous.x, previous.y, depth});
  const Platform::Vector3 delta = OnAxes(now - before);
  _dragDelta = _dragDelta + delta;
  MoveContent(delta);
}

void Scroll2D::OnEndDrag(Platform::PointerEventData&) {
  if (_content) Stop(false);
}

// ---- moves from code ------------------------------------------------------------------------

void Scroll2D::MoveImmediate(const Platform::Vector3& delta) {
  if (!_content) {
    Quarn::LogUtil::LogError(*this, "MoveImmediate: no content");
    return;
  }
  MoveContent(delta);
  // With the default limit of 100, content at 99 moved by 2 stands at 101: it goes back to 0 and
  // its children take the 101.
  const Platform::Vector3 local = _content->LocalPosition();
  if ((_horizontal && std::fabs(local.x) > _maxDelta) ||
      (_vertical && std::fabs(local.y) > _maxDelta))
    Rebase();
}

void Scroll2D::MoveToPosition(const Platform::Vector3& position) {
  if (!_content) {
    Quarn::LogUtil::LogError(*this, "MoveToPosition: no content");
    return;
  }
  _selectedChild = -1;
  GlideTo(position);
}

void Scroll2D::MoveToNumber(std::span<INumberWithPosition* const> numbers,
                            const Platform::Ref<BaseLoopLayoutGroup2D>& numbersLayout,
                            int maxNumber, int number) {
  if (!_content || numbers.empty() || !numbersLayout) {
    Quarn::LogUtil::LogError(*this, "MoveToNumber: no content, tiles or layout");
    return;
  }
  // The selected child tells which tile stands at the centre, so it is read before it is cleared
  // below; with none selected, tile 0 is the reference.
  const std::size_t index = _selectedChild >= 0 ? static_cast<std::size_t>(_selectedChild) : 0;
  if (index >= numbers.size() || numbers[index] == nullptr) {
    Quarn::LogUtil::LogError(*this, "MoveToNumber: no tile for child " + std::to_string(index));
    return;
  }
  const INumberWithPosition& tile = *numbers[index];
  // On a wheel with maxNumber 10, going from 9 to 1 gives −8; 8 is more than 5, so it becomes +2.
  // Exactly half way round keeps its sign.
  int diff = number - tile.CurrentNumber();
  // A drum of fewer tiles than numbers is a wheel: go the shorter way round.
  if (static_cast<int>(numbers.size()) < maxNumber &&
      static_cast<float>(std::abs(diff)) > static_cast<float>(maxNumber) * 0.5f)
    diff = diff < 0 ? diff + maxNumber : diff - maxNumber;
  Platform::Vector3 target = tile.Position();
  target.x += static_cast<float>(diff) * numbersLayout->Step();
  _selectedChild = -1;
  GlideTo(target);
}

void Scroll2D::SetScrollPos(const Platform::Vector3& pos) {
  if (!_content) {
    Quarn::LogUtil::LogError(*this, "SetScrollPos: no content");
    return;
  }
  _content->SetPosition(pos);
  OnScroll.Invoke();
}

// ---- rest -----------------------------------------------------------------------------------

int Scroll2D::Rebase() {
  const Platform::Vector3 delta = OnAxes(_content->LocalPosition());
  // Content exactly at rest returns −1 even with centering on, which is why Stop may have to look
  // for the child itself.
  if (delta.x == 0.0f && delta.y == 0.0f) return -1;
  _content->SetLocalPosition(_content->LocalPosition() - delta);
  const int count = _content->ChildCount();
  for (int i = 0; i < count; ++i) {
    const Platform::Ref<Platform::Transform> child = _content->GetChild(i);
    child->SetLocalPosition(child->LocalPosition() + delta);
  }
  if (!_centering) return -1;
  const int nearest = NearestChild();
  if (nearest >= 0) _selectedChild = nearest;
  return nearest;
}

// Measures from the content's own origin, so it gives the child nearest the centre only once
// Rebase has run.
int Scroll2D::NearestChild() const {
  int nearest = -1;
  float nearestDistance = 0.0f;
  for (int i = 0; i < _content->ChildCount(); ++i) {
    const float distance = _content->GetChild(i)->LocalPosition().SqrMagnitude();
    if (nearest < 0 || distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

void Scroll2D::Stop(bool centered) {
  const int nearest = Rebase();
  if (nearest >= 0 && !centered) {
    const Platform::Ref<Platform::Transform> child = _content->GetChild(nearest);
    const float length = _dragDelta.Magnitude();
    if (_minSwipeDelta > 0.0f && length < _minSwipeDelta) {
      // A short swipe still moves on by one child when the threshold is half the spacing.
      const Platform::Vector3 direction =
          length > kMinDirectionLength ? _dragDelta / length : Platform::Vector3::Zero();
      // With children 2 apart, a threshold of 1 and a swipe of +0.4, the nearest child is at 0.4
      // and the target is 0.4 − 2 = −1.6, where its left neighbour stands; the content then glides
      // by +1.6.
      GlideTo(_content->TransformPoint(child->LocalPosition() - direction * (2.0f * _minSwipeDelta)));
    } else {
      GlideTo(child->Position());
    }
    return;
  }
  // A glide that had nothing left to cover (the tile was already centred) still selects it.
  if (centered && nearest < 0 && _centering && _selectedChild < 0) _selectedChild = NearestChild();
  // Without centering a release comes straight here and reports −1, since the drag cleared the
  // selection.
  OnEndScroll.Invoke(_selectedChild);
  ScrollEnd.Raise(*this, _selectedChild);
}

// ---- glides ---------------------------------------------------------------------------------

void Scroll2D::StopGlide() {
  if (_glide) StopCoroutine(_glide);
  _glide = {};
}

void Scroll2D::GlideTo(const Platform::Vector3& worldPoint) {
  StopGlide();
  Rebase();
  // Taken after Rebase, from the rest position: with rest at 0 and a point at 3.4 the content must
  // travel −3.4, wherever it had drifted before.
  const Platform::Vector3 offset = OnAxes(_content->Position() - worldPoint);
  _currentVelocity = Platform::Vector3::Zero();
  // A glide with nothing to cover ends inside StartCoroutine, and its end listeners may already
  // have started the next one: keep the handle only when it is still the latest glide.
  const int serial = ++_glideSerial;
  const Platform::Coroutine glide = StartCoroutine(Glide(offset));
  if (serial == _glideSerial && glide.IsRunning()) _glide = glide;
}

Platform::Routine Scroll2D::Glide(Platform::Vector3 offset) {
  Platform::Vector3 moved = Platform::Vector3::Zero();
  // Progress is counted in moved instead of read from the content, so a MoveImmediate that rebases
  // in between leaves the distance to go unchanged.
  while ((offset - moved).SqrMagnitude() > minDelta) {
    co_await Platform::NextFrame{};
    const Platform::Vector3 next = Platform::Vector3::SmoothDamp(
        moved, offset, _currentVelocity, _smoothTime, _maxSpeed, Platform::Time::DeltaTime());
    const Platform::Vector3 step = next - moved;
    moved = next;
    MoveContent(step);
  }
  // Cleared first: an end listener may start the next glide.
  _glide = {};
  Stop(true);
}

}  // namespace Velmoor::App::Classroom
