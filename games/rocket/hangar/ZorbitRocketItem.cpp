/*
 * Handles one rocket part's look and motion: tint when locked, badge, trigger collider and tweens.
 * Init must come before Park, since it stores the resting angles that Park turns back to. Show and
 * Hide chain a delay into a scale tween, and both first finish a scale animation that is still
 * running. A shown part ends up spinning or parked, and those two share _rotationTween, so
 * starting one stops the other. OnDestroy kills the tweens the part may still hold.
 */
#include "games/rocket/hangar/ZorbitRocketItem.h"

#include <cmath>
#include <memory>
#include <utility>

#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/hangar/ZorbitHangarItemControlComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Zorbit {

namespace {

constexpr float kItemRestTurnSeconds = 0.3f;
// A half turn of 180 degrees in 3 s makes 60 degrees a second, or a full turn in 6 s.
constexpr float kItemHalfTurnSeconds = 3.0f;
constexpr float kItemHiddenScale = 0.01f;
constexpr float kItemBadgeLift = 0.1f;
constexpr float kItemStoredRadius = 0.1f;

}  // namespace

// A part without a config counts as unlocked.
bool ZorbitRocketItem::Unlocked() const { return !_config || _config->Unlocked(); }

float ZorbitRocketItem::Radius() {
  // Stores the value as well as returning it; CreateColliderTrigger reads the stored one.
  _radius = kItemStoredRadius;
  return _radius;
}

Platform::Vector3 ZorbitRocketItem::Center() const {
  Platform::Vector3 center = Transform()->Position();
  // Lifts the root's position by half the anchors' distance: with anchors at y 2.0 and 0.5 and the
  // root at 0.5, the result is 1.25. With an anchor missing, the root's own position is returned.
  if (_topAnchor && _bottomAnchor)
    center.y += std::fabs(_topAnchor->Position().y - _bottomAnchor->Position().y) * 0.5f;
  return center;
}

Platform::Ref<Platform::Transform> ZorbitRocketItem::VisualOrRoot() const {
  return _visuial ? _visuial : Transform();
}

void ZorbitRocketItem::Init(std::int32_t optionIndex, Platform::Ref<ZorbitRocketItemConfig> config,
                            const Platform::Color& lockedColor) {
  _defaultAngles = VisualOrRoot()->LocalEulerAngles();
  _optionIndex = optionIndex;
  _config = std::move(config);
  if (!IsLockedPart()) return;
  for (const auto& renderer : GameObject()->GetComponentsInChildren<Platform::MeshRenderer>()) {
    if (!renderer->Enabled()) continue;
    // The mesh colour is replaced outright, while the sprites below are multiplied: a red of 0.8
    // under a locked red of 0.5 becomes 0.4.
    if (const auto material = renderer->Material()) material->SetColor("_Color", lockedColor);
  }
  // Parts drawn as sprites (our stand-in art) are darkened by it, keeping their own colours.
  for (const auto& renderer : GameObject()->GetComponentsInChildren<Platform::SpriteRenderer>())
    if (renderer->Enabled()) renderer->SetColor(renderer->Color() * lockedColor);
}

void ZorbitRocketItem::InitItemStateController(
    const Platform::Ref<ZorbitHangarItemControlComponent>& badgeTemplate,
    const Platform::Ref<Platform::Transform>& target) {
  // The badge is cloned once; a later call keeps it and its place and gives it the new target.
  if (!_control) {
    if (!badgeTemplate) return;
    _control = Quarn::Engine::EngineUtil::Clone(badgeTemplate, Transform(), false);
    if (!_control) return;
    Platform::Vector3 place = _topAnchor ? _topAnchor->Position() : Transform()->Position();
    place.y += kItemBadgeLift;
    _control->Transform()->SetPosition(place);
  }
  _control->Init(target);
  if (IsLockedPart()) _control->SetLocked(true);
}

void ZorbitRocketItem::ShowIsNew() {
  if (_control) _control->SetNew(true);
}

void ZorbitRocketItem::HideIsNew() {
  if (_control) _control->SetNew(false);
}

void ZorbitRocketItem::CreateColliderTrigger() {
  const auto collider =
      Quarn::Engine::EngineUtil::GetOrAddComponent<Platform::BoxCollider>(GameObject());
  collider->SetIsTrigger(true);
  // Missing anchors fall back: no bottom uses the root's height, and no top gives a height of 0.
  const float bottom = _bottomAnchor ? _bottomAnchor->Position().y : Transform()->Position().y;
  const float top = _topAnchor ? _topAnchor->Position().y : bottom;
  const float height = std::fabs(top - bottom);
  const Platform::Vector3 lossy = Transform()->LossyScale();
  // The centre's y is measured from the root: bottom 1, top 3 and root 1.5 give 1 + 1 - 1.5 = 0.5.
  collider->SetCenter({0.0f, bottom + height * 0.5f - Transform()->Position().y, 0.0f});
  collider->SetSize({lossy.x * _radius, height, lossy.z * _radius});
}

void ZorbitRocketItem::StopScaleAnimation() {
  // The delay goes first, because its callback creates the scale tween that the next line can then
  // finish too.
  if (_delayTween && _delayTween.IsPlaying()) _delayTween.Complete(true);
  if (_scaleTween && _scaleTween.IsPlaying()) _scaleTween.Complete(true);
}

