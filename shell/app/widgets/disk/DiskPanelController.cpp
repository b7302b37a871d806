/*
 * Turns pointer movement into changes of the items' angles and places the items from those angles.
 * Initialize reads the container's children into entries and sets the range in which they wrap;
 * the trigger handlers then feed RotateChildrens, directly while dragging and through a tween
 * after release. Drag and tween both advance _currentAngle, so each picks up where the other
 * stopped. The entries are a snapshot: items attached after Initialize are not turned.
 */
#include "shell/app/widgets/disk/DiskPanelController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/engine/Extensions.h"
#include "framework/engine/TweenUtil.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App {

namespace {

using Platform::EventTriggerType;
using Platform::PointerEventData;
using Platform::Vector3;
using Velmoor::Lib::Extensions::Extensions;

constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
constexpr float kRotatePeriod = 0.15f;

// A second finger is turned away by all three handlers, so it can neither turn the disk nor stop
// its coasting.
bool IsSecondaryDiskPointer(const PointerEventData& data) { return data.PointerId() >= 1; }

}  // namespace

template <class F>
Base::Action<std::shared_ptr<PointerEventData>> DiskPanelController::Handler(F member) {
  // Holds the controller through a weak pointer to the cell self_ owns; once the controller is
  // destroyed the lock fails and a late event does nothing.
  std::weak_ptr<DiskPanelController*> self = self_;
  return [self, member](std::shared_ptr<PointerEventData> data) {
    if (auto alive = self.lock(); alive && data) ((**alive).*member)(data);
  };
}

// The lowest float as last sound time makes the first elapsed time huge, so the first rotate sound
// is never held back.
DiskPanelController::DiskPanelController(Platform::Ref<DiskPanelInformer> informer)
    : ControllerBase(std::move(informer)),
      _lastPlayRotateTime(std::numeric_limits<float>::lowest()),
      self_(std::make_shared<DiskPanelController*>(this)) {
  if (!informer_) return;
  HandleDragsOf(informer_->EventTrigger(), false);
}

void DiskPanelController::HandleDragsOf(const Platform::Ref<Platform::EventTrigger>& trigger,
                                        bool join) {
  const auto attach = [&](EventTriggerType type, auto member) {
    if (join)
      Extensions::JoinEventHandler<PointerEventData>(trigger, type, Handler(member));
    else
      Extensions::AssignEventHandler<PointerEventData>(trigger, type, Handler(member));
  };
  attach(EventTriggerType::PointerDown, &DiskPanelController::OnPointerDown);
  attach(EventTriggerType::Drag, &DiskPanelController::OnDrag);
  attach(EventTriggerType::EndDrag, &DiskPanelController::OnEndDrag);
}

DiskPanelController::~DiskPanelController() {
  Quarn::Engine::TweenUtil::TryKill(_inertiaRotateTween);
}

// With n = +z, a pointing right and b pointing up, the cross product is +z and the result +90; so
// an item to the right of the centre gets 90.
float DiskPanelController::SignedAngle(const Vector3& a, const Vector3& b, const Vector3& n) {
  const float r = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
  float angle = 0.0f;
  // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp.
  if (r >= 1e-15f) angle = std::acos(std::clamp(Vector3::Dot(a, b) / r, -1.0f, 1.0f)) * 57.29578f;
  return Vector3::Dot(n, Vector3::Cross(a, b)) >= 0.0f ? angle : -angle;
}

