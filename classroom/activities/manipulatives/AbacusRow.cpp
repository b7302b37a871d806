/*
 * Runs a row of apples that slide on physics bodies between a left and a right rest place, and
 * reports how many stand on the left. SetItems builds the row and wires each apple's trigger to
 * Grab, DragMove and Release, which share _draggedIndex, _movingDirection and _inertia. Release
 * only gives the apple a speed; Update stops it at its rest place and raises LeftCountChanged when
 * the count has changed. _items and _rigidBodies run in parallel, from left to right. The row's
 * own drag events also drive the rolling sound.
 */
#include "classroom/activities/manipulatives/AbacusRow.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Velmoor::Lib::Util::DraggableEventTrigger;

namespace {

Ref<DraggableEventTrigger> AbacusRowTrigger(const Ref<Platform::Collider2D>& apple) {
  return apple ? apple->GetComponent<DraggableEventTrigger>() : Ref<DraggableEventTrigger>{};
}

bool AbacusRowTriggerEnabled(const Ref<Platform::Collider2D>& apple) {
  const Ref<DraggableEventTrigger> trigger = AbacusRowTrigger(apple);
  return trigger && trigger->Enabled();
}

}  // namespace

void AbacusRow::Awake() {
  Platform::MonoBehaviour::Awake();
  _beginDragSound = ItemOnBeginDrag.Subscribe(
      [this](AbacusRow&, const Ref<Platform::Collider2D>&, const PointerData&) {
        // Ends a loop still playing from an earlier grab: the handle is about to be overwritten,
        // and the old loop could then no longer be stopped.
        StopRollingSound(0.0f);
        if (_appleMoveClip) {
          _appleMoveAudioInfo =
              Quarn::Sound::SoundUtil::PlayInstance(_appleMoveClip, std::nullopt, std::nullopt, true);
        }
      });
  _endDragSound = ItemOnEndDrag.Subscribe(
      [this](AbacusRow&, const Ref<Platform::Collider2D>&, const PointerData&) {
        StopRollingSound(RollingSoundFade);
      });
}

void AbacusRow::OnDestroy() {
  // A looping sound would outlive its row.
  StopRollingSound(0.0f);
  Platform::MonoBehaviour::OnDestroy();
}

// ---- building the row --------------------------------------------------------------------------

void AbacusRow::DestroyItems() {
  // A grab of an old apple ends with it, not on the new row.
  _draggedIndex = -1;
  for (const Ref<Platform::Collider2D>& apple : _items) {
    if (!apple) continue;
    // Until the deferred destroy takes effect the old bodies would push the new apples.
    apple->GameObject()->SetActive(false);
    Platform::Object::Destroy(apple->GameObject());
  }
  _items.clear();
  _rigidBodies.clear();
  _draggedIndex = -1;
}