void ZorbitRocketItem::Show(const Platform::Vector3& startScale,
                            const Platform::Vector3& targetScale, float delay, float duration,
                            bool startInfiniteRotation, Completed onComplete) {
  StopScaleAnimation();
  // Set after the old animation is finished, which would otherwise overwrite this scale.
  Transform()->SetLocalScale(startScale);
  GameObject()->SetActive(true);
  const Platform::Ref<ZorbitRocketItem> self(this);
  _delayTween =
      Platform::Tweens::DelayedCall(delay, [self, targetScale, duration, startInfiniteRotation,
                                            onComplete = std::move(onComplete)]() mutable {
        if (!self) return;
        self->_delayTween = nullptr;
        Quarn::Engine::TweenUtil::KillAndClear(self->_scaleTween);
        self->_scaleTween =
            Platform::Tweens::Scale(self->Transform(), targetScale, duration)
                .OnComplete([self, startInfiniteRotation, onComplete = std::move(onComplete)] {
                  if (!self) return;
                  self->_scaleTween = nullptr;
                  if (startInfiniteRotation)
                    self->StartInfiniteRotation();
                  else
                    self->Park();
                  if (onComplete) onComplete(self);
                });
      });
}

void ZorbitRocketItem::Hide(float delay, float duration, Completed onComplete) {
  StopRotation();
  StopScaleAnimation();
  // Finishing an earlier Hide may have switched the object off, and it must be active to be seen
  // shrinking.
  GameObject()->SetActive(true);
  const Platform::Ref<ZorbitRocketItem> self(this);
  _delayTween = Platform::Tweens::DelayedCall(
      delay, [self, duration, onComplete = std::move(onComplete)]() mutable {
        if (!self) return;
        self->_delayTween = nullptr;
        Quarn::Engine::TweenUtil::KillAndClear(self->_scaleTween);
        self->_scaleTween = Platform::Tweens::Scale(self->Transform(), kItemHiddenScale, duration)
                                .OnComplete([self, onComplete = std::move(onComplete)] {
                                  if (!self) return;
                                  self->_scaleTween = nullptr;
                                  // The callback runs while the object is still active; self is
                                  // tested again afterwards because the callback may have
                                  // destroyed it.
                                  if (onComplete) onComplete(self);
                                  if (self) self->GameObject()->SetActive(false);
                                });
      });
}

void ZorbitRocketItem::Move(const Platform::Vector3& targetPos, float duration) {
  // Ends the old move before the new one is stored, since the old callback clears _moveTween and
  // would wipe the new handle.
  if (_moveTween && _moveTween.IsActive()) _moveTween.Complete(true);
  const Platform::Ref<ZorbitRocketItem> self(this);
  _moveTween = Platform::Tweens::Move(Transform(), targetPos, duration).OnComplete([self] {
    if (self) self->_moveTween = nullptr;
  });
}

void ZorbitRocketItem::StartInfiniteRotation() {
  StopRotation();
  const auto visual = VisualOrRoot();
  // Read here rather than from _defaultAngles, so a part spins from its present pose even without
  // Init, as the landing's reward clone does.
  const Platform::Vector3 start = visual->LocalEulerAngles();
  // The turned angle is kept outside the engine's angles, which wrap at 360: each loop adds its
  // half turn to where the last one ended.
  auto turned = std::make_shared<float>(0.0f);
  _rotationTween =
      Platform::Tweens::To(
          [turned] { return *turned; },
          [turned, visual, start](float value) {
            *turned = value;
            if (visual) visual->SetLocalEulerAngles(start + Platform::Vector3{0.0f, value, 0.0f});
          },
          180.0f, kItemHalfTurnSeconds)
          .SetRelative()
          .SetEase(Platform::Ease::Linear)
          .SetLoops(-1, Platform::LoopType::Incremental)
          .SetTarget(visual);
}

void ZorbitRocketItem::Park() {
  StopRotation();
  const Platform::Ref<ZorbitRocketItem> self(this);
  _rotationTween =
      Platform::Tweens::LocalRotate(VisualOrRoot(), _defaultAngles, kItemRestTurnSeconds)
          .OnComplete([self] {
            if (self) self->_rotationTween = nullptr;
          });
}

void ZorbitRocketItem::StopRotation() { Quarn::Engine::TweenUtil::KillAndClear(_rotationTween); }

void ZorbitRocketItem::StopTweens() {
  StopRotation();
  // Also reaches tweens on the visual that are not held in _rotationTween.
  Platform::Tweens::Kill(VisualOrRoot());
}

void ZorbitRocketItem::OnDestroy() {
  // Killed, not completed as in StopScaleAnimation, so a pending Show or Hide is dropped instead
  // of played to its end.
  Quarn::Engine::TweenUtil::KillAndClear(_delayTween);
  Quarn::Engine::TweenUtil::KillAndClear(_scaleTween);
  Quarn::Engine::TweenUtil::KillAndClear(_moveTween);
  Quarn::Engine::TweenUtil::KillAndClear(_rotationTween);
}

}  // namespace Velmoor::App::Zorbit