void DiskPanelController::Initialize(const Platform::Ref<Platform::Camera>& eventCamera,
                                     std::vector<bool> seenObjects,
                                     Platform::Ref<Platform::AudioClip> rotateDiskSound,
                                     float anglBetweenFirstAndLastObject) {
  _maxAngle = std::numeric_limits<float>::lowest();
  _minAngle = std::numeric_limits<float>::max();
  _seenObjects = std::move(seenObjects);
  _rotateDiskSound = std::move(rotateDiskSound);
  _childrens.clear();
  const Vector3 center = informer_->Center()->Position();
  const auto container = informer_->Container()->Transform();
  for (int i = 0; i < container->ChildCount(); ++i) {
    const auto child = container->GetChild(i);
    const Vector3 offset = child->Position() - center;
    // Keeps each item's own distance from the centre: an item 3 units away is stored as up * 3 and
    // later rotated into place.
    ChildEntry entry{child, SignedAngle(offset, kUp, kForward), kUp * offset.Magnitude()};
    _minAngle = std::min(_minAngle, entry.Angle);
    _maxAngle = std::max(_maxAngle, entry.Angle);
    _childrens.push_back(entry);
    // Dragging an item drags the disk.
    const auto trigger = child->GameObject()->GetComponentInChildren<Platform::EventTrigger>();
    if (trigger) HandleDragsOf(trigger, true);
  }
  std::vector<float> angles;
  for (const ChildEntry& entry : _childrens) angles.push_back(entry.Angle);
  std::sort(angles.begin(), angles.end());
  const std::size_t n = angles.size();
  float gap = anglBetweenFirstAndLastObject;
  // A gap above zero is used as it is. Zero or less asks for one worked out from the sorted
  // angles, if there are three items or more: -20, 0 and 20 give 20.
  if (gap < std::numeric_limits<float>::denorm_min() && n >= 3) {
    gap = 0.0f;
    for (std::size_t i = 0; i + 2 < n; ++i)
      gap += (angles[i + 1] - angles[i]) / static_cast<float>(n - 2);
  }
  // Half a gap at each end keeps the spacing across the seam. Items at -20, 0 and 20 get the range
  // -30 to 30; 15 degrees further clockwise, 35 wraps to -25, still 20 from its neighbour at -5.
  _maxAngle += gap / 2.0f;
  _minAngle -= gap / 2.0f;
  if (eventCamera) {
    const float left =
        SignedAngle(eventCamera->ViewportToWorldPoint({0, 0, 0}) - center, kUp, kForward);
    if (left < _minAngle) _minAngle = left;
    const float right =
        SignedAngle(eventCamera->ViewportToWorldPoint({1, 0, 0}) - center, kUp, kForward);
    if (right > _maxAngle) _maxAngle = right;
  }
  RotateChildrens(0.0f);
}

void DiskPanelController::RotateChildrens(float deltaAngle) {
  if (!informer_) return;
  const Vector3 center = informer_->Center()->Position();
  for (ChildEntry& entry : _childrens) {
    if (!entry.Transform) continue;
    float a = entry.Angle - deltaAngle;
    bool wrapped = false;
    // The overshoot past one end is carried in from the other. One wrap is made per call, so a
    // step is expected to be shorter than the range.
    if (a < _minAngle) {
      a = _maxAngle - (_minAngle - a);
      wrapped = true;
    } else if (a > _maxAngle) {
      a = _minAngle + (a - _maxAngle);
      wrapped = true;
    }
    entry.Angle = a;
    // Angles grow clockwise while Euler z turns counter-clockwise, hence the minus.
    const Platform::Quaternion rotation = Platform::Quaternion::Euler(0.0f, 0.0f, -a);
    entry.Transform->SetPosition(center + rotation * entry.ZeroAnglePosition);
    if (entry.Transform->ChildCount() > 0) entry.Transform->GetChild(0)->SetRotation(rotation);
    // ShowElement leaves an item at scale 0; one that wraps in has to be visible at full size.
    if (wrapped) entry.Transform->SetLocalScale(Vector3::One());
  }
}

void DiskPanelController::OnPointerDown(const std::shared_ptr<PointerEventData>& data) {
  if (IsSecondaryDiskPointer(*data)) return;
  Quarn::Engine::TweenUtil::KillAndClear(_inertiaRotateTween);
}

void DiskPanelController::OnDrag(const std::shared_ptr<PointerEventData>& data) {
  if (IsSecondaryDiskPointer(*data) || !informer_) return;
  const Platform::Ref<Platform::Camera> camera = data->PressEventCamera();
  if (!camera) return;
  const Vector3 center = informer_->Center()->Position();
  const Platform::Vector2 now = data->Position();
  // Angles are taken about the centre, so the disk keeps up with the finger at any distance from
  // it. A move from the right to the top gives +90 and brings an item at 90 to 0.
  const Platform::Vector2 before = now - data->Delta();
  const Vector3 from = camera->ScreenToWorldPoint({before.x, before.y, 0.0f}) - center;
  const Vector3 to = camera->ScreenToWorldPoint({now.x, now.y, 0.0f}) - center;
  const float delta = SignedAngle(from, to, kForward);
  _angleChangeBuffer.Add(delta);
  _currentAngle += delta;
  PlayRotate();
  RotateChildrens(delta);
}