// Apples are numbered through both groups, left first: counts 7 and 3 give indices 0 to 6 and 7 to
// 9. Within each group the first GroupSize come from the first template and the rest from the
// second. A negative count is taken as 0.
void AbacusRow::SetItems(const std::vector<Ref<Platform::Collider2D>>& templates,
                         std::int32_t leftCount, std::int32_t rightCount) {
  DestroyItems();
  StopRollingSound(0.0f);
  if (leftCount < 0 || rightCount < 0) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("AbacusRow: apple counts {0} and {1} must not be negative.", leftCount,
                            rightCount));
    leftCount = std::max(leftCount, 0);
    rightCount = std::max(rightCount, 0);
  }
  const Ref<Platform::Collider2D> first = templates.empty() ? Ref<Platform::Collider2D>{}
                                                            : templates[0];
  Ref<Platform::Collider2D> second = templates.size() > 1 ? templates[1] : first;
  if (!first) {
    Quarn::LogUtil::LogError(*this, "AbacusRow: no apple template; the row stays empty.");
    _leftCount = 0;
    return;
  }
  const std::int32_t n = leftCount + rightCount;
  if ((leftCount > GroupSize || rightCount > GroupSize) && (templates.size() < 2 || !second)) {
    Quarn::LogUtil::LogError(
        *this, "AbacusRow: a group of more than five apples needs a second template; the first "
               "one is used.");
    second = first;
  }
  // Stops 0 to 10 with item size 1 hold 10 apples, and 11 are too many; the 1e-4 absorbs float
  // rounding. The size test is negated so that NaN is reported as well. This only logs: the row is
  // built all the same.
  if (!(_itemSize > 0.0f) || _leftX + _itemSize * static_cast<float>(n) > _rightX + 1e-4f) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("AbacusRow: stops {0}..{1} with item size {2} cannot hold {3} apples.",
                            _leftX, _rightX, _itemSize, n));
  }

  _items.assign(static_cast<std::size_t>(n), {});
  _rigidBodies.assign(static_cast<std::size_t>(n), {});
  const Ref<AbacusRow> self(this);
  const auto create = [&](std::int32_t index, std::int32_t inGroup, float x) {
    const Ref<Platform::Collider2D>& source = inGroup < GroupSize ? first : second;
    const Ref<Platform::Collider2D> apple = Platform::Object::Instantiate(source, Transform());
    Vector3 position = Transform()->Position();
    position.x = x;
    apple->Transform()->SetPosition(position);
    Ref<DraggableEventTrigger> trigger = apple->GetComponent<DraggableEventTrigger>();
    if (!trigger) trigger = apple->GameObject()->AddComponent<DraggableEventTrigger>();
    // The template's own listeners would act on the template's row, not this one.
    trigger->BeginDrag = Velmoor::Lib::Util::PointerEventDataEngineEvent{};
    trigger->Drag = Velmoor::Lib::Util::PointerEventDataEngineEvent{};
    trigger->EndDrag = Velmoor::Lib::Util::PointerEventDataEngineEvent{};
    trigger->BeginDrag.AddListener([self](const PointerData& data) {
      if (self) self->Grab(data);
    });
    trigger->Drag.AddListener([self](const PointerData& data) {
      if (self) self->DragMove(data);
    });
    trigger->EndDrag.AddListener([self](const PointerData& data) {
      if (self) self->Release(data);
    });
    Ref<Platform::Rigidbody2D> body = apple->AttachedRigidbody();
    if (!body) body = apple->GetComponent<Platform::Rigidbody2D>();
    if (!body) {
      Quarn::LogUtil::LogError(
          *this, Base::Format("AbacusRow: apple {0} has no rigid body; it cannot slide.", index));
    }
    // An apple without a body still takes its slot, with an empty reference, which keeps both
    // vectors in step; code that uses a body tests it first.
    _items[static_cast<std::size_t>(index)] = apple;
    _rigidBodies[static_cast<std::size_t>(index)] = body;
  };
  // Indices are fixed before the positions: the right rest places depend on n.
  for (std::int32_t i = 0; i < leftCount; ++i) create(i, i, GetLeftPosition(i));
  for (std::int32_t j = 0; j < rightCount; ++j) {
    create(leftCount + j, j, GetRightPosition(leftCount + j));
  }
  // Set without raising an event: the count a row is built with is no change, and Update compares
  // against it from here on.
  _leftCount = leftCount;
}

// ---- positions and counts ----------------------------------------------------------------------

float AbacusRow::GetLeftPosition(std::int32_t index) const {
  // The stops and the item size are in the row's own units and become world x here. A row at 10
  // with scale 2, _leftX −3 and item size 0.5 puts apple 2 at 10 + (−3 + 1) × 2 = 6.
  const float s = Transform()->LossyScale().x;
  return Transform()->Position().x + (_leftX + _itemSize * static_cast<float>(index)) * s;
}