void DiskPanelController::OnEndDrag(const std::shared_ptr<PointerEventData>& data) {
  if (IsSecondaryDiskPointer(*data)) return;
  // An average of 4 gives a coast of 6 degrees over 6 * 1.5 / 10 = 0.9 s; an average of 1 gives
  // 1.5 degrees, whose 0.225 s is raised to 0.4 s. Under 0.01 degrees there is no coast.
  const float v = std::clamp(_angleChangeBuffer.GetAverage(0.3f) * 1.5f, -10.0f, 10.0f);
  if (std::abs(v) < 0.01f) return;
  const float duration = std::clamp(std::abs(v) * 1.5f / 10.0f, 0.4f, 1.5f);
  Quarn::Engine::TweenUtil::TryKill(_inertiaRotateTween);
  // The ticks slow down with the disk: each comes 0.1 s later than the one before.
  struct Ticks {
    float last = Platform::Time::Time();
    float period = 0.2f;
  };
  // Shared so that the times survive between tween steps. The first period, 0.2 s, exceeds
  // kRotatePeriod, so PlayRotate lets each tick through.
  auto ticks = std::make_shared<Ticks>();
  std::weak_ptr<DiskPanelController*> self = self_;
  _inertiaRotateTween = Platform::Tweens::To(
                            [self, ticks](float x) {
                              auto alive = self.lock();
                              if (!alive) return;
                              DiskPanelController& panel = **alive;
                              // The tween gives absolute angles, RotateChildrens takes a step; the
                              // step changes sign on the way back from the overshoot.
                              const float previous = panel._currentAngle;
                              panel._currentAngle = x;
                              panel.RotateChildrens(x - previous);
                              const float now = Platform::Time::Time();
                              if (now - ticks->last > ticks->period) {
                                panel.PlayRotate();
                                ticks->last = now;
                                ticks->period += 0.1f;
                              }
                            },
                            _currentAngle, _currentAngle + v, duration)
                            .SetEase(Platform::Ease::OutBack);
}

void DiskPanelController::PlayRotate() {
  const float now = Platform::Time::Time();
  if (now - _lastPlayRotateTime < kRotatePeriod) return;
  _lastPlayRotateTime = now;
  if (const auto source = informer_ ? informer_->AudioSource() : nullptr;
      source && _rotateDiskSound)
    source->PlayOneShot(_rotateDiskSound);
}

void DiskPanelController::Hide() {
  if (!informer_) return;
  if (const auto container = informer_->Container()) container->SetActive(false);
  if (const auto trigger = informer_->EventTrigger()) trigger->SetEnabled(false);
}

void DiskPanelController::Reset() {
  // Killed first so that no step runs on items being destroyed.
  Quarn::Engine::TweenUtil::KillAndClear(_inertiaRotateTween);
  for (const ChildEntry& entry : _childrens)
    if (entry.Transform) Platform::Object::Destroy(entry.Transform->GameObject());
  _childrens.clear();
  if (informer_)
    if (const auto trigger = informer_->EventTrigger()) trigger->Triggers().clear();
}

// Call it while the container is in place: the height at this moment is the one
// MoveBackToScreen(duration) returns to.
Platform::Tween DiskPanelController::MoveOutOfScreen(float duration) {
  const auto container = informer_->Container()->Transform();
  _savedContainerPositionY = container->LocalPosition().y;
  return Platform::Tweens::LocalMoveY(container, -8.0f, duration);
}

Platform::Tween DiskPanelController::MoveBackToScreen(float duration) {
  return Platform::Tweens::LocalMoveY(informer_->Container()->Transform(), _savedContainerPositionY,
                                      duration);
}

void DiskPanelController::MoveBackToScreen(const Vector3& position) {
  informer_->Container()->Transform()->SetLocalPosition(position);
}

// The item's entry stays in _childrens, so RotateChildrens goes on placing it after it leaves the
// container.
void DiskPanelController::DetachChild(const Platform::Ref<Platform::GameObject>& child) {
  if (child) child->Transform()->SetParent(nullptr, true);
}

void DiskPanelController::AttachChild(const Platform::Ref<Platform::GameObject>& child) {
  if (child) child->Transform()->SetParent(informer_->Container()->Transform(), true);
}

// Returns null for a missing item or when not faded, so callers have to check before chaining. The
// scale is left at 0 for other code to raise.
Platform::Sequence DiskPanelController::ShowElement(const Platform::Ref<Platform::Transform>& item,
                                                    float showObjectTime, bool faded,
                                                    float targetFade) {
  if (!item) return nullptr;
  item->SetLocalScale(Vector3::Zero());
  if (!faded) return nullptr;
  return Extensions::DoFadeRenderer(item->GameObject(), 1.0f, targetFade, showObjectTime);
}

}  // namespace Velmoor::App