// Counts places back from the right stop. For 10 apples in a row at 10 with scale 2, _rightX 3 and
// item size 0.5, apple 9 rests at 10 + 2 × (3 − 0.5) = 15 and apple 0 at 10 + 2 × (3 − 5) = 6.
float AbacusRow::GetRightPosition(std::int32_t index) const {
  const float s = Transform()->LossyScale().x;
  const auto n = static_cast<std::int32_t>(_items.size());
  return Transform()->Position().x + s * (_rightX - _itemSize * static_cast<float>(n - index));
}

// Counts an unbroken run from apple 0. An apple counts until it is about one item size past its
// left rest place: with places at 0, 1 and 2, apple 2 is on the left while below 3 plus the
// tolerance.
std::int32_t AbacusRow::GetLeftCount() const {
  std::int32_t count = 0;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const Ref<Platform::Collider2D>& apple = _items[i];
    if (!apple) break;
    const float x = apple->Transform()->Position().x;
    if (!(x < GetLeftPosition(static_cast<std::int32_t>(i) + 1) + CountTolerance)) break;
    ++count;
  }
  return count;
}

// Stricter than the left count: an apple must have reached its right rest place, within the
// tolerance. One in mid-slide may be in neither count, so the two need not add up to the number of
// apples.
std::int32_t AbacusRow::GetRightCount() const {
  std::int32_t count = 0;
  for (auto i = static_cast<std::int32_t>(_items.size()) - 1; i >= 0; --i) {
    const Ref<Platform::Collider2D>& apple = _items[static_cast<std::size_t>(i)];
    if (!apple) break;
    if (!(apple->Transform()->Position().x + CountTolerance > GetRightPosition(i))) break;
    ++count;
  }
  return count;
}

// A grab is not dropped here: DragMove does not move a switched-off apple, and Release still sets
// it sliding. The sound stops for the whole row, whichever apple is meant.
void AbacusRow::SetDragActive(std::int32_t index, bool isActive) {
  if (index < 0 || static_cast<std::size_t>(index) >= _items.size()) return;
  if (const Ref<DraggableEventTrigger> trigger = AbacusRowTrigger(_items[static_cast<std::size_t>(index)])) {
    trigger->SetEnabled(isActive);
  }
  StopRollingSound(0.0f);
}

void AbacusRow::Stop() { StopRollingSound(0.0f); }

void AbacusRow::StopRollingSound(float fade) {
  if (_appleMoveAudioInfo.Clip() || _appleMoveAudioInfo.Source()) _appleMoveAudioInfo.Stop(fade);
  _appleMoveAudioInfo = {};
}

// ---- pointer handling --------------------------------------------------------------------------

bool AbacusRow::PointerWorld(const PointerData& data, Vector3& world) const {
  if (!data) return false;
  Ref<Platform::Camera> camera = data->PressEventCamera();
  if (!camera) camera = Platform::Camera::Main();
  if (!camera) return false;
  const Vector2 screen = data->Position();
  // Callers use x and y only; under an orthographic camera looking along z these are the same at
  // any depth, so 0 will do.
  world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return true;
}

void AbacusRow::OnBeginDrag(Platform::PointerEventData& eventData) {
  if (!Velmoor::Lib::Util::IsPrimaryPointer(eventData)) return;
  Grab(Velmoor::Lib::Util::Shared(eventData));
}

void AbacusRow::Grab(const PointerData& data) {
  if (_items.empty()) return;
  // 0 means that no DragMove has come yet, which Release takes as a tap.
  _movingDirection = 0;
  _draggedIndex = -1;
  Vector3 point;
  if (!PointerWorld(data, point)) return;
  _worldPosPrev = point;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const Ref<Platform::Collider2D>& apple = _items[i];
    if (!apple || !AbacusRowTriggerEnabled(apple) || !apple->OverlapPoint({point.x, point.y})) {
      continue;
    }
    _draggedIndex = static_cast<std::int32_t>(i);
    if (const Ref<Platform::Rigidbody2D>& body = _rigidBodies[i]) body->SetVelocity({0.0f, 0.0f});
    // Keeps the apple from jumping to the pointer: one at 3 taken at 3.2 gives −0.2, so a pointer
    // at 4 asks for 3.8.
    _startDelta = apple->Transform()->Position().x - point.x;
    ItemOnBeginDrag.Raise(*this, apple, data);
    break;
  }
}

void AbacusRow::DragMove(const PointerData& data) {
  if (_draggedIndex < 0 || static_cast<std::size_t>(_draggedIndex) >= _items.size()) return;
  Vector3 point;
  if (!PointerWorld(data, point)) return;
  const float dx = point.x - _worldPosPrev.x;
  _movingDirection = dx >= 0.0f ? 1 : -1;
  _worldPosPrev = point;
  const auto i = static_cast<std::size_t>(_draggedIndex);
  const Ref<Platform::Collider2D>& apple = _items[i];
  if (!AbacusRowTriggerEnabled(apple)) return;
  const float target = point.x + _startDelta;
  const float right = GetRightPosition(_draggedIndex);
  const float left = GetLeftPosition(_draggedIndex);
  const float x = target > right ? right : (target < left ? left : target);
  if (const Ref<Platform::Rigidbody2D>& body = _rigidBodies[i]) {
    body->MovePosition({x, apple->Transform()->Position().y});
  }
  // A frame of zero duration has no speed to add; dividing by it would fling the apple.
  const float frameTime = Platform::Time::DeltaTime();
  // Half the old value and half the new speed, so the latest moves weigh most: 4, with 0.2 covered
  // in 0.02 s (speed 10), becomes 7.
  if (frameTime > 0.0f) _inertia = (_inertia + dx / frameTime) * 0.5f;
}

void AbacusRow::Release(const PointerData& data) {
  if (_draggedIndex < 0 || static_cast<std::size_t>(_draggedIndex) >= _items.size()) return;
  // A tap sends the apple to the other side: with 5 on the left, index 2 goes right and index 6
  // goes left. A slow release keeps its direction but gets the tap speed, so the apple does not
  // creep between its rest places.
  if (_movingDirection == 0) {
    _inertia = _draggedIndex < GetLeftCount() ? TapSpeed : -TapSpeed;
  } else if (std::fabs(_inertia) < SlowReleaseSpeed) {
    _inertia = _inertia > 0.0f ? TapSpeed : -TapSpeed;
  }
  const auto i = static_cast<std::size_t>(_draggedIndex);
  if (const Ref<Platform::Rigidbody2D>& body = _rigidBodies[i]) body->SetVelocity({_inertia, 0.0f});
  ItemOnEndDrag.Raise(*this, _items[i], data);
}

// ---- every frame -------------------------------------------------------------------------------

void AbacusRow::Update() {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    const Ref<Platform::Collider2D>& apple = _items[i];
    const Ref<Platform::Rigidbody2D>& body = _rigidBodies[i];
    if (!apple || !body) continue;
    const float vx = body->Velocity().x;
    const Vector3 position = apple->Transform()->Position();
    const auto index = static_cast<std::int32_t>(i);
    // Only the stop ahead of the apple counts: one slightly past its right place can still leave
    // to the left, as its velocity is then negative.
    std::optional<float> stop;
    if (vx > 0.0f && position.x > GetRightPosition(index)) {
      stop = GetRightPosition(index);
    } else if (vx < 0.0f && position.x < GetLeftPosition(index)) {
      stop = GetLeftPosition(index);
    }
    if (!stop) continue;
    body->SetPosition({*stop, body->Position().y});
    body->SetVelocity({0.0f, 0.0f});
  }
  // Read from the positions every frame, so taps, drags and apples pushed by others are noticed
  // alike. Three apples crossing in one frame raise one event, say 5 to 2, and _leftCount already
  // holds the new count by then.
  const std::int32_t count = GetLeftCount();
  if (count != _leftCount) {
    const std::int32_t old = std::exchange(_leftCount, count);
    LeftCountChanged.Raise(*this, Quarn::ChangedEventArgument<std::int32_t>(old, count));
  }
}

}  // namespace Velmoor::App::Classroom
